<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionTable</name>
    <message>
        <source>Curve facts</source>
        <translation>Kurvendaten</translation>
    </message>
    <message>
        <source>Ask first (guess the facts)</source>
        <translation>Erst fragen (Daten raten)</translation>
    </message>
    <message>
        <source>Switch side (Circle out / in)</source>
        <translation>Seite wechseln (Kreis außen / innen)</translation>
    </message>
    <message>
        <source>Switch turn direction (+ / -)</source>
        <translation>Drehsinn wechseln (+ / -)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>Über Rolling Circle</translation>
    </message>
    <message>
        <source>Larger text</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Save animation...</source>
        <translation>Animation speichern...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Open settings...</source>
        <translation>Einstellungen öffnen...</translation>
    </message>
    <message>
        <source>Print worksheet...</source>
        <translation>Arbeitsblatt drucken...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Zahnräder</translation>
    </message>
    <message>
        <source>Save sweep...</source>
        <translation>Variation speichern...</translation>
    </message>
    <message>
        <source>Keep every line</source>
        <translation>Jede Linie behalten</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklären</translation>
    </message>
    <message>
        <source>Fit window to curve</source>
        <translation>Fenster an Kurve anpassen</translation>
    </message>
    <message>
        <source>Present (full screen)</source>
        <translation>Vorführen (Vollbild)</translation>
    </message>
    <message>
        <source>Present view</source>
        <translation>Vorführansicht</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Einstellen und Start</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Bedienfeld zeigen</translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>Animation options</source>
        <translation>Animationsoptionen</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Pause between steps:</source>
        <translation>&amp;Pause zwischen Schritten:</translation>
    </message>
    <message>
        <source>every </source>
        <translation>alle </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> Schritte</translation>
    </message>
    <message>
        <source>every step</source>
        <translation>jeder Schritt</translation>
    </message>
    <message>
        <source>&amp;One frame:</source>
        <translation>&amp;Ein Einzelbild:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(default %1)</source>
        <translation>(Vorgabe %1)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [PICTURE]
</source>
        <translation>Aufruf: %1 [OPTION]... [BILD]
</translation>
    </message>
    <message>
        <source>Shows a circle rolling on a fixed circle and the curve its pen draws.
Without --facts, --render, --worksheet or --list-examples the two windows
open, their fields set by the options given. A PICTURE saved by the
program (.png or .svg) gives its settings, as --settings PICTURE does
where it stands.

</source>
        <translation>Zeigt einen Kreis, der auf einem festen Kreis rollt, und die Kurve seines
Stifts. Ohne --facts, --render, --worksheet oder --list-examples öffnen
sich die beiden Fenster, ihre Felder nach den angegebenen Optionen
gesetzt. Ein vom Programm gespeichertes BILD (.png oder .svg) liefert seine
Einstellungen, wie es --settings BILD an seiner Stelle tut.

</translation>
    </message>
    <message>
        <source>The fields of the control panel, by their captions there. Each takes a
number written as in the field: a &quot;.&quot; for the decimal point, an
exponent if you like (1.6e1).
</source>
        <translation>Die Felder des Bedienfelds, nach ihren Beschriftungen dort. Jedes nimmt eine
Zahl, wie im Feld geschrieben: ein &quot;.&quot; als Dezimalzeichen, auf Wunsch mit
Exponent (1.6e1).
</translation>
    </message>
    <message>
        <source>%1, has no option:</source>
        <translation>%1, hat keine Option:</translation>
    </message>
    <message>
        <source>The switches, and what the program does:</source>
        <translation>Die Schalter, und was das Programm tut:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the calculation failed, the run passes
--max-steps, the file could not be written or the windows could not
start, 2 the command line could not be followed.
</source>
        <translation>Rückgabewert: 0 erledigt, 1 die Rechnung schlug fehl, der Lauf überschreitet
--max-steps, die Datei ließ sich nicht schreiben oder die Fenster ließen
sich nicht öffnen, 2 die Befehlszeile ließ sich nicht befolgen.
</translation>
    </message>
    <message>
        <source>roll inside the fixed circle: the panel&apos;s switch &quot;Circle out&quot; clicked to &quot;Circle in&quot;</source>
        <translation>innen am festen Kreis rollen: der Schalter &quot;Kreis außen&quot; des Bedienfelds auf &quot;Kreis innen&quot; geklickt</translation>
    </message>
    <message>
        <source>roll clockwise: the switch beside &quot;Turn Dir.&quot; clicked from &quot;+&quot; to &quot;-&quot;</source>
        <translation>im Uhrzeigersinn rollen: der Schalter neben &quot;Drehsinn&quot; von &quot;+&quot; auf &quot;-&quot; geklickt</translation>
    </message>
    <message>
        <source>Keep every line, as checked in the right-click menu: no part of the trace drawn twice vanishes</source>
        <translation>Jede Linie behalten, wie im Kontextmenü angehakt: kein doppelt gezeichneter Teil der Spur verschwindet</translation>
    </message>
    <message>
        <source>fit the window to the curve: x1, x2 and y1 (and y2 with them) set so that the closed curve, the fixed circle and the wheel show whole, as the menus&apos; Fit window to curve does</source>
        <translation>das Fenster an die Kurve anpassen: x1, x2 und y1 (und mit ihnen y2) so gesetzt, dass die geschlossene Kurve, der feste Kreis und das Rad ganz zu sehen sind, wie es &quot;Fenster an Kurve anpassen&quot; in den Menüs tut</translation>
    </message>
    <message>
        <source>gears by their teeth, one tooth one unit: R set to the ring&apos;s teeth, r to the wheel&apos;s, No of Turn to the turns the curve takes to close (unless --turns is given), and the window fitted as with --fit; with --inside the wheel rolls inside the ring and needs fewer teeth (rings have 96, 105, 144 or 150; wheels 24 to 84)</source>
        <translation>Zahnräder nach ihren Zähnen, ein Zahn eine Einheit: R auf die Zähne des Rings gesetzt, r auf die des Rades, Umläufe auf die Umläufe, nach denen sich die Kurve schließt (außer mit --turns), und das Fenster wie mit --fit angepasst; mit --inside rollt das Rad innen im Ring und braucht weniger Zähne (Ringe haben 96, 105, 144 oder 150, Räder 24 bis 84)</translation>
    </message>
    <message>
        <source>start with the plane full screen, drawn anew at the screen&apos;s size (F11 or Escape leaves it)</source>
        <translation>mit der Ebene im Vollbild beginnen, neu in Bildschirmgröße gezeichnet (F11 oder Escape verlässt es)</translation>
    </message>
    <message>
        <source>print the curve&apos;s facts (lobes, turns to close, loops, cusps or waves, steps) as one line of JSON and exit</source>
        <translation>die Daten der Kurve (Bögen, Umläufe bis zum Schließen, Schleifen, Spitzen oder Wellen, Schritte) als eine Zeile JSON ausgeben und beenden</translation>
    </message>
    <message>
        <source>start from the fields and switches kept in a picture (.png or .svg) saved by this program; options after it win over it</source>
        <translation>von den Feldern und Schaltern ausgehen, die ein von diesem Programm gespeichertes Bild (.png oder .svg) enthält; spätere Optionen haben Vorrang</translation>
    </message>
    <message>
        <source>start from an example&apos;s fields and switches (see --list-examples); the fields and switches given as options win over it</source>
        <translation>von den Feldern und Schaltern eines Beispiels ausgehen (siehe --list-examples); als Optionen angegebene Felder und Schalter haben Vorrang</translation>
    </message>
    <message>
        <source>print each example&apos;s name and caption and exit</source>
        <translation>Namen und Beschreibung jedes Beispiels ausgeben und beenden</translation>
    </message>
    <message>
        <source>draw what Setting and then Start draw, into FILE, and exit: a picture (.png, .svg) or the run as an animation (.gif, .mp4)</source>
        <translation>zeichnen, was Einstellen und dann Start zeichnen, in FILE, und beenden: ein Bild (.png, .svg) oder den Lauf als Animation (.gif, .mp4)</translation>
    </message>
    <message>
        <source>write a worksheet and exit: curves with their settings and questions (lobes, turns to close, loop, cusp or wave, R to r), the answers on the last page; each --example given comes first</source>
        <translation>ein Arbeitsblatt schreiben und beenden: Kurven mit ihren Einstellungen und Fragen (Bögen, Umläufe bis zum Schließen, Schleife, Spitze oder Welle, R zu r), die Antworten auf der letzten Seite; jedes angegebene --example kommt zuerst</translation>
    </message>
    <message>
        <source>with --worksheet: the number of curves, 1 to 30 (default 6)</source>
        <translation>mit --worksheet: die Anzahl der Kurven, 1 bis 30 (Vorgabe 6)</translation>
    </message>
    <message>
        <source>with --worksheet: which curves are chosen; the same seed gives the same sheet (default 1)</source>
        <translation>mit --worksheet: welche Kurven gewählt werden; derselbe Wert ergibt dasselbe Blatt (Vorgabe 1)</translation>
    </message>
    <message>
        <source>with --render: only the picture Setting draws, without the run</source>
        <translation>mit --render: nur das Bild, das Einstellen zeichnet, ohne den Lauf</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: lay the explaining layer (F4 in the windows) over the picture: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns</source>
        <translation>mit --render FILE.png oder FILE.svg: die erklärende Ebene (F4 in den Fenstern) über das Bild legen: den Berührpunkt, die Bahn des Radmittelpunkts, den Arm zum Stift und die eigenen Drehungen des Rades</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: a poster, the final picture drawn anew for N x N pixels, 600 to 8000, with the same world window and sharp lines</source>
        <translation>mit --render FILE.png oder FILE.svg: ein Poster, das fertige Bild neu für N x N Pixel gezeichnet, 600 bis 8000, mit demselben Weltfenster und scharfen Linien</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: the trace W pixels wide, 1 to 100, in a picture drawn anew as --size draws it (at 600 pixels without --size; default the plane&apos;s one pixel in proportion)</source>
        <translation>mit --render FILE.png oder FILE.svg: die Spur W Pixel breit, 1 bis 100, in einem Bild, das wie mit --size neu gezeichnet wird (bei 600 Pixeln ohne --size; Vorgabe: das eine Pixel der Ebene, im Verhältnis)</translation>
    </message>
    <message>
        <source>with --render FILE.svg: for a pen plotter, only the curve as one path, centred on a page in millimetres within a margin of 15 mm, no chord more than 0.05 mm from the exact curve</source>
        <translation>mit --render FILE.svg: für einen Stiftplotter nur die Kurve als ein Pfad, zentriert auf einer Seite in Millimetern mit 15 mm Rand, keine Sehne mehr als 0.05 mm von der genauen Kurve entfernt</translation>
    </message>
    <message>
        <source>with --plotter: the page, A4, A3 or Letter (default A4)</source>
        <translation>mit --plotter: die Seite, A4, A3 oder Letter (Vorgabe A4)</translation>
    </message>
    <message>
        <source>with --render: refuse a run of more than N steps (default 1000000)</source>
        <translation>mit --render: einen Lauf von mehr als N Schritten ablehnen (Vorgabe 1000000)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: the pause between steps in milliseconds, 20 to 60000 (default 20, the speed slider&apos;s fastest)</source>
        <translation>mit --render FILE.gif oder FILE.mp4: die Pause zwischen den Schritten in Millisekunden, 20 bis 60000 (Vorgabe 20, die schnellste Stellung des Takt-Reglers)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: one frame every N steps (default 1)</source>
        <translation>mit --render FILE.gif oder FILE.mp4: ein Einzelbild alle N Schritte (Vorgabe 1)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: instead of the run, one frame of the whole closed curve for each of --frames values of pen, r or R, evenly from FROM to TO, the value written on each (pen:0.2:2 shows waves turn into cusps, then loops)</source>
        <translation>mit --render FILE.gif oder FILE.mp4: statt des Laufs je ein Einzelbild der ganzen geschlossenen Kurve für jeden der --frames Werte von pen, r oder R, gleichmäßig von FROM bis TO, der Wert auf jedem vermerkt (pen:0.2:2 zeigt, wie Wellen zu Spitzen und dann zu Schleifen werden)</translation>
    </message>
    <message>
        <source>with --sweep: the number of frames, 1 to 1000 (default 60)</source>
        <translation>mit --sweep: die Anzahl der Einzelbilder, 1 bis 1000 (Vorgabe 60)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the program&apos;s version and exit</source>
        <translation>die Version des Programms ausgeben und beenden</translation>
    </message>
    <message>
        <source>option %1 cannot be combined with another mode</source>
        <translation>die Option %1 lässt sich nicht mit einer anderen Betriebsart verbinden</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3</source>
        <translation>%1 braucht eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>unknown example &quot;%1&quot;; the examples are: %2</source>
        <translation>unbekanntes Beispiel &quot;%1&quot;; die Beispiele sind: %2</translation>
    </message>
    <message>
        <source>--page &quot;%1&quot;: the page is A4, A3 or Letter</source>
        <translation>--page &quot;%1&quot;: die Seite ist A4, A3 oder Letter</translation>
    </message>
    <message>
        <source>--max-steps needs a whole number of steps from 1 to 999999999999</source>
        <translation>--max-steps braucht eine ganze Zahl von Schritten von 1 bis 999999999999</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>more than one picture named: &quot;%1&quot;</source>
        <translation>mehr als ein Bild angegeben: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 takes no text</source>
        <translation>die Option %1 nimmt keinen Text</translation>
    </message>
    <message>
        <source>option %1 needs a text</source>
        <translation>die Option %1 braucht einen Text</translation>
    </message>
    <message>
        <source>--settings is not available here</source>
        <translation>--settings ist hier nicht verfügbar</translation>
    </message>
    <message>
        <source>--example can be given only once, except with --worksheet</source>
        <translation>--example darf nur einmal angegeben werden, außer mit --worksheet</translation>
    </message>
    <message>
        <source>--example cannot be combined with --settings or a picture</source>
        <translation>--example lässt sich nicht mit --settings oder einem Bild verbinden</translation>
    </message>
    <message>
        <source>%1 needs --worksheet</source>
        <translation>%1 braucht --worksheet</translation>
    </message>
    <message>
        <source>--worksheet &quot;%1&quot;: the file name must end in .pdf</source>
        <translation>--worksheet &quot;%1&quot;: der Dateiname muss auf .pdf enden</translation>
    </message>
    <message>
        <source>a worksheet holds at most %1 curves</source>
        <translation>ein Arbeitsblatt fasst höchstens %1 Kurven</translation>
    </message>
    <message>
        <source>--gears sets R and r: it cannot be combined with %1</source>
        <translation>--gears setzt R und r: es lässt sich nicht mit %1 verbinden</translation>
    </message>
    <message>
        <source>--frames needs --sweep</source>
        <translation>--frames braucht --sweep</translation>
    </message>
    <message>
        <source>--present needs the windows: it cannot be combined with another mode</source>
        <translation>--present braucht die Fenster: es lässt sich nicht mit einer anderen Betriebsart verbinden</translation>
    </message>
    <message>
        <source>%1 needs --render</source>
        <translation>%1 braucht --render</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.gif or FILE.mp4</source>
        <translation>%1 braucht --render FILE.gif oder FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep needs --render FILE.gif or FILE.mp4</source>
        <translation>--sweep braucht --render FILE.gif oder FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep draws whole curves, not a run: it cannot be combined with --setup-only, --max-steps, --pause or --frame-step</source>
        <translation>--sweep zeichnet ganze Kurven, keinen Lauf: es lässt sich nicht mit --setup-only, --max-steps, --pause oder --frame-step verbinden</translation>
    </message>
    <message>
        <source>--explain needs --render FILE.png or FILE.svg</source>
        <translation>--explain braucht --render FILE.png oder FILE.svg</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.png or FILE.svg, without --plotter</source>
        <translation>%1 braucht --render FILE.png oder FILE.svg, ohne --plotter</translation>
    </message>
    <message>
        <source>--page needs --plotter</source>
        <translation>--page braucht --plotter</translation>
    </message>
    <message>
        <source>--plotter needs --render FILE.svg</source>
        <translation>--plotter braucht --render FILE.svg</translation>
    </message>
    <message>
        <source>%1 cannot be combined with --plotter: its page holds only the curve</source>
        <translation>%1 lässt sich nicht mit --plotter verbinden: dessen Seite enthält nur die Kurve</translation>
    </message>
    <message>
        <source>--render &quot;%1&quot;: the file name must end in .png, .svg, .gif or .mp4</source>
        <translation>--render &quot;%1&quot;: der Dateiname muss auf .png, .svg, .gif oder .mp4 enden</translation>
    </message>
    <message>
        <source>the upper bound from --x1, --x2, --y1: %1</source>
        <translation>die obere Grenze aus --x1, --x2, --y1: %1</translation>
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
        <translation>Kreis innen/außen</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Drehsinn</translation>
    </message>
    <message>
        <source>Curve facts</source>
        <translation>Kurvendaten</translation>
    </message>
    <message>
        <source>Copy equation</source>
        <translation>Gleichung kopieren</translation>
    </message>
    <message>
        <source>Copy as LaTeX</source>
        <translation>Als LaTeX kopieren</translation>
    </message>
    <message>
        <source>(no guess)</source>
        <translation>(kein Tipp)</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>Schleifen</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>no lobes (circle or point)</source>
        <translation>keine Bögen (Kreis oder Punkt)</translation>
    </message>
    <message>
        <source>Lobes:</source>
        <translation>Bögen:</translation>
    </message>
    <message>
        <source>Turns to close:</source>
        <translation>Umläufe bis zum Schließen:</translation>
    </message>
    <message>
        <source>Loop, cusp or wave:</source>
        <translation>Schleife, Spitze oder Welle:</translation>
    </message>
    <message>
        <source>Your guess against the curve (%1 of %2 right):</source>
        <translation>Dein Tipp im Vergleich mit der Kurve (%1 von %2 richtig):</translation>
    </message>
    <message>
        <source>Ask first: the facts are hidden. Type your guess below, then &quot;Setting&quot; and &quot;Start&quot;: when the run ends, your guess is set against the curve.</source>
        <translation>Erst fragen: die Daten sind verborgen. Gib unten deinen Tipp ein, dann „Einstellen“ und „Start“: wenn der Lauf endet, wird dein Tipp mit der Kurve verglichen.</translation>
    </message>
    <message>
        <source>Changed since the last &quot;Setting&quot;: %1.</source>
        <translation>Geändert seit dem letzten „Einstellen“: %1.</translation>
    </message>
    <message>
        <source>* differs from the facts at the last &quot;Setting&quot;.</source>
        <translation>* weicht von den Daten beim letzten „Einstellen“ ab.</translation>
    </message>
    <message>
        <source>paused at step %1</source>
        <translation>angehalten bei Schritt %1</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Run: %1, turn %2 of %3 reached.</source>
        <translation>Lauf: %1, Umlauf %2 von %3 erreicht.</translation>
    </message>
</context>
<context>
    <name>CurveOutline</name>
    <message>
        <source>No curve: %1</source>
        <translation>Keine Kurve: %1</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>Die Kurve schließt sich nicht innerhalb von 10^9 Umläufen.</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 turn: the whole curve is too long to preview.</source>
        <translation>Nur %1 von %2 Umlauf: Die ganze Kurve ist für die Vorschau zu lang.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 of %2 turns: the whole curve is too long to preview.</source>
        <translation>
            <numerusform>Nur die ersten %1 von %2 Umlauf: Die ganze Kurve ist für die Vorschau zu lang.</numerusform>
            <numerusform>Nur die ersten %1 von %2 Umläufen: Die ganze Kurve ist für die Vorschau zu lang.</numerusform>
        </translation>
    </message>
    <message>
        <source>No curve: the numbers are too large to draw.</source>
        <translation>Keine Kurve: Die Zahlen sind zu groß zum Zeichnen.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkomma-Überlauf</translation>
    </message>
</context>
<context>
    <name>ExampleTable</name>
    <message>
        <source>Cardioid: R = r, outside, pen on the rim</source>
        <translation>Kardioide: R = r, außen, Stift auf dem Rand</translation>
    </message>
    <message>
        <source>Limaçon: R = r, outside, pen 2 r (an inner loop)</source>
        <translation>Pascalsche Schnecke: R = r, außen, Stift 2 r (eine innere Schleife)</translation>
    </message>
    <message>
        <source>Nephroid: R = 2r, outside, pen on the rim</source>
        <translation>Nephroide: R = 2r, außen, Stift auf dem Rand</translation>
    </message>
    <message>
        <source>Deltoid: R = 3r, inside, pen on the rim</source>
        <translation>Deltoide: R = 3r, innen, Stift auf dem Rand</translation>
    </message>
    <message>
        <source>Astroid: R = 4r, inside, pen on the rim</source>
        <translation>Astroide: R = 4r, innen, Stift auf dem Rand</translation>
    </message>
    <message>
        <source>Ellipse: R = 2r, inside, pen 0.5 r</source>
        <translation>Ellipse: R = 2r, innen, Stift 0.5 r</translation>
    </message>
    <message>
        <source>Straight segment: R = 2r, inside, pen -1 r (on the rim), half a turn</source>
        <translation>Gerade Strecke: R = 2r, innen, Stift -1 r (auf dem Rand), ein halber Umlauf</translation>
    </message>
    <message>
        <source>Default: the four loops the panel starts with</source>
        <translation>Standard: die vier Schleifen, mit denen das Bedienfeld beginnt</translation>
    </message>
    <message>
        <source>Five-pointed star: 2R = 5r, inside, pen on the rim, 2 turns</source>
        <translation>Fünfzackiger Stern: 2R = 5r, innen, Stift auf dem Rand, 2 Umläufe</translation>
    </message>
    <message>
        <source>Rose of seven petals: 4R = 7r, inside, pen 0.75 r, 4 turns</source>
        <translation>Rose mit sieben Blättern: 4R = 7r, innen, Stift 0.75 r, 4 Umläufe</translation>
    </message>
    <message>
        <source>Eight loops: 3R = 8r, outside, pen 1.5 r, 3 turns</source>
        <translation>Acht Schleifen: 3R = 8r, außen, Stift 1.5 r, 3 Umläufe</translation>
    </message>
    <message>
        <source>Twenty interlaced waves: 7R = 20r, inside, pen 0.6 r, 7 turns</source>
        <translation>Zwanzig verflochtene Wellen: 7R = 20r, innen, Stift 0.6 r, 7 Umläufe</translation>
    </message>
    <message>
        <source>Flower of twenty loops: 7R = 20r, inside, pen 1.6 r, 7 turns</source>
        <translation>Blume aus zwanzig Schleifen: 7R = 20r, innen, Stift 1.6 r, 7 Umläufe</translation>
    </message>
</context>
<context>
    <name>ExplainLayer</name>
    <message>
        <source>the wheel has turned %1 times about its centre</source>
        <translation>das Rad hat sich %1-mal um seinen Mittelpunkt gedreht</translation>
    </message>
</context>
<context>
    <name>FactsGuess</name>
    <message>
        <source>Lobes</source>
        <translation>Bögen</translation>
    </message>
    <message>
        <source>Turns to close</source>
        <translation>Umläufe bis zum Schließen</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>Schleifen</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>%1: no guess; it is %2.</source>
        <translation>%1: nicht geraten; richtig ist %2.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number; it is %3.</source>
        <translation>%1: „%2“ ist keine ganze Zahl; richtig ist %3.</translation>
    </message>
    <message>
        <source>%1: %2, right.</source>
        <translation>%1: %2, richtig.</translation>
    </message>
    <message>
        <source>%1: %2 guessed; it is %3.</source>
        <translation>%1: %2 geraten; richtig ist %3.</translation>
    </message>
    <message>
        <source>No curve to check the guess against: %1</source>
        <translation>Keine Kurve, an der sich der Tipp prüfen ließe: %1</translation>
    </message>
    <message>
        <source>more than 10^9 (it does not close)</source>
        <translation>mehr als 10^9 (sie schließt sich nicht)</translation>
    </message>
</context>
<context>
    <name>FactsText</name>
    <message numerus="yes">
        <source>%1 lobes</source>
        <translation>
            <numerusform>%1 Bogen</numerusform>
            <numerusform>%1 Bögen</numerusform>
        </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth inside a ring of %2, sharing %3: </source>
        <translation>In Zähnen (ein Zahn, eine Einheit): ein Rad mit %1 Zähnen innen in einem Ring mit %2, größter gemeinsamer Teiler %3: </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth outside a ring of %2, sharing %3: </source>
        <translation>In Zähnen (ein Zahn, eine Einheit): ein Rad mit %1 Zähnen außen an einem Ring mit %2, größter gemeinsamer Teiler %3: </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobe</source>
        <translation>
            <numerusform>%1 / %2 = %3 Bogen</numerusform>
            <numerusform>%1 / %2 = %3 Bögen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobes</source>
        <translation>
            <numerusform>%1 / %2 = %3 Bogen</numerusform>
            <numerusform>%1 / %2 = %3 Bögen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turn round the ring.</source>
        <translation>
            <numerusform>, geschlossen nach %1 / %2 = %3 Umlauf um den Ring.</numerusform>
            <numerusform>, geschlossen nach %1 / %2 = %3 Umläufen um den Ring.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turns round the ring.</source>
        <translation>
            <numerusform>, geschlossen nach %1 / %2 = %3 Umlauf um den Ring.</numerusform>
            <numerusform>, geschlossen nach %1 / %2 = %3 Umläufen um den Ring.</numerusform>
        </translation>
    </message>
    <message>
        <source>Inside with |p| r = |R - r|</source>
        <translation>Innen mit |p| r = |R - r|</translation>
    </message>
    <message>
        <source>Outside with |p| r = R + r</source>
        <translation>Außen mit |p| r = R + r</translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petal.</source>
        <translation>
            <numerusform>%1 ist der Stift so weit vom Mittelpunkt des Rades entfernt wie dieser vom festen Mittelpunkt: er geht einmal je Bogen durch den festen Mittelpunkt und zeichnet eine Rose (Rhodonea) mit %2 Blatt.</numerusform>
            <numerusform>%1 ist der Stift so weit vom Mittelpunkt des Rades entfernt wie dieser vom festen Mittelpunkt: er geht einmal je Bogen durch den festen Mittelpunkt und zeichnet eine Rose (Rhodonea) mit %2 Blättern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petals.</source>
        <translation>
            <numerusform>%1 ist der Stift so weit vom Mittelpunkt des Rades entfernt wie dieser vom festen Mittelpunkt: er geht einmal je Bogen durch den festen Mittelpunkt und zeichnet eine Rose (Rhodonea) mit %2 Blatt.</numerusform>
            <numerusform>%1 ist der Stift so weit vom Mittelpunkt des Rades entfernt wie dieser vom festen Mittelpunkt: er geht einmal je Bogen durch den festen Mittelpunkt und zeichnet eine Rose (Rhodonea) mit %2 Blättern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turn round the fixed circle.</source>
        <translation>
            <numerusform>Die Kurve schließt sich nach %1 Umlauf um den festen Kreis.</numerusform>
            <numerusform>Die Kurve schließt sich nach %1 Umläufen um den festen Kreis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turns round the fixed circle.</source>
        <translation>
            <numerusform>Die Kurve schließt sich nach %1 Umlauf um den festen Kreis.</numerusform>
            <numerusform>Die Kurve schließt sich nach %1 Umläufen um den festen Kreis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt.</numerusform>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt.</numerusform>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt, %2-mal im ganzen Lauf.</numerusform>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt, %2-mal im ganzen Lauf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt, %2-mal im ganzen Lauf.</numerusform>
            <numerusform>Das Rad dreht sich bei jedem Umlauf um den festen Kreis %1-mal um den eigenen Mittelpunkt, %2-mal im ganzen Lauf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 step.</source>
        <translation>
            <numerusform>„Start“ macht %1 Schritt.</numerusform>
            <numerusform>„Start“ macht %1 Schritte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 steps.</source>
        <translation>
            <numerusform>„Start“ macht %1 Schritt.</numerusform>
            <numerusform>„Start“ macht %1 Schritte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 step.</source>
        <translation>
            <numerusform>Eine geschlossene Kurve braucht %1 Schritt.</numerusform>
            <numerusform>Eine geschlossene Kurve braucht %1 Schritte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 steps.</source>
        <translation>
            <numerusform>Eine geschlossene Kurve braucht %1 Schritt.</numerusform>
            <numerusform>Eine geschlossene Kurve braucht %1 Schritte.</numerusform>
        </translation>
    </message>
    <message>
        <source>less than 0.001</source>
        <translation>weniger als 0.001</translation>
    </message>
    <message>
        <source>the pen is on the rim</source>
        <translation>der Stift sitzt auf dem Rand</translation>
    </message>
    <message>
        <source>inside with R = 2r: the halves of an ellipse</source>
        <translation>innen mit R = 2r: die Hälften einer Ellipse</translation>
    </message>
    <message>
        <source>the pen is longer than r</source>
        <translation>der Stift ist länger als r</translation>
    </message>
    <message>
        <source>the pen is shorter than r</source>
        <translation>der Stift ist kürzer als r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is longer than r</source>
        <translation>innen mit R &lt; 2r: der Stift ist länger als r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is shorter than r</source>
        <translation>innen mit R &lt; 2r: der Stift ist kürzer als r</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Inside with R = r the wheel&apos;s centre does not move: the pen stays at one point.</source>
        <translation>Innen mit R = r bewegt sich der Mittelpunkt des Rades nicht: der Stift bleibt an einem Punkt.</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>The pen sits at the wheel&apos;s centre, which draws a circle about the fixed one.</source>
        <translation>Der Stift sitzt im Mittelpunkt des Rades, der einen Kreis um den festen Kreis zieht.</translation>
    </message>
    <message>
        <source>cardioid</source>
        <translation>Kardioide</translation>
    </message>
    <message>
        <source>Outside with R = r and the pen on the rim: a cardioid, one cusp.</source>
        <translation>Außen mit R = r und dem Stift auf dem Rand: eine Kardioide, eine Spitze.</translation>
    </message>
    <message>
        <source>limaçon</source>
        <translation>Pascalsche Schnecke</translation>
    </message>
    <message>
        <source>Outside with R = r: a limaçon, the curve of one lobe.</source>
        <translation>Außen mit R = r: eine Pascalsche Schnecke, die Kurve mit einem Bogen.</translation>
    </message>
    <message>
        <source>nephroid</source>
        <translation>Nephroide</translation>
    </message>
    <message>
        <source>Outside with R = 2r and the pen on the rim: a nephroid, two cusps.</source>
        <translation>Außen mit R = 2r und dem Stift auf dem Rand: eine Nephroide, zwei Spitzen.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Inside with R = 2r and the pen on the rim: the pen runs to and fro along a diameter of the fixed circle.</source>
        <translation>Innen mit R = 2r und dem Stift auf dem Rand: der Stift läuft auf einem Durchmesser des festen Kreises hin und her.</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Inside with R = 2r: the pen draws an ellipse.</source>
        <translation>Innen mit R = 2r: der Stift zeichnet eine Ellipse.</translation>
    </message>
    <message>
        <source>deltoid</source>
        <translation>Deltoide</translation>
    </message>
    <message>
        <source>Inside with R = 3r and the pen on the rim: a deltoid, three cusps.</source>
        <translation>Innen mit R = 3r und dem Stift auf dem Rand: eine Deltoide, drei Spitzen.</translation>
    </message>
    <message>
        <source>astroid</source>
        <translation>Astroide</translation>
    </message>
    <message>
        <source>Inside with R = 4r and the pen on the rim: an astroid, four cusps.</source>
        <translation>Innen mit R = 4r und dem Stift auf dem Rand: eine Astroide, vier Spitzen.</translation>
    </message>
    <message>
        <source>Inside with 2R = 3r and the pen on the rim: the deltoid that a wheel of R - r = R/3 draws.</source>
        <translation>Innen mit 2R = 3r und dem Stift auf dem Rand: die Deltoide, die ein Rad mit R - r = R/3 zeichnet.</translation>
    </message>
    <message>
        <source>Inside with 3R = 4r and the pen on the rim: the astroid that a wheel of R - r = R/4 draws.</source>
        <translation>Innen mit 3R = 4r und dem Stift auf dem Rand: die Astroide, die ein Rad mit R - r = R/4 zeichnet.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a cardioid.</source>
        <translation>Innen mit r = 2R läuft das Rad so um den festen Kreis, wie es ein Rad mit r - R = R außen täte: eine Kardioide.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a limaçon.</source>
        <translation>Innen mit r = 2R läuft das Rad so um den festen Kreis, wie es ein Rad mit r - R = R außen täte: eine Pascalsche Schnecke.</translation>
    </message>
    <message>
        <source>Inside with 2r = 3R the wheel goes round the fixed circle as a wheel of r - R = R/2 outside would: a nephroid.</source>
        <translation>Innen mit 2r = 3R läuft das Rad so um den festen Kreis, wie es ein Rad mit r - R = R/2 außen täte: eine Nephroide.</translation>
    </message>
    <message>
        <source>%1...%2 (%3 digits)</source>
        <translation>%1...%2 (%3 Stellen)</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>turning counter-clockwise (&quot; -&quot; with a negative speed)</source>
        <translation>Drehung gegen den Uhrzeigersinn (&quot; -&quot; mit negativem Tempo)</translation>
    </message>
    <message>
        <source>turning counter-clockwise (+)</source>
        <translation>Drehung gegen den Uhrzeigersinn (+)</translation>
    </message>
    <message>
        <source>turning clockwise (-)</source>
        <translation>Drehung im Uhrzeigersinn (-)</translation>
    </message>
    <message>
        <source>turning clockwise (&quot; +&quot; with a negative speed)</source>
        <translation>Drehung im Uhrzeigersinn (&quot; +&quot; mit negativem Tempo)</translation>
    </message>
    <message>
        <source>not turning: speed %1 with &quot;%2&quot;</source>
        <translation>keine Drehung: Tempo %1 mit &quot;%2&quot;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 lobe</source>
        <translation>1 Bogen</translation>
    </message>
    <message>
        <source>%1, each a loop (%2).</source>
        <translation>%1, jeder eine Schleife (%2).</translation>
    </message>
    <message>
        <source>%1, each ending in a cusp (%2).</source>
        <translation>%1, jeder endet in einer Spitze (%2).</translation>
    </message>
    <message>
        <source>%1, each a smooth wave (%2).</source>
        <translation>%1, jeder eine glatte Welle (%2).</translation>
    </message>
    <message>
        <source>No lobes: the pen at the wheel&apos;s centre draws a circle.</source>
        <translation>Keine Bögen: der Stift im Mittelpunkt des Rades zeichnet einen Kreis.</translation>
    </message>
    <message>
        <source>No lobes: inside with R = r the pen stays at one point.</source>
        <translation>Keine Bögen: innen mit R = r bleibt der Stift an einem Punkt.</translation>
    </message>
    <message>
        <source>Inside, %1.</source>
        <translation>Innen, %1.</translation>
    </message>
    <message>
        <source>Outside, %1.</source>
        <translation>Außen, %1.</translation>
    </message>
    <message>
        <source>R / r = %1 / %2 in lowest terms.</source>
        <translation>R / r = %1 / %2, vollständig gekürzt.</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>Die Kurve schließt sich nicht innerhalb von 10^9 Umläufen.</translation>
    </message>
    <message>
        <source>Special curve: %1. %2</source>
        <translation>Besondere Kurve: %1. %2</translation>
    </message>
    <message>
        <source>With t the angle of the wheel&apos;s centre round the fixed one: %1.</source>
        <translation>Mit t als Winkel des Radmittelpunkts um den festen Mittelpunkt: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; stops at its first step: %1.</source>
        <translation>„Start“ hält beim ersten Schritt an: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; never ends: the rolled arc stops growing before the course is covered.</source>
        <translation>„Start“ endet nie: der abgerollte Bogen wächst nicht mehr, bevor der Lauf zurückgelegt ist.</translation>
    </message>
    <message>
        <source>No of Turn = %1 closes the curve.</source>
        <translation>Umläufe = %1 schließt die Kurve.</translation>
    </message>
    <message>
        <source>No of Turn = %1 falls short: it draws %2 of the closed curve.</source>
        <translation>Umläufe = %1 reicht nicht: es zeichnet %2 der geschlossenen Kurve.</translation>
    </message>
    <message>
        <source>No of Turn = %1 draws the closed curve %2 times.</source>
        <translation>Umläufe = %1 zeichnet die geschlossene Kurve %2-mal.</translation>
    </message>
    <message>
        <source>No of Turn = %1: &quot;Start&quot; makes a single step.</source>
        <translation>Umläufe = %1: „Start“ macht einen einzigen Schritt.</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3.</source>
        <translation>%1 %2 ist nicht lesbar: %3.</translation>
    </message>
    <message>
        <source>%1 is 0: %2</source>
        <translation>%1 ist 0: %2</translation>
    </message>
    <message>
        <source>%1 is negative (%2): the facts need two positive radii.</source>
        <translation>%1 ist negativ (%2): Die Kurvendaten brauchen zwei positive Radien.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixel</source>
        <translation>
            <numerusform>%1 Pixel</numerusform>
            <numerusform>%1 Pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels</source>
        <translation>
            <numerusform>%1 Pixel</numerusform>
            <numerusform>%1 Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep every line (a check in the right-click menu; --solid on the command line) keeps them.</source>
        <translation>„Jede Linie behalten“ (ein Häkchen im Kontextmenü; --solid auf der Befehlszeile) behält sie.</translation>
    </message>
    <message>
        <source>Each lobe gets only %1 steps (40 r / speed): with fewer than %2 straight steps a lobe looks like a polygon, not round; a lower speed draws it rounder.</source>
        <translation>Jeder Bogen bekommt nur %1 Schritte (40 r / Tempo): Mit weniger als %2 geraden Schritten sieht ein Bogen wie ein Vieleck aus, nicht rund; ein kleineres Tempo zeichnet ihn runder.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step short of the closure.</source>
        <translation>
            <numerusform>%1 Schritt vor dem Schließen.</numerusform>
            <numerusform>%1 Schritte vor dem Schließen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps short of the closure.</source>
        <translation>
            <numerusform>%1 Schritt vor dem Schließen.</numerusform>
            <numerusform>%1 Schritte vor dem Schließen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 step past the closure.</source>
        <translation>
            <numerusform>%1 Schritt nach dem Schließen.</numerusform>
            <numerusform>%1 Schritte nach dem Schließen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps past the closure.</source>
        <translation>
            <numerusform>%1 Schritt nach dem Schließen.</numerusform>
            <numerusform>%1 Schritte nach dem Schließen.</numerusform>
        </translation>
    </message>
    <message>
        <source>One closed curve takes %1 with exact sums, but the run&apos;s own sum of the rounded steps ends it after %2: %3</source>
        <translation>Eine geschlossene Kurve braucht mit exakten Summen %1, aber die eigene Summe des Laufs aus gerundeten Schritten beendet sie nach %2: %3</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and one closed curve is not a whole number of steps (%1): the passes after the first cross its steps without retracing them, and the pixels they share vanish, leaving the curve in dots and dashes.</source>
        <translation>Der Lauf zeichnet, indem er Pixel invertiert, und eine geschlossene Kurve ist keine ganze Zahl von Schritten (%1): Die Durchgänge nach dem ersten kreuzen ihre Schritte, ohne sie nachzuzeichnen, und die Pixel, die sie teilen, verschwinden, sodass von der Kurve nur Punkte und Striche bleiben.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels and draws every step of the closed curve %1 times, an even number: nothing of the curve stays in the picture.</source>
        <translation>Der Lauf zeichnet, indem er Pixel invertiert, und zeichnet jeden Schritt der geschlossenen Kurve %1-mal, eine gerade Zahl: Von der Kurve bleibt nichts im Bild.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, so the steps of the closed curve that it draws an even number of times vanish: %1 of its %2 steps; the picture keeps %3 of the curve.</source>
        <translation>Der Lauf zeichnet, indem er Pixel invertiert, daher verschwinden die Schritte der geschlossenen Kurve, die er eine gerade Anzahl von Malen zeichnet: %1 ihrer %2 Schritte; das Bild behält %3 der Kurve.</translation>
    </message>
    <message>
        <source>Not drawn to see what the picture loses: the facts draw runs of at most %1 steps, so that they follow the fields as they are typed.</source>
        <translation>Nicht gezeichnet, um zu sehen, was das Bild verliert: Die Kurvendaten zeichnen Läufe von höchstens %1 Schritten, damit sie den Feldern beim Tippen folgen.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes back over its own path: the way back erases the way out, along the whole curve, and the picture keeps %1 of its %2.</source>
        <translation>Der Lauf zeichnet, indem er Pixel invertiert, und der Stift fährt seinen eigenen Weg zurück: Der Rückweg löscht den Hinweg, entlang der ganzen Kurve, und das Bild behält %1 ihrer %2.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes twice over stretches of its path, which vanish: the picture loses %1 of the curve&apos;s %2 there.</source>
        <translation>Der Lauf zeichnet, indem er Pixel invertiert, und der Stift fährt zweimal über Abschnitte seines Wegs, die verschwinden: Das Bild verliert dort %1 der %2 der Kurve.</translation>
    </message>
    <message>
        <source>Near the cusps: the pen comes into a cusp and goes back out along the same line, so the steps in and out share pixels near the fixed circle and the inverted drawing erases them. %1 short of the fixed circle (%2 lost).</source>
        <translation>An den Spitzen: Der Stift läuft in eine Spitze hinein und auf derselben Linie wieder hinaus, sodass die Schritte hinein und hinaus nahe am festen Kreis Pixel teilen und das invertierende Zeichnen sie löscht. %1 vor dem festen Kreis (%2 verloren).</translation>
    </message>
    <message numerus="yes">
        <source>%1 cusp stops</source>
        <translation>
            <numerusform>%1 Spitze endet</numerusform>
            <numerusform>%1 Spitzen enden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cusps stop</source>
        <translation>
            <numerusform>%1 Spitze endet</numerusform>
            <numerusform>%1 Spitzen enden</numerusform>
        </translation>
    </message>
    <message>
        <source>The wheel drawn at &quot;Setting&quot; covers the fixed circle with its white fill, and the run&apos;s inverting redraws do not bring it back: the picture shows %1 of the circle&apos;s %2. Keep every line does not change this.</source>
        <translation>Das bei „Einstellen“ gezeichnete Rad deckt den festen Kreis mit seiner weißen Füllung zu, und das invertierende Neuzeichnen des Laufs bringt ihn nicht zurück: Das Bild zeigt %1 der %2 des Kreises. „Jede Linie behalten“ ändert daran nichts.</translation>
    </message>
    <message>
        <source>%1 %2 is not a number by the panel&apos;s rule; the panel reads it as %3.</source>
        <translation>%1 %2 ist nach der Regel des Bedienfelds keine Zahl; das Bedienfeld liest den Text als %3.</translation>
    </message>
    <message>
        <source>%1 %2 is too close to 0 for the panel, which reads it as 0.</source>
        <translation>%1 %2 liegt für das Bedienfeld zu nahe an 0 und wird als 0 gelesen.</translation>
    </message>
    <message>
        <source>there is no fixed circle to roll on.</source>
        <translation>Es gibt keinen festen Kreis, auf dem das Rad rollen kann.</translation>
    </message>
    <message>
        <source>a wheel of no size draws nothing.</source>
        <translation>Ein Rad ohne Größe zeichnet nichts.</translation>
    </message>
    <message>
        <source>the window bounds</source>
        <translation>den Fenstergrenzen</translation>
    </message>
    <message>
        <source>the fixed circle</source>
        <translation>dem festen Kreis</translation>
    </message>
    <message>
        <source>the starting position</source>
        <translation>der Startposition</translation>
    </message>
    <message>
        <source>the wheel</source>
        <translation>dem Rad</translation>
    </message>
    <message>
        <source>&quot;Setting&quot; fails on %1: %2.</source>
        <translation>„Einstellen“ scheitert bei %1: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not RING/WHEEL: two whole numbers of teeth from 1 to %2 with a / between (96/30)</source>
        <translation>„%1“ ist nicht RING/RAD: zwei ganze Zahnzahlen von 1 bis %2, durch einen / getrennt (96/30)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the ring&apos;s and the wheel&apos;s teeth must be whole numbers from 1 to %2</source>
        <translation>„%1“: Die Zahnzahlen von Ring und Rad müssen ganze Zahlen von 1 bis %2 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with --inside: a wheel of %2 teeth does not roll inside a ring of %3; it needs fewer teeth than the ring</source>
        <translation>„%1“ mit --inside: Ein Rad mit %2 Zähnen rollt nicht innen in einem Ring mit %3; es braucht weniger Zähne als der Ring</translation>
    </message>
    <message>
        <source>The curve is too large to fit the window to.</source>
        <translation>Die Kurve ist zu groß, um das Fenster an sie anzupassen.</translation>
    </message>
    <message>
        <source>No curve to fit: %1</source>
        <translation>Keine Kurve zum Anpassen: %1</translation>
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
        <translation>Länge des Stifts</translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation>Umläufe</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>left field</source>
        <translation>linkes Feld</translation>
    </message>
    <message>
        <source>right field</source>
        <translation>rechtes Feld</translation>
    </message>
    <message>
        <source>right field (grey)</source>
        <translation>rechtes Feld (grau)</translation>
    </message>
    <message>
        <source>the left edge of the world window, the part of the plane shown</source>
        <translation>der linke Rand des Weltfensters, des gezeigten Ausschnitts der Ebene</translation>
    </message>
    <message>
        <source>the right edge of the world window</source>
        <translation>der rechte Rand des Weltfensters</translation>
    </message>
    <message>
        <source>the bottom edge of the world window</source>
        <translation>der untere Rand des Weltfensters</translation>
    </message>
    <message>
        <source>the top edge of the world window; it is not typed but follows when you leave one of the other three, so that both axes keep the same scale</source>
        <translation>der obere Rand des Weltfensters; er wird nicht eingetippt, sondern folgt, sobald man eines der anderen drei Felder verlässt, damit beide Achsen denselben Maßstab behalten</translation>
    </message>
    <message>
        <source>the radius of the fixed circle</source>
        <translation>der Radius des festen Kreises</translation>
    </message>
    <message>
        <source>the radius of the rolling circle, the wheel</source>
        <translation>der Radius des rollenden Kreises, des Rades</translation>
    </message>
    <message>
        <source>the pen&apos;s distance from the wheel&apos;s centre, in wheel radii; 1 puts it on the rim</source>
        <translation>der Abstand des Stifts vom Mittelpunkt des Rades, in Radradien; 1 setzt ihn auf den Rand</translation>
    </message>
    <message>
        <source>how many times the point of contact goes round the fixed circle in one run</source>
        <translation>wie oft der Berührpunkt in einem Lauf um den festen Kreis läuft</translation>
    </message>
    <message>
        <source>the arc the wheel rolls at each step, in units of pi/20</source>
        <translation>der Bogen, den das Rad bei jedem Schritt abrollt, in Einheiten von pi/20</translation>
    </message>
    <message>
        <source>x left</source>
        <translation>x links</translation>
    </message>
    <message>
        <source>Left bound of the world window shown on the plane.</source>
        <translation>Linker Rand des Weltfensters, das die Ebene zeigt.</translation>
    </message>
    <message>
        <source>x right</source>
        <translation>x rechts</translation>
    </message>
    <message>
        <source>Right bound of the world window.</source>
        <translation>Rechter Rand des Weltfensters.</translation>
    </message>
    <message>
        <source>y bottom</source>
        <translation>y unten</translation>
    </message>
    <message>
        <source>Bottom bound of the world window.</source>
        <translation>Unterer Rand des Weltfensters.</translation>
    </message>
    <message>
        <source>y top, follows the others</source>
        <translation>y oben, folgt den anderen</translation>
    </message>
    <message>
        <source>Top bound of the world window; not editable: it is recomputed from x left, x right and y bottom so that both axes keep the same scale.</source>
        <translation>Oberer Rand des Weltfensters; nicht bearbeitbar: er wird aus x links, x rechts und y unten neu berechnet, damit beide Achsen denselben Maßstab behalten.</translation>
    </message>
    <message>
        <source>R, radius of the fixed circle</source>
        <translation>R, Radius des festen Kreises</translation>
    </message>
    <message>
        <source>Radius of the fixed circle, in world units.</source>
        <translation>Radius des festen Kreises, in Welteinheiten.</translation>
    </message>
    <message>
        <source>r, radius of the rolling circle</source>
        <translation>r, Radius des rollenden Kreises</translation>
    </message>
    <message>
        <source>Radius of the rolling circle, the wheel, in world units.</source>
        <translation>Radius des rollenden Kreises, des Rades, in Welteinheiten.</translation>
    </message>
    <message>
        <source>Length of the pen, in wheel radii</source>
        <translation>Länge des Stifts, in Radradien</translation>
    </message>
    <message>
        <source>Distance of the pen from the wheel&apos;s centre in units of r; 1 puts it on the rim.</source>
        <translation>Abstand des Stifts vom Mittelpunkt des Rades in Einheiten von r; 1 setzt ihn auf den Rand.</translation>
    </message>
    <message>
        <source>Number of turns</source>
        <translation>Anzahl der Umläufe</translation>
    </message>
    <message>
        <source>How many times the point of contact goes round the fixed circle in one run.</source>
        <translation>Wie oft der Berührpunkt in einem Lauf um den festen Kreis läuft.</translation>
    </message>
    <message>
        <source>Speed, arc rolled per step</source>
        <translation>Tempo, je Schritt abgerollter Bogen</translation>
    </message>
    <message>
        <source>Arc length rolled per step, in units of pi/20.</source>
        <translation>Je Schritt abgerollte Bogenlänge, in Einheiten von pi/20.</translation>
    </message>
</context>
<context>
    <name>GearsMenu</name>
    <message>
        <source>Pen on the rim (1 r)</source>
        <translation>Stift auf dem Rand (1 r)</translation>
    </message>
    <message>
        <source>Pen hole at %1 r</source>
        <translation>Stiftloch bei %1 r</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Ring of %1 teeth</source>
        <translation>Ring mit %1 Zähnen</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Wheel of %1 teeth</source>
        <translation>Rad mit %1 Zähnen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>epitrochoid</source>
        <translation>Epitrochoide</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls outside a fixed circle (&quot;Circle out&quot;). With the pen on the rim it is an epicycloid.</source>
        <translation>Die Kurve, die ein Stift zeichnet, der an einem Kreis befestigt ist, der außen auf einem festen Kreis rollt („Kreis außen“). Mit dem Stift auf dem Rand ist sie eine Epizykloide.</translation>
    </message>
    <message>
        <source>hypotrochoid</source>
        <translation>Hypotrochoide</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls inside a fixed circle (&quot;Circle in&quot;). With the pen on the rim it is a hypocycloid.</source>
        <translation>Die Kurve, die ein Stift zeichnet, der an einem Kreis befestigt ist, der innen in einem festen Kreis rollt („Kreis innen“). Mit dem Stift auf dem Rand ist sie eine Hypozykloide.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>Umlauf</translation>
    </message>
    <message>
        <source>One time round the fixed circle for the point where the two circles touch; No of Turn counts them. With R / r = a / b in lowest terms, the curve closes after b turns.</source>
        <translation>Ein Mal rund um den festen Kreis für den Punkt, in dem sich die beiden Kreise berühren; „Umläufe“ zählt sie. Mit R / r = a / b in gekürzter Form schließt sich die Kurve nach b Umläufen.</translation>
    </message>
    <message>
        <source>lobe</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>One of the equal parts the closed curve repeats round the fixed centre: the wheel draws one each time it turns once relative to the line through the two centres, so with R / r = a / b in lowest terms the closed curve has a lobes. Each lobe has a tip, where the pen moves slowest.</source>
        <translation>Einer der gleichen Teile, die die geschlossene Kurve rund um den festen Mittelpunkt wiederholt: Das Rad zeichnet einen bei jeder vollen Drehung gegenüber der Geraden durch die beiden Mittelpunkte, also hat die geschlossene Kurve mit R / r = a / b in gekürzter Form a Bögen. Jeder Bogen hat eine Spitze, wo sich der Stift am langsamsten bewegt.</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>A lobe whose tip the pen runs through backwards, so that the curve crosses itself and makes a small closed loop there. Rolling outside, or inside with R more than 2r, it comes with the pen beyond the rim.</source>
        <translation>Ein Bogen, dessen Spitze der Stift rückwärts durchläuft, sodass sich die Kurve selbst kreuzt und dort eine kleine geschlossene Schleife bildet. Außen rollend, oder innen mit R größer als 2r, entsteht sie mit dem Stift jenseits des Rands.</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>A lobe that ends in a sharp point: at its tip the pen stops for an instant and turns back the way it came. It comes with the pen on the rim (Length of the Pen 1 or -1).</source>
        <translation>Ein Bogen, der in einem scharfen Punkt endet: An seiner Spitze hält der Stift einen Augenblick an und kehrt auf dem Weg zurück, den er gekommen ist. Sie entsteht mit dem Stift auf dem Rand („Länge des Stifts“ 1 oder -1).</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>A lobe that passes its tip smoothly, without a loop or a point: there the pen only slows down. Rolling outside, or inside with R more than 2r, it comes with the pen inside the rim.</source>
        <translation>Ein Bogen, der seine Spitze glatt durchläuft, ohne Schleife oder scharfen Punkt: Dort wird der Stift nur langsamer. Außen rollend, oder innen mit R größer als 2r, entsteht sie mit dem Stift innerhalb des Rands.</translation>
    </message>
    <message>
        <source>Rolling inside a fixed circle smaller than twice the wheel (R less than 2r), loops and waves change places; with R = 2r the curve is an ellipse, or a diameter with the pen on the rim.</source>
        <translation>Rollt das Rad innen in einem festen Kreis, der kleiner ist als das doppelte Rad (R kleiner als 2r), tauschen Schleifen und Wellen die Plätze; mit R = 2r ist die Kurve eine Ellipse, mit dem Stift auf dem Rand ein Durchmesser.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rolling Circle Help</source>
        <translation>Hilfe zu Rolling Circle</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>Über Rolling Circle</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A circle rolling on a fixed circle, outside or inside it, and the curve a pen on it traces: epitrochoids and hypotrochoids.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ein Kreis, der außen oder innen auf einem festen Kreis rollt, und die Kurve, die ein Stift an ihm zeichnet: Epitrochoiden und Hypotrochoiden.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later), ohne jede Gewährleistung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A circle (the wheel) rolls without slipping on a fixed circle, outside or inside it; a pen fixed to the wheel traces an epitrochoid (outside) or a hypotrochoid (inside).</source>
        <translation>Ein Kreis (das Rad) rollt ohne zu gleiten auf einem festen Kreis, außen oder innen; ein am Rad befestigter Stift zeichnet eine Epitrochoide (außen) oder eine Hypotrochoide (innen).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting&lt;/b&gt; reads every field and draws the set-up picture; &lt;b&gt;Start&lt;/b&gt; rolls the wheel, one step per tick, and draws the trace; Start again continues from the end; &lt;b&gt;Exit&lt;/b&gt; ends the program.</source>
        <translation>&lt;b&gt;Einstellen&lt;/b&gt; liest jedes Feld und zeichnet das Ausgangsbild; &lt;b&gt;Start&lt;/b&gt; rollt das Rad, einen Schritt je Takt, und zeichnet die Spur; ein weiteres Start setzt am Ende fort; &lt;b&gt;Beenden&lt;/b&gt; beendet das Programm.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Die Felder</translation>
    </message>
    <message>
        <source>field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Circle out / Circle in</source>
        <translation>Kreis außen / Kreis innen</translation>
    </message>
    <message>
        <source>a switch: the wheel rolls outside or inside</source>
        <translation>ein Schalter: Das Rad rollt außen oder innen</translation>
    </message>
    <message>
        <source>+ / - (Turn Dir.)</source>
        <translation>+ / - (Drehsinn)</translation>
    </message>
    <message>
        <source>a switch: counter-clockwise or clockwise</source>
        <translation>ein Schalter: gegen den Uhrzeigersinn oder im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>slider (Speed)</source>
        <translation>Schieberegler (Takt)</translation>
    </message>
    <message>
        <source>the pause between steps, 20 ms at max to 200 ms at min</source>
        <translation>die Pause zwischen den Schritten, 20 ms bei max bis 200 ms bei min</translation>
    </message>
    <message>
        <source>Numbers are written with a &quot;.&quot; and may have an exponent (1.6e1). The fields, the side and the direction take effect at the next Setting (the direction also at the next Start); the slider at the next tick.</source>
        <translation>Zahlen werden mit einem „.“ geschrieben und dürfen einen Exponenten haben (1.6e1). Die Felder, die Seite und der Drehsinn wirken beim nächsten Einstellen (der Drehsinn auch beim nächsten Start); der Schieberegler beim nächsten Takt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keep every line&lt;/b&gt; (a check in the right-click menu, off at start): the trace is drawn over the picture instead of inverting it, so that a part drawn twice no longer vanishes. It holds from the next step on, also during a run; the wheel still passes over the trace without leaving a mark.</source>
        <translation>&lt;b&gt;Jede Linie behalten&lt;/b&gt; (ein Häkchen im Kontextmenü, beim Start aus): Die Spur wird über das Bild gezeichnet, statt es zu invertieren, sodass ein zweimal gezeichneter Teil nicht mehr verschwindet. Es gilt ab dem nächsten Schritt, auch während eines Laufs; das Rad fährt weiterhin über die Spur, ohne eine Marke zu hinterlassen.</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Begriffe</translation>
    </message>
    <message>
        <source>%1 The curve&apos;s facts (F2) say which the curve has.</source>
        <translation>%1 Die Kurvendaten (F2) sagen, welche die Kurve hat.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>next or previous control: Start, Exit, x left, x right, y bottom, r, Setting, R, pen, turns, speed, slider</source>
        <translation>nächstes oder vorheriges Bedienelement: Start, Beenden, x links, x rechts, y unten, r, Einstellen, R, Stift, Umläufe, Tempo, Schieberegler</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabetaste</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>die Schaltfläche mit dem Fokus drücken</translation>
    </message>
    <message>
        <source>Up or Left, Down or Right, Page Up, Page Down</source>
        <translation>Hoch oder Links, Runter oder Rechts, Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>move the slider towards max or min by 1, or by 2, when it has the focus</source>
        <translation>den Schieberegler um 1 oder um 2 Richtung max oder min bewegen, wenn er den Fokus hat</translation>
    </message>
    <message>
        <source>switch the side: Circle out / Circle in</source>
        <translation>die Seite umschalten: Kreis außen / Kreis innen</translation>
    </message>
    <message>
        <source>switch the turn direction: + / -</source>
        <translation>den Drehsinn umschalten: + / -</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>the curve&apos;s facts</source>
        <translation>die Kurvendaten</translation>
    </message>
    <message>
        <source>show the control panel again (in the plane)</source>
        <translation>das Bedienfeld wieder zeigen (in der Ebene)</translation>
    </message>
    <message>
        <source>explain: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns, over the plane</source>
        <translation>erklären: der Berührpunkt, die Bahn des Radmittelpunkts, der Arm zum Stift und die eigenen Drehungen des Rads, über der Ebene</translation>
    </message>
    <message>
        <source>during a run: pause the wheel; F5 again goes on</source>
        <translation>während eines Laufs: das Rad anhalten; noch einmal F5 macht weiter</translation>
    </message>
    <message>
        <source>while paused: roll one step</source>
        <translation>während der Pause: einen Schritt rollen</translation>
    </message>
    <message>
        <source>during a run: finish it at once, with the picture waiting would give</source>
        <translation>während eines Laufs: ihn sofort zu Ende bringen, mit dem Bild, das Abwarten ergäbe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>during a run: stop it where it stands</source>
        <translation>während eines Laufs: ihn anhalten, wo er gerade steht</translation>
    </message>
    <message>
        <source>Setting, then Start</source>
        <translation>Einstellen, dann Start</translation>
    </message>
    <message>
        <source>present mode: the picture full screen, drawn at its size; F11 or Escape leaves it</source>
        <translation>Präsentationsmodus: das Bild im Vollbild, in seiner Größe gezeichnet; F11 oder Escape verlässt ihn</translation>
    </message>
    <message>
        <source>larger text in the panel and the curve&apos;s facts</source>
        <translation>größere Schrift im Bedienfeld und in den Kurvendaten</translation>
    </message>
    <message>
        <source>smaller text again</source>
        <translation>wieder kleinere Schrift</translation>
    </message>
    <message>
        <source>save the picture and the settings</source>
        <translation>das Bild und die Einstellungen speichern</translation>
    </message>
    <message>
        <source>save the run as an animation (GIF or MP4)</source>
        <translation>den Lauf als Animation speichern (GIF oder MP4)</translation>
    </message>
    <message>
        <source>open the settings of a saved picture</source>
        <translation>die Einstellungen eines gespeicherten Bilds öffnen</translation>
    </message>
    <message>
        <source>copy the picture (in the plane)</source>
        <translation>das Bild kopieren (in der Ebene)</translation>
    </message>
    <message>
        <source>print the picture</source>
        <translation>das Bild drucken</translation>
    </message>
    <message>
        <source>A right click on either window shows the same commands as a menu. Its Examples entry fills the fields and switches with a curve worth seeing (the cardioid, the astroid, a rose, ...): press Setting to draw it.</source>
        <translation>Ein Rechtsklick auf eines der beiden Fenster zeigt dieselben Befehle als Menü. Sein Eintrag „Beispiele“ füllt die Felder und Schalter mit einer sehenswerten Kurve (die Kardioide, die Astroide, eine Rosette, ...): Einstellen zeichnet sie.</translation>
    </message>
    <message>
        <source>Screen readers find every field and the slider by name; the two switches read as toggle buttons with a press action, and the plane&apos;s description tells the settings of its picture and how far a run has come.</source>
        <translation>Bildschirmleser finden jedes Feld und den Schieberegler beim Namen; die beiden Schalter lesen sie als Umschaltflächen mit einer Drück-Aktion, und die Beschreibung der Ebene nennt die Einstellungen ihres Bilds und wie weit ein Lauf gekommen ist.</translation>
    </message>
    <message>
        <source>Saved files</source>
        <translation>Gespeicherte Dateien</translation>
    </message>
    <message>
        <source>The program keeps nothing by itself from one use to the next. Save writes only the file you name in its dialog, in the folder you choose there: a picture as PNG or SVG with the settings that drew it inside, which Open and the %1 option read back.</source>
        <translation>Das Programm behält von sich aus nichts von einer Benutzung zur nächsten. Speichern schreibt nur die Datei, die Sie in seinem Dialog benennen, in den Ordner, den Sie dort wählen: ein Bild als PNG oder SVG mit den Einstellungen, die es gezeichnet haben, darin, die Öffnen und die Option %1 wieder einlesen.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>See %1 and %2: the fields as options (%3), %4.</source>
        <translation>Siehe %1 und %2: die Felder als Optionen (%3), %4.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>%1: could not write %2: %3</source>
        <translation>%1: %2 ließ sich nicht schreiben: %3</translation>
    </message>
    <message>
        <source>%1: could not write the output: %2</source>
        <translation>%1: die Ausgabe ließ sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source> Leaving the field recomputes y top.</source>
        <translation> Beim Verlassen des Feldes wird y oben neu berechnet.</translation>
    </message>
    <message>
        <source>Pause between steps</source>
        <translation>Pause zwischen den Schritten</translation>
    </message>
    <message>
        <source>1 at max is the fastest, 20 ms per step; each position adds 20 ms, up to 200 ms at 10, min. Takes effect at the next tick, even during a run.</source>
        <translation>1 bei max ist am schnellsten, 20 ms je Schritt; jede Stufe fügt 20 ms hinzu, bis 200 ms bei 10, min. Wirkt ab dem nächsten Takt, auch während eines Laufs.</translation>
    </message>
    <message>
        <source>Reads every field, clears the plane and draws the fixed and the rolling circle.</source>
        <translation>Liest jedes Feld, leert die Ebene und zeichnet den festen und den rollenden Kreis.</translation>
    </message>
    <message>
        <source>Rolls the wheel step by step and traces the pen&apos;s curve; Start again continues from the end.</source>
        <translation>Rollt das Rad Schritt für Schritt und zeichnet die Kurve des Stifts; erneut Start setzt am Ende fort.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Circle out: the wheel rolls outside the fixed circle; Circle in: inside. Takes effect at the next Setting or Start. Shortcut Alt+I.</source>
        <translation>Kreis außen: das Rad rollt außen am festen Kreis; Kreis innen: innen. Wirkt beim nächsten Einstellen oder Start. Tastenkürzel Alt+I.</translation>
    </message>
    <message>
        <source>Turn direction</source>
        <translation>Drehsinn</translation>
    </message>
    <message>
        <source>+ rolls counter-clockwise, - clockwise; checked means clockwise. Takes effect at the next Start. Shortcut Alt+D.</source>
        <translation>+ rollt gegen den Uhrzeigersinn, - im Uhrzeigersinn; angekreuzt heißt im Uhrzeigersinn. Wirkt beim nächsten Start. Tastenkürzel Alt+D.</translation>
    </message>
</context>
<context>
    <name>PanelRender</name>
    <message>
        <source>a speed of 0 never ends the run; give --speed a value other than 0</source>
        <translation>bei Geschwindigkeit 0 endet der Lauf nie; geben Sie --speed einen Wert ungleich 0</translation>
    </message>
    <message>
        <source>the steps are too small for the run ever to end; give --speed a larger value</source>
        <translation>die Schritte sind zu klein, als dass der Lauf je endete; geben Sie --speed einen größeren Wert</translation>
    </message>
    <message numerus="yes">
        <source>the run would take %1 steps, more than the %2 steps --max-steps allows</source>
        <translation>
            <numerusform>der Lauf bräuchte %1 Schritte, mehr als den %2 Schritt, den --max-steps erlaubt</numerusform>
            <numerusform>der Lauf bräuchte %1 Schritte, mehr als die %2 Schritte, die --max-steps erlaubt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %1 steps (--max-steps)</source>
        <translation>
            <numerusform>der Lauf war nach %1 Schritt noch nicht zu Ende (--max-steps)</numerusform>
            <numerusform>der Lauf war nach %1 Schritten noch nicht zu Ende (--max-steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>no plotter&apos;s page: %1</source>
        <translation>keine Plotterseite: %1</translation>
    </message>
</context>
<context>
    <name>PictureActions</name>
    <message>
        <source>a plotter&apos;s page is saved as .svg</source>
        <translation>eine Plotterseite wird als .svg gespeichert</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image, pixel for pixel (*.png)</source>
        <translation>PNG-Bild, Pixel für Pixel (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, as geometry (*.svg)</source>
        <translation>SVG-Zeichnung, als Geometrie (*.svg)</translation>
    </message>
    <message>
        <source>Poster, drawn anew at up to 8000 x 8000 pixels (*.png *.svg)</source>
        <translation>Poster, neu gezeichnet mit bis zu 8000 x 8000 Pixeln (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pen plotter&apos;s page, the curve alone in millimetres (*.svg)</source>
        <translation>Seite für den Stiftplotter, nur die Kurve in Millimetern (*.svg)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 ließ sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>an animation is saved as .gif or .mp4</source>
        <translation>eine Animation wird als .gif oder .mp4 gespeichert</translation>
    </message>
    <message>
        <source>the pause must be from %1 to %2 ms and the frame step from 1 to %3</source>
        <translation>die Pause muss %1 bis %2 ms betragen und der Bildabstand 1 bis %3</translation>
    </message>
    <message>
        <source>the run never ends at this speed</source>
        <translation>der Lauf endet bei diesem Tempo nie</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Animation speichern</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif)</source>
        <translation>GIF-Animation, in Schleife (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video, H.264, played once (*.mp4)</source>
        <translation>MP4-Video, H.264, einmal abgespielt (*.mp4)</translation>
    </message>
    <message>
        <source>Making %1...</source>
        <translation>%1 wird erstellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Making %1: step %2 of %3</source>
        <translation>%1 wird erstellt: Schritt %2 von %3</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>Drucken nach %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Pictures of Rolling Circle (*.png *.svg);;All files (*)</source>
        <translation>Bilder von Rolling Circle (*.png *.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not open settings from %1: %2</source>
        <translation>Einstellungen aus %1 ließen sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>PlaneAccessible</name>
    <message>
        <source>Drawing plane</source>
        <translation>Zeichenebene</translation>
    </message>
</context>
<context>
    <name>PlaneSummary</name>
    <message>
        <source>Blank plane. Setting draws the set-up picture from the panel&apos;s fields.</source>
        <translation>Leere Ebene. „Einstellen“ zeichnet das Ausgangsbild aus den Feldern des Bedienfelds.</translation>
    </message>
    <message>
        <source>Set-up picture: window x %1 to %2, y %3 to %4; fixed circle R %5, rolling circle r %6</source>
        <translation>Ausgangsbild: Fenster x %1 bis %2, y %3 bis %4; fester Kreis R %5, rollender Kreis r %6</translation>
    </message>
    <message>
        <source> rolling inside</source>
        <translation> rollt innen</translation>
    </message>
    <message>
        <source> rolling outside</source>
        <translation> rollt außen</translation>
    </message>
    <message>
        <source>, counter-clockwise</source>
        <translation>, gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>, clockwise</source>
        <translation>, im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>; pen at %1 r; </source>
        <translation>; Stift bei %1 r; </translation>
    </message>
    <message numerus="yes">
        <source>%1 turn at speed %2.</source>
        <translation>
            <numerusform>%1 Umlauf bei Tempo %2.</numerusform>
            <numerusform>%1 Umläufe bei Tempo %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 turns at speed %2.</source>
        <translation>
            <numerusform>%1 Umlauf bei Tempo %2.</numerusform>
            <numerusform>%1 Umläufe bei Tempo %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 step rolled so far.</source>
        <translation>
            <numerusform> Rollt: bisher %1 Schritt gerollt.</numerusform>
            <numerusform> Rollt: bisher %1 Schritte gerollt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 steps rolled so far.</source>
        <translation>
            <numerusform> Rollt: bisher %1 Schritt gerollt.</numerusform>
            <numerusform> Rollt: bisher %1 Schritte gerollt.</numerusform>
        </translation>
    </message>
    <message>
        <source> Rolling, paused at step %1.</source>
        <translation> Rollt, angehalten bei Schritt %1.</translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 step.</source>
        <translation>
            <numerusform> Lauf beendet nach %1 Schritt.</numerusform>
            <numerusform> Lauf beendet nach %1 Schritten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 steps.</source>
        <translation>
            <numerusform> Lauf beendet nach %1 Schritt.</numerusform>
            <numerusform> Lauf beendet nach %1 Schritten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlotterPage</name>
    <message>
        <source>the pen stays at one point: there is no curve to draw</source>
        <translation>der Stift bleibt an einem Punkt: es gibt keine Kurve zu zeichnen</translation>
    </message>
    <message>
        <source>No of Turn cannot be read: %1</source>
        <translation>Umläufe lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>No of Turn is not above 0: the run draws no curve</source>
        <translation>Umläufe ist nicht größer als 0: der Lauf zeichnet keine Kurve</translation>
    </message>
    <message>
        <source>the numbers are too large to draw</source>
        <translation>die Zahlen sind zu groß zum Zeichnen</translation>
    </message>
    <message>
        <source>the curve needs more than %1 points: give fewer turns</source>
        <translation>die Kurve braucht mehr als %1 Punkte: geben Sie weniger Umläufe an</translation>
    </message>
    <message>
        <source>the curve has no extent to draw</source>
        <translation>die Kurve hat keine Ausdehnung zum Zeichnen</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Poster options</source>
        <translation>Posteroptionen</translation>
    </message>
    <message>
        <source>Plotter options</source>
        <translation>Plotteroptionen</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>&amp;Size, square:</source>
        <translation>&amp;Größe, quadratisch:</translation>
    </message>
    <message>
        <source>as on the plane</source>
        <translation>wie auf der Ebene</translation>
    </message>
    <message>
        <source>&amp;Trace width:</source>
        <translation>&amp;Spurbreite:</translation>
    </message>
    <message>
        <source>%1, %2 x %3 mm</source>
        <translation>%1, %2 x %3 mm</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>S&amp;eite:</translation>
    </message>
</context>
<context>
    <name>PresentMode</name>
    <message>
        <source>Rolling Circle: present</source>
        <translation>Rolling Circle: Vorführung</translation>
    </message>
    <message>
        <source>Trace %1 px</source>
        <translation>Spur %1 px</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
</context>
<context>
    <name>SweepAction</name>
    <message>
        <source>a sweep is saved as .gif or .mp4</source>
        <translation>eine Variation wird als .gif oder .mp4 gespeichert</translation>
    </message>
    <message>
        <source>Save sweep</source>
        <translation>Variation speichern</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Could not save the sweep: %1</source>
        <translation>Die Variation ließ sich nicht speichern: %1</translation>
    </message>
</context>
<context>
    <name>SweepDialog</name>
    <message>
        <source>Save sweep</source>
        <translation>Variation speichern</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Feld:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation>&amp;Einzelbilder:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>F&amp;ile (.gif or .mp4):</source>
        <translation>D&amp;atei (.gif oder .mp4):</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif);;MP4 video (*.mp4)</source>
        <translation>GIF-Animation, in Schleife (*.gif);;MP4-Video (*.mp4)</translation>
    </message>
</context>
<context>
    <name>SweepPlan</name>
    <message>
        <source>&quot;%1&quot; is not FIELD:FROM:TO (pen:0.2:2, r:2:8, R:8:24)</source>
        <translation>„%1“ hat nicht die Form FELD:VON:BIS (pen:0.2:2, r:2:8, R:8:24)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a sweep takes pen, r or R</source>
        <translation>„%1“: eine Variation nimmt pen, r oder R</translation>
    </message>
    <message>
        <source>the frames must be from 1 to %1</source>
        <translation>die Bildzahl muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2</source>
        <translation>„%1“ ist keine Zahl für %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2: %3</source>
        <translation>„%1“ ist keine Zahl für %2: %3</translation>
    </message>
    <message>
        <source>%1 %2: a radius must be positive</source>
        <translation>%1 %2: ein Radius muss positiv sein</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Control panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation>Kreis außen</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Drehsinn</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Takt</translation>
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
        <translation>Ein Kreis rollt auf dem Kreis</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Zeitgeber verfügbar</translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation>Kreis innen</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>none: a circle</source>
        <translation>keine: ein Kreis</translation>
    </message>
    <message>
        <source>none: a point</source>
        <translation>keine: ein Punkt</translation>
    </message>
    <message>
        <source>How many lobes?</source>
        <translation>Wie viele Bögen?</translation>
    </message>
    <message>
        <source>After how many turns does it close?</source>
        <translation>Nach wie vielen Umläufen schließt sie sich?</translation>
    </message>
    <message>
        <source>Loop, cusp or wave?</source>
        <translation>Schleife, Spitze oder Welle?</translation>
    </message>
    <message>
        <source>What is the ratio of R to r?</source>
        <translation>Wie ist das Verhältnis von R zu r?</translation>
    </message>
    <message>
        <source>not within 10^9 turns</source>
        <translation>nicht innerhalb von 10^9 Umläufen</translation>
    </message>
</context>
<context>
    <name>WorksheetAction</name>
    <message>
        <source>Print worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>Drucken nach %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>R = %1, r = %2, pen %3 r, inside</source>
        <translation>R = %1, r = %2, Stift %3 r, innen</translation>
    </message>
    <message>
        <source>R = %1, r = %2, pen %3 r, outside</source>
        <translation>R = %1, r = %2, Stift %3 r, außen</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Name: ______________________</translation>
    </message>
    <message>
        <source>Rolling circle worksheet</source>
        <translation>Arbeitsblatt: rollender Kreis</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF ließ sich nicht beginnen</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>eine neue Seite ließ sich nicht beginnen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>lobes %1</source>
        <translation>Bögen %1</translation>
    </message>
    <message>
        <source>turns %1</source>
        <translation>Umläufe %1</translation>
    </message>
    <message>
        <source>R/r = %1</source>
        <translation>R/r = %1</translation>
    </message>
    <message>
        <source>Curve %1:</source>
        <translation>Kurve %1:</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>die Seiten ließen sich nicht abschließen</translation>
    </message>
</context>
</TS>
