<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>The computer plays this colour, and a person the other.</source>
        <translation>Der Computer spielt diese Farbe und ein Mensch die andere.</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>How strongly the computer plays.</source>
        <translation>Wie stark der Computer spielt.</translation>
    </message>
    <message>
        <source>A game of lines for two players</source>
        <translation>Ein Reihenspiel für zwei Personen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <translation>%1 %2: %3.</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4 when not given).</source>
        <translation>%1 %2: %3 (ohne Angabe %4).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no value of --%2: it takes %3.</source>
        <translation>„%1“ ist kein Wert von --%2: erlaubt sind %3.</translation>
    </message>
    <message>
        <source>the computer plays Red</source>
        <translation>der Computer spielt Rot</translation>
    </message>
    <message>
        <source>the computer plays Green</source>
        <translation>der Computer spielt Grün</translation>
    </message>
    <message>
        <source>like a beginner</source>
        <translation>wie ein Anfänger</translation>
    </message>
    <message>
        <source>a few moves ahead</source>
        <translation>ein paar Züge voraus</translation>
    </message>
    <message>
        <source>as far ahead as it can see in its time</source>
        <translation>so weit voraus, wie es in seiner Zeit sehen kann</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>cannot be found: the program&apos;s own folder is not known</source>
        <translation>ist nicht zu finden: der Ordner des Programms ist nicht bekannt</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is too large to show</source>
        <translation>ist zu groß, um angezeigt zu werden</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>ist keine Textdatei</translation>
    </message>
    <message>
        <source>is not an HTML file</source>
        <translation>ist keine HTML-Datei</translation>
    </message>
    <message>
        <source>is nested too deeply to show</source>
        <translation>ist zu tief verschachtelt, um angezeigt zu werden</translation>
    </message>
    <message>
        <source>is too complex to show</source>
        <translation>ist zu komplex, um angezeigt zu werden</translation>
    </message>
    <message>
        <source>refers to %1, which is not a file in its own folder</source>
        <translation>verweist auf %1, das keine Datei in ihrem eigenen Ordner ist</translation>
    </message>
    <message>
        <source>refers to %1, which is too large to show</source>
        <translation>verweist auf %1, das zu groß ist, um angezeigt zu werden</translation>
    </message>
    <message>
        <source>The help file %1 %2.</source>
        <translation>Die Hilfedatei %1 %2.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Left arrow, Right arrow</source>
        <translation>Pfeil links, Pfeil rechts</translation>
    </message>
    <message>
        <source>move the column cursor one column to the left or right</source>
        <translation>bewegen den Spaltenzeiger eine Spalte nach links oder rechts</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>drops a piece in the cursor&apos;s column</source>
        <translation>wirft einen Stein in die Spalte des Zeigers</translation>
    </message>
    <message>
        <source>1 to 9, 0</source>
        <translation>1 bis 9, 0</translation>
    </message>
    <message>
        <source>drop a piece in columns 1 to 9 (0 in column 10)</source>
        <translation>werfen einen Stein in die Spalten 1 bis 9 (0 in Spalte 10)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens the help, as the ? button does</source>
        <translation>öffnet die Hilfe, wie die Schaltfläche ? es tut</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>begins a game, as Begin does; during a game it restarts, as Restart does, after asking</source>
        <translation>beginnt eine Partie, wie Beginnen es tut; während einer Partie startet es nach einer Rückfrage neu, wie Neustart es tut</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>closes the window and ends the program, as its close button does</source>
        <translation>schließt das Fenster und beendet das Programm, wie sein Schließknopf es tut</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>takes the last move back, and against the computer its reply with it</source>
        <translation>nimmt den letzten Zug zurück, gegen den Computer mitsamt seiner Antwort</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>shows a hint: the column cursor moves to the column to play</source>
        <translation>zeigt einen Tipp: Der Spaltenzeiger springt in die Spalte, die zu spielen ist</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>The %1 is one of:</source>
        <translation>Mögliche Werte für %1:</translation>
    </message>
    <message>
        <source>Without this option, %1.</source>
        <translation>Ohne diese Option gilt %1.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>(none: %1 is not set)</source>
        <translation>(keine: %1 ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot connect to the display %1</source>
        <translation>keine Verbindung zur Anzeige %1</translation>
    </message>
    <message>
        <source>cannot start the desktop platform on the display %1</source>
        <translation>die Desktop-Plattform startet nicht auf der Anzeige %1</translation>
    </message>
    <message>
        <source>too few file descriptors: %1 free, %2 needed (raise the limit with ulimit -n)</source>
        <translation>zu wenige Dateideskriptoren: %1 frei, %2 nötig (erhöhen Sie die Grenze mit ulimit -n)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>too little memory: %1 MiB free, %2 MiB needed (raise the limit with ulimit -v)</source>
        <translation>zu wenig Speicher: %1 MiB frei, %2 MiB nötig (erhöhen Sie die Grenze mit ulimit -v)</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message numerus="yes">
        <source>%n piece left</source>
        <translation>
            <numerusform>%n Stein übrig</numerusform>
            <numerusform>%n Steine übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left</source>
        <translation>
            <numerusform>%n Stein übrig</numerusform>
            <numerusform>%n Steine übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Drop in column %1</source>
        <translation>Einwurf in Spalte %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unlimited pieces</source>
        <translation>unbegrenzt viele Steine</translation>
    </message>
    <message>
        <source>%1, column %2, row %3. %4 to move.</source>
        <translation>%1, Spalte %2, Zeile %3. %4 ist am Zug.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Spalte %1, voll</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>in the winning line</source>
        <translation>in der Gewinnreihe</translation>
    </message>
    <message>
        <source>%1, column %2, row %3.</source>
        <translation>%1, Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source>%1 Draw.</source>
        <translation>%1 Unentschieden.</translation>
    </message>
    <message>
        <source>%1 %2 wins: %3.</source>
        <translation>%1 %2 gewinnt: %3.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Taken back: %1 %2 to move.</source>
        <translation>Zurückgenommen: %1 %2 ist am Zug.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Tipp: Spalte %1.</translation>
    </message>
    <message>
        <source>New game. %1 moves first.</source>
        <translation>Neue Partie. %1 beginnt.</translation>
    </message>
    <message>
        <source>New game. %1 moves first: the computer.</source>
        <translation>Neue Partie. %1 beginnt: der Computer.</translation>
    </message>
    <message>
        <source>New game. %1 moves first; the computer plays %2.</source>
        <translation>Neue Partie. %1 beginnt; der Computer spielt %2.</translation>
    </message>
    <message>
        <source>%1, computer, %2</source>
        <translation>%1, Computer, %2</translation>
    </message>
</context>
<context>
    <name>frmDotrune</name>
    <message>
        <source>Shows the colour of the respective player.</source>
        <translation>Zeigt die Farbe der Seite, die am Zug ist.</translation>
    </message>
    <message>
        <source>Shows the number of pieces remaining.</source>
        <translation>Zeigt die Zahl der verbleibenden Steine.</translation>
    </message>
    <message>
        <source>Click to drop the piece in the respective column.</source>
        <translation>Klicken, um den Stein in diese Spalte zu werfen.</translation>
    </message>
    <message>
        <source>Select the number of pieces given to each player using the up and down arrow.</source>
        <translation>Wählen Sie mit den Pfeilen nach oben und unten, wie viele Steine jede Seite bekommt.</translation>
    </message>
    <message>
        <source>Select the number of pieces to be connected to win the game using the up and down arrow.</source>
        <translation>Wählen Sie mit den Pfeilen nach oben und unten, wie viele Steine für den Sieg in einer Reihe liegen müssen.</translation>
    </message>
    <message>
        <source>Dotrune 2.0</source>
        <translation>Dotrune 2.0</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Zieht:</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>No. of Pieces</source>
        <translation>Anzahl Steine</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Check for Infinite pieces</source>
        <translation>Ankreuzen für unbegrenzt viele Steine</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Gewinnreihe</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Wer beginnt</translation>
    </message>
    <message>
        <source>Select the colour which you want to play first.</source>
        <translation>Wählen Sie die Farbe, die zuerst ziehen soll.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>You can select circular or square pieces to play the game.</source>
        <translation>Sie können mit runden oder quadratischen Steinen spielen.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Click to Start the game.</source>
        <translation>Klicken, um die Partie zu beginnen.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Click to restart the game.</source>
        <translation>Klicken, um die Partie neu zu beginnen.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Another player</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer plays Red</source>
        <translation>Computer spielt Rot</translation>
    </message>
    <message>
        <source>Computer plays Green</source>
        <translation>Computer spielt Grün</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>More than number of pieces</source>
        <translation>Mehr als die Anzahl der Steine</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Less than Connect</source>
        <translation>Weniger als die Gewinnreihe</translation>
    </message>
    <message>
        <source>Do you want to begin a new game?</source>
        <translation>Möchten Sie eine neue Partie beginnen?</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Green Won</source>
        <translation>Grün hat gewonnen</translation>
    </message>
    <message>
        <source>Red Won</source>
        <translation>Rot hat gewonnen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>Noch eine Partie?</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>%1 — %2: computer, %3</source>
        <translation>%1 — %2: Computer, %3</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>player</comment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>player</comment>
        <translation>Rot</translation>
    </message>
</context>
</TS>
