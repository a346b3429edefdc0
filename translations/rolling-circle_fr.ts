<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionTable</name>
    <message>
        <source>Curve facts</source>
        <translation>Propriétés de la courbe</translation>
    </message>
    <message>
        <source>Ask first (guess the facts)</source>
        <translation>Demander d&apos;abord (deviner les propriétés)</translation>
    </message>
    <message>
        <source>Switch side (Circle out / in)</source>
        <translation>Changer de côté (Cercle ext. / int.)</translation>
    </message>
    <message>
        <source>Switch turn direction (+ / -)</source>
        <translation>Inverser le sens de rotation (+ / -)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>À propos de Rolling Circle</translation>
    </message>
    <message>
        <source>Larger text</source>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Save animation...</source>
        <translation>Enregistrer l&apos;animation...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Open settings...</source>
        <translation>Ouvrir des réglages...</translation>
    </message>
    <message>
        <source>Print worksheet...</source>
        <translation>Imprimer une fiche d&apos;exercices...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Engrenages</translation>
    </message>
    <message>
        <source>Save sweep...</source>
        <translation>Enregistrer un balayage...</translation>
    </message>
    <message>
        <source>Keep every line</source>
        <translation>Garder chaque trait</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Expliquer</translation>
    </message>
    <message>
        <source>Fit window to curve</source>
        <translation>Ajuster la fenêtre à la courbe</translation>
    </message>
    <message>
        <source>Present (full screen)</source>
        <translation>Présenter (plein écran)</translation>
    </message>
    <message>
        <source>Present view</source>
        <translation>Vue de présentation</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Régler et lancer</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Afficher le panneau de commande</translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>Animation options</source>
        <translation>Options de l&apos;animation</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Pause between steps:</source>
        <translation>&amp;Pause entre les pas&#xa0;:</translation>
    </message>
    <message>
        <source>every </source>
        <translation>tous les </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> pas</translation>
    </message>
    <message>
        <source>every step</source>
        <translation>chaque pas</translation>
    </message>
    <message>
        <source>&amp;One frame:</source>
        <translation>&amp;Une image&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(default %1)</source>
        <translation>(par défaut %1)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [PICTURE]
</source>
        <translation>Usage&#xa0;: %1 [OPTION]... [IMAGE]
</translation>
    </message>
    <message>
        <source>Shows a circle rolling on a fixed circle and the curve its pen draws.
Without --facts, --render, --worksheet or --list-examples the two windows
open, their fields set by the options given. A PICTURE saved by the
program (.png or .svg) gives its settings, as --settings PICTURE does
where it stands.

</source>
        <translation>Montre un cercle qui roule sur un cercle fixe et la courbe que trace son
stylo. Sans --facts, --render, --worksheet ni --list-examples, les deux
fenêtres s&apos;ouvrent, leurs champs réglés par les options données. Une IMAGE
enregistrée par le programme (.png ou .svg) donne ses réglages, comme le
fait --settings IMAGE à sa place.

</translation>
    </message>
    <message>
        <source>The fields of the control panel, by their captions there. Each takes a
number written as in the field: a &quot;.&quot; for the decimal point, an
exponent if you like (1.6e1).
</source>
        <translation>Les champs du panneau de commande, par leurs légendes. Chacun prend un
nombre écrit comme dans le champ&#xa0;: un «&#xa0;.&#xa0;» pour la virgule
décimale, un exposant si vous voulez (1.6e1).
</translation>
    </message>
    <message>
        <source>%1, has no option:</source>
        <translation>%1, sans option&#xa0;:</translation>
    </message>
    <message>
        <source>The switches, and what the program does:</source>
        <translation>Les commutateurs, et ce que fait le programme&#xa0;:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the calculation failed, the run passes
--max-steps, the file could not be written or the windows could not
start, 2 the command line could not be followed.
</source>
        <translation>Code de sortie&#xa0;: 0 terminé, 1 le calcul a échoué, la course dépasse
--max-steps, le fichier n&apos;a pas pu être écrit ou les fenêtres n&apos;ont pas pu
s&apos;ouvrir, 2 la ligne de commande n&apos;a pas pu être suivie.
</translation>
    </message>
    <message>
        <source>roll inside the fixed circle: the panel&apos;s switch &quot;Circle out&quot; clicked to &quot;Circle in&quot;</source>
        <translation>rouler à l&apos;intérieur du cercle fixe&#xa0;: le commutateur «&#xa0;Cercle ext.&#xa0;» du panneau cliqué en «&#xa0;Cercle int.&#xa0;»</translation>
    </message>
    <message>
        <source>roll clockwise: the switch beside &quot;Turn Dir.&quot; clicked from &quot;+&quot; to &quot;-&quot;</source>
        <translation>rouler dans le sens horaire&#xa0;: le commutateur à côté de «&#xa0;Sens rot.&#xa0;» cliqué de «&#xa0;+&#xa0;» à «&#xa0;-&#xa0;»</translation>
    </message>
    <message>
        <source>Keep every line, as checked in the right-click menu: no part of the trace drawn twice vanishes</source>
        <translation>Garder chaque trait, comme coché dans le menu contextuel&#xa0;: aucune partie de la trace dessinée deux fois ne disparaît</translation>
    </message>
    <message>
        <source>fit the window to the curve: x1, x2 and y1 (and y2 with them) set so that the closed curve, the fixed circle and the wheel show whole, as the menus&apos; Fit window to curve does</source>
        <translation>ajuster la fenêtre à la courbe&#xa0;: x1, x2 et y1 (et y2 avec eux) réglés pour que la courbe fermée, le cercle fixe et la roue se voient en entier, comme le fait «&#xa0;Ajuster la fenêtre à la courbe&#xa0;» des menus</translation>
    </message>
    <message>
        <source>gears by their teeth, one tooth one unit: R set to the ring&apos;s teeth, r to the wheel&apos;s, No of Turn to the turns the curve takes to close (unless --turns is given), and the window fitted as with --fit; with --inside the wheel rolls inside the ring and needs fewer teeth (rings have 96, 105, 144 or 150; wheels 24 to 84)</source>
        <translation>engrenages par leurs dents, une dent une unité&#xa0;: R réglé sur les dents de la couronne, r sur celles de la roue, Nb de tours sur les tours qu&apos;il faut à la courbe pour se fermer (sauf si --turns est donné), et la fenêtre ajustée comme avec --fit&#xa0;; avec --inside la roue roule dans la couronne et demande moins de dents (couronnes de 96, 105, 144 ou 150&#xa0;; roues de 24 à 84)</translation>
    </message>
    <message>
        <source>start with the plane full screen, drawn anew at the screen&apos;s size (F11 or Escape leaves it)</source>
        <translation>démarrer avec le plan en plein écran, redessiné à la taille de l&apos;écran (F11 ou Échap en sort)</translation>
    </message>
    <message>
        <source>print the curve&apos;s facts (lobes, turns to close, loops, cusps or waves, steps) as one line of JSON and exit</source>
        <translation>écrire les propriétés de la courbe (lobes, tours avant fermeture, boucles, points de rebroussement ou ondulations, pas) en une ligne de JSON et quitter</translation>
    </message>
    <message>
        <source>start from the fields and switches kept in a picture (.png or .svg) saved by this program; options after it win over it</source>
        <translation>partir des champs et commutateurs gardés dans une image (.png ou .svg) enregistrée par ce programme&#xa0;; les options qui suivent l&apos;emportent</translation>
    </message>
    <message>
        <source>start from an example&apos;s fields and switches (see --list-examples); the fields and switches given as options win over it</source>
        <translation>partir des champs et commutateurs d&apos;un exemple (voir --list-examples)&#xa0;; les champs et commutateurs donnés en options l&apos;emportent</translation>
    </message>
    <message>
        <source>print each example&apos;s name and caption and exit</source>
        <translation>écrire le nom et la légende de chaque exemple et quitter</translation>
    </message>
    <message>
        <source>draw what Setting and then Start draw, into FILE, and exit: a picture (.png, .svg) or the run as an animation (.gif, .mp4)</source>
        <translation>dessiner ce que dessinent Régler puis Lancer, dans FILE, et quitter&#xa0;: une image (.png, .svg) ou la course en animation (.gif, .mp4)</translation>
    </message>
    <message>
        <source>write a worksheet and exit: curves with their settings and questions (lobes, turns to close, loop, cusp or wave, R to r), the answers on the last page; each --example given comes first</source>
        <translation>écrire une fiche d&apos;exercices et quitter&#xa0;: des courbes avec leurs réglages et des questions (lobes, tours avant fermeture, boucle, rebroussement ou ondulation, R sur r), les réponses en dernière page&#xa0;; chaque --example donné vient en premier</translation>
    </message>
    <message>
        <source>with --worksheet: the number of curves, 1 to 30 (default 6)</source>
        <translation>avec --worksheet&#xa0;: le nombre de courbes, de 1 à 30 (par défaut 6)</translation>
    </message>
    <message>
        <source>with --worksheet: which curves are chosen; the same seed gives the same sheet (default 1)</source>
        <translation>avec --worksheet&#xa0;: quelles courbes sont choisies&#xa0;; la même graine donne la même fiche (par défaut 1)</translation>
    </message>
    <message>
        <source>with --render: only the picture Setting draws, without the run</source>
        <translation>avec --render&#xa0;: seulement l&apos;image que dessine Régler, sans la course</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: lay the explaining layer (F4 in the windows) over the picture: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns</source>
        <translation>avec --render FILE.png ou FILE.svg&#xa0;: poser le calque d&apos;explication (F4 dans les fenêtres) sur l&apos;image&#xa0;: le point de contact, le chemin du centre de la roue, le bras jusqu&apos;au stylo et les tours propres de la roue</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: a poster, the final picture drawn anew for N x N pixels, 600 to 8000, with the same world window and sharp lines</source>
        <translation>avec --render FILE.png ou FILE.svg&#xa0;: une affiche, l&apos;image finale redessinée pour N x N pixels, de 600 à 8000, avec la même fenêtre du monde et des traits nets</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: the trace W pixels wide, 1 to 100, in a picture drawn anew as --size draws it (at 600 pixels without --size; default the plane&apos;s one pixel in proportion)</source>
        <translation>avec --render FILE.png ou FILE.svg&#xa0;: la trace large de W pixels, de 1 à 100, dans une image redessinée comme avec --size (à 600 pixels sans --size&#xa0;; par défaut le pixel du plan, à l&apos;échelle)</translation>
    </message>
    <message>
        <source>with --render FILE.svg: for a pen plotter, only the curve as one path, centred on a page in millimetres within a margin of 15 mm, no chord more than 0.05 mm from the exact curve</source>
        <translation>avec --render FILE.svg&#xa0;: pour un traceur à plume, seulement la courbe en un seul chemin, centrée sur une page en millimètres avec une marge de 15 mm, aucune corde à plus de 0.05 mm de la courbe exacte</translation>
    </message>
    <message>
        <source>with --plotter: the page, A4, A3 or Letter (default A4)</source>
        <translation>avec --plotter&#xa0;: la page, A4, A3 ou Letter (par défaut A4)</translation>
    </message>
    <message>
        <source>with --render: refuse a run of more than N steps (default 1000000)</source>
        <translation>avec --render&#xa0;: refuser une course de plus de N pas (par défaut 1000000)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: the pause between steps in milliseconds, 20 to 60000 (default 20, the speed slider&apos;s fastest)</source>
        <translation>avec --render FILE.gif ou FILE.mp4&#xa0;: la pause entre deux pas en millisecondes, de 20 à 60000 (par défaut 20, la cadence la plus rapide du curseur)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: one frame every N steps (default 1)</source>
        <translation>avec --render FILE.gif ou FILE.mp4&#xa0;: une image tous les N pas (par défaut 1)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: instead of the run, one frame of the whole closed curve for each of --frames values of pen, r or R, evenly from FROM to TO, the value written on each (pen:0.2:2 shows waves turn into cusps, then loops)</source>
        <translation>avec --render FILE.gif ou FILE.mp4&#xa0;: au lieu de la course, une image de la courbe fermée entière pour chacune des --frames valeurs de pen, r ou R, réparties de FROM à TO, la valeur écrite sur chacune (pen:0.2:2 montre des ondulations devenir des rebroussements, puis des boucles)</translation>
    </message>
    <message>
        <source>with --sweep: the number of frames, 1 to 1000 (default 60)</source>
        <translation>avec --sweep&#xa0;: le nombre d&apos;images, de 1 à 1000 (par défaut 60)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the program&apos;s version and exit</source>
        <translation>afficher la version du programme et quitter</translation>
    </message>
    <message>
        <source>option %1 cannot be combined with another mode</source>
        <translation>l&apos;option %1 ne peut pas se combiner avec un autre mode</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3</source>
        <translation>%1 demande un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>unknown example &quot;%1&quot;; the examples are: %2</source>
        <translation>exemple inconnu &quot;%1&quot;&#xa0;; les exemples sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>--page &quot;%1&quot;: the page is A4, A3 or Letter</source>
        <translation>--page &quot;%1&quot;&#xa0;: la page est A4, A3 ou Letter</translation>
    </message>
    <message>
        <source>--max-steps needs a whole number of steps from 1 to 999999999999</source>
        <translation>--max-steps demande un nombre entier de pas de 1 à 999999999999</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;&#xa0;: %3</translation>
    </message>
    <message>
        <source>more than one picture named: &quot;%1&quot;</source>
        <translation>plus d&apos;une image nommée&#xa0;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option %1 takes no text</source>
        <translation>l&apos;option %1 ne prend pas de texte</translation>
    </message>
    <message>
        <source>option %1 needs a text</source>
        <translation>l&apos;option %1 demande un texte</translation>
    </message>
    <message>
        <source>--settings is not available here</source>
        <translation>--settings n&apos;est pas disponible ici</translation>
    </message>
    <message>
        <source>--example can be given only once, except with --worksheet</source>
        <translation>--example ne peut être donné qu&apos;une fois, sauf avec --worksheet</translation>
    </message>
    <message>
        <source>--example cannot be combined with --settings or a picture</source>
        <translation>--example ne peut pas se combiner avec --settings ni une image</translation>
    </message>
    <message>
        <source>%1 needs --worksheet</source>
        <translation>%1 demande --worksheet</translation>
    </message>
    <message>
        <source>--worksheet &quot;%1&quot;: the file name must end in .pdf</source>
        <translation>--worksheet &quot;%1&quot;&#xa0;: le nom du fichier doit finir par .pdf</translation>
    </message>
    <message>
        <source>a worksheet holds at most %1 curves</source>
        <translation>une fiche d&apos;exercices contient au plus %1 courbes</translation>
    </message>
    <message>
        <source>--gears sets R and r: it cannot be combined with %1</source>
        <translation>--gears règle R et r&#xa0;: il ne peut pas se combiner avec %1</translation>
    </message>
    <message>
        <source>--frames needs --sweep</source>
        <translation>--frames demande --sweep</translation>
    </message>
    <message>
        <source>--present needs the windows: it cannot be combined with another mode</source>
        <translation>--present demande les fenêtres&#xa0;: il ne peut pas se combiner avec un autre mode</translation>
    </message>
    <message>
        <source>%1 needs --render</source>
        <translation>%1 demande --render</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.gif or FILE.mp4</source>
        <translation>%1 demande --render FILE.gif ou FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep needs --render FILE.gif or FILE.mp4</source>
        <translation>--sweep demande --render FILE.gif ou FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep draws whole curves, not a run: it cannot be combined with --setup-only, --max-steps, --pause or --frame-step</source>
        <translation>--sweep dessine des courbes entières, pas une course&#xa0;: il ne peut pas se combiner avec --setup-only, --max-steps, --pause ni --frame-step</translation>
    </message>
    <message>
        <source>--explain needs --render FILE.png or FILE.svg</source>
        <translation>--explain demande --render FILE.png ou FILE.svg</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.png or FILE.svg, without --plotter</source>
        <translation>%1 demande --render FILE.png ou FILE.svg, sans --plotter</translation>
    </message>
    <message>
        <source>--page needs --plotter</source>
        <translation>--page demande --plotter</translation>
    </message>
    <message>
        <source>--plotter needs --render FILE.svg</source>
        <translation>--plotter demande --render FILE.svg</translation>
    </message>
    <message>
        <source>%1 cannot be combined with --plotter: its page holds only the curve</source>
        <translation>%1 ne peut pas se combiner avec --plotter&#xa0;: sa page ne contient que la courbe</translation>
    </message>
    <message>
        <source>--render &quot;%1&quot;: the file name must end in .png, .svg, .gif or .mp4</source>
        <translation>--render &quot;%1&quot;&#xa0;: le nom du fichier doit finir par .png, .svg, .gif ou .mp4</translation>
    </message>
    <message>
        <source>the upper bound from --x1, --x2, --y1: %1</source>
        <translation>la borne supérieure tirée de --x1, --x2, --y1&#xa0;: %1</translation>
    </message>
    <message>
        <source>--settings &quot;%1&quot;: %2</source>
        <translation>--settings &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>--gears %1</source>
        <translation>--gears %1</translation>
    </message>
    <message>
        <source>--fit: %1</source>
        <translation>--fit&#xa0;: %1</translation>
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
        <translation>Cercle int./ext.</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Sens rot.</translation>
    </message>
    <message>
        <source>Curve facts</source>
        <translation>Propriétés de la courbe</translation>
    </message>
    <message>
        <source>Copy equation</source>
        <translation>Copier l&apos;équation</translation>
    </message>
    <message>
        <source>Copy as LaTeX</source>
        <translation>Copier en LaTeX</translation>
    </message>
    <message>
        <source>(no guess)</source>
        <translation>(pas de réponse)</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>boucles</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>rebroussements</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>ondulations</translation>
    </message>
    <message>
        <source>no lobes (circle or point)</source>
        <translation>pas de lobes (cercle ou point)</translation>
    </message>
    <message>
        <source>Lobes:</source>
        <translation>Lobes&#xa0;:</translation>
    </message>
    <message>
        <source>Turns to close:</source>
        <translation>Tours avant fermeture&#xa0;:</translation>
    </message>
    <message>
        <source>Loop, cusp or wave:</source>
        <translation>Boucle, rebroussement ou ondulation&#xa0;:</translation>
    </message>
    <message>
        <source>Your guess against the curve (%1 of %2 right):</source>
        <translation>Ta réponse face à la courbe (%1 sur %2 justes)&#xa0;:</translation>
    </message>
    <message>
        <source>Ask first: the facts are hidden. Type your guess below, then &quot;Setting&quot; and &quot;Start&quot;: when the run ends, your guess is set against the curve.</source>
        <translation>Demander d&apos;abord&#xa0;: les propriétés sont cachées. Tape ta réponse ci-dessous, puis «&#xa0;Régler&#xa0;» et «&#xa0;Lancer&#xa0;»&#xa0;: à la fin de la course, ta réponse est comparée à la courbe.</translation>
    </message>
    <message>
        <source>Changed since the last &quot;Setting&quot;: %1.</source>
        <translation>Modifié depuis le dernier «&#xa0;Régler&#xa0;»&#xa0;: %1.</translation>
    </message>
    <message>
        <source>* differs from the facts at the last &quot;Setting&quot;.</source>
        <translation>* diffère des propriétés au dernier «&#xa0;Régler&#xa0;».</translation>
    </message>
    <message>
        <source>paused at step %1</source>
        <translation>en pause au pas %1</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>pas %1</translation>
    </message>
    <message>
        <source>Run: %1, turn %2 of %3 reached.</source>
        <translation>Course&#xa0;: %1, tour %2 sur %3 atteint.</translation>
    </message>
</context>
<context>
    <name>CurveOutline</name>
    <message>
        <source>No curve: %1</source>
        <translation>Pas de courbe&#xa0;: %1</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>La courbe ne se referme pas en 10^9 tours.</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 turn: the whole curve is too long to preview.</source>
        <translation>Seulement %1 sur %2 tour&#xa0;: la courbe entière est trop longue pour l’aperçu.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 of %2 turns: the whole curve is too long to preview.</source>
        <translation>
            <numerusform>Seulement les %1 premiers tours sur %2&#xa0;: la courbe entière est trop longue pour l’aperçu.</numerusform>
            <numerusform>Seulement les %1 premiers tours sur %2&#xa0;: la courbe entière est trop longue pour l’aperçu.</numerusform>
        </translation>
    </message>
    <message>
        <source>No curve: the numbers are too large to draw.</source>
        <translation>Pas de courbe&#xa0;: les nombres sont trop grands pour la dessiner.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement en virgule flottante</translation>
    </message>
</context>
<context>
    <name>ExampleTable</name>
    <message>
        <source>Cardioid: R = r, outside, pen on the rim</source>
        <translation>Cardioïde&#xa0;: R = r, extérieur, stylo sur le bord</translation>
    </message>
    <message>
        <source>Limaçon: R = r, outside, pen 2 r (an inner loop)</source>
        <translation>Limaçon&#xa0;: R = r, extérieur, stylo 2 r (une boucle intérieure)</translation>
    </message>
    <message>
        <source>Nephroid: R = 2r, outside, pen on the rim</source>
        <translation>Néphroïde&#xa0;: R = 2r, extérieur, stylo sur le bord</translation>
    </message>
    <message>
        <source>Deltoid: R = 3r, inside, pen on the rim</source>
        <translation>Deltoïde&#xa0;: R = 3r, intérieur, stylo sur le bord</translation>
    </message>
    <message>
        <source>Astroid: R = 4r, inside, pen on the rim</source>
        <translation>Astroïde&#xa0;: R = 4r, intérieur, stylo sur le bord</translation>
    </message>
    <message>
        <source>Ellipse: R = 2r, inside, pen 0.5 r</source>
        <translation>Ellipse&#xa0;: R = 2r, intérieur, stylo 0.5 r</translation>
    </message>
    <message>
        <source>Straight segment: R = 2r, inside, pen -1 r (on the rim), half a turn</source>
        <translation>Segment de droite&#xa0;: R = 2r, intérieur, stylo -1 r (sur le bord), un demi-tour</translation>
    </message>
    <message>
        <source>Default: the four loops the panel starts with</source>
        <translation>Par défaut&#xa0;: les quatre boucles du panneau au démarrage</translation>
    </message>
    <message>
        <source>Five-pointed star: 2R = 5r, inside, pen on the rim, 2 turns</source>
        <translation>Étoile à cinq branches&#xa0;: 2R = 5r, intérieur, stylo sur le bord, 2 tours</translation>
    </message>
    <message>
        <source>Rose of seven petals: 4R = 7r, inside, pen 0.75 r, 4 turns</source>
        <translation>Rose à sept pétales&#xa0;: 4R = 7r, intérieur, stylo 0.75 r, 4 tours</translation>
    </message>
    <message>
        <source>Eight loops: 3R = 8r, outside, pen 1.5 r, 3 turns</source>
        <translation>Huit boucles&#xa0;: 3R = 8r, extérieur, stylo 1.5 r, 3 tours</translation>
    </message>
    <message>
        <source>Twenty interlaced waves: 7R = 20r, inside, pen 0.6 r, 7 turns</source>
        <translation>Vingt ondulations entrelacées&#xa0;: 7R = 20r, intérieur, stylo 0.6 r, 7 tours</translation>
    </message>
    <message>
        <source>Flower of twenty loops: 7R = 20r, inside, pen 1.6 r, 7 turns</source>
        <translation>Fleur de vingt boucles&#xa0;: 7R = 20r, intérieur, stylo 1.6 r, 7 tours</translation>
    </message>
</context>
<context>
    <name>ExplainLayer</name>
    <message>
        <source>the wheel has turned %1 times about its centre</source>
        <translation>la roue a tourné %1 fois sur son centre</translation>
    </message>
</context>
<context>
    <name>FactsGuess</name>
    <message>
        <source>Lobes</source>
        <translation>Lobes</translation>
    </message>
    <message>
        <source>Turns to close</source>
        <translation>Tours avant fermeture</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>boucles</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>rebroussements</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>ondulations</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>%1: no guess; it is %2.</source>
        <translation>%1&#xa0;: pas de réponse&#xa0;; c&apos;est %2.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number; it is %3.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; c&apos;est %3.</translation>
    </message>
    <message>
        <source>%1: %2, right.</source>
        <translation>%1&#xa0;: %2, juste.</translation>
    </message>
    <message>
        <source>%1: %2 guessed; it is %3.</source>
        <translation>%1&#xa0;: %2 proposé&#xa0;; c&apos;est %3.</translation>
    </message>
    <message>
        <source>No curve to check the guess against: %1</source>
        <translation>Aucune courbe pour vérifier la réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>more than 10^9 (it does not close)</source>
        <translation>plus de 10^9 (elle ne se ferme pas)</translation>
    </message>
</context>
<context>
    <name>FactsText</name>
    <message numerus="yes">
        <source>%1 lobes</source>
        <translation>
            <numerusform>%1 lobe</numerusform>
            <numerusform>%1 lobes</numerusform>
        </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth inside a ring of %2, sharing %3: </source>
        <translation>En dents (une dent, une unité)&#xa0;: une roue de %1 dents à l&apos;intérieur d&apos;une couronne de %2, de plus grand diviseur commun %3&#xa0;: </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth outside a ring of %2, sharing %3: </source>
        <translation>En dents (une dent, une unité)&#xa0;: une roue de %1 dents à l&apos;extérieur d&apos;une couronne de %2, de plus grand diviseur commun %3&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobe</source>
        <translation>
            <numerusform>%1 / %2 = %3 lobe</numerusform>
            <numerusform>%1 / %2 = %3 lobes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobes</source>
        <translation>
            <numerusform>%1 / %2 = %3 lobe</numerusform>
            <numerusform>%1 / %2 = %3 lobes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turn round the ring.</source>
        <translation>
            <numerusform>, fermée après %1 / %2 = %3 tour de la couronne.</numerusform>
            <numerusform>, fermée après %1 / %2 = %3 tours de la couronne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turns round the ring.</source>
        <translation>
            <numerusform>, fermée après %1 / %2 = %3 tour de la couronne.</numerusform>
            <numerusform>, fermée après %1 / %2 = %3 tours de la couronne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Inside with |p| r = |R - r|</source>
        <translation>À l&apos;intérieur avec |p| r = |R - r|</translation>
    </message>
    <message>
        <source>Outside with |p| r = R + r</source>
        <translation>À l&apos;extérieur avec |p| r = R + r</translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petal.</source>
        <translation>
            <numerusform>%1, le stylo est aussi loin du centre de la roue que celui-ci l&apos;est du centre fixe&#xa0;: il passe par le centre fixe une fois par lobe et dessine une rose (rhodonée) de %2 pétale.</numerusform>
            <numerusform>%1, le stylo est aussi loin du centre de la roue que celui-ci l&apos;est du centre fixe&#xa0;: il passe par le centre fixe une fois par lobe et dessine une rose (rhodonée) de %2 pétales.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petals.</source>
        <translation>
            <numerusform>%1, le stylo est aussi loin du centre de la roue que celui-ci l&apos;est du centre fixe&#xa0;: il passe par le centre fixe une fois par lobe et dessine une rose (rhodonée) de %2 pétale.</numerusform>
            <numerusform>%1, le stylo est aussi loin du centre de la roue que celui-ci l&apos;est du centre fixe&#xa0;: il passe par le centre fixe une fois par lobe et dessine une rose (rhodonée) de %2 pétales.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turn round the fixed circle.</source>
        <translation>
            <numerusform>La courbe se ferme après %1 tour du cercle fixe.</numerusform>
            <numerusform>La courbe se ferme après %1 tours du cercle fixe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turns round the fixed circle.</source>
        <translation>
            <numerusform>La courbe se ferme après %1 tour du cercle fixe.</numerusform>
            <numerusform>La courbe se ferme après %1 tours du cercle fixe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe.</numerusform>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe.</numerusform>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe, %2 fois sur toute la course.</numerusform>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe, %2 fois sur toute la course.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe, %2 fois sur toute la course.</numerusform>
            <numerusform>La roue tourne %1 fois sur son propre centre à chaque tour du cercle fixe, %2 fois sur toute la course.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 step.</source>
        <translation>
            <numerusform>«&#xa0;Lancer&#xa0;» fait %1 pas.</numerusform>
            <numerusform>«&#xa0;Lancer&#xa0;» fait %1 pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 steps.</source>
        <translation>
            <numerusform>«&#xa0;Lancer&#xa0;» fait %1 pas.</numerusform>
            <numerusform>«&#xa0;Lancer&#xa0;» fait %1 pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 step.</source>
        <translation>
            <numerusform>Une courbe fermée prend %1 pas.</numerusform>
            <numerusform>Une courbe fermée prend %1 pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 steps.</source>
        <translation>
            <numerusform>Une courbe fermée prend %1 pas.</numerusform>
            <numerusform>Une courbe fermée prend %1 pas.</numerusform>
        </translation>
    </message>
    <message>
        <source>less than 0.001</source>
        <translation>moins de 0.001</translation>
    </message>
    <message>
        <source>the pen is on the rim</source>
        <translation>le stylo est sur le bord</translation>
    </message>
    <message>
        <source>inside with R = 2r: the halves of an ellipse</source>
        <translation>à l&apos;intérieur avec R = 2r&#xa0;: les moitiés d&apos;une ellipse</translation>
    </message>
    <message>
        <source>the pen is longer than r</source>
        <translation>le stylo est plus long que r</translation>
    </message>
    <message>
        <source>the pen is shorter than r</source>
        <translation>le stylo est plus court que r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is longer than r</source>
        <translation>à l&apos;intérieur avec R &lt; 2r&#xa0;: le stylo est plus long que r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is shorter than r</source>
        <translation>à l&apos;intérieur avec R &lt; 2r&#xa0;: le stylo est plus court que r</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Inside with R = r the wheel&apos;s centre does not move: the pen stays at one point.</source>
        <translation>À l&apos;intérieur avec R = r, le centre de la roue ne bouge pas&#xa0;: le stylo reste en un point.</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>The pen sits at the wheel&apos;s centre, which draws a circle about the fixed one.</source>
        <translation>Le stylo est au centre de la roue, qui décrit un cercle autour du cercle fixe.</translation>
    </message>
    <message>
        <source>cardioid</source>
        <translation>cardioïde</translation>
    </message>
    <message>
        <source>Outside with R = r and the pen on the rim: a cardioid, one cusp.</source>
        <translation>À l&apos;extérieur avec R = r et le stylo sur le bord&#xa0;: une cardioïde, un point de rebroussement.</translation>
    </message>
    <message>
        <source>limaçon</source>
        <translation>limaçon</translation>
    </message>
    <message>
        <source>Outside with R = r: a limaçon, the curve of one lobe.</source>
        <translation>À l&apos;extérieur avec R = r&#xa0;: un limaçon, la courbe à un seul lobe.</translation>
    </message>
    <message>
        <source>nephroid</source>
        <translation>néphroïde</translation>
    </message>
    <message>
        <source>Outside with R = 2r and the pen on the rim: a nephroid, two cusps.</source>
        <translation>À l&apos;extérieur avec R = 2r et le stylo sur le bord&#xa0;: une néphroïde, deux points de rebroussement.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
    <message>
        <source>Inside with R = 2r and the pen on the rim: the pen runs to and fro along a diameter of the fixed circle.</source>
        <translation>À l&apos;intérieur avec R = 2r et le stylo sur le bord&#xa0;: le stylo va et vient le long d&apos;un diamètre du cercle fixe.</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>ellipse</translation>
    </message>
    <message>
        <source>Inside with R = 2r: the pen draws an ellipse.</source>
        <translation>À l&apos;intérieur avec R = 2r&#xa0;: le stylo dessine une ellipse.</translation>
    </message>
    <message>
        <source>deltoid</source>
        <translation>deltoïde</translation>
    </message>
    <message>
        <source>Inside with R = 3r and the pen on the rim: a deltoid, three cusps.</source>
        <translation>À l&apos;intérieur avec R = 3r et le stylo sur le bord&#xa0;: une deltoïde, trois points de rebroussement.</translation>
    </message>
    <message>
        <source>astroid</source>
        <translation>astroïde</translation>
    </message>
    <message>
        <source>Inside with R = 4r and the pen on the rim: an astroid, four cusps.</source>
        <translation>À l&apos;intérieur avec R = 4r et le stylo sur le bord&#xa0;: une astroïde, quatre points de rebroussement.</translation>
    </message>
    <message>
        <source>Inside with 2R = 3r and the pen on the rim: the deltoid that a wheel of R - r = R/3 draws.</source>
        <translation>À l&apos;intérieur avec 2R = 3r et le stylo sur le bord&#xa0;: la deltoïde que dessine une roue de R - r = R/3.</translation>
    </message>
    <message>
        <source>Inside with 3R = 4r and the pen on the rim: the astroid that a wheel of R - r = R/4 draws.</source>
        <translation>À l&apos;intérieur avec 3R = 4r et le stylo sur le bord&#xa0;: l&apos;astroïde que dessine une roue de R - r = R/4.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a cardioid.</source>
        <translation>À l&apos;intérieur avec r = 2R, la roue fait le tour du cercle fixe comme le ferait à l&apos;extérieur une roue de r - R = R&#xa0;: une cardioïde.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a limaçon.</source>
        <translation>À l&apos;intérieur avec r = 2R, la roue fait le tour du cercle fixe comme le ferait à l&apos;extérieur une roue de r - R = R&#xa0;: un limaçon.</translation>
    </message>
    <message>
        <source>Inside with 2r = 3R the wheel goes round the fixed circle as a wheel of r - R = R/2 outside would: a nephroid.</source>
        <translation>À l&apos;intérieur avec 2r = 3R, la roue fait le tour du cercle fixe comme le ferait à l&apos;extérieur une roue de r - R = R/2&#xa0;: une néphroïde.</translation>
    </message>
    <message>
        <source>%1...%2 (%3 digits)</source>
        <translation>%1...%2 (%3 chiffres)</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>turning counter-clockwise (&quot; -&quot; with a negative speed)</source>
        <translation>rotation dans le sens inverse des aiguilles d&apos;une montre (&quot; -&quot; avec une vitesse négative)</translation>
    </message>
    <message>
        <source>turning counter-clockwise (+)</source>
        <translation>rotation dans le sens inverse des aiguilles d&apos;une montre (+)</translation>
    </message>
    <message>
        <source>turning clockwise (-)</source>
        <translation>rotation dans le sens des aiguilles d&apos;une montre (-)</translation>
    </message>
    <message>
        <source>turning clockwise (&quot; +&quot; with a negative speed)</source>
        <translation>rotation dans le sens des aiguilles d&apos;une montre (&quot; +&quot; avec une vitesse négative)</translation>
    </message>
    <message>
        <source>not turning: speed %1 with &quot;%2&quot;</source>
        <translation>pas de rotation&#xa0;: vitesse %1 avec &quot;%2&quot;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>1 lobe</source>
        <translation>1 lobe</translation>
    </message>
    <message>
        <source>%1, each a loop (%2).</source>
        <translation>%1, chacun une boucle (%2).</translation>
    </message>
    <message>
        <source>%1, each ending in a cusp (%2).</source>
        <translation>%1, chacun finissant en point de rebroussement (%2).</translation>
    </message>
    <message>
        <source>%1, each a smooth wave (%2).</source>
        <translation>%1, chacun une ondulation lisse (%2).</translation>
    </message>
    <message>
        <source>No lobes: the pen at the wheel&apos;s centre draws a circle.</source>
        <translation>Pas de lobes&#xa0;: le stylo au centre de la roue dessine un cercle.</translation>
    </message>
    <message>
        <source>No lobes: inside with R = r the pen stays at one point.</source>
        <translation>Pas de lobes&#xa0;: à l&apos;intérieur avec R = r, le stylo reste en un point.</translation>
    </message>
    <message>
        <source>Inside, %1.</source>
        <translation>À l&apos;intérieur, %1.</translation>
    </message>
    <message>
        <source>Outside, %1.</source>
        <translation>À l&apos;extérieur, %1.</translation>
    </message>
    <message>
        <source>R / r = %1 / %2 in lowest terms.</source>
        <translation>R / r = %1 / %2 sous forme irréductible.</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>La courbe ne se ferme pas en 10^9 tours.</translation>
    </message>
    <message>
        <source>Special curve: %1. %2</source>
        <translation>Courbe remarquable&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>With t the angle of the wheel&apos;s centre round the fixed one: %1.</source>
        <translation>Avec t l&apos;angle du centre de la roue autour du centre fixe&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; stops at its first step: %1.</source>
        <translation>«&#xa0;Lancer&#xa0;» s&apos;arrête à son premier pas&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; never ends: the rolled arc stops growing before the course is covered.</source>
        <translation>«&#xa0;Lancer&#xa0;» ne finit jamais&#xa0;: l&apos;arc parcouru cesse de croître avant que la course soit couverte.</translation>
    </message>
    <message>
        <source>No of Turn = %1 closes the curve.</source>
        <translation>Nb de tours = %1 ferme la courbe.</translation>
    </message>
    <message>
        <source>No of Turn = %1 falls short: it draws %2 of the closed curve.</source>
        <translation>Nb de tours = %1 ne suffit pas&#xa0;: il dessine %2 de la courbe fermée.</translation>
    </message>
    <message>
        <source>No of Turn = %1 draws the closed curve %2 times.</source>
        <translation>Nb de tours = %1 dessine la courbe fermée %2 fois.</translation>
    </message>
    <message>
        <source>No of Turn = %1: &quot;Start&quot; makes a single step.</source>
        <translation>Nb de tours = %1&#xa0;: «&#xa0;Lancer&#xa0;» fait un seul pas.</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3.</source>
        <translation>%1 %2 ne peut pas être lu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 is 0: %2</source>
        <translation>%1 vaut 0&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is negative (%2): the facts need two positive radii.</source>
        <translation>%1 est négatif (%2)&#xa0;: les propriétés demandent deux rayons positifs.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step</source>
        <translation>
            <numerusform>%1 pas</numerusform>
            <numerusform>%1 pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 pas</numerusform>
            <numerusform>%1 pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixel</source>
        <translation>
            <numerusform>%1 pixel</numerusform>
            <numerusform>%1 pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels</source>
        <translation>
            <numerusform>%1 pixel</numerusform>
            <numerusform>%1 pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep every line (a check in the right-click menu; --solid on the command line) keeps them.</source>
        <translation>«&#xa0;Garder chaque trait&#xa0;» (une case à cocher du menu du clic droit&#xa0;; --solid en ligne de commande) les garde.</translation>
    </message>
    <message>
        <source>Each lobe gets only %1 steps (40 r / speed): with fewer than %2 straight steps a lobe looks like a polygon, not round; a lower speed draws it rounder.</source>
        <translation>Chaque lobe ne reçoit que %1 pas (40 r / vitesse)&#xa0;: avec moins de %2 pas droits, un lobe a l’air d’un polygone, pas d’une courbe ronde&#xa0;; une vitesse plus faible le dessine plus rond.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step short of the closure.</source>
        <translation>
            <numerusform>%1 pas avant la fermeture.</numerusform>
            <numerusform>%1 pas avant la fermeture.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps short of the closure.</source>
        <translation>
            <numerusform>%1 pas avant la fermeture.</numerusform>
            <numerusform>%1 pas avant la fermeture.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 step past the closure.</source>
        <translation>
            <numerusform>%1 pas après la fermeture.</numerusform>
            <numerusform>%1 pas après la fermeture.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps past the closure.</source>
        <translation>
            <numerusform>%1 pas après la fermeture.</numerusform>
            <numerusform>%1 pas après la fermeture.</numerusform>
        </translation>
    </message>
    <message>
        <source>One closed curve takes %1 with exact sums, but the run&apos;s own sum of the rounded steps ends it after %2: %3</source>
        <translation>Une courbe fermée prend %1 avec des sommes exactes, mais la somme propre de la course, faite de pas arrondis, la termine après %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and one closed curve is not a whole number of steps (%1): the passes after the first cross its steps without retracing them, and the pixels they share vanish, leaving the curve in dots and dashes.</source>
        <translation>La course dessine en inversant les pixels, et une courbe fermée n’est pas un nombre entier de pas (%1)&#xa0;: les passages après le premier croisent ses pas sans les repasser, et les pixels qu’ils partagent disparaissent, ce qui laisse la courbe en pointillés.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels and draws every step of the closed curve %1 times, an even number: nothing of the curve stays in the picture.</source>
        <translation>La course dessine en inversant les pixels et dessine chaque pas de la courbe fermée %1 fois, un nombre pair&#xa0;: rien de la courbe ne reste dans l’image.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, so the steps of the closed curve that it draws an even number of times vanish: %1 of its %2 steps; the picture keeps %3 of the curve.</source>
        <translation>La course dessine en inversant les pixels, si bien que les pas de la courbe fermée qu’elle dessine un nombre pair de fois disparaissent&#xa0;: %1 de ses %2 pas&#xa0;; l’image garde %3 de la courbe.</translation>
    </message>
    <message>
        <source>Not drawn to see what the picture loses: the facts draw runs of at most %1 steps, so that they follow the fields as they are typed.</source>
        <translation>Pas dessinée pour voir ce que l’image perd&#xa0;: les propriétés ne dessinent que des courses d’au plus %1 pas, pour suivre les champs pendant la saisie.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes back over its own path: the way back erases the way out, along the whole curve, and the picture keeps %1 of its %2.</source>
        <translation>La course dessine en inversant les pixels, et le stylo repasse sur son propre chemin&#xa0;: le retour efface l’aller, tout le long de la courbe, et l’image en garde %1 sur %2.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes twice over stretches of its path, which vanish: the picture loses %1 of the curve&apos;s %2 there.</source>
        <translation>La course dessine en inversant les pixels, et le stylo passe deux fois sur des tronçons de son chemin, qui disparaissent&#xa0;: l’image y perd %1 des %2 de la courbe.</translation>
    </message>
    <message>
        <source>Near the cusps: the pen comes into a cusp and goes back out along the same line, so the steps in and out share pixels near the fixed circle and the inverted drawing erases them. %1 short of the fixed circle (%2 lost).</source>
        <translation>Près des points de rebroussement&#xa0;: le stylo entre dans un point de rebroussement et en ressort le long de la même ligne, si bien que les pas d’entrée et de sortie partagent des pixels près du cercle fixe et que le dessin inversé les efface. %1 avant le cercle fixe (perte&#xa0;: %2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 cusp stops</source>
        <translation>
            <numerusform>%1 point de rebroussement s’arrête</numerusform>
            <numerusform>%1 points de rebroussement s’arrêtent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cusps stop</source>
        <translation>
            <numerusform>%1 point de rebroussement s’arrête</numerusform>
            <numerusform>%1 points de rebroussement s’arrêtent</numerusform>
        </translation>
    </message>
    <message>
        <source>The wheel drawn at &quot;Setting&quot; covers the fixed circle with its white fill, and the run&apos;s inverting redraws do not bring it back: the picture shows %1 of the circle&apos;s %2. Keep every line does not change this.</source>
        <translation>La roue dessinée par «&#xa0;Régler&#xa0;» couvre le cercle fixe de son remplissage blanc, et les retracés inversés de la course ne le font pas revenir&#xa0;: l’image montre %1 des %2 du cercle. «&#xa0;Garder chaque trait&#xa0;» n’y change rien.</translation>
    </message>
    <message>
        <source>%1 %2 is not a number by the panel&apos;s rule; the panel reads it as %3.</source>
        <translation>%1 %2 n’est pas un nombre selon la règle du panneau&#xa0;; le panneau le lit comme %3.</translation>
    </message>
    <message>
        <source>%1 %2 is too close to 0 for the panel, which reads it as 0.</source>
        <translation>%1 %2 est trop proche de 0 pour le panneau, qui le lit comme 0.</translation>
    </message>
    <message>
        <source>there is no fixed circle to roll on.</source>
        <translation>il n’y a pas de cercle fixe sur lequel rouler.</translation>
    </message>
    <message>
        <source>a wheel of no size draws nothing.</source>
        <translation>une roue sans taille ne dessine rien.</translation>
    </message>
    <message>
        <source>the window bounds</source>
        <translation>les bornes de la fenêtre</translation>
    </message>
    <message>
        <source>the fixed circle</source>
        <translation>le cercle fixe</translation>
    </message>
    <message>
        <source>the starting position</source>
        <translation>la position de départ</translation>
    </message>
    <message>
        <source>the wheel</source>
        <translation>la roue</translation>
    </message>
    <message>
        <source>&quot;Setting&quot; fails on %1: %2.</source>
        <translation>«&#xa0;Régler&#xa0;» échoue sur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not RING/WHEEL: two whole numbers of teeth from 1 to %2 with a / between (96/30)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas COURONNE/ROUE&#xa0;: deux nombres entiers de dents de 1 à %2 séparés par un / (96/30)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the ring&apos;s and the wheel&apos;s teeth must be whole numbers from 1 to %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: les dents de la couronne et de la roue doivent être des nombres entiers de 1 à %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with --inside: a wheel of %2 teeth does not roll inside a ring of %3; it needs fewer teeth than the ring</source>
        <translation>«&#xa0;%1&#xa0;» avec --inside&#xa0;: une roue de %2 dents ne roule pas à l’intérieur d’une couronne de %3&#xa0;; il lui faut moins de dents que la couronne</translation>
    </message>
    <message>
        <source>The curve is too large to fit the window to.</source>
        <translation>La courbe est trop grande pour y ajuster la fenêtre.</translation>
    </message>
    <message>
        <source>No curve to fit: %1</source>
        <translation>Pas de courbe à laquelle ajuster&#xa0;: %1</translation>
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
        <translation>Longueur du stylo</translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation>Nb de tours</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>left field</source>
        <translation>champ de gauche</translation>
    </message>
    <message>
        <source>right field</source>
        <translation>champ de droite</translation>
    </message>
    <message>
        <source>right field (grey)</source>
        <translation>champ de droite (grisé)</translation>
    </message>
    <message>
        <source>the left edge of the world window, the part of the plane shown</source>
        <translation>le bord gauche de la fenêtre du monde, la partie du plan affichée</translation>
    </message>
    <message>
        <source>the right edge of the world window</source>
        <translation>le bord droit de la fenêtre du monde</translation>
    </message>
    <message>
        <source>the bottom edge of the world window</source>
        <translation>le bord inférieur de la fenêtre du monde</translation>
    </message>
    <message>
        <source>the top edge of the world window; it is not typed but follows when you leave one of the other three, so that both axes keep the same scale</source>
        <translation>le bord supérieur de la fenêtre du monde&#xa0;; il ne se tape pas mais suit quand vous quittez l&apos;un des trois autres, pour que les deux axes gardent la même échelle</translation>
    </message>
    <message>
        <source>the radius of the fixed circle</source>
        <translation>le rayon du cercle fixe</translation>
    </message>
    <message>
        <source>the radius of the rolling circle, the wheel</source>
        <translation>le rayon du cercle qui roule, la roue</translation>
    </message>
    <message>
        <source>the pen&apos;s distance from the wheel&apos;s centre, in wheel radii; 1 puts it on the rim</source>
        <translation>la distance du stylo au centre de la roue, en rayons de la roue&#xa0;; 1 le place sur le bord</translation>
    </message>
    <message>
        <source>how many times the point of contact goes round the fixed circle in one run</source>
        <translation>combien de fois le point de contact fait le tour du cercle fixe en une course</translation>
    </message>
    <message>
        <source>the arc the wheel rolls at each step, in units of pi/20</source>
        <translation>l&apos;arc que la roue parcourt à chaque pas, en unités de pi/20</translation>
    </message>
    <message>
        <source>x left</source>
        <translation>x gauche</translation>
    </message>
    <message>
        <source>Left bound of the world window shown on the plane.</source>
        <translation>Bord gauche de la fenêtre du monde montrée sur le plan.</translation>
    </message>
    <message>
        <source>x right</source>
        <translation>x droite</translation>
    </message>
    <message>
        <source>Right bound of the world window.</source>
        <translation>Bord droit de la fenêtre du monde.</translation>
    </message>
    <message>
        <source>y bottom</source>
        <translation>y bas</translation>
    </message>
    <message>
        <source>Bottom bound of the world window.</source>
        <translation>Bord inférieur de la fenêtre du monde.</translation>
    </message>
    <message>
        <source>y top, follows the others</source>
        <translation>y haut, suit les autres</translation>
    </message>
    <message>
        <source>Top bound of the world window; not editable: it is recomputed from x left, x right and y bottom so that both axes keep the same scale.</source>
        <translation>Bord supérieur de la fenêtre du monde&#xa0;; non modifiable&#xa0;: il est recalculé à partir de x gauche, x droite et y bas pour que les deux axes gardent la même échelle.</translation>
    </message>
    <message>
        <source>R, radius of the fixed circle</source>
        <translation>R, rayon du cercle fixe</translation>
    </message>
    <message>
        <source>Radius of the fixed circle, in world units.</source>
        <translation>Rayon du cercle fixe, en unités du monde.</translation>
    </message>
    <message>
        <source>r, radius of the rolling circle</source>
        <translation>r, rayon du cercle qui roule</translation>
    </message>
    <message>
        <source>Radius of the rolling circle, the wheel, in world units.</source>
        <translation>Rayon du cercle qui roule, la roue, en unités du monde.</translation>
    </message>
    <message>
        <source>Length of the pen, in wheel radii</source>
        <translation>Longueur du stylo, en rayons de la roue</translation>
    </message>
    <message>
        <source>Distance of the pen from the wheel&apos;s centre in units of r; 1 puts it on the rim.</source>
        <translation>Distance du stylo au centre de la roue en unités de r&#xa0;; 1 le place sur le bord.</translation>
    </message>
    <message>
        <source>Number of turns</source>
        <translation>Nombre de tours</translation>
    </message>
    <message>
        <source>How many times the point of contact goes round the fixed circle in one run.</source>
        <translation>Combien de fois le point de contact fait le tour du cercle fixe en une course.</translation>
    </message>
    <message>
        <source>Speed, arc rolled per step</source>
        <translation>Vitesse, arc parcouru par pas</translation>
    </message>
    <message>
        <source>Arc length rolled per step, in units of pi/20.</source>
        <translation>Longueur d&apos;arc parcourue par pas, en unités de pi/20.</translation>
    </message>
</context>
<context>
    <name>GearsMenu</name>
    <message>
        <source>Pen on the rim (1 r)</source>
        <translation>Stylo sur le bord (1 r)</translation>
    </message>
    <message>
        <source>Pen hole at %1 r</source>
        <translation>Trou du stylo à %1 r</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>Ring of %1 teeth</source>
        <translation>Couronne de %1 dents</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>Wheel of %1 teeth</source>
        <translation>Roue de %1 dents</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>epitrochoid</source>
        <translation>épitrochoïde</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls outside a fixed circle (&quot;Circle out&quot;). With the pen on the rim it is an epicycloid.</source>
        <translation>La courbe que trace un stylo fixé à un cercle qui roule à l’extérieur d’un cercle fixe («&#xa0;Cercle ext.&#xa0;»). Avec le stylo sur le bord, c’est une épicycloïde.</translation>
    </message>
    <message>
        <source>hypotrochoid</source>
        <translation>hypotrochoïde</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls inside a fixed circle (&quot;Circle in&quot;). With the pen on the rim it is a hypocycloid.</source>
        <translation>La courbe que trace un stylo fixé à un cercle qui roule à l’intérieur d’un cercle fixe («&#xa0;Cercle int.&#xa0;»). Avec le stylo sur le bord, c’est une hypocycloïde.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>One time round the fixed circle for the point where the two circles touch; No of Turn counts them. With R / r = a / b in lowest terms, the curve closes after b turns.</source>
        <translation>Un passage complet autour du cercle fixe du point où les deux cercles se touchent&#xa0;; «&#xa0;Nb de tours&#xa0;» les compte. Avec R / r = a / b sous forme irréductible, la courbe se referme après b tours.</translation>
    </message>
    <message>
        <source>lobe</source>
        <translation>lobe</translation>
    </message>
    <message>
        <source>One of the equal parts the closed curve repeats round the fixed centre: the wheel draws one each time it turns once relative to the line through the two centres, so with R / r = a / b in lowest terms the closed curve has a lobes. Each lobe has a tip, where the pen moves slowest.</source>
        <translation>L’une des parties égales que la courbe fermée répète autour du centre fixe&#xa0;: la roue en trace un chaque fois qu’elle fait un tour par rapport à la droite qui passe par les deux centres, donc avec R / r = a / b sous forme irréductible la courbe fermée a a lobes. Chaque lobe a un sommet, où le stylo va le plus lentement.</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>boucle</translation>
    </message>
    <message>
        <source>A lobe whose tip the pen runs through backwards, so that the curve crosses itself and makes a small closed loop there. Rolling outside, or inside with R more than 2r, it comes with the pen beyond the rim.</source>
        <translation>Un lobe dont le stylo parcourt le sommet à rebours, si bien que la courbe se recoupe et forme là une petite boucle fermée. En roulant à l’extérieur, ou à l’intérieur avec R plus grand que 2r, elle vient avec le stylo au-delà du bord.</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>point de rebroussement</translation>
    </message>
    <message>
        <source>A lobe that ends in a sharp point: at its tip the pen stops for an instant and turns back the way it came. It comes with the pen on the rim (Length of the Pen 1 or -1).</source>
        <translation>Un lobe qui se termine en pointe&#xa0;: à son sommet, le stylo s’arrête un instant et repart par où il est venu. Il vient avec le stylo sur le bord («&#xa0;Longueur du stylo&#xa0;» 1 ou -1).</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>ondulation</translation>
    </message>
    <message>
        <source>A lobe that passes its tip smoothly, without a loop or a point: there the pen only slows down. Rolling outside, or inside with R more than 2r, it comes with the pen inside the rim.</source>
        <translation>Un lobe qui passe son sommet en douceur, sans boucle ni pointe&#xa0;: le stylo n’y fait que ralentir. En roulant à l’extérieur, ou à l’intérieur avec R plus grand que 2r, elle vient avec le stylo en deçà du bord.</translation>
    </message>
    <message>
        <source>Rolling inside a fixed circle smaller than twice the wheel (R less than 2r), loops and waves change places; with R = 2r the curve is an ellipse, or a diameter with the pen on the rim.</source>
        <translation>En roulant à l’intérieur d’un cercle fixe plus petit que deux fois la roue (R plus petit que 2r), boucles et ondulations échangent leurs places&#xa0;; avec R = 2r la courbe est une ellipse, ou un diamètre avec le stylo sur le bord.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rolling Circle Help</source>
        <translation>Aide de Rolling Circle</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>À propos de Rolling Circle</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A circle rolling on a fixed circle, outside or inside it, and the curve a pen on it traces: epitrochoids and hypotrochoids.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Un cercle qui roule sur un cercle fixe, à l&apos;extérieur ou à l&apos;intérieur, et la courbe que trace un stylo fixé sur lui&#xa0;: épitrochoïdes et hypotrochoïdes.&lt;/p&gt;&lt;p&gt;Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later), sans aucune garantie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A circle (the wheel) rolls without slipping on a fixed circle, outside or inside it; a pen fixed to the wheel traces an epitrochoid (outside) or a hypotrochoid (inside).</source>
        <translation>Un cercle (la roue) roule sans glisser sur un cercle fixe, à l’extérieur ou à l’intérieur&#xa0;; un stylo fixé à la roue trace une épitrochoïde (à l’extérieur) ou une hypotrochoïde (à l’intérieur).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting&lt;/b&gt; reads every field and draws the set-up picture; &lt;b&gt;Start&lt;/b&gt; rolls the wheel, one step per tick, and draws the trace; Start again continues from the end; &lt;b&gt;Exit&lt;/b&gt; ends the program.</source>
        <translation>&lt;b&gt;Régler&lt;/b&gt; lit chaque champ et dessine l’image de départ&#xa0;; &lt;b&gt;Lancer&lt;/b&gt; fait rouler la roue, un pas par top, et dessine la trace&#xa0;; Lancer à nouveau reprend depuis la fin&#xa0;; &lt;b&gt;Quitter&lt;/b&gt; ferme le programme.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Les champs</translation>
    </message>
    <message>
        <source>field</source>
        <translation>champ</translation>
    </message>
    <message>
        <source>meaning</source>
        <translation>signification</translation>
    </message>
    <message>
        <source>Circle out / Circle in</source>
        <translation>Cercle ext. / Cercle int.</translation>
    </message>
    <message>
        <source>a switch: the wheel rolls outside or inside</source>
        <translation>un interrupteur&#xa0;: la roue roule à l’extérieur ou à l’intérieur</translation>
    </message>
    <message>
        <source>+ / - (Turn Dir.)</source>
        <translation>+ / - (Sens rot.)</translation>
    </message>
    <message>
        <source>a switch: counter-clockwise or clockwise</source>
        <translation>un interrupteur&#xa0;: sens inverse des aiguilles d’une montre ou sens des aiguilles</translation>
    </message>
    <message>
        <source>slider (Speed)</source>
        <translation>curseur (Cadence)</translation>
    </message>
    <message>
        <source>the pause between steps, 20 ms at max to 200 ms at min</source>
        <translation>la pause entre les pas, de 20 ms au max à 200 ms au min</translation>
    </message>
    <message>
        <source>Numbers are written with a &quot;.&quot; and may have an exponent (1.6e1). The fields, the side and the direction take effect at the next Setting (the direction also at the next Start); the slider at the next tick.</source>
        <translation>Les nombres s’écrivent avec un «&#xa0;.&#xa0;» et peuvent avoir un exposant (1.6e1). Les champs, le côté et le sens prennent effet au prochain Régler (le sens aussi au prochain Lancer)&#xa0;; le curseur au prochain top.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keep every line&lt;/b&gt; (a check in the right-click menu, off at start): the trace is drawn over the picture instead of inverting it, so that a part drawn twice no longer vanishes. It holds from the next step on, also during a run; the wheel still passes over the trace without leaving a mark.</source>
        <translation>&lt;b&gt;Garder chaque trait&lt;/b&gt; (une case à cocher du menu du clic droit, décochée au départ)&#xa0;: la trace est dessinée par-dessus l’image au lieu de l’inverser, si bien qu’une partie dessinée deux fois ne disparaît plus. Cela vaut à partir du pas suivant, même pendant une course&#xa0;; la roue passe toujours sur la trace sans y laisser de marque.</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Vocabulaire</translation>
    </message>
    <message>
        <source>%1 The curve&apos;s facts (F2) say which the curve has.</source>
        <translation>%1 Les propriétés de la courbe (F2) disent lesquels la courbe possède.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>next or previous control: Start, Exit, x left, x right, y bottom, r, Setting, R, pen, turns, speed, slider</source>
        <translation>commande suivante ou précédente&#xa0;: Lancer, Quitter, x gauche, x droite, y bas, r, Régler, R, stylo, tours, vitesse, curseur</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>appuyer sur le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Up or Left, Down or Right, Page Up, Page Down</source>
        <translation>Haut ou Gauche, Bas ou Droite, Page préc., Page suiv.</translation>
    </message>
    <message>
        <source>move the slider towards max or min by 1, or by 2, when it has the focus</source>
        <translation>déplacer le curseur vers max ou min de 1, ou de 2, quand il a le focus</translation>
    </message>
    <message>
        <source>switch the side: Circle out / Circle in</source>
        <translation>changer de côté&#xa0;: Cercle ext. / Cercle int.</translation>
    </message>
    <message>
        <source>switch the turn direction: + / -</source>
        <translation>changer le sens de rotation&#xa0;: + / -</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>the curve&apos;s facts</source>
        <translation>les propriétés de la courbe</translation>
    </message>
    <message>
        <source>show the control panel again (in the plane)</source>
        <translation>afficher de nouveau le panneau de commande (dans le plan)</translation>
    </message>
    <message>
        <source>explain: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns, over the plane</source>
        <translation>expliquer&#xa0;: le point de contact, le chemin du centre de la roue, le bras jusqu’au stylo et les tours propres de la roue, par-dessus le plan</translation>
    </message>
    <message>
        <source>during a run: pause the wheel; F5 again goes on</source>
        <translation>pendant une course&#xa0;: mettre la roue en pause&#xa0;; F5 à nouveau reprend</translation>
    </message>
    <message>
        <source>while paused: roll one step</source>
        <translation>en pause&#xa0;: rouler d’un pas</translation>
    </message>
    <message>
        <source>during a run: finish it at once, with the picture waiting would give</source>
        <translation>pendant une course&#xa0;: la terminer aussitôt, avec l’image qu’on obtiendrait en attendant</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>during a run: stop it where it stands</source>
        <translation>pendant une course&#xa0;: l’arrêter là où elle en est</translation>
    </message>
    <message>
        <source>Setting, then Start</source>
        <translation>Régler, puis Lancer</translation>
    </message>
    <message>
        <source>present mode: the picture full screen, drawn at its size; F11 or Escape leaves it</source>
        <translation>mode présentation&#xa0;: l’image en plein écran, dessinée à sa taille&#xa0;; F11 ou Échap en sort</translation>
    </message>
    <message>
        <source>larger text in the panel and the curve&apos;s facts</source>
        <translation>texte plus grand dans le panneau et les propriétés de la courbe</translation>
    </message>
    <message>
        <source>smaller text again</source>
        <translation>texte de nouveau plus petit</translation>
    </message>
    <message>
        <source>save the picture and the settings</source>
        <translation>enregistrer l’image et les réglages</translation>
    </message>
    <message>
        <source>save the run as an animation (GIF or MP4)</source>
        <translation>enregistrer la course comme animation (GIF ou MP4)</translation>
    </message>
    <message>
        <source>open the settings of a saved picture</source>
        <translation>ouvrir les réglages d’une image enregistrée</translation>
    </message>
    <message>
        <source>copy the picture (in the plane)</source>
        <translation>copier l’image (dans le plan)</translation>
    </message>
    <message>
        <source>print the picture</source>
        <translation>imprimer l’image</translation>
    </message>
    <message>
        <source>A right click on either window shows the same commands as a menu. Its Examples entry fills the fields and switches with a curve worth seeing (the cardioid, the astroid, a rose, ...): press Setting to draw it.</source>
        <translation>Un clic droit sur l’une ou l’autre fenêtre montre les mêmes commandes sous forme de menu. Son entrée «&#xa0;Exemples&#xa0;» remplit les champs et les interrupteurs avec une courbe qui vaut le coup d’œil (la cardioïde, l’astroïde, une rosace, ...)&#xa0;: appuyez sur Régler pour la dessiner.</translation>
    </message>
    <message>
        <source>Screen readers find every field and the slider by name; the two switches read as toggle buttons with a press action, and the plane&apos;s description tells the settings of its picture and how far a run has come.</source>
        <translation>Les lecteurs d’écran trouvent chaque champ et le curseur par leur nom&#xa0;; les deux interrupteurs se lisent comme des boutons à bascule avec une action d’appui, et la description du plan dit les réglages de son image et où en est une course.</translation>
    </message>
    <message>
        <source>Saved files</source>
        <translation>Fichiers enregistrés</translation>
    </message>
    <message>
        <source>The program keeps nothing by itself from one use to the next. Save writes only the file you name in its dialog, in the folder you choose there: a picture as PNG or SVG with the settings that drew it inside, which Open and the %1 option read back.</source>
        <translation>Le programme ne garde rien de lui-même d’une utilisation à la suivante. Enregistrer n’écrit que le fichier que vous nommez dans sa boîte de dialogue, dans le dossier que vous y choisissez&#xa0;: une image en PNG ou SVG contenant les réglages qui l’ont dessinée, que Ouvrir et l’option %1 relisent.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>See %1 and %2: the fields as options (%3), %4.</source>
        <translation>Voir %1 et %2&#xa0;: les champs comme options (%3), %4.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>%1: could not write %2: %3</source>
        <translation>%1&#xa0;: impossible d&apos;écrire %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: could not write the output: %2</source>
        <translation>%1&#xa0;: impossible d’écrire la sortie&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source> Leaving the field recomputes y top.</source>
        <translation> Quitter le champ recalcule y haut.</translation>
    </message>
    <message>
        <source>Pause between steps</source>
        <translation>Pause entre les pas</translation>
    </message>
    <message>
        <source>1 at max is the fastest, 20 ms per step; each position adds 20 ms, up to 200 ms at 10, min. Takes effect at the next tick, even during a run.</source>
        <translation>1 à max est le plus rapide, 20 ms par pas&#xa0;; chaque cran ajoute 20 ms, jusqu&apos;à 200 ms à 10, min. Prend effet au prochain battement, même pendant une course.</translation>
    </message>
    <message>
        <source>Reads every field, clears the plane and draws the fixed and the rolling circle.</source>
        <translation>Lit chaque champ, efface le plan et dessine le cercle fixe et le cercle qui roule.</translation>
    </message>
    <message>
        <source>Rolls the wheel step by step and traces the pen&apos;s curve; Start again continues from the end.</source>
        <translation>Fait rouler la roue pas à pas et trace la courbe du stylo&#xa0;; Lancer à nouveau reprend à la fin.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Circle out: the wheel rolls outside the fixed circle; Circle in: inside. Takes effect at the next Setting or Start. Shortcut Alt+I.</source>
        <translation>Cercle ext.&#xa0;: la roue roule à l&apos;extérieur du cercle fixe&#xa0;; Cercle int.&#xa0;: à l&apos;intérieur. Prend effet au prochain Régler ou Lancer. Raccourci Alt+I.</translation>
    </message>
    <message>
        <source>Turn direction</source>
        <translation>Sens de rotation</translation>
    </message>
    <message>
        <source>+ rolls counter-clockwise, - clockwise; checked means clockwise. Takes effect at the next Start. Shortcut Alt+D.</source>
        <translation>+ roule dans le sens inverse des aiguilles d&apos;une montre, - dans le sens des aiguilles&#xa0;; coché signifie dans le sens des aiguilles. Prend effet au prochain Lancer. Raccourci Alt+D.</translation>
    </message>
</context>
<context>
    <name>PanelRender</name>
    <message>
        <source>a speed of 0 never ends the run; give --speed a value other than 0</source>
        <translation>avec une vitesse de 0, la course ne finit jamais&#xa0;; donnez à --speed une valeur autre que 0</translation>
    </message>
    <message>
        <source>the steps are too small for the run ever to end; give --speed a larger value</source>
        <translation>les pas sont trop petits pour que la course finisse un jour&#xa0;; donnez à --speed une valeur plus grande</translation>
    </message>
    <message numerus="yes">
        <source>the run would take %1 steps, more than the %2 steps --max-steps allows</source>
        <translation>
            <numerusform>la course prendrait %1 pas, plus que le %2 pas que permet --max-steps</numerusform>
            <numerusform>la course prendrait %1 pas, plus que les %2 pas que permet --max-steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %1 steps (--max-steps)</source>
        <translation>
            <numerusform>la course n&apos;était pas finie après %1 pas (--max-steps)</numerusform>
            <numerusform>la course n&apos;était pas finie après %1 pas (--max-steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no plotter&apos;s page: %1</source>
        <translation>pas de page pour traceur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PictureActions</name>
    <message>
        <source>a plotter&apos;s page is saved as .svg</source>
        <translation>une page de traceur s&apos;enregistre en .svg</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG image, pixel for pixel (*.png)</source>
        <translation>Image PNG, pixel pour pixel (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, as geometry (*.svg)</source>
        <translation>Dessin SVG, en géométrie (*.svg)</translation>
    </message>
    <message>
        <source>Poster, drawn anew at up to 8000 x 8000 pixels (*.png *.svg)</source>
        <translation>Affiche, redessinée jusqu&apos;à 8000 x 8000 pixels (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pen plotter&apos;s page, the curve alone in millimetres (*.svg)</source>
        <translation>Page pour traceur à plume, la courbe seule en millimètres (*.svg)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>an animation is saved as .gif or .mp4</source>
        <translation>une animation s&apos;enregistre en .gif ou .mp4</translation>
    </message>
    <message>
        <source>the pause must be from %1 to %2 ms and the frame step from 1 to %3</source>
        <translation>la pause doit aller de %1 à %2 ms et le pas entre images de 1 à %3</translation>
    </message>
    <message>
        <source>the run never ends at this speed</source>
        <translation>la course ne finit jamais à cette vitesse</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Enregistrer l&apos;animation</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif)</source>
        <translation>Animation GIF, en boucle (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video, H.264, played once (*.mp4)</source>
        <translation>Vidéo MP4, H.264, jouée une fois (*.mp4)</translation>
    </message>
    <message>
        <source>Making %1...</source>
        <translation>Création de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Making %1: step %2 of %3</source>
        <translation>Création de %1&#xa0;: pas %2 sur %3</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>Impossible d&apos;imprimer vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Impossible d&apos;imprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir des réglages</translation>
    </message>
    <message>
        <source>Pictures of Rolling Circle (*.png *.svg);;All files (*)</source>
        <translation>Images de Rolling Circle (*.png *.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not open settings from %1: %2</source>
        <translation>Impossible d&apos;ouvrir les réglages de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PlaneAccessible</name>
    <message>
        <source>Drawing plane</source>
        <translation>Plan de dessin</translation>
    </message>
</context>
<context>
    <name>PlaneSummary</name>
    <message>
        <source>Blank plane. Setting draws the set-up picture from the panel&apos;s fields.</source>
        <translation>Plan vide. «&#xa0;Régler&#xa0;» dessine l&apos;image de départ à partir des champs du panneau.</translation>
    </message>
    <message>
        <source>Set-up picture: window x %1 to %2, y %3 to %4; fixed circle R %5, rolling circle r %6</source>
        <translation>Image de départ&#xa0;: fenêtre x %1 à %2, y %3 à %4&#xa0;; cercle fixe R %5, cercle qui roule r %6</translation>
    </message>
    <message>
        <source> rolling inside</source>
        <translation> roulant à l&apos;intérieur</translation>
    </message>
    <message>
        <source> rolling outside</source>
        <translation> roulant à l&apos;extérieur</translation>
    </message>
    <message>
        <source>, counter-clockwise</source>
        <translation>, dans le sens inverse des aiguilles d&apos;une montre</translation>
    </message>
    <message>
        <source>, clockwise</source>
        <translation>, dans le sens des aiguilles d&apos;une montre</translation>
    </message>
    <message>
        <source>; pen at %1 r; </source>
        <translation>&#xa0;; stylo à %1 r&#xa0;; </translation>
    </message>
    <message numerus="yes">
        <source>%1 turn at speed %2.</source>
        <translation>
            <numerusform>%1 tour à la vitesse %2.</numerusform>
            <numerusform>%1 tours à la vitesse %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 turns at speed %2.</source>
        <translation>
            <numerusform>%1 tour à la vitesse %2.</numerusform>
            <numerusform>%1 tours à la vitesse %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 step rolled so far.</source>
        <translation>
            <numerusform> En cours&#xa0;: %1 pas roulé jusqu&apos;ici.</numerusform>
            <numerusform> En cours&#xa0;: %1 pas roulés jusqu&apos;ici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 steps rolled so far.</source>
        <translation>
            <numerusform> En cours&#xa0;: %1 pas roulé jusqu&apos;ici.</numerusform>
            <numerusform> En cours&#xa0;: %1 pas roulés jusqu&apos;ici.</numerusform>
        </translation>
    </message>
    <message>
        <source> Rolling, paused at step %1.</source>
        <translation> En cours, en pause au pas %1.</translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 step.</source>
        <translation>
            <numerusform> Course terminée après %1 pas.</numerusform>
            <numerusform> Course terminée après %1 pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 steps.</source>
        <translation>
            <numerusform> Course terminée après %1 pas.</numerusform>
            <numerusform> Course terminée après %1 pas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlotterPage</name>
    <message>
        <source>the pen stays at one point: there is no curve to draw</source>
        <translation>le stylo reste en un point&#xa0;: il n’y a pas de courbe à dessiner</translation>
    </message>
    <message>
        <source>No of Turn cannot be read: %1</source>
        <translation>Nb de tours ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>No of Turn is not above 0: the run draws no curve</source>
        <translation>Nb de tours n’est pas supérieur à 0&#xa0;: la course ne dessine aucune courbe</translation>
    </message>
    <message>
        <source>the numbers are too large to draw</source>
        <translation>les nombres sont trop grands pour dessiner</translation>
    </message>
    <message>
        <source>the curve needs more than %1 points: give fewer turns</source>
        <translation>la courbe demande plus de %1 points&#xa0;: donnez moins de tours</translation>
    </message>
    <message>
        <source>the curve has no extent to draw</source>
        <translation>la courbe n’a pas d’étendue à dessiner</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Poster options</source>
        <translation>Options de l&apos;affiche</translation>
    </message>
    <message>
        <source>Plotter options</source>
        <translation>Options du traceur</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Size, square:</source>
        <translation>&amp;Taille, carrée&#xa0;:</translation>
    </message>
    <message>
        <source>as on the plane</source>
        <translation>comme sur le plan</translation>
    </message>
    <message>
        <source>&amp;Trace width:</source>
        <translation>&amp;Largeur de la trace&#xa0;:</translation>
    </message>
    <message>
        <source>%1, %2 x %3 mm</source>
        <translation>%1, %2 x %3 mm</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Page&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PresentMode</name>
    <message>
        <source>Rolling Circle: present</source>
        <translation>Rolling Circle&#xa0;: présentation</translation>
    </message>
    <message>
        <source>Trace %1 px</source>
        <translation>Trace %1 px</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
</context>
<context>
    <name>SweepAction</name>
    <message>
        <source>a sweep is saved as .gif or .mp4</source>
        <translation>un balayage s&apos;enregistre en .gif ou .mp4</translation>
    </message>
    <message>
        <source>Save sweep</source>
        <translation>Enregistrer un balayage</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not save the sweep: %1</source>
        <translation>Impossible d&apos;enregistrer le balayage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SweepDialog</name>
    <message>
        <source>Save sweep</source>
        <translation>Enregistrer un balayage</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Champ&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;De&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;À&#xa0;:</translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation>&amp;Images&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>F&amp;ile (.gif or .mp4):</source>
        <translation>&amp;Fichier (.gif ou .mp4)&#xa0;:</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif);;MP4 video (*.mp4)</source>
        <translation>Animation GIF, en boucle (*.gif);;Vidéo MP4 (*.mp4)</translation>
    </message>
</context>
<context>
    <name>SweepPlan</name>
    <message>
        <source>&quot;%1&quot; is not FIELD:FROM:TO (pen:0.2:2, r:2:8, R:8:24)</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas la forme CHAMP:DE:À (pen:0.2:2, r:2:8, R:8:24)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a sweep takes pen, r or R</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: un balayage prend pen, r ou R</translation>
    </message>
    <message>
        <source>the frames must be from 1 to %1</source>
        <translation>le nombre d’images doit aller de 1 à %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre pour %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2: %3</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre pour %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 %2: a radius must be positive</source>
        <translation>%1 %2&#xa0;: un rayon doit être positif</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Control panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Trajet</translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation>Cercle ext.</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Sens rot.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Cadence</translation>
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
        <translation>Un cercle roule sur le cercle</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation>Cercle int.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>loop</source>
        <translation>boucle</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>rebroussement</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>ondulation</translation>
    </message>
    <message>
        <source>none: a circle</source>
        <translation>aucun&#xa0;: un cercle</translation>
    </message>
    <message>
        <source>none: a point</source>
        <translation>aucun&#xa0;: un point</translation>
    </message>
    <message>
        <source>How many lobes?</source>
        <translation>Combien de lobes&#xa0;?</translation>
    </message>
    <message>
        <source>After how many turns does it close?</source>
        <translation>Après combien de tours se ferme-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>Loop, cusp or wave?</source>
        <translation>Boucle, rebroussement ou ondulation&#xa0;?</translation>
    </message>
    <message>
        <source>What is the ratio of R to r?</source>
        <translation>Quel est le rapport de R à r&#xa0;?</translation>
    </message>
    <message>
        <source>not within 10^9 turns</source>
        <translation>pas en 10^9 tours</translation>
    </message>
</context>
<context>
    <name>WorksheetAction</name>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimer une fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>Impossible d&apos;imprimer vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Impossible d&apos;imprimer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>R = %1, r = %2, pen %3 r, inside</source>
        <translation>R = %1, r = %2, stylo %3 r, intérieur</translation>
    </message>
    <message>
        <source>R = %1, r = %2, pen %3 r, outside</source>
        <translation>R = %1, r = %2, stylo %3 r, extérieur</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Courbe %1</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Nom&#xa0;: ______________________</translation>
    </message>
    <message>
        <source>Rolling circle worksheet</source>
        <translation>Fiche d&apos;exercices&#xa0;: le cercle qui roule</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>une nouvelle page n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>lobes %1</source>
        <translation>lobes %1</translation>
    </message>
    <message>
        <source>turns %1</source>
        <translation>tours %1</translation>
    </message>
    <message>
        <source>R/r = %1</source>
        <translation>R/r = %1</translation>
    </message>
    <message>
        <source>Curve %1:</source>
        <translation>Courbe %1&#xa0;:</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Graine %1</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>les pages n&apos;ont pas pu être terminées</translation>
    </message>
</context>
</TS>
