<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ActionTable</name>
    <message>
        <source>Curve facts</source>
        <translation>Údaje o křivce</translation>
    </message>
    <message>
        <source>Ask first (guess the facts)</source>
        <translation>Nejdřív se zeptat (hádat údaje)</translation>
    </message>
    <message>
        <source>Switch side (Circle out / in)</source>
        <translation>Přepnout stranu (Kruh vně / uvnitř)</translation>
    </message>
    <message>
        <source>Switch turn direction (+ / -)</source>
        <translation>Přepnout směr otáčení (+ / -)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>O programu Rolling Circle</translation>
    </message>
    <message>
        <source>Larger text</source>
        <translation>Větší text</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Menší text</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Uložit obrázek...</translation>
    </message>
    <message>
        <source>Save animation...</source>
        <translation>Uložit animaci...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>Open settings...</source>
        <translation>Otevřít nastavení...</translation>
    </message>
    <message>
        <source>Print worksheet...</source>
        <translation>Tisknout pracovní list...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Příklady</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Ozubená kola</translation>
    </message>
    <message>
        <source>Save sweep...</source>
        <translation>Uložit průběh parametru...</translation>
    </message>
    <message>
        <source>Keep every line</source>
        <translation>Ponechat každou čáru</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Vysvětlit</translation>
    </message>
    <message>
        <source>Fit window to curve</source>
        <translation>Přizpůsobit okno křivce</translation>
    </message>
    <message>
        <source>Present (full screen)</source>
        <translation>Prezentovat (celá obrazovka)</translation>
    </message>
    <message>
        <source>Present view</source>
        <translation>Pohled prezentace</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Nastavit a spustit</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Zobrazit ovládací panel</translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>Animation options</source>
        <translation>Volby animace</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Pause between steps:</source>
        <translation>&amp;Pauza mezi kroky:</translation>
    </message>
    <message>
        <source>every </source>
        <translation>každých </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> kroků</translation>
    </message>
    <message>
        <source>every step</source>
        <translation>každý krok</translation>
    </message>
    <message>
        <source>&amp;One frame:</source>
        <translation>&amp;Jeden snímek:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(default %1)</source>
        <translation>(výchozí %1)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [PICTURE]
</source>
        <translation>Použití: %1 [VOLBA]... [OBRÁZEK]
</translation>
    </message>
    <message>
        <source>Shows a circle rolling on a fixed circle and the curve its pen draws.
Without --facts, --render, --worksheet or --list-examples the two windows
open, their fields set by the options given. A PICTURE saved by the
program (.png or .svg) gives its settings, as --settings PICTURE does
where it stands.

</source>
        <translation>Ukazuje kruh valící se po pevném kruhu a křivku, kterou kreslí jeho pero.
Bez --facts, --render, --worksheet nebo --list-examples se otevřou obě okna
s poli nastavenými podle zadaných voleb. OBRÁZEK uložený programem (.png
nebo .svg) dá svá nastavení, jako to na jeho místě dělá --settings OBRÁZEK.

</translation>
    </message>
    <message>
        <source>The fields of the control panel, by their captions there. Each takes a
number written as in the field: a &quot;.&quot; for the decimal point, an
exponent if you like (1.6e1).
</source>
        <translation>Pole ovládacího panelu podle jejich popisků. Každé bere číslo zapsané jako
v poli: &quot;.&quot; jako desetinnou tečku, případně s exponentem (1.6e1).
</translation>
    </message>
    <message>
        <source>%1, has no option:</source>
        <translation>%1, nemá volbu:</translation>
    </message>
    <message>
        <source>The switches, and what the program does:</source>
        <translation>Přepínače a co program dělá:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Příklady:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the calculation failed, the run passes
--max-steps, the file could not be written or the windows could not
start, 2 the command line could not be followed.
</source>
        <translation>Návratový kód: 0 hotovo, 1 výpočet selhal, běh překročil --max-steps, soubor
nešlo zapsat nebo se nepodařilo otevřít okna, 2 příkazový řádek nešlo
splnit.
</translation>
    </message>
    <message>
        <source>roll inside the fixed circle: the panel&apos;s switch &quot;Circle out&quot; clicked to &quot;Circle in&quot;</source>
        <translation>valit se uvnitř pevné kružnice: přepínač panelu &quot;Kruh vně&quot; překliknutý na &quot;Kruh uvnitř&quot;</translation>
    </message>
    <message>
        <source>roll clockwise: the switch beside &quot;Turn Dir.&quot; clicked from &quot;+&quot; to &quot;-&quot;</source>
        <translation>valit se po směru hodinových ručiček: přepínač vedle &quot;Směr&quot; překliknutý z &quot;+&quot; na &quot;-&quot;</translation>
    </message>
    <message>
        <source>Keep every line, as checked in the right-click menu: no part of the trace drawn twice vanishes</source>
        <translation>Ponechat každou čáru, jako zaškrtnuté v místní nabídce: žádná část stopy nakreslená dvakrát nezmizí</translation>
    </message>
    <message>
        <source>fit the window to the curve: x1, x2 and y1 (and y2 with them) set so that the closed curve, the fixed circle and the wheel show whole, as the menus&apos; Fit window to curve does</source>
        <translation>přizpůsobit okno křivce: x1, x2 a y1 (a s nimi y2) nastavené tak, aby byla celá vidět uzavřená křivka, pevná kružnice i kolo, jako to dělá &quot;Přizpůsobit okno křivce&quot; v nabídkách</translation>
    </message>
    <message>
        <source>gears by their teeth, one tooth one unit: R set to the ring&apos;s teeth, r to the wheel&apos;s, No of Turn to the turns the curve takes to close (unless --turns is given), and the window fitted as with --fit; with --inside the wheel rolls inside the ring and needs fewer teeth (rings have 96, 105, 144 or 150; wheels 24 to 84)</source>
        <translation>ozubená kola podle zubů, jeden zub jedna jednotka: R nastaveno na zuby věnce, r na zuby kola, Počet oběhů na oběhy, po nichž se křivka uzavře (není-li dáno --turns), a okno přizpůsobené jako s --fit; s --inside se kolo valí uvnitř věnce a potřebuje méně zubů (věnce mají 96, 105, 144 nebo 150 zubů, kola 24 až 84)</translation>
    </message>
    <message>
        <source>start with the plane full screen, drawn anew at the screen&apos;s size (F11 or Escape leaves it)</source>
        <translation>začít s rovinou přes celou obrazovku, nakreslenou znovu ve velikosti obrazovky (F11 nebo Escape ji opustí)</translation>
    </message>
    <message>
        <source>print the curve&apos;s facts (lobes, turns to close, loops, cusps or waves, steps) as one line of JSON and exit</source>
        <translation>vypsat údaje o křivce (oblouky, oběhy do uzavření, smyčky, hroty nebo vlny, kroky) jako jeden řádek JSON a skončit</translation>
    </message>
    <message>
        <source>start from the fields and switches kept in a picture (.png or .svg) saved by this program; options after it win over it</source>
        <translation>začít od polí a přepínačů uložených v obrázku (.png nebo .svg) z tohoto programu; volby za ní mají přednost</translation>
    </message>
    <message>
        <source>start from an example&apos;s fields and switches (see --list-examples); the fields and switches given as options win over it</source>
        <translation>začít od polí a přepínačů příkladu (viz --list-examples); pole a přepínače zadané volbami mají přednost</translation>
    </message>
    <message>
        <source>print each example&apos;s name and caption and exit</source>
        <translation>vypsat název a popis každého příkladu a skončit</translation>
    </message>
    <message>
        <source>draw what Setting and then Start draw, into FILE, and exit: a picture (.png, .svg) or the run as an animation (.gif, .mp4)</source>
        <translation>nakreslit, co nakreslí Nastavit a pak Start, do FILE, a skončit: obrázek (.png, .svg) nebo běh jako animaci (.gif, .mp4)</translation>
    </message>
    <message>
        <source>write a worksheet and exit: curves with their settings and questions (lobes, turns to close, loop, cusp or wave, R to r), the answers on the last page; each --example given comes first</source>
        <translation>zapsat pracovní list a skončit: křivky s nastavením a otázkami (oblouky, oběhy do uzavření, smyčka, hrot nebo vlna, R ku r), odpovědi na poslední straně; každý zadaný --example je první</translation>
    </message>
    <message>
        <source>with --worksheet: the number of curves, 1 to 30 (default 6)</source>
        <translation>s --worksheet: počet křivek, 1 až 30 (výchozí 6)</translation>
    </message>
    <message>
        <source>with --worksheet: which curves are chosen; the same seed gives the same sheet (default 1)</source>
        <translation>s --worksheet: které křivky se vyberou; stejné semínko dá stejný list (výchozí 1)</translation>
    </message>
    <message>
        <source>with --render: only the picture Setting draws, without the run</source>
        <translation>s --render: jen obrázek, který nakreslí Nastavit, bez běhu</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: lay the explaining layer (F4 in the windows) over the picture: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns</source>
        <translation>s --render FILE.png nebo FILE.svg: položit přes obrázek vysvětlující vrstvu (F4 v oknech): bod dotyku, dráhu středu kola, rameno k peru a vlastní otočky kola</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: a poster, the final picture drawn anew for N x N pixels, 600 to 8000, with the same world window and sharp lines</source>
        <translation>s --render FILE.png nebo FILE.svg: plakát, výsledný obrázek nakreslený znovu pro N x N pixelů, 600 až 8000, se stejným oknem světa a ostrými čarami</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: the trace W pixels wide, 1 to 100, in a picture drawn anew as --size draws it (at 600 pixels without --size; default the plane&apos;s one pixel in proportion)</source>
        <translation>s --render FILE.png nebo FILE.svg: stopa široká W pixelů, 1 až 100, v obrázku nakresleném znovu jako s --size (při 600 pixelech bez --size; výchozí je jeden pixel roviny v poměru)</translation>
    </message>
    <message>
        <source>with --render FILE.svg: for a pen plotter, only the curve as one path, centred on a page in millimetres within a margin of 15 mm, no chord more than 0.05 mm from the exact curve</source>
        <translation>s --render FILE.svg: pro perový plotter jen křivka jako jedna cesta, na středu stránky v milimetrech s okrajem 15 mm, žádná tětiva dál než 0.05 mm od přesné křivky</translation>
    </message>
    <message>
        <source>with --plotter: the page, A4, A3 or Letter (default A4)</source>
        <translation>s --plotter: stránka, A4, A3 nebo Letter (výchozí A4)</translation>
    </message>
    <message>
        <source>with --render: refuse a run of more than N steps (default 1000000)</source>
        <translation>s --render: odmítnout běh delší než N kroků (výchozí 1000000)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: the pause between steps in milliseconds, 20 to 60000 (default 20, the speed slider&apos;s fastest)</source>
        <translation>s --render FILE.gif nebo FILE.mp4: pauza mezi kroky v milisekundách, 20 až 60000 (výchozí 20, nejrychlejší poloha posuvníku tempa)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: one frame every N steps (default 1)</source>
        <translation>s --render FILE.gif nebo FILE.mp4: jeden snímek každých N kroků (výchozí 1)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: instead of the run, one frame of the whole closed curve for each of --frames values of pen, r or R, evenly from FROM to TO, the value written on each (pen:0.2:2 shows waves turn into cusps, then loops)</source>
        <translation>s --render FILE.gif nebo FILE.mp4: místo běhu jeden snímek celé uzavřené křivky pro každou z --frames hodnot pen, r nebo R, rovnoměrně od FROM do TO, s hodnotou napsanou na každém (pen:0.2:2 ukazuje, jak se vlny mění v hroty a pak ve smyčky)</translation>
    </message>
    <message>
        <source>with --sweep: the number of frames, 1 to 1000 (default 60)</source>
        <translation>s --sweep: počet snímků, 1 až 1000 (výchozí 60)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>vypsat tuto nápovědu a skončit</translation>
    </message>
    <message>
        <source>print the program&apos;s version and exit</source>
        <translation>vypsat verzi programu a skončit</translation>
    </message>
    <message>
        <source>option %1 cannot be combined with another mode</source>
        <translation>volbu %1 nelze kombinovat s jiným režimem</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3</source>
        <translation>%1 potřebuje celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>unknown example &quot;%1&quot;; the examples are: %2</source>
        <translation>neznámý příklad &quot;%1&quot;; příklady jsou: %2</translation>
    </message>
    <message>
        <source>--page &quot;%1&quot;: the page is A4, A3 or Letter</source>
        <translation>--page &quot;%1&quot;: stránka je A4, A3 nebo Letter</translation>
    </message>
    <message>
        <source>--max-steps needs a whole number of steps from 1 to 999999999999</source>
        <translation>--max-steps potřebuje celý počet kroků od 1 do 999999999999</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>more than one picture named: &quot;%1&quot;</source>
        <translation>zadán více než jeden obrázek: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>option %1 takes no text</source>
        <translation>volba %1 nebere žádný text</translation>
    </message>
    <message>
        <source>option %1 needs a text</source>
        <translation>volba %1 potřebuje text</translation>
    </message>
    <message>
        <source>--settings is not available here</source>
        <translation>--settings zde není k dispozici</translation>
    </message>
    <message>
        <source>--example can be given only once, except with --worksheet</source>
        <translation>--example lze zadat jen jednou, kromě s --worksheet</translation>
    </message>
    <message>
        <source>--example cannot be combined with --settings or a picture</source>
        <translation>--example nelze kombinovat s --settings ani s obrázkem</translation>
    </message>
    <message>
        <source>%1 needs --worksheet</source>
        <translation>%1 potřebuje --worksheet</translation>
    </message>
    <message>
        <source>--worksheet &quot;%1&quot;: the file name must end in .pdf</source>
        <translation>--worksheet &quot;%1&quot;: název souboru musí končit na .pdf</translation>
    </message>
    <message>
        <source>a worksheet holds at most %1 curves</source>
        <translation>pracovní list pojme nejvýše %1 křivek</translation>
    </message>
    <message>
        <source>--gears sets R and r: it cannot be combined with %1</source>
        <translation>--gears nastavuje R a r: nelze je kombinovat s %1</translation>
    </message>
    <message>
        <source>--frames needs --sweep</source>
        <translation>--frames potřebuje --sweep</translation>
    </message>
    <message>
        <source>--present needs the windows: it cannot be combined with another mode</source>
        <translation>--present potřebuje okna: nelze je kombinovat s jiným režimem</translation>
    </message>
    <message>
        <source>%1 needs --render</source>
        <translation>%1 potřebuje --render</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.gif or FILE.mp4</source>
        <translation>%1 potřebuje --render FILE.gif nebo FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep needs --render FILE.gif or FILE.mp4</source>
        <translation>--sweep potřebuje --render FILE.gif nebo FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep draws whole curves, not a run: it cannot be combined with --setup-only, --max-steps, --pause or --frame-step</source>
        <translation>--sweep kreslí celé křivky, ne běh: nelze je kombinovat s --setup-only, --max-steps, --pause ani --frame-step</translation>
    </message>
    <message>
        <source>--explain needs --render FILE.png or FILE.svg</source>
        <translation>--explain potřebuje --render FILE.png nebo FILE.svg</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.png or FILE.svg, without --plotter</source>
        <translation>%1 potřebuje --render FILE.png nebo FILE.svg, bez --plotter</translation>
    </message>
    <message>
        <source>--page needs --plotter</source>
        <translation>--page potřebuje --plotter</translation>
    </message>
    <message>
        <source>--plotter needs --render FILE.svg</source>
        <translation>--plotter potřebuje --render FILE.svg</translation>
    </message>
    <message>
        <source>%1 cannot be combined with --plotter: its page holds only the curve</source>
        <translation>%1 nelze kombinovat s --plotter: jeho stránka obsahuje jen křivku</translation>
    </message>
    <message>
        <source>--render &quot;%1&quot;: the file name must end in .png, .svg, .gif or .mp4</source>
        <translation>--render &quot;%1&quot;: název souboru musí končit na .png, .svg, .gif nebo .mp4</translation>
    </message>
    <message>
        <source>the upper bound from --x1, --x2, --y1: %1</source>
        <translation>horní mez z --x1, --x2, --y1: %1</translation>
    </message>
    <message>
        <source>--settings &quot;%1&quot;: %2</source>
        <translation>--settings &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--gears %1</source>
        <translation>--gears %1</translation>
    </message>
    <message>
        <source>--fit: %1</source>
        <translation>--fit: %1</translation>
    </message>
    <message>
        <source>--sweep %1</source>
        <translation>--sweep %1</translation>
    </message>
</context>
<context>
    <name>CurveFactsWindow</name>
    <message>
        <source>Circle in/out</source>
        <translation>Kruh uvnitř/vně</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Curve facts</source>
        <translation>Údaje o křivce</translation>
    </message>
    <message>
        <source>Copy equation</source>
        <translation>Kopírovat rovnici</translation>
    </message>
    <message>
        <source>Copy as LaTeX</source>
        <translation>Kopírovat jako LaTeX</translation>
    </message>
    <message>
        <source>(no guess)</source>
        <translation>(bez odhadu)</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>smyčky</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>hroty</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>vlny</translation>
    </message>
    <message>
        <source>no lobes (circle or point)</source>
        <translation>žádné oblouky (kružnice nebo bod)</translation>
    </message>
    <message>
        <source>Lobes:</source>
        <translation>Oblouky:</translation>
    </message>
    <message>
        <source>Turns to close:</source>
        <translation>Oběhy do uzavření:</translation>
    </message>
    <message>
        <source>Loop, cusp or wave:</source>
        <translation>Smyčka, hrot nebo vlna:</translation>
    </message>
    <message>
        <source>Your guess against the curve (%1 of %2 right):</source>
        <translation>Tvůj odhad v porovnání s křivkou (%1 z %2 správně):</translation>
    </message>
    <message>
        <source>Ask first: the facts are hidden. Type your guess below, then &quot;Setting&quot; and &quot;Start&quot;: when the run ends, your guess is set against the curve.</source>
        <translation>Nejdřív se zeptat: údaje jsou skryté. Napiš níže svůj odhad, pak „Nastavit“ a „Start“: až běh skončí, tvůj odhad se porovná s křivkou.</translation>
    </message>
    <message>
        <source>Changed since the last &quot;Setting&quot;: %1.</source>
        <translation>Změněno od posledního „Nastavit“: %1.</translation>
    </message>
    <message>
        <source>* differs from the facts at the last &quot;Setting&quot;.</source>
        <translation>* liší se od údajů při posledním „Nastavit“.</translation>
    </message>
    <message>
        <source>paused at step %1</source>
        <translation>pozastaveno na kroku %1</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>krok %1</translation>
    </message>
    <message>
        <source>Run: %1, turn %2 of %3 reached.</source>
        <translation>Běh: %1, dosažen oběh %2 z %3.</translation>
    </message>
</context>
<context>
    <name>CurveOutline</name>
    <message>
        <source>No curve: %1</source>
        <translation>Žádná křivka: %1</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>Křivka se neuzavře do 10^9 oběhů.</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 turn: the whole curve is too long to preview.</source>
        <translation>Jen %1 z %2 oběhu: celá křivka je na náhled příliš dlouhá.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 of %2 turns: the whole curve is too long to preview.</source>
        <translation>
            <numerusform>Jen prvních %1 z %2 oběhu: celá křivka je na náhled příliš dlouhá.</numerusform>
            <numerusform>Jen prvních %1 z %2 oběhů: celá křivka je na náhled příliš dlouhá.</numerusform>
            <numerusform>Jen prvních %1 z %2 oběhů: celá křivka je na náhled příliš dlouhá.</numerusform>
        </translation>
    </message>
    <message>
        <source>No curve: the numbers are too large to draw.</source>
        <translation>Žádná křivka: čísla jsou na kreslení příliš velká.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v pohyblivé řádové čárce</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace v pohyblivé řádové čárce</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v pohyblivé řádové čárce</translation>
    </message>
</context>
<context>
    <name>ExampleTable</name>
    <message>
        <source>Cardioid: R = r, outside, pen on the rim</source>
        <translation>Kardioida: R = r, vně, pero na obvodu</translation>
    </message>
    <message>
        <source>Limaçon: R = r, outside, pen 2 r (an inner loop)</source>
        <translation>Pascalova závitnice: R = r, vně, pero 2 r (vnitřní smyčka)</translation>
    </message>
    <message>
        <source>Nephroid: R = 2r, outside, pen on the rim</source>
        <translation>Nefroida: R = 2r, vně, pero na obvodu</translation>
    </message>
    <message>
        <source>Deltoid: R = 3r, inside, pen on the rim</source>
        <translation>Deltoida: R = 3r, uvnitř, pero na obvodu</translation>
    </message>
    <message>
        <source>Astroid: R = 4r, inside, pen on the rim</source>
        <translation>Asteroida: R = 4r, uvnitř, pero na obvodu</translation>
    </message>
    <message>
        <source>Ellipse: R = 2r, inside, pen 0.5 r</source>
        <translation>Elipsa: R = 2r, uvnitř, pero 0.5 r</translation>
    </message>
    <message>
        <source>Straight segment: R = 2r, inside, pen -1 r (on the rim), half a turn</source>
        <translation>Úsečka: R = 2r, uvnitř, pero -1 r (na obvodu), půl oběhu</translation>
    </message>
    <message>
        <source>Default: the four loops the panel starts with</source>
        <translation>Výchozí: čtyři smyčky, se kterými panel začíná</translation>
    </message>
    <message>
        <source>Five-pointed star: 2R = 5r, inside, pen on the rim, 2 turns</source>
        <translation>Pěticípá hvězda: 2R = 5r, uvnitř, pero na obvodu, 2 oběhy</translation>
    </message>
    <message>
        <source>Rose of seven petals: 4R = 7r, inside, pen 0.75 r, 4 turns</source>
        <translation>Růžice o sedmi lístcích: 4R = 7r, uvnitř, pero 0.75 r, 4 oběhy</translation>
    </message>
    <message>
        <source>Eight loops: 3R = 8r, outside, pen 1.5 r, 3 turns</source>
        <translation>Osm smyček: 3R = 8r, vně, pero 1.5 r, 3 oběhy</translation>
    </message>
    <message>
        <source>Twenty interlaced waves: 7R = 20r, inside, pen 0.6 r, 7 turns</source>
        <translation>Dvacet propletených vln: 7R = 20r, uvnitř, pero 0.6 r, 7 oběhů</translation>
    </message>
    <message>
        <source>Flower of twenty loops: 7R = 20r, inside, pen 1.6 r, 7 turns</source>
        <translation>Květ z dvaceti smyček: 7R = 20r, uvnitř, pero 1.6 r, 7 oběhů</translation>
    </message>
</context>
<context>
    <name>ExplainLayer</name>
    <message>
        <source>the wheel has turned %1 times about its centre</source>
        <translation>kolo se otočilo %1krát kolem svého středu</translation>
    </message>
</context>
<context>
    <name>FactsGuess</name>
    <message>
        <source>Lobes</source>
        <translation>Oblouky</translation>
    </message>
    <message>
        <source>Turns to close</source>
        <translation>Oběhy do uzavření</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>smyčky</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>hroty</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>vlny</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>%1: no guess; it is %2.</source>
        <translation>%1: bez odhadu; správně je %2.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number; it is %3.</source>
        <translation>%1: „%2“ není celé číslo; správně je %3.</translation>
    </message>
    <message>
        <source>%1: %2, right.</source>
        <translation>%1: %2, správně.</translation>
    </message>
    <message>
        <source>%1: %2 guessed; it is %3.</source>
        <translation>%1: odhad %2; správně je %3.</translation>
    </message>
    <message>
        <source>No curve to check the guess against: %1</source>
        <translation>Žádná křivka, s níž by šlo odhad porovnat: %1</translation>
    </message>
    <message>
        <source>more than 10^9 (it does not close)</source>
        <translation>více než 10^9 (neuzavře se)</translation>
    </message>
</context>
<context>
    <name>FactsText</name>
    <message numerus="yes">
        <source>%1 lobes</source>
        <translation>
            <numerusform>%1 oblouk</numerusform>
            <numerusform>%1 oblouky</numerusform>
            <numerusform>%1 oblouků</numerusform>
        </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth inside a ring of %2, sharing %3: </source>
        <translation>V zubech (jeden zub, jedna jednotka): kolo o %1 zubech uvnitř věnce o %2, největší společný dělitel %3: </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth outside a ring of %2, sharing %3: </source>
        <translation>V zubech (jeden zub, jedna jednotka): kolo o %1 zubech vně věnce o %2, největší společný dělitel %3: </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobe</source>
        <translation>
            <numerusform>%1 / %2 = %3 oblouk</numerusform>
            <numerusform>%1 / %2 = %3 oblouky</numerusform>
            <numerusform>%1 / %2 = %3 oblouků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobes</source>
        <translation>
            <numerusform>%1 / %2 = %3 oblouk</numerusform>
            <numerusform>%1 / %2 = %3 oblouky</numerusform>
            <numerusform>%1 / %2 = %3 oblouků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turn round the ring.</source>
        <translation>
            <numerusform>, uzavřená po %1 / %2 = %3 oběhu kolem věnce.</numerusform>
            <numerusform>, uzavřená po %1 / %2 = %3 obězích kolem věnce.</numerusform>
            <numerusform>, uzavřená po %1 / %2 = %3 obězích kolem věnce.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turns round the ring.</source>
        <translation>
            <numerusform>, uzavřená po %1 / %2 = %3 oběhu kolem věnce.</numerusform>
            <numerusform>, uzavřená po %1 / %2 = %3 obězích kolem věnce.</numerusform>
            <numerusform>, uzavřená po %1 / %2 = %3 obězích kolem věnce.</numerusform>
        </translation>
    </message>
    <message>
        <source>Inside with |p| r = |R - r|</source>
        <translation>Uvnitř s |p| r = |R - r|</translation>
    </message>
    <message>
        <source>Outside with |p| r = R + r</source>
        <translation>Vně s |p| r = R + r</translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petal.</source>
        <translation>
            <numerusform>%1 je pero stejně daleko od středu kola jako ten od pevného středu: jednou za oblouk projde pevným středem a kreslí růžici (rhodoneu) o %2 lístku.</numerusform>
            <numerusform>%1 je pero stejně daleko od středu kola jako ten od pevného středu: jednou za oblouk projde pevným středem a kreslí růžici (rhodoneu) o %2 lístcích.</numerusform>
            <numerusform>%1 je pero stejně daleko od středu kola jako ten od pevného středu: jednou za oblouk projde pevným středem a kreslí růžici (rhodoneu) o %2 lístcích.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petals.</source>
        <translation>
            <numerusform>%1 je pero stejně daleko od středu kola jako ten od pevného středu: jednou za oblouk projde pevným středem a kreslí růžici (rhodoneu) o %2 lístku.</numerusform>
            <numerusform>%1 je pero stejně daleko od středu kola jako ten od pevného středu: jednou za oblouk projde pevným středem a kreslí růžici (rhodoneu) o %2 lístcích.</numerusform>
            <numerusform>%1 je pero stejně daleko od středu kola jako ten od pevného středu: jednou za oblouk projde pevným středem a kreslí růžici (rhodoneu) o %2 lístcích.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turn round the fixed circle.</source>
        <translation>
            <numerusform>Křivka se uzavře po %1 oběhu kolem pevné kružnice.</numerusform>
            <numerusform>Křivka se uzavře po %1 obězích kolem pevné kružnice.</numerusform>
            <numerusform>Křivka se uzavře po %1 obězích kolem pevné kružnice.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turns round the fixed circle.</source>
        <translation>
            <numerusform>Křivka se uzavře po %1 oběhu kolem pevné kružnice.</numerusform>
            <numerusform>Křivka se uzavře po %1 obězích kolem pevné kružnice.</numerusform>
            <numerusform>Křivka se uzavře po %1 obězích kolem pevné kružnice.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu, za celý běh %2krát.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu, za celý běh %2krát.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu, za celý běh %2krát.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu, za celý běh %2krát.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu, za celý běh %2krát.</numerusform>
            <numerusform>Kolo se při každém oběhu kolem pevné kružnice otočí %1krát kolem vlastního středu, za celý běh %2krát.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 step.</source>
        <translation>
            <numerusform>„Start“ udělá %1 krok.</numerusform>
            <numerusform>„Start“ udělá %1 kroky.</numerusform>
            <numerusform>„Start“ udělá %1 kroků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 steps.</source>
        <translation>
            <numerusform>„Start“ udělá %1 krok.</numerusform>
            <numerusform>„Start“ udělá %1 kroky.</numerusform>
            <numerusform>„Start“ udělá %1 kroků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 step.</source>
        <translation>
            <numerusform>Jedna uzavřená křivka zabere %1 krok.</numerusform>
            <numerusform>Jedna uzavřená křivka zabere %1 kroky.</numerusform>
            <numerusform>Jedna uzavřená křivka zabere %1 kroků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 steps.</source>
        <translation>
            <numerusform>Jedna uzavřená křivka zabere %1 krok.</numerusform>
            <numerusform>Jedna uzavřená křivka zabere %1 kroky.</numerusform>
            <numerusform>Jedna uzavřená křivka zabere %1 kroků.</numerusform>
        </translation>
    </message>
    <message>
        <source>less than 0.001</source>
        <translation>méně než 0.001</translation>
    </message>
    <message>
        <source>the pen is on the rim</source>
        <translation>pero je na obvodu</translation>
    </message>
    <message>
        <source>inside with R = 2r: the halves of an ellipse</source>
        <translation>uvnitř s R = 2r: poloviny elipsy</translation>
    </message>
    <message>
        <source>the pen is longer than r</source>
        <translation>pero je delší než r</translation>
    </message>
    <message>
        <source>the pen is shorter than r</source>
        <translation>pero je kratší než r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is longer than r</source>
        <translation>uvnitř s R &lt; 2r: pero je delší než r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is shorter than r</source>
        <translation>uvnitř s R &lt; 2r: pero je kratší než r</translation>
    </message>
    <message>
        <source>point</source>
        <translation>bod</translation>
    </message>
    <message>
        <source>Inside with R = r the wheel&apos;s centre does not move: the pen stays at one point.</source>
        <translation>Uvnitř s R = r se střed kola nehýbe: pero zůstává v jednom bodě.</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>kružnice</translation>
    </message>
    <message>
        <source>The pen sits at the wheel&apos;s centre, which draws a circle about the fixed one.</source>
        <translation>Pero je ve středu kola, který opisuje kružnici kolem pevné kružnice.</translation>
    </message>
    <message>
        <source>cardioid</source>
        <translation>kardioida</translation>
    </message>
    <message>
        <source>Outside with R = r and the pen on the rim: a cardioid, one cusp.</source>
        <translation>Vně s R = r a perem na obvodu: kardioida, jeden hrot.</translation>
    </message>
    <message>
        <source>limaçon</source>
        <translation>Pascalova závitnice</translation>
    </message>
    <message>
        <source>Outside with R = r: a limaçon, the curve of one lobe.</source>
        <translation>Vně s R = r: Pascalova závitnice, křivka o jednom oblouku.</translation>
    </message>
    <message>
        <source>nephroid</source>
        <translation>nefroida</translation>
    </message>
    <message>
        <source>Outside with R = 2r and the pen on the rim: a nephroid, two cusps.</source>
        <translation>Vně s R = 2r a perem na obvodu: nefroida, dva hroty.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>průměr</translation>
    </message>
    <message>
        <source>Inside with R = 2r and the pen on the rim: the pen runs to and fro along a diameter of the fixed circle.</source>
        <translation>Uvnitř s R = 2r a perem na obvodu: pero běhá sem a tam po průměru pevné kružnice.</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>elipsa</translation>
    </message>
    <message>
        <source>Inside with R = 2r: the pen draws an ellipse.</source>
        <translation>Uvnitř s R = 2r: pero kreslí elipsu.</translation>
    </message>
    <message>
        <source>deltoid</source>
        <translation>deltoida</translation>
    </message>
    <message>
        <source>Inside with R = 3r and the pen on the rim: a deltoid, three cusps.</source>
        <translation>Uvnitř s R = 3r a perem na obvodu: deltoida, tři hroty.</translation>
    </message>
    <message>
        <source>astroid</source>
        <translation>asteroida</translation>
    </message>
    <message>
        <source>Inside with R = 4r and the pen on the rim: an astroid, four cusps.</source>
        <translation>Uvnitř s R = 4r a perem na obvodu: asteroida, čtyři hroty.</translation>
    </message>
    <message>
        <source>Inside with 2R = 3r and the pen on the rim: the deltoid that a wheel of R - r = R/3 draws.</source>
        <translation>Uvnitř s 2R = 3r a perem na obvodu: deltoida, kterou kreslí kolo o R - r = R/3.</translation>
    </message>
    <message>
        <source>Inside with 3R = 4r and the pen on the rim: the astroid that a wheel of R - r = R/4 draws.</source>
        <translation>Uvnitř s 3R = 4r a perem na obvodu: asteroida, kterou kreslí kolo o R - r = R/4.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a cardioid.</source>
        <translation>Uvnitř s r = 2R obíhá kolo pevnou kružnici tak, jak by ji vně obíhalo kolo o r - R = R: kardioida.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a limaçon.</source>
        <translation>Uvnitř s r = 2R obíhá kolo pevnou kružnici tak, jak by ji vně obíhalo kolo o r - R = R: Pascalova závitnice.</translation>
    </message>
    <message>
        <source>Inside with 2r = 3R the wheel goes round the fixed circle as a wheel of r - R = R/2 outside would: a nephroid.</source>
        <translation>Uvnitř s 2r = 3R obíhá kolo pevnou kružnici tak, jak by ji vně obíhalo kolo o r - R = R/2: nefroida.</translation>
    </message>
    <message>
        <source>%1...%2 (%3 digits)</source>
        <translation>%1...%2 (%3 číslic)</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>asi %1</translation>
    </message>
    <message>
        <source>turning counter-clockwise (&quot; -&quot; with a negative speed)</source>
        <translation>otáčení proti směru hodinových ručiček (&quot; -&quot; se zápornou rychlostí)</translation>
    </message>
    <message>
        <source>turning counter-clockwise (+)</source>
        <translation>otáčení proti směru hodinových ručiček (+)</translation>
    </message>
    <message>
        <source>turning clockwise (-)</source>
        <translation>otáčení po směru hodinových ručiček (-)</translation>
    </message>
    <message>
        <source>turning clockwise (&quot; +&quot; with a negative speed)</source>
        <translation>otáčení po směru hodinových ručiček (&quot; +&quot; se zápornou rychlostí)</translation>
    </message>
    <message>
        <source>not turning: speed %1 with &quot;%2&quot;</source>
        <translation>bez otáčení: rychlost %1 s &quot;%2&quot;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdná</translation>
    </message>
    <message>
        <source>1 lobe</source>
        <translation>1 oblouk</translation>
    </message>
    <message>
        <source>%1, each a loop (%2).</source>
        <translation>%1, každý tvoří smyčku (%2).</translation>
    </message>
    <message>
        <source>%1, each ending in a cusp (%2).</source>
        <translation>%1, každý končí hrotem (%2).</translation>
    </message>
    <message>
        <source>%1, each a smooth wave (%2).</source>
        <translation>%1, každý tvoří hladkou vlnu (%2).</translation>
    </message>
    <message>
        <source>No lobes: the pen at the wheel&apos;s centre draws a circle.</source>
        <translation>Žádné oblouky: pero ve středu kola kreslí kružnici.</translation>
    </message>
    <message>
        <source>No lobes: inside with R = r the pen stays at one point.</source>
        <translation>Žádné oblouky: uvnitř s R = r zůstává pero v jednom bodě.</translation>
    </message>
    <message>
        <source>Inside, %1.</source>
        <translation>Uvnitř, %1.</translation>
    </message>
    <message>
        <source>Outside, %1.</source>
        <translation>Vně, %1.</translation>
    </message>
    <message>
        <source>R / r = %1 / %2 in lowest terms.</source>
        <translation>R / r = %1 / %2 v základním tvaru.</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>Křivka se neuzavře do 10^9 oběhů.</translation>
    </message>
    <message>
        <source>Special curve: %1. %2</source>
        <translation>Zvláštní křivka: %1. %2</translation>
    </message>
    <message>
        <source>With t the angle of the wheel&apos;s centre round the fixed one: %1.</source>
        <translation>Kde t je úhel středu kola kolem pevného středu: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; stops at its first step: %1.</source>
        <translation>„Start“ se zastaví na prvním kroku: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; never ends: the rolled arc stops growing before the course is covered.</source>
        <translation>„Start“ nikdy neskončí: odvalený oblouk přestane růst dřív, než je dráha projeta.</translation>
    </message>
    <message>
        <source>No of Turn = %1 closes the curve.</source>
        <translation>Počet oběhů = %1 uzavře křivku.</translation>
    </message>
    <message>
        <source>No of Turn = %1 falls short: it draws %2 of the closed curve.</source>
        <translation>Počet oběhů = %1 nestačí: nakreslí %2 uzavřené křivky.</translation>
    </message>
    <message>
        <source>No of Turn = %1 draws the closed curve %2 times.</source>
        <translation>Počet oběhů = %1 nakreslí uzavřenou křivku %2krát.</translation>
    </message>
    <message>
        <source>No of Turn = %1: &quot;Start&quot; makes a single step.</source>
        <translation>Počet oběhů = %1: „Start“ udělá jediný krok.</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3.</source>
        <translation>%1 %2 nelze přečíst: %3.</translation>
    </message>
    <message>
        <source>%1 is 0: %2</source>
        <translation>%1 je 0: %2</translation>
    </message>
    <message>
        <source>%1 is negative (%2): the facts need two positive radii.</source>
        <translation>%1 je záporné (%2): údaje potřebují dva kladné poloměry.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step</source>
        <translation>
            <numerusform>%1 krok</numerusform>
            <numerusform>%1 kroky</numerusform>
            <numerusform>%1 kroků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 krok</numerusform>
            <numerusform>%1 kroky</numerusform>
            <numerusform>%1 kroků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixel</source>
        <translation>
            <numerusform>%1 pixel</numerusform>
            <numerusform>%1 pixely</numerusform>
            <numerusform>%1 pixelů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels</source>
        <translation>
            <numerusform>%1 pixel</numerusform>
            <numerusform>%1 pixely</numerusform>
            <numerusform>%1 pixelů</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep every line (a check in the right-click menu; --solid on the command line) keeps them.</source>
        <translation>„Ponechat každou čáru“ (zaškrtávací položka v místní nabídce; --solid na příkazovém řádku) je zachová.</translation>
    </message>
    <message>
        <source>Each lobe gets only %1 steps (40 r / speed): with fewer than %2 straight steps a lobe looks like a polygon, not round; a lower speed draws it rounder.</source>
        <translation>Každý oblouk dostane jen %1 kroků (40 r / rychlost): s méně než %2 rovnými kroky vypadá oblouk jako mnohoúhelník, ne kulatě; nižší rychlost jej nakreslí kulatější.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step short of the closure.</source>
        <translation>
            <numerusform>%1 krok před uzavřením.</numerusform>
            <numerusform>%1 kroky před uzavřením.</numerusform>
            <numerusform>%1 kroků před uzavřením.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps short of the closure.</source>
        <translation>
            <numerusform>%1 krok před uzavřením.</numerusform>
            <numerusform>%1 kroky před uzavřením.</numerusform>
            <numerusform>%1 kroků před uzavřením.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 step past the closure.</source>
        <translation>
            <numerusform>%1 krok za uzavřením.</numerusform>
            <numerusform>%1 kroky za uzavřením.</numerusform>
            <numerusform>%1 kroků za uzavřením.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps past the closure.</source>
        <translation>
            <numerusform>%1 krok za uzavřením.</numerusform>
            <numerusform>%1 kroky za uzavřením.</numerusform>
            <numerusform>%1 kroků za uzavřením.</numerusform>
        </translation>
    </message>
    <message>
        <source>One closed curve takes %1 with exact sums, but the run&apos;s own sum of the rounded steps ends it after %2: %3</source>
        <translation>Jedna uzavřená křivka zabere s přesnými součty %1, ale vlastní součet zaokrouhlených kroků běhu ji ukončí po %2: %3</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and one closed curve is not a whole number of steps (%1): the passes after the first cross its steps without retracing them, and the pixels they share vanish, leaving the curve in dots and dashes.</source>
        <translation>Běh kreslí invertováním pixelů a jedna uzavřená křivka není celý počet kroků (%1): průchody po prvním kříží její kroky, aniž by je obtáhly, a pixely, které sdílejí, zmizí, takže z křivky zbudou jen tečky a čárky.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels and draws every step of the closed curve %1 times, an even number: nothing of the curve stays in the picture.</source>
        <translation>Běh kreslí invertováním pixelů a každý krok uzavřené křivky nakreslí %1krát, což je sudý počet: z křivky v obrázku nezůstane nic.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, so the steps of the closed curve that it draws an even number of times vanish: %1 of its %2 steps; the picture keeps %3 of the curve.</source>
        <translation>Běh kreslí invertováním pixelů, takže kroky uzavřené křivky, které nakreslí sudým počtem průchodů, zmizí: %1 z jejích %2 kroků; obrázek si ponechá %3 křivky.</translation>
    </message>
    <message>
        <source>Not drawn to see what the picture loses: the facts draw runs of at most %1 steps, so that they follow the fields as they are typed.</source>
        <translation>Nekresleno, aby se ukázalo, co obrázek ztratí: údaje kreslí běhy nejvýše o %1 krocích, aby stačily sledovat pole při psaní.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes back over its own path: the way back erases the way out, along the whole curve, and the picture keeps %1 of its %2.</source>
        <translation>Běh kreslí invertováním pixelů a pero se vrací po vlastní dráze: cesta zpět smaže cestu tam podél celé křivky a z křivky, která má %2, zůstane v obrázku %1.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes twice over stretches of its path, which vanish: the picture loses %1 of the curve&apos;s %2 there.</source>
        <translation>Běh kreslí invertováním pixelů a pero přejede dvakrát úseky své dráhy, které zmizí: z křivky, která má %2, tam obrázek ztratí %1.</translation>
    </message>
    <message>
        <source>Near the cusps: the pen comes into a cusp and goes back out along the same line, so the steps in and out share pixels near the fixed circle and the inverted drawing erases them. %1 short of the fixed circle (%2 lost).</source>
        <translation>U hrotů: pero vjede do hrotu a vyjede po téže čáře zpět, takže kroky tam a zpět sdílejí pixely blízko pevné kružnice a invertované kreslení je smaže. %1 před pevnou kružnicí (ztráta: %2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 cusp stops</source>
        <translation>
            <numerusform>%1 hrot skončí</numerusform>
            <numerusform>%1 hroty skončí</numerusform>
            <numerusform>%1 hrotů skončí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cusps stop</source>
        <translation>
            <numerusform>%1 hrot skončí</numerusform>
            <numerusform>%1 hroty skončí</numerusform>
            <numerusform>%1 hrotů skončí</numerusform>
        </translation>
    </message>
    <message>
        <source>The wheel drawn at &quot;Setting&quot; covers the fixed circle with its white fill, and the run&apos;s inverting redraws do not bring it back: the picture shows %1 of the circle&apos;s %2. Keep every line does not change this.</source>
        <translation>Kolo nakreslené při „Nastavit“ zakryje pevnou kružnici svou bílou výplní a invertované překreslování běhu ji nevrátí: z kružnice, která má %2, ukáže obrázek %1. „Ponechat každou čáru“ na tom nic nezmění.</translation>
    </message>
    <message>
        <source>%1 %2 is not a number by the panel&apos;s rule; the panel reads it as %3.</source>
        <translation>%1 %2 podle pravidla panelu není číslo; panel jej čte jako %3.</translation>
    </message>
    <message>
        <source>%1 %2 is too close to 0 for the panel, which reads it as 0.</source>
        <translation>%1 %2 je pro panel příliš blízko 0, a tak jej čte jako 0.</translation>
    </message>
    <message>
        <source>there is no fixed circle to roll on.</source>
        <translation>není pevná kružnice, po které by se kolo odvalovalo.</translation>
    </message>
    <message>
        <source>a wheel of no size draws nothing.</source>
        <translation>kolo nulové velikosti nic nenakreslí.</translation>
    </message>
    <message>
        <source>the window bounds</source>
        <translation>mezí okna</translation>
    </message>
    <message>
        <source>the fixed circle</source>
        <translation>pevné kružnice</translation>
    </message>
    <message>
        <source>the starting position</source>
        <translation>výchozí polohy</translation>
    </message>
    <message>
        <source>the wheel</source>
        <translation>kola</translation>
    </message>
    <message>
        <source>&quot;Setting&quot; fails on %1: %2.</source>
        <translation>„Nastavit“ selže u %1: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not RING/WHEEL: two whole numbers of teeth from 1 to %2 with a / between (96/30)</source>
        <translation>„%1“ není VĚNEC/KOLO: dvě celá čísla zubů od 1 do %2 oddělená lomítkem / (96/30)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the ring&apos;s and the wheel&apos;s teeth must be whole numbers from 1 to %2</source>
        <translation>„%1“: zuby věnce i kola musí být celá čísla od 1 do %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with --inside: a wheel of %2 teeth does not roll inside a ring of %3; it needs fewer teeth than the ring</source>
        <translation>„%1“ s --inside: kolo s %2 zuby se neodvaluje uvnitř věnce s %3; potřebuje méně zubů než věnec</translation>
    </message>
    <message>
        <source>The curve is too large to fit the window to.</source>
        <translation>Křivka je příliš velká, aby se jí dalo přizpůsobit okno.</translation>
    </message>
    <message>
        <source>No curve to fit: %1</source>
        <translation>Není křivka, které přizpůsobit okno: %1</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>R =</source>
        <translation>R =</translation>
    </message>
    <message>
        <source>r =</source>
        <translation>r =</translation>
    </message>
    <message>
        <source>Length of the Pen</source>
        <translation>Délka pera</translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation>Počet oběhů</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rychlost</translation>
    </message>
    <message>
        <source>left field</source>
        <translation>levé pole</translation>
    </message>
    <message>
        <source>right field</source>
        <translation>pravé pole</translation>
    </message>
    <message>
        <source>right field (grey)</source>
        <translation>pravé pole (šedé)</translation>
    </message>
    <message>
        <source>the left edge of the world window, the part of the plane shown</source>
        <translation>levý okraj okna světa, zobrazené části roviny</translation>
    </message>
    <message>
        <source>the right edge of the world window</source>
        <translation>pravý okraj okna světa</translation>
    </message>
    <message>
        <source>the bottom edge of the world window</source>
        <translation>dolní okraj okna světa</translation>
    </message>
    <message>
        <source>the top edge of the world window; it is not typed but follows when you leave one of the other three, so that both axes keep the same scale</source>
        <translation>horní okraj okna světa; nepíše se, ale dopočítá se, když opustíte jedno z ostatních tří polí, aby obě osy měly stejné měřítko</translation>
    </message>
    <message>
        <source>the radius of the fixed circle</source>
        <translation>poloměr pevné kružnice</translation>
    </message>
    <message>
        <source>the radius of the rolling circle, the wheel</source>
        <translation>poloměr valící se kružnice, kola</translation>
    </message>
    <message>
        <source>the pen&apos;s distance from the wheel&apos;s centre, in wheel radii; 1 puts it on the rim</source>
        <translation>vzdálenost pera od středu kola v poloměrech kola; 1 je dá na obvod</translation>
    </message>
    <message>
        <source>how many times the point of contact goes round the fixed circle in one run</source>
        <translation>kolikrát bod dotyku oběhne pevnou kružnici za jeden běh</translation>
    </message>
    <message>
        <source>the arc the wheel rolls at each step, in units of pi/20</source>
        <translation>oblouk, který kolo odvalí v každém kroku, v jednotkách pi/20</translation>
    </message>
    <message>
        <source>x left</source>
        <translation>x vlevo</translation>
    </message>
    <message>
        <source>Left bound of the world window shown on the plane.</source>
        <translation>Levá mez okna světa zobrazeného v rovině.</translation>
    </message>
    <message>
        <source>x right</source>
        <translation>x vpravo</translation>
    </message>
    <message>
        <source>Right bound of the world window.</source>
        <translation>Pravá mez okna světa.</translation>
    </message>
    <message>
        <source>y bottom</source>
        <translation>y dole</translation>
    </message>
    <message>
        <source>Bottom bound of the world window.</source>
        <translation>Dolní mez okna světa.</translation>
    </message>
    <message>
        <source>y top, follows the others</source>
        <translation>y nahoře, řídí se ostatními</translation>
    </message>
    <message>
        <source>Top bound of the world window; not editable: it is recomputed from x left, x right and y bottom so that both axes keep the same scale.</source>
        <translation>Horní mez okna světa; nelze upravit: přepočítá se z x vlevo, x vpravo a y dole, aby obě osy měly stejné měřítko.</translation>
    </message>
    <message>
        <source>R, radius of the fixed circle</source>
        <translation>R, poloměr pevné kružnice</translation>
    </message>
    <message>
        <source>Radius of the fixed circle, in world units.</source>
        <translation>Poloměr pevné kružnice v jednotkách světa.</translation>
    </message>
    <message>
        <source>r, radius of the rolling circle</source>
        <translation>r, poloměr valící se kružnice</translation>
    </message>
    <message>
        <source>Radius of the rolling circle, the wheel, in world units.</source>
        <translation>Poloměr valící se kružnice, kola, v jednotkách světa.</translation>
    </message>
    <message>
        <source>Length of the pen, in wheel radii</source>
        <translation>Délka pera v poloměrech kola</translation>
    </message>
    <message>
        <source>Distance of the pen from the wheel&apos;s centre in units of r; 1 puts it on the rim.</source>
        <translation>Vzdálenost pera od středu kola v jednotkách r; 1 je dá na obvod.</translation>
    </message>
    <message>
        <source>Number of turns</source>
        <translation>Počet oběhů</translation>
    </message>
    <message>
        <source>How many times the point of contact goes round the fixed circle in one run.</source>
        <translation>Kolikrát bod dotyku oběhne pevnou kružnici za jeden běh.</translation>
    </message>
    <message>
        <source>Speed, arc rolled per step</source>
        <translation>Rychlost, oblouk odvalený za krok</translation>
    </message>
    <message>
        <source>Arc length rolled per step, in units of pi/20.</source>
        <translation>Délka oblouku odvaleného za krok v jednotkách pi/20.</translation>
    </message>
</context>
<context>
    <name>GearsMenu</name>
    <message>
        <source>Pen on the rim (1 r)</source>
        <translation>Pero na obvodu (1 r)</translation>
    </message>
    <message>
        <source>Pen hole at %1 r</source>
        <translation>Otvor pro pero v %1 r</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Věnec</translation>
    </message>
    <message>
        <source>Ring of %1 teeth</source>
        <translation>Věnec s %1 zuby</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>Wheel of %1 teeth</source>
        <translation>Kolo s %1 zuby</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>epitrochoid</source>
        <translation>epitrochoida</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls outside a fixed circle (&quot;Circle out&quot;). With the pen on the rim it is an epicycloid.</source>
        <translation>Křivka, kterou kreslí pero upevněné na kružnici, jež se odvaluje vně pevné kružnice („Kruh vně“). S perem na obvodu je to epicykloida.</translation>
    </message>
    <message>
        <source>hypotrochoid</source>
        <translation>hypotrochoida</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls inside a fixed circle (&quot;Circle in&quot;). With the pen on the rim it is a hypocycloid.</source>
        <translation>Křivka, kterou kreslí pero upevněné na kružnici, jež se odvaluje uvnitř pevné kružnice („Kruh uvnitř“). S perem na obvodu je to hypocykloida.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>oběh</translation>
    </message>
    <message>
        <source>One time round the fixed circle for the point where the two circles touch; No of Turn counts them. With R / r = a / b in lowest terms, the curve closes after b turns.</source>
        <translation>Jedno oběhnutí pevné kružnice bodem, v němž se obě kružnice dotýkají; „Počet oběhů“ je počítá. Je-li R / r = a / b v základním tvaru, křivka se uzavře po b obězích.</translation>
    </message>
    <message>
        <source>lobe</source>
        <translation>oblouk</translation>
    </message>
    <message>
        <source>One of the equal parts the closed curve repeats round the fixed centre: the wheel draws one each time it turns once relative to the line through the two centres, so with R / r = a / b in lowest terms the closed curve has a lobes. Each lobe has a tip, where the pen moves slowest.</source>
        <translation>Jedna ze stejných částí, které uzavřená křivka opakuje kolem pevného středu: kolo nakreslí jednu pokaždé, když se jednou otočí vůči přímce procházející oběma středy, takže je-li R / r = a / b v základním tvaru, má uzavřená křivka a oblouků. Každý oblouk má vrchol, kde se pero pohybuje nejpomaleji.</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>smyčka</translation>
    </message>
    <message>
        <source>A lobe whose tip the pen runs through backwards, so that the curve crosses itself and makes a small closed loop there. Rolling outside, or inside with R more than 2r, it comes with the pen beyond the rim.</source>
        <translation>Oblouk, jehož vrcholem pero projde pozpátku, takže křivka protne sama sebe a vytvoří tam malou uzavřenou smyčku. Při odvalování vně, nebo uvnitř s R větším než 2r, vzniká s perem za obvodem.</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>hrot</translation>
    </message>
    <message>
        <source>A lobe that ends in a sharp point: at its tip the pen stops for an instant and turns back the way it came. It comes with the pen on the rim (Length of the Pen 1 or -1).</source>
        <translation>Oblouk zakončený ostrým bodem: v jeho vrcholu se pero na okamžik zastaví a vrátí se, odkud přišlo. Vzniká s perem na obvodu („Délka pera“ 1 nebo -1).</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>vlna</translation>
    </message>
    <message>
        <source>A lobe that passes its tip smoothly, without a loop or a point: there the pen only slows down. Rolling outside, or inside with R more than 2r, it comes with the pen inside the rim.</source>
        <translation>Oblouk, který projde vrcholem hladce, bez smyčky i ostrého bodu: pero tam jen zpomalí. Při odvalování vně, nebo uvnitř s R větším než 2r, vzniká s perem uvnitř obvodu.</translation>
    </message>
    <message>
        <source>Rolling inside a fixed circle smaller than twice the wheel (R less than 2r), loops and waves change places; with R = 2r the curve is an ellipse, or a diameter with the pen on the rim.</source>
        <translation>Při odvalování uvnitř pevné kružnice menší než dvojnásobek kola (R menší než 2r) si smyčky a vlny vymění místa; při R = 2r je křivka elipsa, s perem na obvodu průměr.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rolling Circle Help</source>
        <translation>Nápověda k Rolling Circle</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Text nápovědy</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>O programu Rolling Circle</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A circle rolling on a fixed circle, outside or inside it, and the curve a pen on it traces: epitrochoids and hypotrochoids.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Kružnice, která se valí po pevné kružnici, vně nebo uvnitř, a křivka, kterou kreslí pero na ní: epitrochoidy a hypotrochoidy.&lt;/p&gt;&lt;p&gt;Svobodný software pod licencí GNU General Public License verze 3 nebo novější (GPL-3.0-or-later), bez jakékoli záruky.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A circle (the wheel) rolls without slipping on a fixed circle, outside or inside it; a pen fixed to the wheel traces an epitrochoid (outside) or a hypotrochoid (inside).</source>
        <translation>Kružnice (kolo) se bez prokluzu odvaluje po pevné kružnici, vně nebo uvnitř ní; pero upevněné na kole kreslí epitrochoidu (vně) nebo hypotrochoidu (uvnitř).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting&lt;/b&gt; reads every field and draws the set-up picture; &lt;b&gt;Start&lt;/b&gt; rolls the wheel, one step per tick, and draws the trace; Start again continues from the end; &lt;b&gt;Exit&lt;/b&gt; ends the program.</source>
        <translation>&lt;b&gt;Nastavit&lt;/b&gt; načte všechna pole a nakreslí výchozí obrázek; &lt;b&gt;Start&lt;/b&gt; odvaluje kolo, jeden krok za takt, a kreslí stopu; další Start pokračuje od konce; &lt;b&gt;Konec&lt;/b&gt; ukončí program.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>field</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>meaning</source>
        <translation>význam</translation>
    </message>
    <message>
        <source>Circle out / Circle in</source>
        <translation>Kruh vně / Kruh uvnitř</translation>
    </message>
    <message>
        <source>a switch: the wheel rolls outside or inside</source>
        <translation>přepínač: kolo se odvaluje vně nebo uvnitř</translation>
    </message>
    <message>
        <source>+ / - (Turn Dir.)</source>
        <translation>+ / - (Směr)</translation>
    </message>
    <message>
        <source>a switch: counter-clockwise or clockwise</source>
        <translation>přepínač: proti směru hodinových ručiček nebo po směru</translation>
    </message>
    <message>
        <source>slider (Speed)</source>
        <translation>posuvník (Tempo)</translation>
    </message>
    <message>
        <source>the pause between steps, 20 ms at max to 200 ms at min</source>
        <translation>pauza mezi kroky, od 20 ms na max po 200 ms na min</translation>
    </message>
    <message>
        <source>Numbers are written with a &quot;.&quot; and may have an exponent (1.6e1). The fields, the side and the direction take effect at the next Setting (the direction also at the next Start); the slider at the next tick.</source>
        <translation>Čísla se píší s „.“ a mohou mít exponent (1.6e1). Pole, strana a směr platí od příštího Nastavit (směr také od příštího Startu); posuvník od příštího taktu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keep every line&lt;/b&gt; (a check in the right-click menu, off at start): the trace is drawn over the picture instead of inverting it, so that a part drawn twice no longer vanishes. It holds from the next step on, also during a run; the wheel still passes over the trace without leaving a mark.</source>
        <translation>&lt;b&gt;Ponechat každou čáru&lt;/b&gt; (zaškrtávací položka v místní nabídce, na začátku vypnutá): stopa se kreslí přes obrázek místo jeho invertování, takže část nakreslená dvakrát už nezmizí. Platí od dalšího kroku, i během běhu; kolo přes stopu dál přejíždí, aniž by na ní zanechalo značku.</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Pojmy</translation>
    </message>
    <message>
        <source>%1 The curve&apos;s facts (F2) say which the curve has.</source>
        <translation>%1 Které z nich křivka má, říkají údaje o křivce (F2).</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>next or previous control: Start, Exit, x left, x right, y bottom, r, Setting, R, pen, turns, speed, slider</source>
        <translation>další nebo předchozí ovládací prvek: Start, Konec, x vlevo, x vpravo, y dole, r, Nastavit, R, pero, oběhy, rychlost, posuvník</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Mezerník, Enter</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>stisknout tlačítko, které má fokus</translation>
    </message>
    <message>
        <source>Up or Left, Down or Right, Page Up, Page Down</source>
        <translation>Nahoru nebo Vlevo, Dolů nebo Vpravo, Page Up, Page Down</translation>
    </message>
    <message>
        <source>move the slider towards max or min by 1, or by 2, when it has the focus</source>
        <translation>posunout posuvník k max nebo min o 1, nebo o 2, když má fokus</translation>
    </message>
    <message>
        <source>switch the side: Circle out / Circle in</source>
        <translation>přepnout stranu: Kruh vně / Kruh uvnitř</translation>
    </message>
    <message>
        <source>switch the turn direction: + / -</source>
        <translation>přepnout směr otáčení: + / -</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>tato nápověda</translation>
    </message>
    <message>
        <source>the curve&apos;s facts</source>
        <translation>údaje o křivce</translation>
    </message>
    <message>
        <source>show the control panel again (in the plane)</source>
        <translation>znovu zobrazit ovládací panel (v rovině)</translation>
    </message>
    <message>
        <source>explain: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns, over the plane</source>
        <translation>vysvětlit: bod dotyku, dráhu středu kola, rameno k peru a vlastní otáčky kola, přes rovinu</translation>
    </message>
    <message>
        <source>during a run: pause the wheel; F5 again goes on</source>
        <translation>během běhu: pozastavit kolo; znovu F5 pokračuje</translation>
    </message>
    <message>
        <source>while paused: roll one step</source>
        <translation>při pozastavení: odvalit jeden krok</translation>
    </message>
    <message>
        <source>during a run: finish it at once, with the picture waiting would give</source>
        <translation>během běhu: hned jej dokončit, s obrázkem, jaký by dalo čekání</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>during a run: stop it where it stands</source>
        <translation>během běhu: zastavit jej tam, kde právě je</translation>
    </message>
    <message>
        <source>Setting, then Start</source>
        <translation>Nastavit, pak Start</translation>
    </message>
    <message>
        <source>present mode: the picture full screen, drawn at its size; F11 or Escape leaves it</source>
        <translation>režim prezentace: obrázek na celou obrazovku, kreslený v její velikosti; F11 nebo Escape jej ukončí</translation>
    </message>
    <message>
        <source>larger text in the panel and the curve&apos;s facts</source>
        <translation>větší text v panelu a v údajích o křivce</translation>
    </message>
    <message>
        <source>smaller text again</source>
        <translation>zase menší text</translation>
    </message>
    <message>
        <source>save the picture and the settings</source>
        <translation>uložit obrázek a nastavení</translation>
    </message>
    <message>
        <source>save the run as an animation (GIF or MP4)</source>
        <translation>uložit běh jako animaci (GIF nebo MP4)</translation>
    </message>
    <message>
        <source>open the settings of a saved picture</source>
        <translation>otevřít nastavení uloženého obrázku</translation>
    </message>
    <message>
        <source>copy the picture (in the plane)</source>
        <translation>kopírovat obrázek (v rovině)</translation>
    </message>
    <message>
        <source>print the picture</source>
        <translation>vytisknout obrázek</translation>
    </message>
    <message>
        <source>A right click on either window shows the same commands as a menu. Its Examples entry fills the fields and switches with a curve worth seeing (the cardioid, the astroid, a rose, ...): press Setting to draw it.</source>
        <translation>Klepnutí pravým tlačítkem do kteréhokoli okna ukáže tytéž příkazy jako nabídku. Její položka „Příklady“ vyplní pole a přepínače křivkou, která stojí za vidění (kardioida, asteroida, růžice, ...): stiskněte Nastavit a nakreslí se.</translation>
    </message>
    <message>
        <source>Screen readers find every field and the slider by name; the two switches read as toggle buttons with a press action, and the plane&apos;s description tells the settings of its picture and how far a run has come.</source>
        <translation>Čtečky obrazovky najdou každé pole i posuvník podle názvu; oba přepínače čtou jako přepínací tlačítka s akcí stisknutí a popis roviny sdělí nastavení jejího obrázku a jak daleko běh došel.</translation>
    </message>
    <message>
        <source>Saved files</source>
        <translation>Uložené soubory</translation>
    </message>
    <message>
        <source>The program keeps nothing by itself from one use to the next. Save writes only the file you name in its dialog, in the folder you choose there: a picture as PNG or SVG with the settings that drew it inside, which Open and the %1 option read back.</source>
        <translation>Program si sám od jednoho použití k dalšímu nic neuchovává. Uložit zapíše jen soubor, který pojmenujete v jeho dialogu, do složky, kterou tam zvolíte: obrázek jako PNG nebo SVG s nastavením, které jej nakreslilo, uvnitř; to znovu načte Otevřít a volba %1.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Příkazový řádek</translation>
    </message>
    <message>
        <source>See %1 and %2: the fields as options (%3), %4.</source>
        <translation>Viz %1 a %2: pole jako volby (%3), %4.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>%1: could not write %2: %3</source>
        <translation>%1: %2 nelze zapsat: %3</translation>
    </message>
    <message>
        <source>%1: could not write the output: %2</source>
        <translation>%1: výstup nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source> Leaving the field recomputes y top.</source>
        <translation> Opuštění pole přepočítá y nahoře.</translation>
    </message>
    <message>
        <source>Pause between steps</source>
        <translation>Pauza mezi kroky</translation>
    </message>
    <message>
        <source>1 at max is the fastest, 20 ms per step; each position adds 20 ms, up to 200 ms at 10, min. Takes effect at the next tick, even during a run.</source>
        <translation>1 u max je nejrychlejší, 20 ms na krok; každá poloha přidá 20 ms, až 200 ms u 10, min. Platí od příštího taktu, i během běhu.</translation>
    </message>
    <message>
        <source>Reads every field, clears the plane and draws the fixed and the rolling circle.</source>
        <translation>Načte každé pole, vymaže rovinu a nakreslí pevnou a valící se kružnici.</translation>
    </message>
    <message>
        <source>Rolls the wheel step by step and traces the pen&apos;s curve; Start again continues from the end.</source>
        <translation>Valí kolo krok za krokem a kreslí křivku pera; další Start pokračuje od konce.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Ukončí program.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Circle out: the wheel rolls outside the fixed circle; Circle in: inside. Takes effect at the next Setting or Start. Shortcut Alt+I.</source>
        <translation>Kruh vně: kolo se valí vně pevné kružnice; Kruh uvnitř: uvnitř. Platí od příštího Nastavit nebo Start. Zkratka Alt+I.</translation>
    </message>
    <message>
        <source>Turn direction</source>
        <translation>Směr otáčení</translation>
    </message>
    <message>
        <source>+ rolls counter-clockwise, - clockwise; checked means clockwise. Takes effect at the next Start. Shortcut Alt+D.</source>
        <translation>+ valí proti směru hodinových ručiček, - po směru; zaškrtnuto znamená po směru hodinových ručiček. Platí od příštího Start. Zkratka Alt+D.</translation>
    </message>
</context>
<context>
    <name>PanelRender</name>
    <message>
        <source>a speed of 0 never ends the run; give --speed a value other than 0</source>
        <translation>při rychlosti 0 běh nikdy neskončí; zadejte --speed jinou hodnotu než 0</translation>
    </message>
    <message>
        <source>the steps are too small for the run ever to end; give --speed a larger value</source>
        <translation>kroky jsou příliš malé na to, aby běh kdy skončil; zadejte --speed větší hodnotu</translation>
    </message>
    <message numerus="yes">
        <source>the run would take %1 steps, more than the %2 steps --max-steps allows</source>
        <translation>
            <numerusform>běh by trval %1 kroků, víc než %2 krok, který dovoluje --max-steps</numerusform>
            <numerusform>běh by trval %1 kroků, víc než %2 kroky, které dovoluje --max-steps</numerusform>
            <numerusform>běh by trval %1 kroků, víc než %2 kroků, které dovoluje --max-steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %1 steps (--max-steps)</source>
        <translation>
            <numerusform>běh po %1 kroku ještě neskončil (--max-steps)</numerusform>
            <numerusform>běh po %1 krocích ještě neskončil (--max-steps)</numerusform>
            <numerusform>běh po %1 krocích ještě neskončil (--max-steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>no plotter&apos;s page: %1</source>
        <translation>žádná stránka pro plotter: %1</translation>
    </message>
</context>
<context>
    <name>PictureActions</name>
    <message>
        <source>a plotter&apos;s page is saved as .svg</source>
        <translation>stránka pro plotter se ukládá jako .svg</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>PNG image, pixel for pixel (*.png)</source>
        <translation>Obrázek PNG, pixel po pixelu (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, as geometry (*.svg)</source>
        <translation>Kresba SVG, jako geometrie (*.svg)</translation>
    </message>
    <message>
        <source>Poster, drawn anew at up to 8000 x 8000 pixels (*.png *.svg)</source>
        <translation>Plakát, nakreslený znovu až v 8000 x 8000 pixelech (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pen plotter&apos;s page, the curve alone in millimetres (*.svg)</source>
        <translation>Stránka pro perový plotter, jen křivka v milimetrech (*.svg)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>an animation is saved as .gif or .mp4</source>
        <translation>animace se ukládá jako .gif nebo .mp4</translation>
    </message>
    <message>
        <source>the pause must be from %1 to %2 ms and the frame step from 1 to %3</source>
        <translation>pauza musí být %1 až %2 ms a krok snímků 1 až %3</translation>
    </message>
    <message>
        <source>the run never ends at this speed</source>
        <translation>běh při této rychlosti nikdy neskončí</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Uložit animaci</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif)</source>
        <translation>Animace GIF, ve smyčce (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video, H.264, played once (*.mp4)</source>
        <translation>Video MP4, H.264, přehraje se jednou (*.mp4)</translation>
    </message>
    <message>
        <source>Making %1...</source>
        <translation>Vytváří se %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Making %1: step %2 of %3</source>
        <translation>Vytváří se %1: krok %2 z %3</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Tisk obrázku</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>Tisk do %1 se nezdařil: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Tisk se nezdařil: %1</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Pictures of Rolling Circle (*.png *.svg);;All files (*)</source>
        <translation>Obrázky z Rolling Circle (*.png *.svg);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Could not open settings from %1: %2</source>
        <translation>Nastavení z %1 nelze otevřít: %2</translation>
    </message>
</context>
<context>
    <name>PlaneAccessible</name>
    <message>
        <source>Drawing plane</source>
        <translation>Kreslicí rovina</translation>
    </message>
</context>
<context>
    <name>PlaneSummary</name>
    <message>
        <source>Blank plane. Setting draws the set-up picture from the panel&apos;s fields.</source>
        <translation>Prázdná rovina. „Nastavit“ nakreslí výchozí obrázek z polí panelu.</translation>
    </message>
    <message>
        <source>Set-up picture: window x %1 to %2, y %3 to %4; fixed circle R %5, rolling circle r %6</source>
        <translation>Výchozí obrázek: okno x %1 až %2, y %3 až %4; pevná kružnice R %5, valící se kružnice r %6</translation>
    </message>
    <message>
        <source> rolling inside</source>
        <translation> valí se uvnitř</translation>
    </message>
    <message>
        <source> rolling outside</source>
        <translation> valí se vně</translation>
    </message>
    <message>
        <source>, counter-clockwise</source>
        <translation>, proti směru hodinových ručiček</translation>
    </message>
    <message>
        <source>, clockwise</source>
        <translation>, po směru hodinových ručiček</translation>
    </message>
    <message>
        <source>; pen at %1 r; </source>
        <translation>; pero v %1 r; </translation>
    </message>
    <message numerus="yes">
        <source>%1 turn at speed %2.</source>
        <translation>
            <numerusform>počet oběhů %1 při rychlosti %2.</numerusform>
            <numerusform>počet oběhů %1 při rychlosti %2.</numerusform>
            <numerusform>počet oběhů %1 při rychlosti %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 turns at speed %2.</source>
        <translation>
            <numerusform>počet oběhů %1 při rychlosti %2.</numerusform>
            <numerusform>počet oběhů %1 při rychlosti %2.</numerusform>
            <numerusform>počet oběhů %1 při rychlosti %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 step rolled so far.</source>
        <translation>
            <numerusform> Odvaluje se: zatím %1 krok.</numerusform>
            <numerusform> Odvaluje se: zatím %1 kroky.</numerusform>
            <numerusform> Odvaluje se: zatím %1 kroků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 steps rolled so far.</source>
        <translation>
            <numerusform> Odvaluje se: zatím %1 krok.</numerusform>
            <numerusform> Odvaluje se: zatím %1 kroky.</numerusform>
            <numerusform> Odvaluje se: zatím %1 kroků.</numerusform>
        </translation>
    </message>
    <message>
        <source> Rolling, paused at step %1.</source>
        <translation> Odvaluje se, pozastaveno na kroku %1.</translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 step.</source>
        <translation>
            <numerusform> Běh skončil po %1 kroku.</numerusform>
            <numerusform> Běh skončil po %1 krocích.</numerusform>
            <numerusform> Běh skončil po %1 krocích.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 steps.</source>
        <translation>
            <numerusform> Běh skončil po %1 kroku.</numerusform>
            <numerusform> Běh skončil po %1 krocích.</numerusform>
            <numerusform> Běh skončil po %1 krocích.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlotterPage</name>
    <message>
        <source>the pen stays at one point: there is no curve to draw</source>
        <translation>pero zůstává v jednom bodě: není co kreslit</translation>
    </message>
    <message>
        <source>No of Turn cannot be read: %1</source>
        <translation>Počet oběhů nelze přečíst: %1</translation>
    </message>
    <message>
        <source>No of Turn is not above 0: the run draws no curve</source>
        <translation>Počet oběhů není větší než 0: běh nenakreslí žádnou křivku</translation>
    </message>
    <message>
        <source>the numbers are too large to draw</source>
        <translation>čísla jsou na kreslení příliš velká</translation>
    </message>
    <message>
        <source>the curve needs more than %1 points: give fewer turns</source>
        <translation>křivka potřebuje víc než %1 bodů: zadejte méně oběhů</translation>
    </message>
    <message>
        <source>the curve has no extent to draw</source>
        <translation>křivka nemá žádný rozměr, který by šlo nakreslit</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Poster options</source>
        <translation>Volby plakátu</translation>
    </message>
    <message>
        <source>Plotter options</source>
        <translation>Volby plotteru</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixelů</translation>
    </message>
    <message>
        <source>&amp;Size, square:</source>
        <translation>&amp;Velikost, čtverec:</translation>
    </message>
    <message>
        <source>as on the plane</source>
        <translation>jako na rovině</translation>
    </message>
    <message>
        <source>&amp;Trace width:</source>
        <translation>Šířka &amp;stopy:</translation>
    </message>
    <message>
        <source>%1, %2 x %3 mm</source>
        <translation>%1, %2 x %3 mm</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>S&amp;tránka:</translation>
    </message>
</context>
<context>
    <name>PresentMode</name>
    <message>
        <source>Rolling Circle: present</source>
        <translation>Rolling Circle: prezentace</translation>
    </message>
    <message>
        <source>Trace %1 px</source>
        <translation>Stopa %1 px</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Vysoký kontrast</translation>
    </message>
</context>
<context>
    <name>SweepAction</name>
    <message>
        <source>a sweep is saved as .gif or .mp4</source>
        <translation>průběh parametru se ukládá jako .gif nebo .mp4</translation>
    </message>
    <message>
        <source>Save sweep</source>
        <translation>Uložit průběh parametru</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 už existuje. Nahradit?</translation>
    </message>
    <message>
        <source>Could not save the sweep: %1</source>
        <translation>Průběh parametru nelze uložit: %1</translation>
    </message>
</context>
<context>
    <name>SweepDialog</name>
    <message>
        <source>Save sweep</source>
        <translation>Uložit průběh parametru</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Pole:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation>&amp;Snímky:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;rocházet...</translation>
    </message>
    <message>
        <source>F&amp;ile (.gif or .mp4):</source>
        <translation>Sou&amp;bor (.gif nebo .mp4):</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif);;MP4 video (*.mp4)</source>
        <translation>Animace GIF, ve smyčce (*.gif);;Video MP4 (*.mp4)</translation>
    </message>
</context>
<context>
    <name>SweepPlan</name>
    <message>
        <source>&quot;%1&quot; is not FIELD:FROM:TO (pen:0.2:2, r:2:8, R:8:24)</source>
        <translation>„%1“ nemá tvar POLE:OD:DO (pen:0.2:2, r:2:8, R:8:24)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a sweep takes pen, r or R</source>
        <translation>„%1“: průběh parametru bere pen, r nebo R</translation>
    </message>
    <message>
        <source>the frames must be from 1 to %1</source>
        <translation>počet snímků musí být od 1 do %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2</source>
        <translation>„%1“ není číslo pro %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2: %3</source>
        <translation>„%1“ není číslo pro %2: %3</translation>
    </message>
    <message>
        <source>%1 %2: a radius must be positive</source>
        <translation>%1 %2: poloměr musí být kladný</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Control panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Dráha</translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation>Kruh vně</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Rolling the Circle on the Circle</source>
        <translation>Kruh se odvaluje po kruhu</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Není k dispozici dost časovačů</translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation>Kruh uvnitř</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>loop</source>
        <translation>smyčka</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>hrot</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>vlna</translation>
    </message>
    <message>
        <source>none: a circle</source>
        <translation>žádné: kružnice</translation>
    </message>
    <message>
        <source>none: a point</source>
        <translation>žádné: bod</translation>
    </message>
    <message>
        <source>How many lobes?</source>
        <translation>Kolik oblouků?</translation>
    </message>
    <message>
        <source>After how many turns does it close?</source>
        <translation>Po kolika obězích se uzavře?</translation>
    </message>
    <message>
        <source>Loop, cusp or wave?</source>
        <translation>Smyčka, hrot, nebo vlna?</translation>
    </message>
    <message>
        <source>What is the ratio of R to r?</source>
        <translation>Jaký je poměr R ku r?</translation>
    </message>
    <message>
        <source>not within 10^9 turns</source>
        <translation>ne do 10^9 oběhů</translation>
    </message>
</context>
<context>
    <name>WorksheetAction</name>
    <message>
        <source>Print worksheet</source>
        <translation>Tisknout pracovní list</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>Tisk do %1 se nezdařil: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Tisk se nezdařil: %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>R = %1, r = %2, pen %3 r, inside</source>
        <translation>R = %1, r = %2, pero %3 r, uvnitř</translation>
    </message>
    <message>
        <source>R = %1, r = %2, pen %3 r, outside</source>
        <translation>R = %1, r = %2, pero %3 r, vně</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Křivka %1</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Jméno: ______________________</translation>
    </message>
    <message>
        <source>Rolling circle worksheet</source>
        <translation>Pracovní list: valící se kružnice</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>PDF nelze začít</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>novou stránku nelze začít</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpovědi</translation>
    </message>
    <message>
        <source>lobes %1</source>
        <translation>oblouky %1</translation>
    </message>
    <message>
        <source>turns %1</source>
        <translation>oběhy %1</translation>
    </message>
    <message>
        <source>R/r = %1</source>
        <translation>R/r = %1</translation>
    </message>
    <message>
        <source>Curve %1:</source>
        <translation>Křivka %1:</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semínko %1</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>stránky nelze dokončit</translation>
    </message>
</context>
</TS>
