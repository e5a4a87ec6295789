<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>colour</source>
        <translation>color</translation>
    </message>
    <message>
        <source>The computer plays this colour, and a person the other.</source>
        <translation>El ordenador juega con este color y una persona con el otro.</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>How strongly the computer plays.</source>
        <translation>Lo bien que juega el ordenador.</translation>
    </message>
    <message>
        <source>A game of lines for two players</source>
        <translation>Un juego de líneas para dos jugadores</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <translation>%1 Valores de %2: %3.</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4 when not given).</source>
        <translation>%1 Valores de %2: %3 (%4 si no se indica).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 aparece más de una vez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no value of --%2: it takes %3.</source>
        <translation>«%1» no es un valor de --%2: admite %3.</translation>
    </message>
    <message>
        <source>the computer plays Red</source>
        <translation>el ordenador juega con Rojo</translation>
    </message>
    <message>
        <source>the computer plays Green</source>
        <translation>el ordenador juega con Verde</translation>
    </message>
    <message>
        <source>like a beginner</source>
        <translation>como un principiante</translation>
    </message>
    <message>
        <source>a few moves ahead</source>
        <translation>unas cuantas jugadas por delante</translation>
    </message>
    <message>
        <source>as far ahead as it can see in its time</source>
        <translation>tan lejos como alcanza a ver en su tiempo</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>cannot be found: the program&apos;s own folder is not known</source>
        <translation>no se encuentra: no se conoce la carpeta del programa</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is too large to show</source>
        <translation>es demasiado grande para mostrarlo</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>is not an HTML file</source>
        <translation>no es un archivo HTML</translation>
    </message>
    <message>
        <source>is nested too deeply to show</source>
        <translation>está anidado a demasiada profundidad para mostrarlo</translation>
    </message>
    <message>
        <source>is too complex to show</source>
        <translation>es demasiado complejo para mostrarlo</translation>
    </message>
    <message>
        <source>refers to %1, which is not a file in its own folder</source>
        <translation>hace referencia a %1, que no es un archivo de su propia carpeta</translation>
    </message>
    <message>
        <source>refers to %1, which is too large to show</source>
        <translation>hace referencia a %1, que es demasiado grande para mostrarlo</translation>
    </message>
    <message>
        <source>The help file %1 %2.</source>
        <translation>El archivo de ayuda %1 %2.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Left arrow, Right arrow</source>
        <translation>Flecha izquierda, flecha derecha</translation>
    </message>
    <message>
        <source>move the column cursor one column to the left or right</source>
        <translation>mueven el cursor de columna una columna a la izquierda o a la derecha</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>drops a piece in the cursor&apos;s column</source>
        <translation>suelta una ficha en la columna del cursor</translation>
    </message>
    <message>
        <source>1 to 9, 0</source>
        <translation>1 a 9, 0</translation>
    </message>
    <message>
        <source>drop a piece in columns 1 to 9 (0 in column 10)</source>
        <translation>sueltan una ficha en las columnas 1 a 9 (el 0, en la columna 10)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens the help, as the ? button does</source>
        <translation>abre la ayuda, como el botón ?</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>begins a game, as Begin does; during a game it restarts, as Restart does, after asking</source>
        <translation>empieza una partida, como Empezar; durante una partida la reinicia, como Reiniciar, tras preguntar</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>closes the window and ends the program, as its close button does</source>
        <translation>cierra la ventana y termina el programa, como su botón de cerrar</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>takes the last move back, and against the computer its reply with it</source>
        <translation>deshace la última jugada y, contra el ordenador, también su respuesta</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>shows a hint: the column cursor moves to the column to play</source>
        <translation>da una pista: el cursor de columna va a la columna que hay que jugar</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>The %1 is one of:</source>
        <translation>Valores posibles de %1:</translation>
    </message>
    <message>
        <source>Without this option, %1.</source>
        <translation>Sin esta opción, %1.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>(none: %1 is not set)</source>
        <translation>(ninguna: %1 no está definida)</translation>
    </message>
    <message>
        <source>cannot connect to the display %1</source>
        <translation>no se puede conectar con la pantalla %1</translation>
    </message>
    <message>
        <source>cannot start the desktop platform on the display %1</source>
        <translation>no se puede iniciar la plataforma de escritorio en la pantalla %1</translation>
    </message>
    <message>
        <source>too few file descriptors: %1 free, %2 needed (raise the limit with ulimit -n)</source>
        <translation>muy pocos descriptores de archivo: %1 libres, %2 necesarios (aumenta el límite con ulimit -n)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>too little memory: %1 MiB free, %2 MiB needed (raise the limit with ulimit -v)</source>
        <translation>muy poca memoria: %1 MiB libres, %2 MiB necesarios (aumenta el límite con ulimit -v)</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message numerus="yes">
        <source>%n piece left</source>
        <translation>
            <numerusform>queda %n ficha</numerusform>
            <numerusform>quedan %n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left</source>
        <translation>
            <numerusform>queda %n ficha</numerusform>
            <numerusform>quedan %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Drop in column %1</source>
        <translation>Soltar en la columna %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unlimited pieces</source>
        <translation>fichas ilimitadas</translation>
    </message>
    <message>
        <source>%1, column %2, row %3. %4 to move.</source>
        <translation>%1, columna %2, fila %3. Le toca a %4.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Columna %1, llena</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>in the winning line</source>
        <translation>en la línea ganadora</translation>
    </message>
    <message>
        <source>%1, column %2, row %3.</source>
        <translation>%1, columna %2, fila %3.</translation>
    </message>
    <message>
        <source>%1 Draw.</source>
        <translation>%1 Empate.</translation>
    </message>
    <message>
        <source>%1 %2 wins: %3.</source>
        <translation>%1 Gana %2: %3.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Taken back: %1 %2 to move.</source>
        <translation>Deshecho: %1 Le toca a %2.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Pista: columna %1.</translation>
    </message>
    <message>
        <source>New game. %1 moves first.</source>
        <translation>Partida nueva. Empieza %1.</translation>
    </message>
    <message>
        <source>New game. %1 moves first: the computer.</source>
        <translation>Partida nueva. Empieza %1: el ordenador.</translation>
    </message>
    <message>
        <source>New game. %1 moves first; the computer plays %2.</source>
        <translation>Partida nueva. Empieza %1; el ordenador juega con %2.</translation>
    </message>
    <message>
        <source>%1, computer, %2</source>
        <translation>%1, ordenador, %2</translation>
    </message>
</context>
<context>
    <name>frmDotrune</name>
    <message>
        <source>Shows the colour of the respective player.</source>
        <translation>Muestra el color del jugador al que le toca.</translation>
    </message>
    <message>
        <source>Shows the number of pieces remaining.</source>
        <translation>Muestra el número de fichas que quedan.</translation>
    </message>
    <message>
        <source>Click to drop the piece in the respective column.</source>
        <translation>Haz clic para soltar la ficha en esta columna.</translation>
    </message>
    <message>
        <source>Select the number of pieces given to each player using the up and down arrow.</source>
        <translation>Elige con las flechas arriba y abajo cuántas fichas recibe cada jugador.</translation>
    </message>
    <message>
        <source>Select the number of pieces to be connected to win the game using the up and down arrow.</source>
        <translation>Elige con las flechas arriba y abajo cuántas fichas hay que conectar para ganar la partida.</translation>
    </message>
    <message>
        <source>Dotrune 2.0</source>
        <translation>Dotrune 2.0</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Turno:</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>No. of Pieces</source>
        <translation>N.º de fichas</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>Check for Infinite pieces</source>
        <translation>Márcalo para tener fichas infinitas</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Select the colour which you want to play first.</source>
        <translation>Elige el color que quieres que juegue primero.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>You can select circular or square pieces to play the game.</source>
        <translation>Puedes jugar con fichas redondas o cuadradas.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Click to Start the game.</source>
        <translation>Haz clic para empezar la partida.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Click to restart the game.</source>
        <translation>Haz clic para reiniciar la partida.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Mostrar la ayuda</translation>
    </message>
    <message>
        <source>Another player</source>
        <translation>Otro jugador</translation>
    </message>
    <message>
        <source>Computer plays Red</source>
        <translation>El ordenador juega con Rojo</translation>
    </message>
    <message>
        <source>Computer plays Green</source>
        <translation>El ordenador juega con Verde</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>More than number of pieces</source>
        <translation>Más que el número de fichas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Less than Connect</source>
        <translation>Menos que las fichas a conectar</translation>
    </message>
    <message>
        <source>Do you want to begin a new game?</source>
        <translation>¿Quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Reiniciar la partida</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Green Won</source>
        <translation>Ha ganado Verde</translation>
    </message>
    <message>
        <source>Red Won</source>
        <translation>Ha ganado Rojo</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>¿Otra partida?</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>%1 — %2: computer, %3</source>
        <translation>%1 — %2: ordenador, %3</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>player</comment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>player</comment>
        <translation>Rojo</translation>
    </message>
</context>
</TS>
