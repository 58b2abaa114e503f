<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
    <context>
        <name>ProgressStore</name>
        <message>
            <source>A teacher&apos;s login: the class is shown, and exercises played here are not kept.</source>
            <translation>Sesión de un docente: se muestra la clase y los ejercicios jugados aquí no se guardan.</translation>
        </message>
        <message>
            <source>Progress is not kept: %1 is not a file.</source>
            <translation>El progreso no se guarda: %1 no es un archivo.</translation>
        </message>
        <message>
            <source>Progress is not kept: its folder cannot be made.</source>
            <translation>El progreso no se guarda: no se puede crear su carpeta.</translation>
        </message>
        <message>
            <source>Progress is not kept: SQLite support is missing.</source>
            <translation>El progreso no se guarda: falta el soporte de SQLite.</translation>
        </message>
        <message>
            <source>Progress is not kept: PostgreSQL support is missing.</source>
            <translation>El progreso no se guarda: falta el soporte de PostgreSQL.</translation>
        </message>
        <message>
            <source>Progress is not kept: the school&apos;s server does not answer.</source>
            <translation>El progreso no se guarda: el servidor del colegio no responde.</translation>
        </message>
        <message>
            <source>Progress is not kept: this login is not on the school&apos;s roll.</source>
            <translation>El progreso no se guarda: este usuario no está en la lista del colegio.</translation>
        </message>
        <message>
            <source>Progress is not kept: the school&apos;s database is not of this version of mathdrill.</source>
            <translation>El progreso no se guarda: la base de datos del colegio no es de esta versión de mathdrill.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the school&apos;s server does not answer.</source>
            <translation>El progreso se guardará más tarde: el servidor del colegio no responde.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the school&apos;s server refused it.</source>
            <translation>El progreso se guardará más tarde: el servidor del colegio no lo ha aceptado.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is in use by another program.</source>
            <translation>El progreso no se guarda: otro programa está usando el archivo de progreso.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is read-only.</source>
            <translation>El progreso no se guarda: el archivo de progreso es de solo lectura.</translation>
        </message>
        <message>
            <source>Progress is not kept: the disk is full.</source>
            <translation>El progreso no se guarda: el disco está lleno.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file cannot be opened.</source>
            <translation>El progreso no se guarda: no se puede abrir el archivo de progreso.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file is busy.</source>
            <translation>El progreso se guardará más tarde: el archivo de progreso está ocupado.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the disk is full.</source>
            <translation>El progreso se guardará más tarde: el disco está lleno.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file is read-only.</source>
            <translation>El progreso se guardará más tarde: el archivo de progreso es de solo lectura.</translation>
        </message>
        <message>
            <source>Progress will be saved later: the progress file cannot be written.</source>
            <translation>El progreso se guardará más tarde: no se puede escribir el archivo de progreso.</translation>
        </message>
        <message>
            <source>Progress is not kept: %1 belongs to another program.</source>
            <translation>El progreso no se guarda: %1 pertenece a otro programa.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is from a newer mathdrill.</source>
            <translation>El progreso no se guarda: el archivo de progreso es de un mathdrill más nuevo.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file cannot be read.</source>
            <translation>El progreso no se guarda: no se puede leer el archivo de progreso.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file is damaged and cannot be moved.</source>
            <translation>El progreso no se guarda: el archivo de progreso está dañado y no se puede mover.</translation>
        </message>
        <message>
            <source>The progress file was damaged; it was kept as %1 and a new one started.</source>
            <translation>El archivo de progreso estaba dañado; se guardó como %1 y se empezó uno nuevo.</translation>
        </message>
        <message>
            <source>Progress cannot be read just now.</source>
            <translation>Ahora mismo no se puede leer el progreso.</translation>
        </message>
        <message>
            <source>Progress is not kept: the disk is too full to bring the progress file up to date.</source>
            <translation>El progreso no se guarda: el disco está demasiado lleno para actualizar el archivo de progreso.</translation>
        </message>
        <message>
            <source>Progress is not kept: the progress file could not be brought up to date; it was left as it was.</source>
            <translation>El progreso no se guarda: no se pudo actualizar el archivo de progreso; se dejó como estaba.</translation>
        </message>
        <message>
            <source>Counting the answers to each basic fact</source>
            <translation>Contando las respuestas de cada operación básica</translation>
        </message>
    </context>
    <context>
        <name>ViewSizeMenu</name>
        <message>
            <source>Fit the screen</source>
            <translation>Ajustar a la pantalla</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>View size</source>
            <translation>Tamaño de las ventanas</translation>
        </message>
    </context>
    <context>
        <name>artwork</name>
        <message>
            <source>x ÷</source>
            <translation>× :</translation>
        </message>
        <message>
            <source>+ - x ÷</source>
            <translation>+ - × :</translation>
        </message>
        <message>
            <source>Achievement List</source>
            <translation>Lista de ejercicios</translation>
        </message>
        <message>
            <source>Achievement List View</source>
            <translation>Lista de ejercicios</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todo</translation>
        </message>
        <message>
            <source>Answer</source>
            <translation>Respuesta</translation>
        </message>
        <message>
            <source>Choose a topic on the left to read about it.</source>
            <translation>Elige un tema a la izquierda para leer sobre él.</translation>
        </message>
        <message>
            <source>Choose your settings,</source>
            <translation>Elige tus ajustes</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Reloj</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Respuestas</translation>
        </message>
        <message>
            <source>Complete Number</source>
            <translation>Respondidas</translation>
        </message>
        <message>
            <source>Difficulty</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Práctica difícil</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>End Time</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errores</translation>
        </message>
        <message>
            <source>Error Number</source>
            <translation>Errores</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Sala de examen</translation>
        </message>
        <message>
            <source>Examination Paper</source>
            <translation>Hoja de examen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Find the missing numbers</source>
            <translation>Busca los números que faltan</translation>
        </message>
        <message>
            <source>Find the two missing numbers</source>
            <translation>Busca los dos números que faltan</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Letra</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Práctica básica</translation>
        </message>
        <message>
            <source>Go</source>
            <translation>Ir</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Have fun with numbers!</source>
            <translation>¡Diviértete con los números!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>How to play</source>
            <translation>Cómo jugar</translation>
        </message>
        <message>
            <source>How to start?</source>
            <translation>¿Cómo empiezo?</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menú</translation>
        </message>
        <message>
            <source>Number Options</source>
            <translation>Números</translation>
        </message>
        <message>
            <source>Of Mathematics</source>
            <translation>de matemáticas</translation>
        </message>
        <message>
            <source>Other Questions</source>
            <translation>Otras preguntas</translation>
        </message>
        <message>
            <source>Practise my mistakes</source>
            <translation>Practicar mis errores</translation>
        </message>
        <message>
            <source>Questions Scheme</source>
            <translation>Preguntas</translation>
        </message>
        <message>
            <source>Questions? Ask us:</source>
            <translation>¿Dudas?</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En curso</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Empezar</translation>
        </message>
        <message>
            <source>Start Time</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Más ayuda</translation>
        </message>
        <message>
            <source>The Difficulty</source>
            <translation>Práctica</translation>
        </message>
        <message>
            <source>The Foundation</source>
            <translation>Práctica</translation>
        </message>
        <message>
            <source>Type the answer and press Enter.</source>
            <translation>Escribe el resultado y pulsa Intro.</translation>
        </message>
        <message>
            <source>User Defined</source>
            <translation>Propio</translation>
        </message>
        <message>
            <source>View Options</source>
            <translation>Listas</translation>
        </message>
        <message>
            <source>Your question</source>
            <translation>Tu operación</translation>
        </message>
        <message>
            <source>choose one:</source>
            <translation>elige uno:</translation>
        </message>
        <message>
            <source>then press Start!</source>
            <translation>y pulsa Empezar.</translation>
        </message>
        <message>
            <source>10min</source>
            <translation>10 min</translation>
        </message>
        <message>
            <source>20min</source>
            <translation>20 min</translation>
        </message>
        <message>
            <source>Practising</source>
            <comment>help-topic-foundation</comment>
            <translation>básica</translation>
        </message>
        <message>
            <source>Practising</source>
            <comment>help-topic-difficulty</comment>
            <translation>difícil</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ExerciseLifecycle</name>
        <message>
            <source>Start</source>
            <translation>Empezar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Back to the menu</source>
            <translation>Volver al menú</translation>
        </message>
        <message>
            <source>An exercise is running</source>
            <translation>Hay un ejercicio en marcha</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>%1: off</source>
            <translation>%1: apagado</translation>
        </message>
        <message>
            <source>Stars: %1</source>
            <translation>Estrellas: %1</translation>
        </message>
        <message>
            <source>Time left: %1:%2</source>
            <translation>Tiempo restante: %1:%2</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FoundationWindow</name>
        <message>
            <source>Read aloud</source>
            <translation>Leer en voz alta</translation>
        </message>
        <message>
            <source>Read each question aloud</source>
            <translation>Leer cada pregunta en voz alta</translation>
        </message>
        <message>
            <source>Sound off</source>
            <translation>Sonido apagado</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Sonido encendido</translation>
        </message>
        <message>
            <source>mathdrill - Foundation Practising</source>
            <translation>mathdrill - Práctica básica</translation>
        </message>
        <message>
            <source>mathdrill - Examination Hall</source>
            <translation>mathdrill - Sala de examen</translation>
        </message>
        <message>
            <source>mathdrill - Difficulty Practising</source>
            <translation>mathdrill - Práctica difícil</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::HelpWindow</name>
        <message>
            <source>This the section meritorous service be able to be : </source>
            <translation>Esto es lo que puedes hacer aquí:</translation>
        </message>
        <message>
            <source>Choose exercises aim form , limit that the selection is practised , difficulty that the selection is practised , along with some attach the control panel . </source>
            <translation>A la izquierda eliges el tipo de ejercicios, lo grandes que pueden ser los números y lo difícil que será. Allí también hay otros ajustes.</translation>
        </message>
        <message>
            <source>Being living , ' Other Questions ' grows , and possess 21 kinds of successive calculation subject moulds may choose , and also may choose ' All ' .</source>
            <translation>En «Otras preguntas» puedes elegir entre 21 tipos de operaciones combinadas. También puedes elegir «Todos» y salen todos los tipos mezclados.</translation>
        </message>
        <message>
            <source>For the sake of the sight to safeguard use person , what tacitly approve to practise each time is 10 minutes , also may put up to 20 minutes .</source>
            <translation>Para cuidar tu vista, cada ejercicio dura normalmente 10 minutos. También puedes elegir 20 minutos.</translation>
        </message>
        <message>
            <source>Startting afterwards , fundamental installation plank shall be by the locking , until the exercise finishes . </source>
            <translation>Después de empezar, los ajustes quedan bloqueados hasta que termina el ejercicio.</translation>
        </message>
        <message>
            <source>How to start?</source>
            <translation>¿Cómo empiezo?</translation>
        </message>
        <message>
            <source>Read how to start</source>
            <translation>Lee cómo empezar</translation>
        </message>
        <message>
            <source>Going into the switching on queen at interface of software , you may employ mouse carries on three kinds of selections , and may choose in it one to practise .</source>
            <translation>Cuando el juego empieza, ves el menú de inicio. Allí eliges con el ratón una de las tres formas de practicar.</translation>
        </message>
        <message>
            <source>They are separately : The Foundation Practising,Examination Hall Of Mathematics,The Difficuly Practicing.</source>
            <translation>Son estas: Práctica básica, Sala de examen de matemáticas y Práctica difícil.</translation>
        </message>
        <message>
            <source>Each section  wholly possess the very much rich substance , and possess lifing your mathematics computing power in view of quality the earth .</source>
            <translation>Cada forma de practicar tiene muchos ejercicios distintos. Todos te ayudan a calcular mejor y más rápido.</translation>
        </message>
        <message>
            <source>They action shall be valid , in that way , please in the way of the mouse the point and click ! </source>
            <translation>¡Señala con el ratón una forma de practicar y haz clic!</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Práctica básica</translation>
        </message>
        <message>
            <source>Read about Foundation Practising</source>
            <translation>Lee sobre la Práctica básica</translation>
        </message>
        <message>
            <source>The Foundation Practising</source>
            <translation>Práctica básica</translation>
        </message>
        <message>
            <source>Is living the stipulation time inner place tests the subject that be able to be completeed , the subject keep the minutes moreover correctly against error amount starts the import that queen is living the left wing side and inputs the right solution in the circle , and return queen computer gathering is voluntarily in the interest of your marking . </source>
            <translation>Resuelve en el tiempo dado todas las cuentas que puedas. La cuenta aparece a la izquierda. Escribe el resultado correcto en la casilla y pulsa Intro. El ordenador cuenta tus respuestas correctas e incorrectas y te da puntos.</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Sala de examen</translation>
        </message>
        <message>
            <source>Read about the Examination Hall</source>
            <translation>Lee sobre la Sala de examen</translation>
        </message>
        <message>
            <source>Examination Hall Of Mathematics</source>
            <translation>Sala de examen de matemáticas</translation>
        </message>
        <message>
            <source>The shape with the examination paper is come to take an examination with to be practised , starts the rear computer shall be on the basis of use person installation autogeneration 20 subject examination papers , use person have to be living the stipulation time inner place completees these inscribes the rear software of completeing shall the automatic marking of  gathering , also may conserve the examination paper .  </source>
            <translation>Aquí practicas como en un examen. Al empezar, el ordenador prepara con tus ajustes una hoja de examen con 20 cuentas. Resuélvelas en el tiempo dado. Al final, el programa corrige la hoja solo. También puedes guardar la hoja de examen.</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Práctica difícil</translation>
        </message>
        <message>
            <source>Read about Difficulty Practising</source>
            <translation>Lee sobre la Práctica difícil</translation>
        </message>
        <message>
            <source> The Difficuly Practicing</source>
            <translation>Práctica difícil</translation>
        </message>
        <message>
            <source>Havees a specified difficulty exercise , use person have to be living the stipulation time inner place the regular pattern finding out in the per subject between the figure , writes the right solution . </source>
            <translation>Aquí hay ejercicios más difíciles. En el tiempo dado, descubre la regla de cada fila de números y escribe los números que faltan.</translation>
        </message>
        <message>
            <source>We try to process every support request we receive as fast as possible.</source>
            <translation>Intentamos responder a cada consulta lo antes posible.</translation>
        </message>
        <message>
            <source>However it could take up to 48 hours before you get a response.</source>
            <translation>Pero la respuesta puede tardar hasta 48 horas.</translation>
        </message>
        <message>
            <source>Technical Assistance with the installation and/or operation of our software.</source>
            <translation>Ayuda técnica para instalar y usar nuestro programa.</translation>
        </message>
        <message>
            <source>Answers to all pre-sales questions including pricing, site licensing, and reseller inquiries.</source>
            <translation>Respuestas a preguntas antes de la compra, por ejemplo sobre precios, licencias para escuelas y distribuidores.</translation>
        </message>
        <message>
            <source>Assistance with all post-sale customer service needs.</source>
            <translation>Ayuda con cualquier pregunta después de la compra.</translation>
        </message>
        <message>
            <source>Welcome to mathdrill, where numbers are fun!</source>
            <translation>¡Bienvenido a mathdrill, donde los números son divertidos!</translation>
        </message>
        <message>
            <source>"How to start?" tells you how to begin. The other three buttons tell you about each way to practise: Foundation Practising, the Examination Hall and Difficulty Practising.</source>
            <translation>«¿Cómo empiezo?» te explica cómo comenzar. Los otros tres botones te cuentan cada forma de practicar: Práctica básica, Sala de examen y Práctica difícil.</translation>
        </message>
        <message>
            <source>Support shows where to find more help. The red button at the top right takes you back to the start menu.</source>
            <translation>«Más ayuda» te muestra dónde encontrar más ayuda. El botón rojo de arriba a la derecha te lleva de vuelta al menú de inicio.</translation>
        </message>
        <message>
            <source>How to play</source>
            <translation>Cómo se juega</translation>
        </message>
        <message>
            <source>1. In the start menu, click one of the three ways to practise.</source>
            <translation>1. En el menú de inicio, haz clic en una de las tres formas de practicar.</translation>
        </message>
        <message>
            <source>2. Choose your sums, how big the numbers may be, Easy or Hard, and 10 or 20 minutes. Then press Start.</source>
            <translation>2. Elige tus cuentas, lo grandes que pueden ser los números, Fácil o Difícil y 10 o 20 minutos. Luego pulsa Empezar.</translation>
        </message>
        <message>
            <source>Foundation Practising: one sum at a time. Type the answer with the number keys and press Enter. A right answer gives 2 points, a wrong one takes 2 points away.</source>
            <translation>Práctica básica: una cuenta cada vez. Escribe el resultado con las teclas de números y pulsa Intro. Una respuesta correcta da 2 puntos; una incorrecta quita 2 puntos.</translation>
        </message>
        <message>
            <source>Examination Hall: 20 sums on one paper. Fill in the boxes in any order. When you press Stop, the paper is marked.</source>
            <translation>Sala de examen: 20 cuentas en una hoja. Rellena las casillas en el orden que quieras. Cuando pulsas Parar, se corrige la hoja.</translation>
        </message>
        <message>
            <source>Difficulty Practising: 10 rows of numbers that follow a rule. Find the two missing numbers in each row.</source>
            <translation>Práctica difícil: 10 filas de números que siguen una regla. Encuentra los dos números que faltan en cada fila.</translation>
        </message>
        <message>
            <source>The exercise ends when you press Stop or when the time is up. Then you see your score.</source>
            <translation>El ejercicio termina cuando pulsas Parar o cuando se acaba el tiempo. Entonces ves tu puntuación.</translation>
        </message>
        <message>
            <source>For parents: the logs of every answer can be saved with the Save buttons. They go to: %1</source>
            <translation>Para madres y padres: con los botones «Guardar» se guardan los registros de todas las respuestas. Van a: %1</translation>
        </message>
        <message>
            <source>The Menu button takes you back to the start menu.</source>
            <translation>El botón «Menú» te lleva de vuelta al menú de inicio.</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Más ayuda</translation>
        </message>
        <message>
            <source>Show where to find more help</source>
            <translation>Muestra dónde encontrar más ayuda</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Close help and go back to the start menu</source>
            <translation>Cerrar la ayuda y volver al menú de inicio</translation>
        </message>
        <message>
            <source>How to play: the game in a few words</source>
            <translation>Cómo se juega: el juego en pocas palabras</translation>
        </message>
        <message>
            <source>Language: %1 (click for another)</source>
            <translation>Idioma: %1 (haz clic para cambiar)</translation>
        </message>
        <message>
            <source>Publisher: %1</source>
            <translation>Editor: %1</translation>
        </message>
        <message>
            <source>E-mail: %1</source>
            <translation>Correo electrónico: %1</translation>
        </message>
        <message>
            <source>Telephone: %1</source>
            <translation>Teléfono: %1</translation>
        </message>
        <message>
            <source>Contact: %1</source>
            <translation>Contacto: %1</translation>
        </message>
        <message>
            <source>Help: the four buttons on the left tell how to start and how each way to practise works.</source>
            <translation>Ayuda: los cuatro botones de la izquierda explican cómo empezar y cómo funciona cada forma de practicar.</translation>
        </message>
        <message>
            <source>Read me: README.md, in the mathdrill source folder.</source>
            <translation>Léeme: README.md, en la carpeta del código de mathdrill.</translation>
        </message>
        <message>
            <source>Read me: %1</source>
            <translation>Léeme: %1</translation>
        </message>
        <message>
            <source>Saved logs and sheets go to: %1</source>
            <translation>Los registros y las hojas guardados van a: %1</translation>
        </message>
        <message>
            <source>mathdrill - Help</source>
            <translation>mathdrill - Ayuda</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::HistoryWindow</name>
        <message>
            <source>Finished exercises</source>
            <translation>Ejercicios terminados</translation>
        </message>
        <message>
            <source>Logs of the chosen exercise</source>
            <translation>Registros del ejercicio elegido</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>mathdrill - History</source>
            <translation>mathdrill - Historial</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::KindChooser</name>
        <message>
            <source>example %1:</source>
            <translation>ejemplo %1:</translation>
        </message>
        <message>
            <source>Practise kind %1</source>
            <translation>Practicar el tipo %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LearnerChooser</name>
        <message numerus="yes">
            <source>%n exercise(s) waiting to be saved</source>
            <translation>
                <numerusform>%n ejercicio espera a guardarse</numerusform>
                <numerusform>%n ejercicios esperan a guardarse</numerusform>
            </translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Who is playing: %1</source>
            <translation>Quién juega: %1</translation>
        </message>
        <message>
            <source>New learner...</source>
            <translation>Nuevo jugador…</translation>
        </message>
        <message>
            <source>Rename...</source>
            <translation>Cambiar nombre…</translation>
        </message>
        <message>
            <source>Name of the new learner:</source>
            <translation>Nombre del nuevo jugador:</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Nombre nuevo:</translation>
        </message>
        <message>
            <source>Please type a name first.</source>
            <translation>Escribe primero un nombre, por favor.</translation>
        </message>
        <message>
            <source>The name could not be kept.</source>
            <translation>No se pudo guardar el nombre.</translation>
        </message>
        <message>
            <source>Learner</source>
            <translation>Jugador</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LogWindow</name>
        <message>
            <source>Complete log</source>
            <translation>Todas mis respuestas</translation>
        </message>
        <message>
            <source>Error log</source>
            <translation>Mis errores</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>mathdrill - Complete log</source>
            <translation>mathdrill - Todas mis respuestas</translation>
        </message>
        <message>
            <source>mathdrill - Error log</source>
            <translation>mathdrill - Mis errores</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PaperPanel</name>
        <message>
            <source>Answer %1</source>
            <translation>Respuesta %1</translation>
        </message>
        <message>
            <source>Save the paper to print</source>
            <translation>Guardar la hoja para imprimirla</translation>
        </message>
        <message>
            <source>Clear all answers</source>
            <translation>Borrar todas las respuestas</translation>
        </message>
        <message>
            <source>Questions in %1</source>
            <translation>Preguntas en %1</translation>
        </message>
        <message>
            <source>Addition and subtraction</source>
            <translation>Sumas y restas</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Multiplicaciones y divisiones</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Las cuatro operaciones</translation>
        </message>
        <message>
            <source>All (mixed questions)</source>
            <translation>Todos (preguntas mezcladas)</translation>
        </message>
        <message>
            <source>Other Questions, kind %1</source>
            <translation>Otras preguntas, tipo %1</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Sala de examen</translation>
        </message>
        <message>
            <source>Date: %1   Time: %2</source>
            <translation>Fecha: %1   Hora: %2</translation>
        </message>
        <message>
            <source>Questions: %1   Limit: %2   Level: %3</source>
            <translation>Preguntas: %1   Números hasta: %2   Nivel: %3</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Score: %1</source>
            <translation>Puntos: %1</translation>
        </message>
        <message>
            <source>right</source>
            <translation>bien</translation>
        </message>
        <message>
            <source>wrong</source>
            <translation>mal</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressChart</name>
        <message>
            <source>Foundation Practising</source>
            <translation>Práctica básica</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Sala de examen</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Práctica difícil</translation>
        </message>
        <message>
            <source>Lessons</source>
            <translation>Lecciones</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Share right (%)</source>
            <translation>Aciertos (%)</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Share right</source>
            <translation>Aciertos</translation>
        </message>
        <message>
            <source>No exercise finished yet</source>
            <translation>Todavía no has terminado ningún ejercicio</translation>
        </message>
        <message>
            <source>Chart of %1</source>
            <translation>Gráfico: %1</translation>
        </message>
        <message>
            <source>Score per exercise: %1</source>
            <translation>Puntos por ejercicio: %1</translation>
        </message>
        <message numerus="yes">
            <source>Score of the last %1 of %n exercise(s): %2</source>
            <translation>
                <numerusform>Puntos de los últimos %1 de %n ejercicio: %2</numerusform>
                <numerusform>Puntos de los últimos %1 de %n ejercicios: %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressExport</name>
        <message>
            <source>The learner is not in the file.</source>
            <translation>El alumno no está en el archivo.</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Práctica básica</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Sala de examen</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Práctica difícil</translation>
        </message>
        <message>
            <source>Learn my facts</source>
            <translation>Aprender mis operaciones</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <translation>Acertijos</translation>
        </message>
        <message>
            <source>Other question %1</source>
            <translation>Otra pregunta %1</translation>
        </message>
        <message>
            <source>Addition and subtraction</source>
            <translation>Sumas y restas</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Multiplicaciones y divisiones</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Las cuatro operaciones</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Practice plan</source>
            <translation>Plan de práctica</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressWindow</name>
        <message>
            <source>Every pupil of your classes at a glance</source>
            <translation>Todos los alumnos de sus clases de un vistazo</translation>
        </message>
        <message>
            <source>My progress</source>
            <translation>Mi progreso</translation>
        </message>
        <message>
            <source>My progress: %1</source>
            <translation>Mi progreso: %1</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>Puzzles</source>
            <translation>Acertijos</translation>
        </message>
        <message>
            <source>Question kind %1</source>
            <translation>Tipo de pregunta %1</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Exportar CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Weak spot</source>
            <translation>Punto débil</translation>
        </message>
        <message>
            <source>Questions</source>
            <translation>Preguntas</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Aciertos</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Share of the answers that were right</source>
            <translation>Parte de las respuestas correctas</translation>
        </message>
        <message>
            <source>Average time per answer</source>
            <translation>Tiempo medio por respuesta</translation>
        </message>
        <message numerus="yes">
            <source>Days practised: %1    Current streak: %n day(s)    Exercises: %2
Questions answered: %3    Time spent: %4</source>
            <translation>
                <numerusform>Días de práctica: %1    Racha actual: %n día    Ejercicios: %2
Preguntas respondidas: %3    Tiempo: %4</numerusform>
                <numerusform>Días de práctica: %1    Racha actual: %n días    Ejercicios: %2
Preguntas respondidas: %3    Tiempo: %4</numerusform>
            </translation>
        </message>
        <message>
            <source>Numbers %1</source>
            <translation>Números %1</translation>
        </message>
        <message>
            <source>Nothing exported: progress is not being kept</source>
            <translation>No se exportó nada: el progreso no se está guardando</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>Archivos CSV (*.csv)</translation>
        </message>
        <message>
            <source>Cancel the export</source>
            <translation>Cancelar la exportación</translation>
        </message>
        <message>
            <source>Learner</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>%1 progress %2</source>
            <translation>%1 progreso %2</translation>
        </message>
        <message>
            <source>Nothing exported: the progress file could not be read</source>
            <translation>No se exportó nada: no se pudo leer el archivo de progreso</translation>
        </message>
        <message>
            <source>Nothing exported: %1 could not be written</source>
            <translation>No se exportó nada: no se pudo escribir %1</translation>
        </message>
        <message>
            <source>Nothing exported: the file could not be written</source>
            <translation>No se exportó nada: no se pudo escribir el archivo</translation>
        </message>
        <message>
            <source>Export cancelled: nothing was saved</source>
            <translation>Exportación cancelada: no se guardó nada</translation>
        </message>
        <message>
            <source>Saved %1 in %2</source>
            <translation>Se guardó %1 en %2</translation>
        </message>
        <message>
            <source>Saved in %1</source>
            <translation>Guardado en %1</translation>
        </message>
        <message>
            <source>Weak spots</source>
            <translation>Puntos débiles</translation>
        </message>
        <message>
            <source>Fluency &amp;check</source>
            <translation>Prueba de &amp;fluidez</translation>
        </message>
        <message>
            <source>Fluency check</source>
            <translation>Prueba de fluidez</translation>
        </message>
        <message>
            <source>A one-minute check of the basic facts, scored in digits correct per minute</source>
            <translation>Una prueba de un minuto de las operaciones básicas, puntuada en dígitos correctos por minuto</translation>
        </message>
        <message>
            <source>&amp;Facts I know</source>
            <translation>&amp;Lo que sé de memoria</translation>
        </message>
        <message>
            <source>Facts I know</source>
            <translation>Lo que sé de memoria</translation>
        </message>
        <message>
            <source>Which basic facts you know by heart</source>
            <translation>Qué operaciones básicas sabes de memoria</translation>
        </message>
        <message>
            <source>C&amp;lass</source>
            <translation>C&amp;lase</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>Clase</translation>
        </message>
        <message>
            <source>Every learner at a glance, for a parent (asks for the parent&apos;s PIN)</source>
            <translation>Todos los jugadores de un vistazo, para las familias (pide el PIN de los padres)</translation>
        </message>
        <message>
            <source>Progress: %1 (to read only)</source>
            <translation>Progreso: %1 (solo lectura)</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PuzzlePanel</name>
        <message>
            <source>Puzzle %1, first answer</source>
            <translation>Acertijo %1, primera respuesta</translation>
        </message>
        <message>
            <source>Puzzle %1, second answer</source>
            <translation>Acertijo %1, segunda respuesta</translation>
        </message>
        <message>
            <source>Save the puzzles to print</source>
            <translation>Guardar los acertijos para imprimirlos</translation>
        </message>
        <message>
            <source>Clear all answers</source>
            <translation>Borrar todas las respuestas</translation>
        </message>
        <message>
            <source>Puzzles in %1</source>
            <translation>Acertijos en %1</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Práctica difícil</translation>
        </message>
        <message>
            <source>Date: %1   Time: %2</source>
            <translation>Fecha: %1   Hora: %2</translation>
        </message>
        <message>
            <source>Number limit: %1   Find the two missing numbers of each row.</source>
            <translation>Números hasta: %1   Encuentra los dos números que faltan en cada fila.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::QuestionCycle</name>
        <message>
            <source>Your answer</source>
            <translation>Tu respuesta</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ResultsCard</name>
        <message>
            <source>My progress</source>
            <translation>Mi progreso</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ResultsHeading</name>
        <message>
            <source>Ready when you are!</source>
            <translation>¡Empieza cuando quieras!</translation>
        </message>
        <message>
            <source>Excellent!</source>
            <translation>¡Excelente!</translation>
        </message>
        <message>
            <source>Well done!</source>
            <translation>¡Bien hecho!</translation>
        </message>
        <message>
            <source>Good try! Keep practising.</source>
            <translation>¡Buen intento! Sigue practicando.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SaveFile</name>
        <message>
            <source>%1: every name from %2 to %3 is taken</source>
            <translation>%1: todos los nombres de %2 a %3 ya están usados</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 y %2</translation>
        </message>
        <message>
            <source>Nothing was saved: the file could not be written.</source>
            <translation>No se guardó nada: no se pudo escribir el archivo.</translation>
        </message>
        <message>
            <source>Nothing was saved: the files could not be written.</source>
            <translation>No se guardó nada: no se pudieron escribir los archivos.</translation>
        </message>
        <message>
            <source>Not a plain file name: %1</source>
            <translation>No es un nombre de archivo sencillo: %1</translation>
        </message>
        <message>
            <source>Could not write</source>
            <translation>No se pudo escribir:</translation>
        </message>
        <message>
            <source>Saved %1 in %2 instead</source>
            <translation>Se guardó %1 en %2 en su lugar</translation>
        </message>
        <message>
            <source>Saved %1 in %2</source>
            <translation>Se guardó %1 en %2</translation>
        </message>
        <message>
            <source>Saved in %1 instead</source>
            <translation>Se guardó en %1 en su lugar</translation>
        </message>
        <message>
            <source>Saved in %1</source>
            <translation>Guardado en %1</translation>
        </message>
        <message>
            <source>Could not write %1</source>
            <translation>No se pudo escribir: %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SettingsPanel</name>
        <message>
            <source>Addition and subtraction</source>
            <translation>Sumas y restas</translation>
        </message>
        <message>
            <source>Multiplication and division</source>
            <translation>Multiplicaciones y divisiones</translation>
        </message>
        <message>
            <source>All four operations</source>
            <translation>Las cuatro operaciones</translation>
        </message>
        <message>
            <source>Other Questions</source>
            <translation>Otras preguntas</translation>
        </message>
        <message>
            <source>Show the Complete log</source>
            <translation>Mostrar todas mis respuestas</translation>
        </message>
        <message>
            <source>Show the Error log</source>
            <translation>Mostrar mis errores</translation>
        </message>
        <message>
            <source>Show the exercise history</source>
            <translation>Mostrar la lista de ejercicios</translation>
        </message>
        <message>
            <source>All: mix every kind</source>
            <translation>Todos: todos los tipos mezclados</translation>
        </message>
        <message>
            <source>Limit %1</source>
            <translation>Números hasta %1</translation>
        </message>
        <message>
            <source>User Defined limit</source>
            <translation>Límite propio</translation>
        </message>
        <message>
            <source>Go: set your own limit</source>
            <translation>Ir: elegir tu propio límite</translation>
        </message>
        <message>
            <source>OK: use this limit</source>
            <translation>Aceptar: usar este límite</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>10 minutes</source>
            <translation>10 minutos</translation>
        </message>
        <message>
            <source>20 minutes</source>
            <translation>20 minutos</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::StartWindow</name>
        <message>
            <source>Learn my facts</source>
            <translation>Aprender mis operaciones</translation>
        </message>
        <message>
            <source>Foundation Practising</source>
            <translation>Práctica básica</translation>
        </message>
        <message>
            <source>Examination Hall</source>
            <translation>Sala de examen</translation>
        </message>
        <message>
            <source>Difficulty Practising</source>
            <translation>Práctica difícil</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>My progress</source>
            <translation>Mi progreso</translation>
        </message>
        <message>
            <source>mathdrill - Start menu</source>
            <translation>mathdrill - Menú de inicio</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::TrainingSession</name>
        <message>
            <source>No new question can be made (%1).</source>
            <translation>No se puede crear una pregunta nueva (%1).</translation>
        </message>
        <message>
            <source>The number limit %1 cannot be used: choose one from %2 to %3.</source>
            <translation>El límite %1 no se puede usar: elige uno de %2 a %3.</translation>
        </message>
        <message>
            <source>No question can be made with these settings (%1).</source>
            <translation>Con estos ajustes no se puede crear ninguna pregunta (%1).</translation>
        </message>
        <message>
            <source>The puzzles cannot be made with this number limit (%1).</source>
            <translation>Con este límite no se pueden crear los acertijos (%1).</translation>
        </message>
    </context>
    <context>
        <name>MistakeQuestions</name>
        <message>
            <source>No missed questions are due today: here are ordinary questions.</source>
            <translation>Hoy no hay errores para practicar.</translation>
        </message>
    </context>
    <context>
        <name>PlannedQuestions</name>
        <message>
            <source>Questions from the practice plan, not from the kind chosen.</source>
            <translation>Preguntas del plan de práctica, no del tipo elegido.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::AnswerHint</name>
        <message>
            <source>Right answer: %1%2</source>
            <translation>Respuesta correcta: %1%2</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ReviewWindow</name>
        <message>
            <source>Review</source>
            <translation>Repaso</translation>
        </message>
        <message>
            <source>Your answers, marked</source>
            <translation>Tus respuestas, corregidas</translation>
        </message>
        <message>
            <source>Let&apos;s look back</source>
            <translation>Repasemos</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pregunta</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Tu respuesta</translation>
        </message>
        <message>
            <source>Right answer</source>
            <translation>Solución</translation>
        </message>
        <message>
            <source>%1 of %2 right</source>
            <translation>%1 de %2 correctas</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Save the marked paper to print</source>
            <translation>Guardar el examen corregido para imprimirlo</translation>
        </message>
    </context>
    <context>
        <name>practice</name>
        <message>
            <source>Learn my facts</source>
            <translation>Aprender mis operaciones</translation>
        </message>
        <message>
            <source>Practise my mistakes</source>
            <translation>Practicar mis errores</translation>
        </message>
    </context>
    <context>
        <name>local numbers</name>
        <message>
            <source>%1%</source>
            <comment>a share in percent</comment>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>%1 s</source>
            <comment>seconds</comment>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>d MMM</source>
            <comment>day and month on a chart&apos;s time axis</comment>
            <translation>d MMM</translation>
        </message>
        <message>
            <source>MMM yyyy</source>
            <comment>month and year on a chart&apos;s time axis</comment>
            <translation>MMM yyyy</translation>
        </message>
    </context>
    <context>
        <name>operator signs</name>
        <message>
            <source>×</source>
            <comment>multiplication, as schools write it</comment>
            <translation>×</translation>
        </message>
        <message>
            <source>÷</source>
            <comment>division, as schools write it</comment>
            <translation>:</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::PracticePanel</name>
        <message>
            <source>Practice plan</source>
            <translation>Plan de práctica</translation>
        </message>
        <message>
            <source>Tables (X /):</source>
            <translation>Tablas (× :):</translation>
        </message>
        <message>
            <source>Operations:</source>
            <translation>Operaciones:</translation>
        </message>
        <message>
            <source>First number (+ -) from</source>
            <translation>Primer número (+ -) de</translation>
        </message>
        <message>
            <source>The first number of an addition, the number taken away in a subtraction</source>
            <translation>El primer número de una suma, el número que se resta en una resta</translation>
        </message>
        <message>
            <source>Second number from</source>
            <translation>Segundo número de</translation>
        </message>
        <message>
            <source>The second number of an addition, the answer of a subtraction or a division, the number a table is multiplied by</source>
            <translation>El segundo número de una suma, el resultado de una resta o una división, el número por el que se multiplica una tabla</translation>
        </message>
        <message>
            <source>to</source>
            <translation>a</translation>
        </message>
        <message>
            <source>Use this practice</source>
            <translation>Usar esta práctica</translation>
        </message>
        <message>
            <source>Learning aids</source>
            <translation>Ayudas</translation>
        </message>
        <message>
            <source>Show the right answer after a mistake</source>
            <translation>Mostrar la respuesta correcta tras un error</translation>
        </message>
        <message>
            <source>Review a marked paper or puzzles</source>
            <translation>Repasar un examen o acertijos corregidos</translation>
        </message>
        <message>
            <source>Not in use: </source>
            <translation>Sin usar: </translation>
        </message>
        <message>
            <source>A saved choice could not be read, so its default is shown.</source>
            <translation>Una elección guardada no se pudo leer; se muestra su valor por defecto.</translation>
        </message>
        <message>
            <source>Practice plan: first number from</source>
            <translation>Plan de práctica: primer número de</translation>
        </message>
        <message>
            <source>Practice plan: first number to</source>
            <translation>Plan de práctica: primer número a</translation>
        </message>
        <message>
            <source>Practice plan: second number from</source>
            <translation>Plan de práctica: segundo número de</translation>
        </message>
        <message>
            <source>Practice plan: second number to</source>
            <translation>Plan de práctica: segundo número a</translation>
        </message>
        <message>
            <source>X</source>
            <translation>×</translation>
        </message>
        <message>
            <source>/</source>
            <translation>:</translation>
        </message>
        <message>
            <source>The first number is kept from 1 to 1000.</source>
            <translation>El primer número queda entre 1 y 1000.</translation>
        </message>
        <message>
            <source>The first number&apos;s range was turned round.</source>
            <translation>Se dio la vuelta al desde y hasta del primer número.</translation>
        </message>
        <message>
            <source>The second number is kept from 1 to 1000.</source>
            <translation>El segundo número queda entre 1 y 1000.</translation>
        </message>
        <message>
            <source>The second number&apos;s range was turned round.</source>
            <translation>Se dio la vuelta al desde y hasta del segundo número.</translation>
        </message>
        <message>
            <source>Only the tables from 2 to 12 are kept.</source>
            <translation>Solo quedan las tablas del 2 al 12.</translation>
        </message>
        <message>
            <source>Pick at least one operation.</source>
            <translation>Elige al menos una operación.</translation>
        </message>
        <message>
            <source>Pick at least one times table for X and /.</source>
            <translation>Elige al menos una tabla para × y :.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::App</name>
        <message numerus="yes">
            <source>%n exercise(s) could not be saved yet: they will be saved at the next start.</source>
            <translation>
                <numerusform>%n ejercicio aún no se ha guardado: se guardará en el próximo inicio.</numerusform>
                <numerusform>%n ejercicios aún no se han guardado: se guardarán en el próximo inicio.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ExerciseAnnouncements</name>
        <message>
            <source>Right. Score: %1</source>
            <translation>Correcto. Puntos: %1</translation>
        </message>
        <message>
            <source>Wrong. Score: %1</source>
            <translation>Incorrecto. Puntos: %1</translation>
        </message>
        <message>
            <source>Wrong. %1. Score: %2</source>
            <translation>Incorrecto. %1. Puntos: %2</translation>
        </message>
        <message>
            <source>Paper marked: %1 of %2 right. Score: %3.</source>
            <translation>Examen corregido: %1 de %2 correctas. Puntos: %3.</translation>
        </message>
        <message>
            <source>Puzzles marked: %1 of %2 right. Score: %3.</source>
            <translation>Acertijos corregidos: %1 de %2 correctos. Puntos: %3.</translation>
        </message>
        <message>
            <source>Exercise over. Questions answered: %1. Right: %2. Wrong: %3. Score: %4.</source>
            <translation>Ejercicio terminado. Respondidas: %1. Correctas: %2. Errores: %3. Puntos: %4.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::SpokenValues</name>
        <message>
            <source>Limit</source>
            <translation>Límite</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Questions answered</source>
            <translation>Respondidas</translation>
        </message>
        <message>
            <source>Wrong</source>
            <translation>Errores</translation>
        </message>
        <message>
            <source>Exercise number</source>
            <translation>Número de ejercicio</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Reloj</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>Fin</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::QuestionReader</name>
        <message>
            <source>Reading aloud needs a speech engine (speech-dispatcher or flite)</source>
            <translation>Para leer en voz alta hace falta un motor de voz (speech-dispatcher o flite)</translation>
        </message>
        <message>
            <source>Reading aloud needs a sound output, and none was found</source>
            <translation>Para leer en voz alta hace falta una salida de sonido, y no se encontró ninguna</translation>
        </message>
        <message>
            <source>Reading aloud has no voice for this language</source>
            <translation>Para leer en voz alta no hay ninguna voz en este idioma</translation>
        </message>
        <message>
            <source>Reading aloud: the speech engine does not answer</source>
            <translation>Leer en voz alta: el motor de voz no responde</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LearnWindow</name>
        <message>
            <source>Learn my facts</source>
            <translation>Aprender mis operaciones</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Tu respuesta</translation>
        </message>
        <message>
            <source>Time left to answer</source>
            <translation>Tiempo para responder</translation>
        </message>
        <message>
            <source>Lesson time left: %1</source>
            <translation>Tiempo restante: %1</translation>
        </message>
        <message>
            <source>Look: %1. Remember it!</source>
            <translation>Mira: %1. ¡Recuérdalo!</translation>
        </message>
        <message>
            <source>Now type the answer from memory and press Enter.</source>
            <translation>Ahora escribe la respuesta de memoria y pulsa Intro.</translation>
        </message>
        <message>
            <source>Well done!</source>
            <translation>¡Muy bien!</translation>
        </message>
        <message>
            <source>Facts learned: %1</source>
            <translation>Operaciones aprendidas: %1</translation>
        </message>
        <message>
            <source>Facts reviewed: %1</source>
            <translation>Operaciones repasadas: %1</translation>
        </message>
        <message>
            <source>Time: %1</source>
            <translation>Tiempo: %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FactModelView</name>
        <message>
            <source>A picture of the fact</source>
            <translation>Un dibujo de la operación</translation>
        </message>
        <message>
            <source>Number line: from %1, %2 hops to %3</source>
            <translation>Recta numérica: desde %1, %2 saltos hasta %3</translation>
        </message>
        <message>
            <source>Number line: from %1, %2 hops back to %3</source>
            <translation>Recta numérica: desde %1, %2 saltos hacia atrás hasta %3</translation>
        </message>
        <message numerus="yes">
            <source>%n row(s) of %1 dots: %2 dots</source>
            <translation>
                <numerusform>%n fila de %1 puntos: %2 puntos</numerusform>
                <numerusform>%n filas de %1 puntos: %2 puntos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 dots in %n row(s): %2 in each row</source>
            <translation>
                <numerusform>%1 puntos en %n fila: %2 en cada fila</numerusform>
                <numerusform>%1 puntos en %n filas: %2 en cada fila</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>No dots: %n row(s) of %1</source>
            <translation>
                <numerusform>Ningún punto: %n fila de %1</numerusform>
                <numerusform>Ningún punto: %n filas de %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyChart</name>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <translation>
                <numerusform>%n minuto</numerusform>
                <numerusform>%n minutos</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 to %2 (ages %3)</source>
            <translation>%1 a %2 (edades %3)</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Suma</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Resta</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Multiplicación</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>División</translation>
        </message>
        <message>
            <source>Fluency checks: %1</source>
            <translation>Pruebas de fluidez: %1</translation>
        </message>
        <message>
            <source>Usual range in digits correct per minute: %1</source>
            <translation>Rango habitual en dígitos correctos por minuto: %1</translation>
        </message>
        <message>
            <source>Goal: %1 digits correct per minute</source>
            <translation>Meta: %1 dígitos correctos por minuto</translation>
        </message>
        <message>
            <source>No fluency check yet</source>
            <translation>Todavía no hay ninguna prueba de fluidez</translation>
        </message>
        <message>
            <source>%1: %2 digits correct per minute, %3</source>
            <translation>%1: %2 dígitos correctos por minuto, %3</translation>
        </message>
        <message>
            <source>Usual range, ages %1</source>
            <translation>Rango habitual, edades %1</translation>
        </message>
        <message>
            <source>Digits correct per minute</source>
            <translation>Dígitos correctos por minuto</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Goal %1</source>
            <translation>Meta %1</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyWindow</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Fluency check</source>
            <translation>Prueba de fluidez</translation>
        </message>
        <message>
            <source>Which facts?</source>
            <translation>¿Qué operaciones?</translation>
        </message>
        <message>
            <source>How long?</source>
            <translation>¿Cuánto tiempo?</translation>
        </message>
        <message>
            <source>1 minute</source>
            <translation>1 minuto</translation>
        </message>
        <message>
            <source>2 minutes</source>
            <translation>2 minutos</translation>
        </message>
        <message>
            <source>Start (F5)</source>
            <translation>Empezar (F5)</translation>
        </message>
        <message>
            <source>Start the fluency check</source>
            <translation>Empezar la prueba de fluidez</translation>
        </message>
        <message>
            <source>First a short warm-up: you type ten numbers, so that your typing time is not counted as thinking time.</source>
            <translation>Primero un breve calentamiento: escribes diez números, para que tu tiempo de escritura no cuente como tiempo de pensar.</translation>
        </message>
        <message>
            <source>For a parent</source>
            <translation>Para madres y padres</translation>
        </message>
        <message>
            <source>Age of the learner</source>
            <translation>Edad del niño o la niña</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>sin indicar</translation>
        </message>
        <message>
            <source>Time to know a fact (seconds)</source>
            <translation>Tiempo para saber una operación (segundos)</translation>
        </message>
        <message>
            <source>from the age</source>
            <translation>según la edad</translation>
        </message>
        <message>
            <source>Goal (digits correct per minute)</source>
            <translation>Meta (dígitos correctos por minuto)</translation>
        </message>
        <message>
            <source>top of the range</source>
            <translation>máximo del rango</translation>
        </message>
        <message>
            <source>Warm-up: type the number you see, then press Enter</source>
            <translation>Calentamiento: escribe el número que ves y pulsa Intro</translation>
        </message>
        <message>
            <source>The number you see</source>
            <translation>El número que ves</translation>
        </message>
        <message>
            <source>Time left</source>
            <translation>Tiempo restante</translation>
        </message>
        <message>
            <source>Your answer</source>
            <translation>Tu respuesta</translation>
        </message>
        <message>
            <source>Type the answer and press Enter. Press Enter on an empty box to skip a fact.</source>
            <translation>Escribe la respuesta y pulsa Intro. Pulsa Intro con la casilla vacía para saltar una operación.</translation>
        </message>
        <message>
            <source>Another check</source>
            <translation>Otra prueba</translation>
        </message>
        <message numerus="yes">
            <source>%n digit(s) correct per minute</source>
            <translation>
                <numerusform>%n dígito correcto por minuto</numerusform>
                <numerusform>%n dígitos correctos por minuto</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 answered, %2 right, in %3 seconds</source>
            <translation>%1 respondidas, %2 correctas, en %3 segundos</translation>
        </message>
        <message>
            <source>This check could not be kept: progress is not being kept.</source>
            <translation>Esta prueba no se pudo guardar: el progreso no se está guardando.</translation>
        </message>
        <message>
            <source>Fluency check: %1</source>
            <translation>Prueba de fluidez: %1</translation>
        </message>
        <message>
            <source>Number %1 of %2</source>
            <translation>Número %1 de %2</translation>
        </message>
        <message>
            <source>Type %1</source>
            <translation>Escribe %1</translation>
        </message>
        <message>
            <source>Your checks: %1</source>
            <translation>Tus pruebas: %1</translation>
        </message>
        <message>
            <source>Typing speed not measured yet: %1 ms a digit is assumed.</source>
            <translation>Velocidad de escritura aún sin medir: se suponen %1 ms por dígito.</translation>
        </message>
        <message>
            <source>Typing speed: %1 ms a digit, measured %2.</source>
            <translation>Velocidad de escritura: %1 ms por dígito, medida el %2.</translation>
        </message>
        <message>
            <source>A fact counts as known within %1 s.</source>
            <translation>Una operación cuenta como sabida en %1 s o menos.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::StoreUpgradeWindow</name>
        <message>
            <source>Updating the progress file</source>
            <translation>Actualizando el archivo de progreso</translation>
        </message>
        <message>
            <source>Progress of the update</source>
            <translation>Progreso de la actualización</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::MasteryWindow</name>
        <message>
            <source>Basic facts</source>
            <translation>Operaciones básicas</translation>
        </message>
        <message>
            <source>Basic facts: %1</source>
            <translation>Operaciones básicas: %1</translation>
        </message>
        <message>
            <source>Basic facts %1</source>
            <translation>Operaciones básicas %1</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Sumas</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Restas</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Multiplicaciones</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Divisiones</translation>
        </message>
        <message>
            <source>Rows: the first number. Columns: the second number.</source>
            <translation>Filas: el primer número. Columnas: el segundo número.</translation>
        </message>
        <message>
            <source>Rows: the number taken away. Columns: the difference.</source>
            <translation>Filas: el número que se resta. Columnas: el resultado.</translation>
        </message>
        <message>
            <source>Rows: the divisor. Columns: the quotient.</source>
            <translation>Filas: el divisor. Columnas: el cociente.</translation>
        </message>
        <message>
            <source>%1 of %2 addition facts fluent</source>
            <translation>%1 de %2 sumas dominadas</translation>
        </message>
        <message>
            <source>%1 of %2 subtraction facts fluent</source>
            <translation>%1 de %2 restas dominadas</translation>
        </message>
        <message>
            <source>%1 of %2 multiplication facts fluent</source>
            <translation>%1 de %2 multiplicaciones dominadas</translation>
        </message>
        <message>
            <source>%1 of %2 division facts fluent</source>
            <translation>%1 de %2 divisiones dominadas</translation>
        </message>
        <message>
            <source>typing time taken off: %1 s a digit, not measured yet</source>
            <translation>tiempo de tecleo descontado: %1 s por cifra, aún sin medir</translation>
        </message>
        <message>
            <source>typing time taken off: %1 s a digit, as measured</source>
            <translation>tiempo de tecleo descontado: %1 s por cifra, medido</translation>
        </message>
        <message>
            <source>Fluent: right on two different days, the last three answers right, and their middle time %1 s or less (%2).</source>
            <translation>Dominada: correcta en dos días distintos, las tres últimas respuestas correctas y su tiempo central de %1 s o menos (%2).</translation>
        </message>
        <message>
            <source>Key: %1, %2, %3</source>
            <translation>Leyenda: %1, %2, %3</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimir</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Save the four grids on one page to print (PDF)</source>
            <translation>Guardar las cuatro tablas en una página para imprimir (PDF)</translation>
        </message>
        <message>
            <source>Point at a fact, or move to it with the arrow keys, to see your answers.</source>
            <translation>Señala una operación o ve a ella con las flechas para ver tus respuestas.</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::MasteryTable</name>
        <message>
            <source>not seen</source>
            <translation>sin practicar</translation>
        </message>
        <message>
            <source>learning</source>
            <translation>aprendiendo</translation>
        </message>
        <message>
            <source>fluent</source>
            <translation>dominada</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Not answered yet</source>
            <translation>Aún sin responder</translation>
        </message>
        <message>
            <source>Answered: %1, right: %2%, median time: %3 s, last seen: %4</source>
            <translation>Respondida: %1, correctas: %2 %, tiempo central: %3 s, última vez: %4</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ClassTable</name>
        <message>
            <source>Learner</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Exercises this week</source>
            <translation>Ejercicios esta semana</translation>
        </message>
        <message>
            <source>Minutes this week</source>
            <translation>Minutos esta semana</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Aciertos</translation>
        </message>
        <message>
            <source>Facts fluent</source>
            <translation>Operaciones dominadas</translation>
        </message>
        <message>
            <source>Weakest kind</source>
            <translation>Punto más débil</translation>
        </message>
        <message>
            <source>Last seen</source>
            <translation>Última práctica</translation>
        </message>
        <message>
            <source>Right (%)</source>
            <translation>Aciertos (%)</translation>
        </message>
        <message>
            <source>Facts fluent (of %1)</source>
            <translation>Operaciones dominadas (de %1)</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nunca</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Hoy</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <translation>Ayer</translation>
        </message>
        <message>
            <source>Enter: the progress of %1, to read only</source>
            <translation>Intro: el progreso de %1, solo lectura</translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ClassWindow</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>This week: today, %1</source>
            <translation>Esta semana: hoy, %1</translation>
        </message>
        <message>
            <source>This week: from %1 to today, %2</source>
            <translation>Esta semana: desde el %1 hasta hoy, %2</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>Clase</translation>
        </message>
        <message>
            <source>A row per learner. Enter on a row: that learner&apos;s progress, to read only.</source>
            <translation>Una fila por jugador. Intro en una fila: el progreso de ese jugador, solo lectura.</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimir</translation>
        </message>
        <message>
            <source>Save the class on one page to print (PDF)</source>
            <translation>Guardar la clase en una página para imprimir (PDF)</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>&amp;Export CSV</source>
            <translation>&amp;Exportar CSV</translation>
        </message>
        <message>
            <source>Save the class as a table for a spreadsheet (CSV)</source>
            <translation>Guardar la clase como tabla para una hoja de cálculo (CSV)</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Exportar CSV</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>The class view is for grown-ups. Choose a parent&apos;s PIN of 4 to 12 digits and type it twice; it will be asked each time the class view opens.</source>
            <translation>La vista de la clase es para personas adultas. Hay que elegir un PIN de los padres de 4 a 12 cifras y escribirlo dos veces; se pedirá cada vez que se abra la vista de la clase.</translation>
        </message>
        <message>
            <source>The class view is for grown-ups. Type the parent&apos;s PIN.</source>
            <translation>La vista de la clase es para personas adultas. Hay que escribir el PIN de los padres.</translation>
        </message>
        <message>
            <source>&amp;New PIN:</source>
            <translation>&amp;Nuevo PIN:</translation>
        </message>
        <message>
            <source>&amp;PIN:</source>
            <translation>&amp;PIN:</translation>
        </message>
        <message>
            <source>&amp;Same PIN again:</source>
            <translation>&amp;Repetir el PIN:</translation>
        </message>
        <message>
            <source>New PIN</source>
            <translation>Nuevo PIN</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message>
            <source>Same PIN again</source>
            <translation>Repetir el PIN</translation>
        </message>
        <message>
            <source>A PIN is 4 to 12 digits.</source>
            <translation>Un PIN tiene de 4 a 12 cifras.</translation>
        </message>
        <message>
            <source>The two PINs are not the same. Type the new PIN twice again.</source>
            <translation>Los dos PIN no coinciden. Hay que escribir el nuevo PIN otra vez dos veces.</translation>
        </message>
        <message>
            <source>The PIN could not be kept: the settings file cannot be written.</source>
            <translation>No se ha podido guardar el PIN: no se puede escribir el archivo de configuración.</translation>
        </message>
        <message>
            <source>Wrong PIN. Wait a moment, then try again.</source>
            <translation>PIN incorrecto. Hay que esperar un momento y volver a intentarlo.</translation>
        </message>
        <message>
            <source>Wrong PIN. Try again.</source>
            <translation>PIN incorrecto. Hay que intentarlo otra vez.</translation>
        </message>
        <message>
            <source>Class %1</source>
            <translation>Clase %1</translation>
        </message>
    </context>
</TS>
