<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActionTable</name>
    <message>
        <source>Curve facts</source>
        <translation>Datos de la curva</translation>
    </message>
    <message>
        <source>Ask first (guess the facts)</source>
        <translation>Preguntar antes (adivinar los datos)</translation>
    </message>
    <message>
        <source>Switch side (Circle out / in)</source>
        <translation>Cambiar de lado (Círc. fuera / dentro)</translation>
    </message>
    <message>
        <source>Switch turn direction (+ / -)</source>
        <translation>Cambiar el sentido de giro (+ / -)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>Acerca de Rolling Circle</translation>
    </message>
    <message>
        <source>Larger text</source>
        <translation>Texto más grande</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Texto más pequeño</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Save animation...</source>
        <translation>Guardar animación...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Open settings...</source>
        <translation>Abrir ajustes...</translation>
    </message>
    <message>
        <source>Print worksheet...</source>
        <translation>Imprimir hoja de ejercicios...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Engranajes</translation>
    </message>
    <message>
        <source>Save sweep...</source>
        <translation>Guardar barrido...</translation>
    </message>
    <message>
        <source>Keep every line</source>
        <translation>Conservar cada línea</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicar</translation>
    </message>
    <message>
        <source>Fit window to curve</source>
        <translation>Ajustar la ventana a la curva</translation>
    </message>
    <message>
        <source>Present (full screen)</source>
        <translation>Presentar (pantalla completa)</translation>
    </message>
    <message>
        <source>Present view</source>
        <translation>Vista de presentación</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Ajustar e iniciar</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Mostrar el panel de control</translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>Animation options</source>
        <translation>Opciones de la animación</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Pause between steps:</source>
        <translation>&amp;Pausa entre pasos:</translation>
    </message>
    <message>
        <source>every </source>
        <translation>cada </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> pasos</translation>
    </message>
    <message>
        <source>every step</source>
        <translation>cada paso</translation>
    </message>
    <message>
        <source>&amp;One frame:</source>
        <translation>&amp;Un fotograma:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>(default %1)</source>
        <translation>(por omisión %1)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [PICTURE]
</source>
        <translation>Uso: %1 [OPCIÓN]... [IMAGEN]
</translation>
    </message>
    <message>
        <source>Shows a circle rolling on a fixed circle and the curve its pen draws.
Without --facts, --render, --worksheet or --list-examples the two windows
open, their fields set by the options given. A PICTURE saved by the
program (.png or .svg) gives its settings, as --settings PICTURE does
where it stands.

</source>
        <translation>Muestra un círculo que rueda sobre un círculo fijo y la curva que traza su
lápiz. Sin --facts, --render, --worksheet ni --list-examples se abren las
dos ventanas, con sus campos según las opciones dadas. Una IMAGEN guardada
por el programa (.png o .svg) da sus ajustes, como lo hace --settings
IMAGEN en su lugar.

</translation>
    </message>
    <message>
        <source>The fields of the control panel, by their captions there. Each takes a
number written as in the field: a &quot;.&quot; for the decimal point, an
exponent if you like (1.6e1).
</source>
        <translation>Los campos del panel de control, por sus rótulos allí. Cada uno toma un
número escrito como en el campo: un &quot;.&quot; como separador decimal y, si se
quiere, un exponente (1.6e1).
</translation>
    </message>
    <message>
        <source>%1, has no option:</source>
        <translation>%1, no tiene opción:</translation>
    </message>
    <message>
        <source>The switches, and what the program does:</source>
        <translation>Los interruptores, y lo que hace el programa:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the calculation failed, the run passes
--max-steps, the file could not be written or the windows could not
start, 2 the command line could not be followed.
</source>
        <translation>Estado de salida: 0 hecho, 1 el cálculo falló, la pasada supera --max-steps,
no se pudo escribir el archivo o no se pudieron abrir las ventanas, 2 no se
pudo seguir la línea de órdenes.
</translation>
    </message>
    <message>
        <source>roll inside the fixed circle: the panel&apos;s switch &quot;Circle out&quot; clicked to &quot;Circle in&quot;</source>
        <translation>rodar por dentro del círculo fijo: el interruptor &quot;Círc. fuera&quot; del panel pulsado a &quot;Círc. dentro&quot;</translation>
    </message>
    <message>
        <source>roll clockwise: the switch beside &quot;Turn Dir.&quot; clicked from &quot;+&quot; to &quot;-&quot;</source>
        <translation>rodar en sentido horario: el interruptor junto a &quot;Sentido&quot; pulsado de &quot;+&quot; a &quot;-&quot;</translation>
    </message>
    <message>
        <source>Keep every line, as checked in the right-click menu: no part of the trace drawn twice vanishes</source>
        <translation>Conservar cada línea, como marcado en el menú contextual: ninguna parte del trazo dibujada dos veces desaparece</translation>
    </message>
    <message>
        <source>fit the window to the curve: x1, x2 and y1 (and y2 with them) set so that the closed curve, the fixed circle and the wheel show whole, as the menus&apos; Fit window to curve does</source>
        <translation>ajustar la ventana a la curva: x1, x2 e y1 (e y2 con ellos) puestos para que la curva cerrada, el círculo fijo y la rueda se vean enteros, como hace &quot;Ajustar la ventana a la curva&quot; de los menús</translation>
    </message>
    <message>
        <source>gears by their teeth, one tooth one unit: R set to the ring&apos;s teeth, r to the wheel&apos;s, No of Turn to the turns the curve takes to close (unless --turns is given), and the window fitted as with --fit; with --inside the wheel rolls inside the ring and needs fewer teeth (rings have 96, 105, 144 or 150; wheels 24 to 84)</source>
        <translation>engranajes por sus dientes, un diente una unidad: R puesto a los dientes de la corona, r a los de la rueda, Vueltas a las vueltas que la curva tarda en cerrarse (salvo que se dé --turns), y la ventana ajustada como con --fit; con --inside la rueda gira dentro de la corona y necesita menos dientes (coronas de 96, 105, 144 o 150; ruedas de 24 a 84)</translation>
    </message>
    <message>
        <source>start with the plane full screen, drawn anew at the screen&apos;s size (F11 or Escape leaves it)</source>
        <translation>empezar con el plano a pantalla completa, dibujado de nuevo al tamaño de la pantalla (F11 o Escape lo deja)</translation>
    </message>
    <message>
        <source>print the curve&apos;s facts (lobes, turns to close, loops, cusps or waves, steps) as one line of JSON and exit</source>
        <translation>escribir los datos de la curva (lóbulos, vueltas hasta cerrarse, lazos, cúspides u ondas, pasos) como una línea de JSON y salir</translation>
    </message>
    <message>
        <source>start from the fields and switches kept in a picture (.png or .svg) saved by this program; options after it win over it</source>
        <translation>partir de los campos e interruptores guardados en una imagen (.png o .svg) de este programa; las opciones que siguen prevalecen</translation>
    </message>
    <message>
        <source>start from an example&apos;s fields and switches (see --list-examples); the fields and switches given as options win over it</source>
        <translation>partir de los campos e interruptores de un ejemplo (véase --list-examples); los campos e interruptores dados como opciones prevalecen</translation>
    </message>
    <message>
        <source>print each example&apos;s name and caption and exit</source>
        <translation>escribir el nombre y el rótulo de cada ejemplo y salir</translation>
    </message>
    <message>
        <source>draw what Setting and then Start draw, into FILE, and exit: a picture (.png, .svg) or the run as an animation (.gif, .mp4)</source>
        <translation>dibujar lo que dibujan Ajustar y luego Iniciar, en FILE, y salir: una imagen (.png, .svg) o la pasada como animación (.gif, .mp4)</translation>
    </message>
    <message>
        <source>write a worksheet and exit: curves with their settings and questions (lobes, turns to close, loop, cusp or wave, R to r), the answers on the last page; each --example given comes first</source>
        <translation>escribir una hoja de ejercicios y salir: curvas con sus ajustes y preguntas (lóbulos, vueltas hasta cerrarse, lazo, cúspide u onda, R a r), las respuestas en la última página; cada --example dado va primero</translation>
    </message>
    <message>
        <source>with --worksheet: the number of curves, 1 to 30 (default 6)</source>
        <translation>con --worksheet: el número de curvas, de 1 a 30 (por omisión 6)</translation>
    </message>
    <message>
        <source>with --worksheet: which curves are chosen; the same seed gives the same sheet (default 1)</source>
        <translation>con --worksheet: qué curvas se eligen; la misma semilla da la misma hoja (por omisión 1)</translation>
    </message>
    <message>
        <source>with --render: only the picture Setting draws, without the run</source>
        <translation>con --render: solo la imagen que dibuja Ajustar, sin la pasada</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: lay the explaining layer (F4 in the windows) over the picture: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns</source>
        <translation>con --render FILE.png o FILE.svg: poner la capa explicativa (F4 en las ventanas) sobre la imagen: el punto de contacto, la trayectoria del centro de la rueda, el brazo hasta el lápiz y los giros propios de la rueda</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: a poster, the final picture drawn anew for N x N pixels, 600 to 8000, with the same world window and sharp lines</source>
        <translation>con --render FILE.png o FILE.svg: un póster, la imagen final dibujada de nuevo para N x N píxeles, de 600 a 8000, con la misma ventana del mundo y líneas nítidas</translation>
    </message>
    <message>
        <source>with --render FILE.png or FILE.svg: the trace W pixels wide, 1 to 100, in a picture drawn anew as --size draws it (at 600 pixels without --size; default the plane&apos;s one pixel in proportion)</source>
        <translation>con --render FILE.png o FILE.svg: el trazo de W píxeles de ancho, de 1 a 100, en una imagen dibujada de nuevo como con --size (a 600 píxeles sin --size; por omisión el píxel del plano, en proporción)</translation>
    </message>
    <message>
        <source>with --render FILE.svg: for a pen plotter, only the curve as one path, centred on a page in millimetres within a margin of 15 mm, no chord more than 0.05 mm from the exact curve</source>
        <translation>con --render FILE.svg: para un trazador de plumas, solo la curva como un único trazado, centrada en una página en milímetros con un margen de 15 mm, ninguna cuerda a más de 0.05 mm de la curva exacta</translation>
    </message>
    <message>
        <source>with --plotter: the page, A4, A3 or Letter (default A4)</source>
        <translation>con --plotter: la página, A4, A3 o Letter (por omisión A4)</translation>
    </message>
    <message>
        <source>with --render: refuse a run of more than N steps (default 1000000)</source>
        <translation>con --render: rechazar una pasada de más de N pasos (por omisión 1000000)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: the pause between steps in milliseconds, 20 to 60000 (default 20, the speed slider&apos;s fastest)</source>
        <translation>con --render FILE.gif o FILE.mp4: la pausa entre pasos en milisegundos, de 20 a 60000 (por omisión 20, el ritmo más rápido del deslizador)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: one frame every N steps (default 1)</source>
        <translation>con --render FILE.gif o FILE.mp4: un fotograma cada N pasos (por omisión 1)</translation>
    </message>
    <message>
        <source>with --render FILE.gif or FILE.mp4: instead of the run, one frame of the whole closed curve for each of --frames values of pen, r or R, evenly from FROM to TO, the value written on each (pen:0.2:2 shows waves turn into cusps, then loops)</source>
        <translation>con --render FILE.gif o FILE.mp4: en lugar de la pasada, un fotograma de la curva cerrada entera para cada uno de los --frames valores de pen, r o R, repartidos de FROM a TO, con el valor escrito en cada uno (pen:0.2:2 muestra ondas que se vuelven cúspides y luego lazos)</translation>
    </message>
    <message>
        <source>with --sweep: the number of frames, 1 to 1000 (default 60)</source>
        <translation>con --sweep: el número de fotogramas, de 1 a 1000 (por omisión 60)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the program&apos;s version and exit</source>
        <translation>mostrar la versión del programa y salir</translation>
    </message>
    <message>
        <source>option %1 cannot be combined with another mode</source>
        <translation>la opción %1 no se puede combinar con otro modo</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3</source>
        <translation>%1 necesita un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>unknown example &quot;%1&quot;; the examples are: %2</source>
        <translation>ejemplo desconocido &quot;%1&quot;; los ejemplos son: %2</translation>
    </message>
    <message>
        <source>--page &quot;%1&quot;: the page is A4, A3 or Letter</source>
        <translation>--page &quot;%1&quot;: la página es A4, A3 o Letter</translation>
    </message>
    <message>
        <source>--max-steps needs a whole number of steps from 1 to 999999999999</source>
        <translation>--max-steps necesita un número entero de pasos de 1 a 999999999999</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>more than one picture named: &quot;%1&quot;</source>
        <translation>se nombró más de una imagen: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>option %1 takes no text</source>
        <translation>la opción %1 no admite texto</translation>
    </message>
    <message>
        <source>option %1 needs a text</source>
        <translation>la opción %1 necesita un texto</translation>
    </message>
    <message>
        <source>--settings is not available here</source>
        <translation>--settings no está disponible aquí</translation>
    </message>
    <message>
        <source>--example can be given only once, except with --worksheet</source>
        <translation>--example solo se puede dar una vez, salvo con --worksheet</translation>
    </message>
    <message>
        <source>--example cannot be combined with --settings or a picture</source>
        <translation>--example no se puede combinar con --settings ni con una imagen</translation>
    </message>
    <message>
        <source>%1 needs --worksheet</source>
        <translation>%1 necesita --worksheet</translation>
    </message>
    <message>
        <source>--worksheet &quot;%1&quot;: the file name must end in .pdf</source>
        <translation>--worksheet &quot;%1&quot;: el nombre del archivo debe terminar en .pdf</translation>
    </message>
    <message>
        <source>a worksheet holds at most %1 curves</source>
        <translation>una hoja de ejercicios contiene como mucho %1 curvas</translation>
    </message>
    <message>
        <source>--gears sets R and r: it cannot be combined with %1</source>
        <translation>--gears fija R y r: no se puede combinar con %1</translation>
    </message>
    <message>
        <source>--frames needs --sweep</source>
        <translation>--frames necesita --sweep</translation>
    </message>
    <message>
        <source>--present needs the windows: it cannot be combined with another mode</source>
        <translation>--present necesita las ventanas: no se puede combinar con otro modo</translation>
    </message>
    <message>
        <source>%1 needs --render</source>
        <translation>%1 necesita --render</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.gif or FILE.mp4</source>
        <translation>%1 necesita --render FILE.gif o FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep needs --render FILE.gif or FILE.mp4</source>
        <translation>--sweep necesita --render FILE.gif o FILE.mp4</translation>
    </message>
    <message>
        <source>--sweep draws whole curves, not a run: it cannot be combined with --setup-only, --max-steps, --pause or --frame-step</source>
        <translation>--sweep dibuja curvas enteras, no una pasada: no se puede combinar con --setup-only, --max-steps, --pause ni --frame-step</translation>
    </message>
    <message>
        <source>--explain needs --render FILE.png or FILE.svg</source>
        <translation>--explain necesita --render FILE.png o FILE.svg</translation>
    </message>
    <message>
        <source>%1 needs --render FILE.png or FILE.svg, without --plotter</source>
        <translation>%1 necesita --render FILE.png o FILE.svg, sin --plotter</translation>
    </message>
    <message>
        <source>--page needs --plotter</source>
        <translation>--page necesita --plotter</translation>
    </message>
    <message>
        <source>--plotter needs --render FILE.svg</source>
        <translation>--plotter necesita --render FILE.svg</translation>
    </message>
    <message>
        <source>%1 cannot be combined with --plotter: its page holds only the curve</source>
        <translation>%1 no se puede combinar con --plotter: su página solo contiene la curva</translation>
    </message>
    <message>
        <source>--render &quot;%1&quot;: the file name must end in .png, .svg, .gif or .mp4</source>
        <translation>--render &quot;%1&quot;: el nombre del archivo debe terminar en .png, .svg, .gif o .mp4</translation>
    </message>
    <message>
        <source>the upper bound from --x1, --x2, --y1: %1</source>
        <translation>el límite superior a partir de --x1, --x2, --y1: %1</translation>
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
        <translation>Círc. dentro/fuera</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Curve facts</source>
        <translation>Datos de la curva</translation>
    </message>
    <message>
        <source>Copy equation</source>
        <translation>Copiar la ecuación</translation>
    </message>
    <message>
        <source>Copy as LaTeX</source>
        <translation>Copiar como LaTeX</translation>
    </message>
    <message>
        <source>(no guess)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>lazos</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>cúspides</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>ondas</translation>
    </message>
    <message>
        <source>no lobes (circle or point)</source>
        <translation>sin lóbulos (círculo o punto)</translation>
    </message>
    <message>
        <source>Lobes:</source>
        <translation>Lóbulos:</translation>
    </message>
    <message>
        <source>Turns to close:</source>
        <translation>Vueltas hasta cerrarse:</translation>
    </message>
    <message>
        <source>Loop, cusp or wave:</source>
        <translation>Lazo, cúspide u onda:</translation>
    </message>
    <message>
        <source>Your guess against the curve (%1 of %2 right):</source>
        <translation>Tu respuesta frente a la curva (%1 de %2 correctas):</translation>
    </message>
    <message>
        <source>Ask first: the facts are hidden. Type your guess below, then &quot;Setting&quot; and &quot;Start&quot;: when the run ends, your guess is set against the curve.</source>
        <translation>Preguntar antes: los datos están ocultos. Escribe tu respuesta abajo, luego «Ajustar» e «Iniciar»: cuando termine la pasada, tu respuesta se compara con la curva.</translation>
    </message>
    <message>
        <source>Changed since the last &quot;Setting&quot;: %1.</source>
        <translation>Cambiado desde el último «Ajustar»: %1.</translation>
    </message>
    <message>
        <source>* differs from the facts at the last &quot;Setting&quot;.</source>
        <translation>* difiere de los datos del último «Ajustar».</translation>
    </message>
    <message>
        <source>paused at step %1</source>
        <translation>en pausa en el paso %1</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>paso %1</translation>
    </message>
    <message>
        <source>Run: %1, turn %2 of %3 reached.</source>
        <translation>Pasada: %1, vuelta %2 de %3 alcanzada.</translation>
    </message>
</context>
<context>
    <name>CurveOutline</name>
    <message>
        <source>No curve: %1</source>
        <translation>No hay curva: %1</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>La curva no se cierra en 10^9 vueltas.</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 turn: the whole curve is too long to preview.</source>
        <translation>Solo %1 de %2 vuelta: la curva entera es demasiado larga para la vista previa.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 of %2 turns: the whole curve is too long to preview.</source>
        <translation>
            <numerusform>Solo las primeras %1 de %2 vuelta: la curva entera es demasiado larga para la vista previa.</numerusform>
            <numerusform>Solo las primeras %1 de %2 vueltas: la curva entera es demasiado larga para la vista previa.</numerusform>
        </translation>
    </message>
    <message>
        <source>No curve: the numbers are too large to draw.</source>
        <translation>No hay curva: los números son demasiado grandes para dibujarla.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación en coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento en coma flotante</translation>
    </message>
</context>
<context>
    <name>ExampleTable</name>
    <message>
        <source>Cardioid: R = r, outside, pen on the rim</source>
        <translation>Cardioide: R = r, fuera, lápiz en el borde</translation>
    </message>
    <message>
        <source>Limaçon: R = r, outside, pen 2 r (an inner loop)</source>
        <translation>Caracol de Pascal: R = r, fuera, lápiz 2 r (un lazo interior)</translation>
    </message>
    <message>
        <source>Nephroid: R = 2r, outside, pen on the rim</source>
        <translation>Nefroide: R = 2r, fuera, lápiz en el borde</translation>
    </message>
    <message>
        <source>Deltoid: R = 3r, inside, pen on the rim</source>
        <translation>Deltoide: R = 3r, dentro, lápiz en el borde</translation>
    </message>
    <message>
        <source>Astroid: R = 4r, inside, pen on the rim</source>
        <translation>Astroide: R = 4r, dentro, lápiz en el borde</translation>
    </message>
    <message>
        <source>Ellipse: R = 2r, inside, pen 0.5 r</source>
        <translation>Elipse: R = 2r, dentro, lápiz 0.5 r</translation>
    </message>
    <message>
        <source>Straight segment: R = 2r, inside, pen -1 r (on the rim), half a turn</source>
        <translation>Segmento recto: R = 2r, dentro, lápiz -1 r (en el borde), media vuelta</translation>
    </message>
    <message>
        <source>Default: the four loops the panel starts with</source>
        <translation>Predeterminado: los cuatro lazos con que arranca el panel</translation>
    </message>
    <message>
        <source>Five-pointed star: 2R = 5r, inside, pen on the rim, 2 turns</source>
        <translation>Estrella de cinco puntas: 2R = 5r, dentro, lápiz en el borde, 2 vueltas</translation>
    </message>
    <message>
        <source>Rose of seven petals: 4R = 7r, inside, pen 0.75 r, 4 turns</source>
        <translation>Rosa de siete pétalos: 4R = 7r, dentro, lápiz 0.75 r, 4 vueltas</translation>
    </message>
    <message>
        <source>Eight loops: 3R = 8r, outside, pen 1.5 r, 3 turns</source>
        <translation>Ocho lazos: 3R = 8r, fuera, lápiz 1.5 r, 3 vueltas</translation>
    </message>
    <message>
        <source>Twenty interlaced waves: 7R = 20r, inside, pen 0.6 r, 7 turns</source>
        <translation>Veinte ondas entrelazadas: 7R = 20r, dentro, lápiz 0.6 r, 7 vueltas</translation>
    </message>
    <message>
        <source>Flower of twenty loops: 7R = 20r, inside, pen 1.6 r, 7 turns</source>
        <translation>Flor de veinte lazos: 7R = 20r, dentro, lápiz 1.6 r, 7 vueltas</translation>
    </message>
</context>
<context>
    <name>ExplainLayer</name>
    <message>
        <source>the wheel has turned %1 times about its centre</source>
        <translation>la rueda ha girado %1 veces sobre su centro</translation>
    </message>
</context>
<context>
    <name>FactsGuess</name>
    <message>
        <source>Lobes</source>
        <translation>Lóbulos</translation>
    </message>
    <message>
        <source>Turns to close</source>
        <translation>Vueltas hasta cerrarse</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>lazos</translation>
    </message>
    <message>
        <source>cusps</source>
        <translation>cúspides</translation>
    </message>
    <message>
        <source>waves</source>
        <translation>ondas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>%1: no guess; it is %2.</source>
        <translation>%1: sin respuesta; es %2.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number; it is %3.</source>
        <translation>%1: «%2» no es un número entero; es %3.</translation>
    </message>
    <message>
        <source>%1: %2, right.</source>
        <translation>%1: %2, correcto.</translation>
    </message>
    <message>
        <source>%1: %2 guessed; it is %3.</source>
        <translation>%1: se adivinó %2; es %3.</translation>
    </message>
    <message>
        <source>No curve to check the guess against: %1</source>
        <translation>No hay curva con la que comprobar la respuesta: %1</translation>
    </message>
    <message>
        <source>more than 10^9 (it does not close)</source>
        <translation>más de 10^9 (no se cierra)</translation>
    </message>
</context>
<context>
    <name>FactsText</name>
    <message numerus="yes">
        <source>%1 lobes</source>
        <translation>
            <numerusform>%1 lóbulo</numerusform>
            <numerusform>%1 lóbulos</numerusform>
        </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth inside a ring of %2, sharing %3: </source>
        <translation>En dientes (un diente, una unidad): una rueda de %1 dientes dentro de una corona de %2, con máximo común divisor %3: </translation>
    </message>
    <message>
        <source>In teeth (one tooth, one unit): a wheel of %1 teeth outside a ring of %2, sharing %3: </source>
        <translation>En dientes (un diente, una unidad): una rueda de %1 dientes fuera de una corona de %2, con máximo común divisor %3: </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobe</source>
        <translation>
            <numerusform>%1 / %2 = %3 lóbulo</numerusform>
            <numerusform>%1 / %2 = %3 lóbulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %2 = %3 lobes</source>
        <translation>
            <numerusform>%1 / %2 = %3 lóbulo</numerusform>
            <numerusform>%1 / %2 = %3 lóbulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turn round the ring.</source>
        <translation>
            <numerusform>, cerrada tras %1 / %2 = %3 vuelta a la corona.</numerusform>
            <numerusform>, cerrada tras %1 / %2 = %3 vueltas a la corona.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, closed after %1 / %2 = %3 turns round the ring.</source>
        <translation>
            <numerusform>, cerrada tras %1 / %2 = %3 vuelta a la corona.</numerusform>
            <numerusform>, cerrada tras %1 / %2 = %3 vueltas a la corona.</numerusform>
        </translation>
    </message>
    <message>
        <source>Inside with |p| r = |R - r|</source>
        <translation>Dentro con |p| r = |R - r|</translation>
    </message>
    <message>
        <source>Outside with |p| r = R + r</source>
        <translation>Fuera con |p| r = R + r</translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petal.</source>
        <translation>
            <numerusform>%1, el lápiz está tan lejos del centro de la rueda como este del centro fijo: pasa por el centro fijo una vez por lóbulo y dibuja una rosa (rodonea) de %2 pétalo.</numerusform>
            <numerusform>%1, el lápiz está tan lejos del centro de la rueda como este del centro fijo: pasa por el centro fijo una vez por lóbulo y dibuja una rosa (rodonea) de %2 pétalos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 the pen is as far from the wheel&apos;s centre as that is from the fixed centre: it passes through the fixed centre once a lobe and draws a rose (rhodonea) of %2 petals.</source>
        <translation>
            <numerusform>%1, el lápiz está tan lejos del centro de la rueda como este del centro fijo: pasa por el centro fijo una vez por lóbulo y dibuja una rosa (rodonea) de %2 pétalo.</numerusform>
            <numerusform>%1, el lápiz está tan lejos del centro de la rueda como este del centro fijo: pasa por el centro fijo una vez por lóbulo y dibuja una rosa (rodonea) de %2 pétalos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turn round the fixed circle.</source>
        <translation>
            <numerusform>La curva se cierra tras %1 vuelta al círculo fijo.</numerusform>
            <numerusform>La curva se cierra tras %1 vueltas al círculo fijo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The curve closes after %1 turns round the fixed circle.</source>
        <translation>
            <numerusform>La curva se cierra tras %1 vuelta al círculo fijo.</numerusform>
            <numerusform>La curva se cierra tras %1 vueltas al círculo fijo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>La rueda gira %1 vez sobre su propio centro en cada vuelta al círculo fijo.</numerusform>
            <numerusform>La rueda gira %1 veces sobre su propio centro en cada vuelta al círculo fijo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle.</source>
        <translation>
            <numerusform>La rueda gira %1 vez sobre su propio centro en cada vuelta al círculo fijo.</numerusform>
            <numerusform>La rueda gira %1 veces sobre su propio centro en cada vuelta al círculo fijo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 time about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>La rueda gira %1 vez sobre su propio centro en cada vuelta al círculo fijo, %2 en todo el recorrido.</numerusform>
            <numerusform>La rueda gira %1 veces sobre su propio centro en cada vuelta al círculo fijo, %2 en todo el recorrido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns %1 times about its own centre on each trip round the fixed circle, %2 over the course.</source>
        <translation>
            <numerusform>La rueda gira %1 vez sobre su propio centro en cada vuelta al círculo fijo, %2 en todo el recorrido.</numerusform>
            <numerusform>La rueda gira %1 veces sobre su propio centro en cada vuelta al círculo fijo, %2 en todo el recorrido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 step.</source>
        <translation>
            <numerusform>«Iniciar» da %1 paso.</numerusform>
            <numerusform>«Iniciar» da %1 pasos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Start&quot; makes %1 steps.</source>
        <translation>
            <numerusform>«Iniciar» da %1 paso.</numerusform>
            <numerusform>«Iniciar» da %1 pasos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 step.</source>
        <translation>
            <numerusform>Una curva cerrada lleva %1 paso.</numerusform>
            <numerusform>Una curva cerrada lleva %1 pasos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One closed curve takes %1 steps.</source>
        <translation>
            <numerusform>Una curva cerrada lleva %1 paso.</numerusform>
            <numerusform>Una curva cerrada lleva %1 pasos.</numerusform>
        </translation>
    </message>
    <message>
        <source>less than 0.001</source>
        <translation>menos de 0.001</translation>
    </message>
    <message>
        <source>the pen is on the rim</source>
        <translation>el lápiz está en el borde</translation>
    </message>
    <message>
        <source>inside with R = 2r: the halves of an ellipse</source>
        <translation>dentro con R = 2r: las mitades de una elipse</translation>
    </message>
    <message>
        <source>the pen is longer than r</source>
        <translation>el lápiz es más largo que r</translation>
    </message>
    <message>
        <source>the pen is shorter than r</source>
        <translation>el lápiz es más corto que r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is longer than r</source>
        <translation>dentro con R &lt; 2r: el lápiz es más largo que r</translation>
    </message>
    <message>
        <source>inside with R &lt; 2r: the pen is shorter than r</source>
        <translation>dentro con R &lt; 2r: el lápiz es más corto que r</translation>
    </message>
    <message>
        <source>point</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>Inside with R = r the wheel&apos;s centre does not move: the pen stays at one point.</source>
        <translation>Dentro con R = r el centro de la rueda no se mueve: el lápiz se queda en un punto.</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>The pen sits at the wheel&apos;s centre, which draws a circle about the fixed one.</source>
        <translation>El lápiz está en el centro de la rueda, que dibuja un círculo alrededor del fijo.</translation>
    </message>
    <message>
        <source>cardioid</source>
        <translation>cardioide</translation>
    </message>
    <message>
        <source>Outside with R = r and the pen on the rim: a cardioid, one cusp.</source>
        <translation>Fuera con R = r y el lápiz en el borde: una cardioide, una cúspide.</translation>
    </message>
    <message>
        <source>limaçon</source>
        <translation>caracol de Pascal</translation>
    </message>
    <message>
        <source>Outside with R = r: a limaçon, the curve of one lobe.</source>
        <translation>Fuera con R = r: un caracol de Pascal, la curva de un lóbulo.</translation>
    </message>
    <message>
        <source>nephroid</source>
        <translation>nefroide</translation>
    </message>
    <message>
        <source>Outside with R = 2r and the pen on the rim: a nephroid, two cusps.</source>
        <translation>Fuera con R = 2r y el lápiz en el borde: una nefroide, dos cúspides.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
    <message>
        <source>Inside with R = 2r and the pen on the rim: the pen runs to and fro along a diameter of the fixed circle.</source>
        <translation>Dentro con R = 2r y el lápiz en el borde: el lápiz va y viene a lo largo de un diámetro del círculo fijo.</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>elipse</translation>
    </message>
    <message>
        <source>Inside with R = 2r: the pen draws an ellipse.</source>
        <translation>Dentro con R = 2r: el lápiz dibuja una elipse.</translation>
    </message>
    <message>
        <source>deltoid</source>
        <translation>deltoide</translation>
    </message>
    <message>
        <source>Inside with R = 3r and the pen on the rim: a deltoid, three cusps.</source>
        <translation>Dentro con R = 3r y el lápiz en el borde: una deltoide, tres cúspides.</translation>
    </message>
    <message>
        <source>astroid</source>
        <translation>astroide</translation>
    </message>
    <message>
        <source>Inside with R = 4r and the pen on the rim: an astroid, four cusps.</source>
        <translation>Dentro con R = 4r y el lápiz en el borde: una astroide, cuatro cúspides.</translation>
    </message>
    <message>
        <source>Inside with 2R = 3r and the pen on the rim: the deltoid that a wheel of R - r = R/3 draws.</source>
        <translation>Dentro con 2R = 3r y el lápiz en el borde: la deltoide que dibuja una rueda de R - r = R/3.</translation>
    </message>
    <message>
        <source>Inside with 3R = 4r and the pen on the rim: the astroid that a wheel of R - r = R/4 draws.</source>
        <translation>Dentro con 3R = 4r y el lápiz en el borde: la astroide que dibuja una rueda de R - r = R/4.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a cardioid.</source>
        <translation>Dentro con r = 2R la rueda da la vuelta al círculo fijo como lo haría por fuera una rueda de r - R = R: una cardioide.</translation>
    </message>
    <message>
        <source>Inside with r = 2R the wheel goes round the fixed circle as a wheel of r - R = R outside would: a limaçon.</source>
        <translation>Dentro con r = 2R la rueda da la vuelta al círculo fijo como lo haría por fuera una rueda de r - R = R: un caracol de Pascal.</translation>
    </message>
    <message>
        <source>Inside with 2r = 3R the wheel goes round the fixed circle as a wheel of r - R = R/2 outside would: a nephroid.</source>
        <translation>Dentro con 2r = 3R la rueda da la vuelta al círculo fijo como lo haría por fuera una rueda de r - R = R/2: una nefroide.</translation>
    </message>
    <message>
        <source>%1...%2 (%3 digits)</source>
        <translation>%1...%2 (%3 cifras)</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>aproximadamente %1</translation>
    </message>
    <message>
        <source>turning counter-clockwise (&quot; -&quot; with a negative speed)</source>
        <translation>girando en sentido antihorario (&quot; -&quot; con velocidad negativa)</translation>
    </message>
    <message>
        <source>turning counter-clockwise (+)</source>
        <translation>girando en sentido antihorario (+)</translation>
    </message>
    <message>
        <source>turning clockwise (-)</source>
        <translation>girando en sentido horario (-)</translation>
    </message>
    <message>
        <source>turning clockwise (&quot; +&quot; with a negative speed)</source>
        <translation>girando en sentido horario (&quot; +&quot; con velocidad negativa)</translation>
    </message>
    <message>
        <source>not turning: speed %1 with &quot;%2&quot;</source>
        <translation>sin giro: velocidad %1 con &quot;%2&quot;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>1 lobe</source>
        <translation>1 lóbulo</translation>
    </message>
    <message>
        <source>%1, each a loop (%2).</source>
        <translation>%1, cada uno un lazo (%2).</translation>
    </message>
    <message>
        <source>%1, each ending in a cusp (%2).</source>
        <translation>%1, cada uno terminado en cúspide (%2).</translation>
    </message>
    <message>
        <source>%1, each a smooth wave (%2).</source>
        <translation>%1, cada uno una onda suave (%2).</translation>
    </message>
    <message>
        <source>No lobes: the pen at the wheel&apos;s centre draws a circle.</source>
        <translation>Sin lóbulos: el lápiz en el centro de la rueda dibuja un círculo.</translation>
    </message>
    <message>
        <source>No lobes: inside with R = r the pen stays at one point.</source>
        <translation>Sin lóbulos: dentro con R = r el lápiz se queda en un punto.</translation>
    </message>
    <message>
        <source>Inside, %1.</source>
        <translation>Dentro, %1.</translation>
    </message>
    <message>
        <source>Outside, %1.</source>
        <translation>Fuera, %1.</translation>
    </message>
    <message>
        <source>R / r = %1 / %2 in lowest terms.</source>
        <translation>R / r = %1 / %2 en forma irreducible.</translation>
    </message>
    <message>
        <source>The curve does not close within 10^9 turns.</source>
        <translation>La curva no se cierra en 10^9 vueltas.</translation>
    </message>
    <message>
        <source>Special curve: %1. %2</source>
        <translation>Curva especial: %1. %2</translation>
    </message>
    <message>
        <source>With t the angle of the wheel&apos;s centre round the fixed one: %1.</source>
        <translation>Con t el ángulo del centro de la rueda alrededor del centro fijo: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; stops at its first step: %1.</source>
        <translation>«Iniciar» se detiene en su primer paso: %1.</translation>
    </message>
    <message>
        <source>&quot;Start&quot; never ends: the rolled arc stops growing before the course is covered.</source>
        <translation>«Iniciar» nunca termina: el arco recorrido deja de crecer antes de cubrir el recorrido.</translation>
    </message>
    <message>
        <source>No of Turn = %1 closes the curve.</source>
        <translation>Vueltas = %1 cierra la curva.</translation>
    </message>
    <message>
        <source>No of Turn = %1 falls short: it draws %2 of the closed curve.</source>
        <translation>Vueltas = %1 se queda corto: dibuja %2 de la curva cerrada.</translation>
    </message>
    <message>
        <source>No of Turn = %1 draws the closed curve %2 times.</source>
        <translation>Vueltas = %1 dibuja la curva cerrada %2 veces.</translation>
    </message>
    <message>
        <source>No of Turn = %1: &quot;Start&quot; makes a single step.</source>
        <translation>Vueltas = %1: «Iniciar» da un solo paso.</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3.</source>
        <translation>%1 %2 no se puede leer: %3.</translation>
    </message>
    <message>
        <source>%1 is 0: %2</source>
        <translation>%1 es 0: %2</translation>
    </message>
    <message>
        <source>%1 is negative (%2): the facts need two positive radii.</source>
        <translation>%1 es negativo (%2): los datos necesitan dos radios positivos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step</source>
        <translation>
            <numerusform>%1 paso</numerusform>
            <numerusform>%1 pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 paso</numerusform>
            <numerusform>%1 pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixel</source>
        <translation>
            <numerusform>%1 píxel</numerusform>
            <numerusform>%1 píxeles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pixels</source>
        <translation>
            <numerusform>%1 píxel</numerusform>
            <numerusform>%1 píxeles</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep every line (a check in the right-click menu; --solid on the command line) keeps them.</source>
        <translation>«Conservar cada línea» (una casilla del menú del clic derecho; --solid en la línea de órdenes) las conserva.</translation>
    </message>
    <message>
        <source>Each lobe gets only %1 steps (40 r / speed): with fewer than %2 straight steps a lobe looks like a polygon, not round; a lower speed draws it rounder.</source>
        <translation>Cada lóbulo recibe solo %1 pasos (40 r / velocidad): con menos de %2 pasos rectos un lóbulo parece un polígono, no algo redondo; una velocidad menor lo dibuja más redondo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 step short of the closure.</source>
        <translation>
            <numerusform>%1 paso antes del cierre.</numerusform>
            <numerusform>%1 pasos antes del cierre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps short of the closure.</source>
        <translation>
            <numerusform>%1 paso antes del cierre.</numerusform>
            <numerusform>%1 pasos antes del cierre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 step past the closure.</source>
        <translation>
            <numerusform>%1 paso después del cierre.</numerusform>
            <numerusform>%1 pasos después del cierre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps past the closure.</source>
        <translation>
            <numerusform>%1 paso después del cierre.</numerusform>
            <numerusform>%1 pasos después del cierre.</numerusform>
        </translation>
    </message>
    <message>
        <source>One closed curve takes %1 with exact sums, but the run&apos;s own sum of the rounded steps ends it after %2: %3</source>
        <translation>Una curva cerrada lleva %1 con sumas exactas, pero la suma propia de la ejecución, con los pasos redondeados, la termina tras %2: %3</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and one closed curve is not a whole number of steps (%1): the passes after the first cross its steps without retracing them, and the pixels they share vanish, leaving the curve in dots and dashes.</source>
        <translation>La ejecución dibuja invirtiendo píxeles, y una curva cerrada no es un número entero de pasos (%1): las pasadas después de la primera cruzan sus pasos sin repasarlos, y los píxeles que comparten desaparecen, dejando la curva en puntos y rayas.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels and draws every step of the closed curve %1 times, an even number: nothing of the curve stays in the picture.</source>
        <translation>La ejecución dibuja invirtiendo píxeles y dibuja cada paso de la curva cerrada %1 veces, un número par: nada de la curva queda en la imagen.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, so the steps of the closed curve that it draws an even number of times vanish: %1 of its %2 steps; the picture keeps %3 of the curve.</source>
        <translation>La ejecución dibuja invirtiendo píxeles, así que los pasos de la curva cerrada que dibuja un número par de veces desaparecen: %1 de sus %2 pasos; la imagen conserva %3 de la curva.</translation>
    </message>
    <message>
        <source>Not drawn to see what the picture loses: the facts draw runs of at most %1 steps, so that they follow the fields as they are typed.</source>
        <translation>No se dibuja para ver lo que pierde la imagen: los datos dibujan ejecuciones de %1 pasos como mucho, para seguir a los campos mientras se escriben.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes back over its own path: the way back erases the way out, along the whole curve, and the picture keeps %1 of its %2.</source>
        <translation>La ejecución dibuja invirtiendo píxeles, y el lápiz vuelve sobre su propio camino: la vuelta borra la ida, a lo largo de toda la curva, y la imagen conserva %1 de sus %2.</translation>
    </message>
    <message>
        <source>The run draws by inverting pixels, and the pen goes twice over stretches of its path, which vanish: the picture loses %1 of the curve&apos;s %2 there.</source>
        <translation>La ejecución dibuja invirtiendo píxeles, y el lápiz pasa dos veces por tramos de su camino, que desaparecen: la imagen pierde allí %1 de los %2 de la curva.</translation>
    </message>
    <message>
        <source>Near the cusps: the pen comes into a cusp and goes back out along the same line, so the steps in and out share pixels near the fixed circle and the inverted drawing erases them. %1 short of the fixed circle (%2 lost).</source>
        <translation>Cerca de las cúspides: el lápiz entra en una cúspide y sale por la misma línea, así que los pasos de entrada y de salida comparten píxeles cerca del círculo fijo y el dibujo invertido los borra. %1 al círculo fijo (pérdida: %2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 cusp stops</source>
        <translation>
            <numerusform>%1 cúspide no llega</numerusform>
            <numerusform>%1 cúspides no llegan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cusps stop</source>
        <translation>
            <numerusform>%1 cúspide no llega</numerusform>
            <numerusform>%1 cúspides no llegan</numerusform>
        </translation>
    </message>
    <message>
        <source>The wheel drawn at &quot;Setting&quot; covers the fixed circle with its white fill, and the run&apos;s inverting redraws do not bring it back: the picture shows %1 of the circle&apos;s %2. Keep every line does not change this.</source>
        <translation>La rueda dibujada al «Ajustar» cubre el círculo fijo con su relleno blanco, y los redibujados invertidos de la ejecución no lo recuperan: la imagen muestra %1 de los %2 del círculo. «Conservar cada línea» no cambia esto.</translation>
    </message>
    <message>
        <source>%1 %2 is not a number by the panel&apos;s rule; the panel reads it as %3.</source>
        <translation>%1 %2 no es un número según la regla del panel; el panel lo lee como %3.</translation>
    </message>
    <message>
        <source>%1 %2 is too close to 0 for the panel, which reads it as 0.</source>
        <translation>%1 %2 está demasiado cerca de 0 para el panel, que lo lee como 0.</translation>
    </message>
    <message>
        <source>there is no fixed circle to roll on.</source>
        <translation>no hay círculo fijo sobre el que rodar.</translation>
    </message>
    <message>
        <source>a wheel of no size draws nothing.</source>
        <translation>una rueda sin tamaño no dibuja nada.</translation>
    </message>
    <message>
        <source>the window bounds</source>
        <translation>los límites de la ventana</translation>
    </message>
    <message>
        <source>the fixed circle</source>
        <translation>el círculo fijo</translation>
    </message>
    <message>
        <source>the starting position</source>
        <translation>la posición inicial</translation>
    </message>
    <message>
        <source>the wheel</source>
        <translation>la rueda</translation>
    </message>
    <message>
        <source>&quot;Setting&quot; fails on %1: %2.</source>
        <translation>«Ajustar» falla en %1: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not RING/WHEEL: two whole numbers of teeth from 1 to %2 with a / between (96/30)</source>
        <translation>«%1» no es CORONA/RUEDA: dos números enteros de dientes de 1 a %2 separados por una / (96/30)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the ring&apos;s and the wheel&apos;s teeth must be whole numbers from 1 to %2</source>
        <translation>«%1»: los dientes de la corona y de la rueda deben ser números enteros de 1 a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with --inside: a wheel of %2 teeth does not roll inside a ring of %3; it needs fewer teeth than the ring</source>
        <translation>«%1» con --inside: una rueda de %2 dientes no rueda dentro de una corona de %3; necesita menos dientes que la corona</translation>
    </message>
    <message>
        <source>The curve is too large to fit the window to.</source>
        <translation>La curva es demasiado grande para ajustar la ventana a ella.</translation>
    </message>
    <message>
        <source>No curve to fit: %1</source>
        <translation>No hay curva a la que ajustar: %1</translation>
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
        <translation>Longitud del lápiz</translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>veloc.</translation>
    </message>
    <message>
        <source>left field</source>
        <translation>campo izquierdo</translation>
    </message>
    <message>
        <source>right field</source>
        <translation>campo derecho</translation>
    </message>
    <message>
        <source>right field (grey)</source>
        <translation>campo derecho (gris)</translation>
    </message>
    <message>
        <source>the left edge of the world window, the part of the plane shown</source>
        <translation>el borde izquierdo de la ventana del mundo, la parte del plano que se muestra</translation>
    </message>
    <message>
        <source>the right edge of the world window</source>
        <translation>el borde derecho de la ventana del mundo</translation>
    </message>
    <message>
        <source>the bottom edge of the world window</source>
        <translation>el borde inferior de la ventana del mundo</translation>
    </message>
    <message>
        <source>the top edge of the world window; it is not typed but follows when you leave one of the other three, so that both axes keep the same scale</source>
        <translation>el borde superior de la ventana del mundo; no se escribe, sino que sigue al salir de uno de los otros tres, para que ambos ejes mantengan la misma escala</translation>
    </message>
    <message>
        <source>the radius of the fixed circle</source>
        <translation>el radio del círculo fijo</translation>
    </message>
    <message>
        <source>the radius of the rolling circle, the wheel</source>
        <translation>el radio del círculo que rueda, la rueda</translation>
    </message>
    <message>
        <source>the pen&apos;s distance from the wheel&apos;s centre, in wheel radii; 1 puts it on the rim</source>
        <translation>la distancia del lápiz al centro de la rueda, en radios de la rueda; 1 lo pone en el borde</translation>
    </message>
    <message>
        <source>how many times the point of contact goes round the fixed circle in one run</source>
        <translation>cuántas veces el punto de contacto da la vuelta al círculo fijo en una pasada</translation>
    </message>
    <message>
        <source>the arc the wheel rolls at each step, in units of pi/20</source>
        <translation>el arco que la rueda recorre en cada paso, en unidades de pi/20</translation>
    </message>
    <message>
        <source>x left</source>
        <translation>x izquierda</translation>
    </message>
    <message>
        <source>Left bound of the world window shown on the plane.</source>
        <translation>Límite izquierdo de la ventana del mundo que muestra el plano.</translation>
    </message>
    <message>
        <source>x right</source>
        <translation>x derecha</translation>
    </message>
    <message>
        <source>Right bound of the world window.</source>
        <translation>Límite derecho de la ventana del mundo.</translation>
    </message>
    <message>
        <source>y bottom</source>
        <translation>y abajo</translation>
    </message>
    <message>
        <source>Bottom bound of the world window.</source>
        <translation>Límite inferior de la ventana del mundo.</translation>
    </message>
    <message>
        <source>y top, follows the others</source>
        <translation>y arriba, sigue a los demás</translation>
    </message>
    <message>
        <source>Top bound of the world window; not editable: it is recomputed from x left, x right and y bottom so that both axes keep the same scale.</source>
        <translation>Límite superior de la ventana del mundo; no editable: se recalcula a partir de x izquierda, x derecha e y abajo para que ambos ejes mantengan la misma escala.</translation>
    </message>
    <message>
        <source>R, radius of the fixed circle</source>
        <translation>R, radio del círculo fijo</translation>
    </message>
    <message>
        <source>Radius of the fixed circle, in world units.</source>
        <translation>Radio del círculo fijo, en unidades del mundo.</translation>
    </message>
    <message>
        <source>r, radius of the rolling circle</source>
        <translation>r, radio del círculo que rueda</translation>
    </message>
    <message>
        <source>Radius of the rolling circle, the wheel, in world units.</source>
        <translation>Radio del círculo que rueda, la rueda, en unidades del mundo.</translation>
    </message>
    <message>
        <source>Length of the pen, in wheel radii</source>
        <translation>Longitud del lápiz, en radios de la rueda</translation>
    </message>
    <message>
        <source>Distance of the pen from the wheel&apos;s centre in units of r; 1 puts it on the rim.</source>
        <translation>Distancia del lápiz al centro de la rueda en unidades de r; 1 lo pone en el borde.</translation>
    </message>
    <message>
        <source>Number of turns</source>
        <translation>Número de vueltas</translation>
    </message>
    <message>
        <source>How many times the point of contact goes round the fixed circle in one run.</source>
        <translation>Cuántas veces el punto de contacto da la vuelta al círculo fijo en una pasada.</translation>
    </message>
    <message>
        <source>Speed, arc rolled per step</source>
        <translation>Velocidad, arco recorrido por paso</translation>
    </message>
    <message>
        <source>Arc length rolled per step, in units of pi/20.</source>
        <translation>Longitud de arco recorrida por paso, en unidades de pi/20.</translation>
    </message>
</context>
<context>
    <name>GearsMenu</name>
    <message>
        <source>Pen on the rim (1 r)</source>
        <translation>Lápiz en el borde (1 r)</translation>
    </message>
    <message>
        <source>Pen hole at %1 r</source>
        <translation>Agujero del lápiz a %1 r</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Ring of %1 teeth</source>
        <translation>Corona de %1 dientes</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Wheel of %1 teeth</source>
        <translation>Rueda de %1 dientes</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>epitrochoid</source>
        <translation>epitrocoide</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls outside a fixed circle (&quot;Circle out&quot;). With the pen on the rim it is an epicycloid.</source>
        <translation>La curva que traza un lápiz fijo a un círculo que rueda por fuera de un círculo fijo («Círc. fuera»). Con el lápiz en el borde es una epicicloide.</translation>
    </message>
    <message>
        <source>hypotrochoid</source>
        <translation>hipotrocoide</translation>
    </message>
    <message>
        <source>The curve drawn by a pen fixed to a circle that rolls inside a fixed circle (&quot;Circle in&quot;). With the pen on the rim it is a hypocycloid.</source>
        <translation>La curva que traza un lápiz fijo a un círculo que rueda por dentro de un círculo fijo («Círc. dentro»). Con el lápiz en el borde es una hipocicloide.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>vuelta</translation>
    </message>
    <message>
        <source>One time round the fixed circle for the point where the two circles touch; No of Turn counts them. With R / r = a / b in lowest terms, the curve closes after b turns.</source>
        <translation>Una vuelta completa alrededor del círculo fijo del punto donde se tocan los dos círculos; «Vueltas» las cuenta. Con R / r = a / b en su forma irreducible, la curva se cierra tras b vueltas.</translation>
    </message>
    <message>
        <source>lobe</source>
        <translation>lóbulo</translation>
    </message>
    <message>
        <source>One of the equal parts the closed curve repeats round the fixed centre: the wheel draws one each time it turns once relative to the line through the two centres, so with R / r = a / b in lowest terms the closed curve has a lobes. Each lobe has a tip, where the pen moves slowest.</source>
        <translation>Una de las partes iguales que la curva cerrada repite alrededor del centro fijo: la rueda traza una cada vez que gira una vez respecto de la recta que pasa por los dos centros, así que con R / r = a / b en su forma irreducible la curva cerrada tiene a lóbulos. Cada lóbulo tiene una punta, donde el lápiz va más despacio.</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>lazo</translation>
    </message>
    <message>
        <source>A lobe whose tip the pen runs through backwards, so that the curve crosses itself and makes a small closed loop there. Rolling outside, or inside with R more than 2r, it comes with the pen beyond the rim.</source>
        <translation>Un lóbulo cuya punta el lápiz recorre hacia atrás, de modo que la curva se cruza a sí misma y forma allí un pequeño lazo cerrado. Rodando por fuera, o por dentro con R mayor que 2r, aparece con el lápiz más allá del borde.</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>cúspide</translation>
    </message>
    <message>
        <source>A lobe that ends in a sharp point: at its tip the pen stops for an instant and turns back the way it came. It comes with the pen on the rim (Length of the Pen 1 or -1).</source>
        <translation>Un lóbulo que acaba en punta: en ella el lápiz se detiene un instante y vuelve por donde vino. Aparece con el lápiz en el borde («Longitud del lápiz» 1 o -1).</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>onda</translation>
    </message>
    <message>
        <source>A lobe that passes its tip smoothly, without a loop or a point: there the pen only slows down. Rolling outside, or inside with R more than 2r, it comes with the pen inside the rim.</source>
        <translation>Un lóbulo que pasa su punta suavemente, sin lazo ni punta aguda: allí el lápiz solo se frena. Rodando por fuera, o por dentro con R mayor que 2r, aparece con el lápiz dentro del borde.</translation>
    </message>
    <message>
        <source>Rolling inside a fixed circle smaller than twice the wheel (R less than 2r), loops and waves change places; with R = 2r the curve is an ellipse, or a diameter with the pen on the rim.</source>
        <translation>Rodando por dentro de un círculo fijo menor que el doble de la rueda (R menor que 2r), lazos y ondas se intercambian; con R = 2r la curva es una elipse, o un diámetro con el lápiz en el borde.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rolling Circle Help</source>
        <translation>Ayuda de Rolling Circle</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>About Rolling Circle</source>
        <translation>Acerca de Rolling Circle</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A circle rolling on a fixed circle, outside or inside it, and the curve a pen on it traces: epitrochoids and hypotrochoids.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Rolling Circle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Un círculo que rueda sobre un círculo fijo, por fuera o por dentro, y la curva que traza un lápiz sujeto a él: epitrocoides e hipotrocoides.&lt;/p&gt;&lt;p&gt;Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later), sin ninguna garantía.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A circle (the wheel) rolls without slipping on a fixed circle, outside or inside it; a pen fixed to the wheel traces an epitrochoid (outside) or a hypotrochoid (inside).</source>
        <translation>Un círculo (la rueda) rueda sin deslizar sobre un círculo fijo, por fuera o por dentro; un lápiz fijo a la rueda traza una epitrocoide (por fuera) o una hipotrocoide (por dentro).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting&lt;/b&gt; reads every field and draws the set-up picture; &lt;b&gt;Start&lt;/b&gt; rolls the wheel, one step per tick, and draws the trace; Start again continues from the end; &lt;b&gt;Exit&lt;/b&gt; ends the program.</source>
        <translation>&lt;b&gt;Ajustar&lt;/b&gt; lee cada campo y dibuja la imagen inicial; &lt;b&gt;Iniciar&lt;/b&gt; hace rodar la rueda, un paso por tic, y dibuja el trazo; Iniciar de nuevo continúa desde el final; &lt;b&gt;Salir&lt;/b&gt; cierra el programa.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Los campos</translation>
    </message>
    <message>
        <source>field</source>
        <translation>campo</translation>
    </message>
    <message>
        <source>meaning</source>
        <translation>significado</translation>
    </message>
    <message>
        <source>Circle out / Circle in</source>
        <translation>Círc. fuera / Círc. dentro</translation>
    </message>
    <message>
        <source>a switch: the wheel rolls outside or inside</source>
        <translation>un interruptor: la rueda rueda por fuera o por dentro</translation>
    </message>
    <message>
        <source>+ / - (Turn Dir.)</source>
        <translation>+ / - (Sentido)</translation>
    </message>
    <message>
        <source>a switch: counter-clockwise or clockwise</source>
        <translation>un interruptor: en sentido antihorario u horario</translation>
    </message>
    <message>
        <source>slider (Speed)</source>
        <translation>deslizador (Ritmo)</translation>
    </message>
    <message>
        <source>the pause between steps, 20 ms at max to 200 ms at min</source>
        <translation>la pausa entre pasos, de 20 ms en máx a 200 ms en mín</translation>
    </message>
    <message>
        <source>Numbers are written with a &quot;.&quot; and may have an exponent (1.6e1). The fields, the side and the direction take effect at the next Setting (the direction also at the next Start); the slider at the next tick.</source>
        <translation>Los números se escriben con un «.» y pueden llevar exponente (1.6e1). Los campos, el lado y el sentido valen desde el siguiente Ajustar (el sentido también desde el siguiente Iniciar); el deslizador desde el siguiente tic.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Keep every line&lt;/b&gt; (a check in the right-click menu, off at start): the trace is drawn over the picture instead of inverting it, so that a part drawn twice no longer vanishes. It holds from the next step on, also during a run; the wheel still passes over the trace without leaving a mark.</source>
        <translation>&lt;b&gt;Conservar cada línea&lt;/b&gt; (una casilla del menú del clic derecho, desactivada al empezar): el trazo se dibuja sobre la imagen en vez de invertirla, de modo que una parte dibujada dos veces ya no desaparece. Vale desde el siguiente paso, también durante una ejecución; la rueda sigue pasando sobre el trazo sin dejar marca.</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Términos</translation>
    </message>
    <message>
        <source>%1 The curve&apos;s facts (F2) say which the curve has.</source>
        <translation>%1 Los datos de la curva (F2) dicen cuáles tiene la curva.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>next or previous control: Start, Exit, x left, x right, y bottom, r, Setting, R, pen, turns, speed, slider</source>
        <translation>control siguiente o anterior: Iniciar, Salir, x izquierda, x derecha, y abajo, r, Ajustar, R, lápiz, vueltas, velocidad, deslizador</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>pulsar el botón que tiene el foco</translation>
    </message>
    <message>
        <source>Up or Left, Down or Right, Page Up, Page Down</source>
        <translation>Arriba o Izquierda, Abajo o Derecha, Re Pág, Av Pág</translation>
    </message>
    <message>
        <source>move the slider towards max or min by 1, or by 2, when it has the focus</source>
        <translation>mover el deslizador hacia máx o mín en 1, o en 2, cuando tiene el foco</translation>
    </message>
    <message>
        <source>switch the side: Circle out / Circle in</source>
        <translation>cambiar el lado: Círc. fuera / Círc. dentro</translation>
    </message>
    <message>
        <source>switch the turn direction: + / -</source>
        <translation>cambiar el sentido de giro: + / -</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>the curve&apos;s facts</source>
        <translation>los datos de la curva</translation>
    </message>
    <message>
        <source>show the control panel again (in the plane)</source>
        <translation>mostrar de nuevo el panel de control (en el plano)</translation>
    </message>
    <message>
        <source>explain: the contact point, the path of the wheel&apos;s centre, the arm to the pen and the wheel&apos;s own turns, over the plane</source>
        <translation>explicar: el punto de contacto, el camino del centro de la rueda, el brazo hasta el lápiz y los giros propios de la rueda, sobre el plano</translation>
    </message>
    <message>
        <source>during a run: pause the wheel; F5 again goes on</source>
        <translation>durante una ejecución: pausar la rueda; F5 de nuevo continúa</translation>
    </message>
    <message>
        <source>while paused: roll one step</source>
        <translation>en pausa: rodar un paso</translation>
    </message>
    <message>
        <source>during a run: finish it at once, with the picture waiting would give</source>
        <translation>durante una ejecución: terminarla de inmediato, con la imagen que daría esperar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>during a run: stop it where it stands</source>
        <translation>durante una ejecución: detenerla donde está</translation>
    </message>
    <message>
        <source>Setting, then Start</source>
        <translation>Ajustar, luego Iniciar</translation>
    </message>
    <message>
        <source>present mode: the picture full screen, drawn at its size; F11 or Escape leaves it</source>
        <translation>modo presentación: la imagen a pantalla completa, dibujada a su tamaño; F11 o Escape sale de él</translation>
    </message>
    <message>
        <source>larger text in the panel and the curve&apos;s facts</source>
        <translation>texto más grande en el panel y en los datos de la curva</translation>
    </message>
    <message>
        <source>smaller text again</source>
        <translation>texto de nuevo más pequeño</translation>
    </message>
    <message>
        <source>save the picture and the settings</source>
        <translation>guardar la imagen y los ajustes</translation>
    </message>
    <message>
        <source>save the run as an animation (GIF or MP4)</source>
        <translation>guardar la ejecución como animación (GIF o MP4)</translation>
    </message>
    <message>
        <source>open the settings of a saved picture</source>
        <translation>abrir los ajustes de una imagen guardada</translation>
    </message>
    <message>
        <source>copy the picture (in the plane)</source>
        <translation>copiar la imagen (en el plano)</translation>
    </message>
    <message>
        <source>print the picture</source>
        <translation>imprimir la imagen</translation>
    </message>
    <message>
        <source>A right click on either window shows the same commands as a menu. Its Examples entry fills the fields and switches with a curve worth seeing (the cardioid, the astroid, a rose, ...): press Setting to draw it.</source>
        <translation>Un clic derecho en cualquiera de las dos ventanas muestra los mismos comandos como menú. Su entrada «Ejemplos» llena los campos y los interruptores con una curva digna de verse (la cardioide, la astroide, una rosa, ...): pulse Ajustar para dibujarla.</translation>
    </message>
    <message>
        <source>Screen readers find every field and the slider by name; the two switches read as toggle buttons with a press action, and the plane&apos;s description tells the settings of its picture and how far a run has come.</source>
        <translation>Los lectores de pantalla encuentran cada campo y el deslizador por su nombre; los dos interruptores se leen como botones de alternancia con una acción de pulsar, y la descripción del plano dice los ajustes de su imagen y cuánto ha avanzado una ejecución.</translation>
    </message>
    <message>
        <source>Saved files</source>
        <translation>Archivos guardados</translation>
    </message>
    <message>
        <source>The program keeps nothing by itself from one use to the next. Save writes only the file you name in its dialog, in the folder you choose there: a picture as PNG or SVG with the settings that drew it inside, which Open and the %1 option read back.</source>
        <translation>El programa no guarda nada por sí mismo de un uso al siguiente. Guardar escribe solo el archivo que usted nombra en su diálogo, en la carpeta que elige allí: una imagen en PNG o SVG con los ajustes que la dibujaron dentro, que Abrir y la opción %1 vuelven a leer.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Línea de órdenes</translation>
    </message>
    <message>
        <source>See %1 and %2: the fields as options (%3), %4.</source>
        <translation>Véase %1 y %2: los campos como opciones (%3), %4.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>%1: could not write %2: %3</source>
        <translation>%1: no se pudo escribir %2: %3</translation>
    </message>
    <message>
        <source>%1: could not write the output: %2</source>
        <translation>%1: no se pudo escribir la salida: %2</translation>
    </message>
</context>
<context>
    <name>PanelAccessibility</name>
    <message>
        <source> Leaving the field recomputes y top.</source>
        <translation> Al salir del campo se recalcula y arriba.</translation>
    </message>
    <message>
        <source>Pause between steps</source>
        <translation>Pausa entre pasos</translation>
    </message>
    <message>
        <source>1 at max is the fastest, 20 ms per step; each position adds 20 ms, up to 200 ms at 10, min. Takes effect at the next tick, even during a run.</source>
        <translation>1 en máx es lo más rápido, 20 ms por paso; cada posición añade 20 ms, hasta 200 ms en 10, mín. Surte efecto en el siguiente tic, incluso durante una pasada.</translation>
    </message>
    <message>
        <source>Reads every field, clears the plane and draws the fixed and the rolling circle.</source>
        <translation>Lee cada campo, limpia el plano y dibuja el círculo fijo y el que rueda.</translation>
    </message>
    <message>
        <source>Rolls the wheel step by step and traces the pen&apos;s curve; Start again continues from the end.</source>
        <translation>Hace rodar la rueda paso a paso y traza la curva del lápiz; Iniciar de nuevo continúa desde el final.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Circle out: the wheel rolls outside the fixed circle; Circle in: inside. Takes effect at the next Setting or Start. Shortcut Alt+I.</source>
        <translation>Círc. fuera: la rueda rueda por fuera del círculo fijo; Círc. dentro: por dentro. Surte efecto en el siguiente Ajustar o Iniciar. Atajo Alt+I.</translation>
    </message>
    <message>
        <source>Turn direction</source>
        <translation>Sentido de giro</translation>
    </message>
    <message>
        <source>+ rolls counter-clockwise, - clockwise; checked means clockwise. Takes effect at the next Start. Shortcut Alt+D.</source>
        <translation>+ rueda en sentido antihorario, - en sentido horario; marcado significa horario. Surte efecto en el siguiente Iniciar. Atajo Alt+D.</translation>
    </message>
</context>
<context>
    <name>PanelRender</name>
    <message>
        <source>a speed of 0 never ends the run; give --speed a value other than 0</source>
        <translation>con velocidad 0 la pasada no termina nunca; dé a --speed un valor distinto de 0</translation>
    </message>
    <message>
        <source>the steps are too small for the run ever to end; give --speed a larger value</source>
        <translation>los pasos son demasiado pequeños para que la pasada termine alguna vez; dé a --speed un valor mayor</translation>
    </message>
    <message numerus="yes">
        <source>the run would take %1 steps, more than the %2 steps --max-steps allows</source>
        <translation>
            <numerusform>la pasada llevaría %1 pasos, más que el %2 paso que permite --max-steps</numerusform>
            <numerusform>la pasada llevaría %1 pasos, más que los %2 pasos que permite --max-steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %1 steps (--max-steps)</source>
        <translation>
            <numerusform>la pasada no había terminado tras %1 paso (--max-steps)</numerusform>
            <numerusform>la pasada no había terminado tras %1 pasos (--max-steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>no plotter&apos;s page: %1</source>
        <translation>no hay página para plóter: %1</translation>
    </message>
</context>
<context>
    <name>PictureActions</name>
    <message>
        <source>a plotter&apos;s page is saved as .svg</source>
        <translation>una página de trazador se guarda como .svg</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG image, pixel for pixel (*.png)</source>
        <translation>Imagen PNG, píxel a píxel (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, as geometry (*.svg)</source>
        <translation>Dibujo SVG, como geometría (*.svg)</translation>
    </message>
    <message>
        <source>Poster, drawn anew at up to 8000 x 8000 pixels (*.png *.svg)</source>
        <translation>Póster, dibujado de nuevo hasta 8000 x 8000 píxeles (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pen plotter&apos;s page, the curve alone in millimetres (*.svg)</source>
        <translation>Página para trazador de plumas, solo la curva en milímetros (*.svg)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>an animation is saved as .gif or .mp4</source>
        <translation>una animación se guarda como .gif o .mp4</translation>
    </message>
    <message>
        <source>the pause must be from %1 to %2 ms and the frame step from 1 to %3</source>
        <translation>la pausa debe ir de %1 a %2 ms y el paso entre fotogramas de 1 a %3</translation>
    </message>
    <message>
        <source>the run never ends at this speed</source>
        <translation>la pasada nunca termina a esta velocidad</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Guardar animación</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif)</source>
        <translation>Animación GIF, en bucle (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video, H.264, played once (*.mp4)</source>
        <translation>Vídeo MP4, H.264, se reproduce una vez (*.mp4)</translation>
    </message>
    <message>
        <source>Making %1...</source>
        <translation>Creando %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Making %1: step %2 of %3</source>
        <translation>Creando %1: paso %2 de %3</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>No se pudo imprimir en %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>No se pudo imprimir: %1</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Pictures of Rolling Circle (*.png *.svg);;All files (*)</source>
        <translation>Imágenes de Rolling Circle (*.png *.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not open settings from %1: %2</source>
        <translation>No se pudieron abrir los ajustes de %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaneAccessible</name>
    <message>
        <source>Drawing plane</source>
        <translation>Plano de dibujo</translation>
    </message>
</context>
<context>
    <name>PlaneSummary</name>
    <message>
        <source>Blank plane. Setting draws the set-up picture from the panel&apos;s fields.</source>
        <translation>Plano vacío. «Ajustar» dibuja la imagen inicial a partir de los campos del panel.</translation>
    </message>
    <message>
        <source>Set-up picture: window x %1 to %2, y %3 to %4; fixed circle R %5, rolling circle r %6</source>
        <translation>Imagen inicial: ventana x %1 a %2, y %3 a %4; círculo fijo R %5, círculo que rueda r %6</translation>
    </message>
    <message>
        <source> rolling inside</source>
        <translation> rodando por dentro</translation>
    </message>
    <message>
        <source> rolling outside</source>
        <translation> rodando por fuera</translation>
    </message>
    <message>
        <source>, counter-clockwise</source>
        <translation>, en sentido antihorario</translation>
    </message>
    <message>
        <source>, clockwise</source>
        <translation>, en sentido horario</translation>
    </message>
    <message>
        <source>; pen at %1 r; </source>
        <translation>; lápiz a %1 r; </translation>
    </message>
    <message numerus="yes">
        <source>%1 turn at speed %2.</source>
        <translation>
            <numerusform>%1 vuelta a velocidad %2.</numerusform>
            <numerusform>%1 vueltas a velocidad %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 turns at speed %2.</source>
        <translation>
            <numerusform>%1 vuelta a velocidad %2.</numerusform>
            <numerusform>%1 vueltas a velocidad %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 step rolled so far.</source>
        <translation>
            <numerusform> Rodando: %1 paso rodado hasta ahora.</numerusform>
            <numerusform> Rodando: %1 pasos rodados hasta ahora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Rolling: %1 steps rolled so far.</source>
        <translation>
            <numerusform> Rodando: %1 paso rodado hasta ahora.</numerusform>
            <numerusform> Rodando: %1 pasos rodados hasta ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source> Rolling, paused at step %1.</source>
        <translation> Rodando, en pausa en el paso %1.</translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 step.</source>
        <translation>
            <numerusform> Pasada terminada tras %1 paso.</numerusform>
            <numerusform> Pasada terminada tras %1 pasos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Run finished after %1 steps.</source>
        <translation>
            <numerusform> Pasada terminada tras %1 paso.</numerusform>
            <numerusform> Pasada terminada tras %1 pasos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlotterPage</name>
    <message>
        <source>the pen stays at one point: there is no curve to draw</source>
        <translation>el lápiz se queda en un punto: no hay curva que dibujar</translation>
    </message>
    <message>
        <source>No of Turn cannot be read: %1</source>
        <translation>Vueltas no se puede leer: %1</translation>
    </message>
    <message>
        <source>No of Turn is not above 0: the run draws no curve</source>
        <translation>Vueltas no es mayor que 0: la pasada no dibuja ninguna curva</translation>
    </message>
    <message>
        <source>the numbers are too large to draw</source>
        <translation>los números son demasiado grandes para dibujar</translation>
    </message>
    <message>
        <source>the curve needs more than %1 points: give fewer turns</source>
        <translation>la curva necesita más de %1 puntos: indique menos vueltas</translation>
    </message>
    <message>
        <source>the curve has no extent to draw</source>
        <translation>la curva no tiene extensión que dibujar</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Poster options</source>
        <translation>Opciones del póster</translation>
    </message>
    <message>
        <source>Plotter options</source>
        <translation>Opciones del trazador</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>&amp;Size, square:</source>
        <translation>&amp;Tamaño, cuadrado:</translation>
    </message>
    <message>
        <source>as on the plane</source>
        <translation>como en el plano</translation>
    </message>
    <message>
        <source>&amp;Trace width:</source>
        <translation>&amp;Ancho del trazo:</translation>
    </message>
    <message>
        <source>%1, %2 x %3 mm</source>
        <translation>%1, %2 x %3 mm</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Página:</translation>
    </message>
</context>
<context>
    <name>PresentMode</name>
    <message>
        <source>Rolling Circle: present</source>
        <translation>Rolling Circle: presentación</translation>
    </message>
    <message>
        <source>Trace %1 px</source>
        <translation>Trazo %1 px</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
</context>
<context>
    <name>SweepAction</name>
    <message>
        <source>a sweep is saved as .gif or .mp4</source>
        <translation>un barrido se guarda como .gif o .mp4</translation>
    </message>
    <message>
        <source>Save sweep</source>
        <translation>Guardar barrido</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Could not save the sweep: %1</source>
        <translation>No se pudo guardar el barrido: %1</translation>
    </message>
</context>
<context>
    <name>SweepDialog</name>
    <message>
        <source>Save sweep</source>
        <translation>Guardar barrido</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Campo:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation>&amp;Fotogramas:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>F&amp;ile (.gif or .mp4):</source>
        <translation>A&amp;rchivo (.gif o .mp4):</translation>
    </message>
    <message>
        <source>GIF animation, looping (*.gif);;MP4 video (*.mp4)</source>
        <translation>Animación GIF, en bucle (*.gif);;Vídeo MP4 (*.mp4)</translation>
    </message>
</context>
<context>
    <name>SweepPlan</name>
    <message>
        <source>&quot;%1&quot; is not FIELD:FROM:TO (pen:0.2:2, r:2:8, R:8:24)</source>
        <translation>«%1» no tiene la forma CAMPO:DESDE:HASTA (pen:0.2:2, r:2:8, R:8:24)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a sweep takes pen, r or R</source>
        <translation>«%1»: un barrido admite pen, r o R</translation>
    </message>
    <message>
        <source>the frames must be from 1 to %1</source>
        <translation>los fotogramas deben ser de 1 a %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2</source>
        <translation>«%1» no es un número para %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2: %3</source>
        <translation>«%1» no es un número para %2: %3</translation>
    </message>
    <message>
        <source>%1 %2: a radius must be positive</source>
        <translation>%1 %2: un radio debe ser positivo</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Control panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation>Círc. fuera</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín</translation>
    </message>
    <message>
        <source>Rolling the Circle on the Circle</source>
        <translation>Un círculo rueda sobre el círculo</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>No hay suficientes temporizadores disponibles</translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation>Círc. dentro</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>loop</source>
        <translation>lazo</translation>
    </message>
    <message>
        <source>cusp</source>
        <translation>cúspide</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>onda</translation>
    </message>
    <message>
        <source>none: a circle</source>
        <translation>ninguno: un círculo</translation>
    </message>
    <message>
        <source>none: a point</source>
        <translation>ninguno: un punto</translation>
    </message>
    <message>
        <source>How many lobes?</source>
        <translation>¿Cuántos lóbulos?</translation>
    </message>
    <message>
        <source>After how many turns does it close?</source>
        <translation>¿Tras cuántas vueltas se cierra?</translation>
    </message>
    <message>
        <source>Loop, cusp or wave?</source>
        <translation>¿Lazo, cúspide u onda?</translation>
    </message>
    <message>
        <source>What is the ratio of R to r?</source>
        <translation>¿Cuál es la razón entre R y r?</translation>
    </message>
    <message>
        <source>not within 10^9 turns</source>
        <translation>no en 10^9 vueltas</translation>
    </message>
</context>
<context>
    <name>WorksheetAction</name>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimir hoja de ejercicios</translation>
    </message>
    <message>
        <source>Could not print to %1: %2</source>
        <translation>No se pudo imprimir en %1: %2</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>No se pudo imprimir: %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>R = %1, r = %2, pen %3 r, inside</source>
        <translation>R = %1, r = %2, lápiz %3 r, dentro</translation>
    </message>
    <message>
        <source>R = %1, r = %2, pen %3 r, outside</source>
        <translation>R = %1, r = %2, lápiz %3 r, fuera</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Curva %1</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Nombre: ______________________</translation>
    </message>
    <message>
        <source>Rolling circle worksheet</source>
        <translation>Hoja de ejercicios: el círculo que rueda</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>no se pudo empezar el PDF</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>no se pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>lobes %1</source>
        <translation>lóbulos %1</translation>
    </message>
    <message>
        <source>turns %1</source>
        <translation>vueltas %1</translation>
    </message>
    <message>
        <source>R/r = %1</source>
        <translation>R/r = %1</translation>
    </message>
    <message>
        <source>Curve %1:</source>
        <translation>Curva %1:</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semilla %1</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>no se pudieron terminar las páginas</translation>
    </message>
</context>
</TS>
