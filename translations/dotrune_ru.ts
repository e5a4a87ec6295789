<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>colour</source>
        <translation>цвет</translation>
    </message>
    <message>
        <source>The computer plays this colour, and a person the other.</source>
        <translation>Компьютер играет этим цветом, а человек — другим.</translation>
    </message>
    <message>
        <source>level</source>
        <translation>уровень</translation>
    </message>
    <message>
        <source>How strongly the computer plays.</source>
        <translation>Насколько сильно играет компьютер.</translation>
    </message>
    <message>
        <source>A game of lines for two players</source>
        <translation>Игра в линии для двоих</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <translation>%1 Допустимый %2: %3.</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4 when not given).</source>
        <translation>%1 Допустимый %2: %3 (по умолчанию %4).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 указан больше одного раза.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no value of --%2: it takes %3.</source>
        <translation>«%1» — недопустимое значение --%2: допустимы %3.</translation>
    </message>
    <message>
        <source>the computer plays Red</source>
        <translation>компьютер играет красными</translation>
    </message>
    <message>
        <source>the computer plays Green</source>
        <translation>компьютер играет зелёными</translation>
    </message>
    <message>
        <source>like a beginner</source>
        <translation>как новичок</translation>
    </message>
    <message>
        <source>a few moves ahead</source>
        <translation>на несколько ходов вперёд</translation>
    </message>
    <message>
        <source>as far ahead as it can see in its time</source>
        <translation>так далеко, как успевает увидеть за своё время</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>cannot be found: the program&apos;s own folder is not known</source>
        <translation>не найден: папка программы неизвестна</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>не существует</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>не является файлом</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>недоступен для чтения</translation>
    </message>
    <message>
        <source>is too large to show</source>
        <translation>слишком велик для показа</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>не является текстовым файлом</translation>
    </message>
    <message>
        <source>is not an HTML file</source>
        <translation>не является файлом HTML</translation>
    </message>
    <message>
        <source>is nested too deeply to show</source>
        <translation>слишком глубоко вложен для показа</translation>
    </message>
    <message>
        <source>is too complex to show</source>
        <translation>слишком сложен для показа</translation>
    </message>
    <message>
        <source>refers to %1, which is not a file in its own folder</source>
        <translation>ссылается на %1, который не является файлом в его папке</translation>
    </message>
    <message>
        <source>refers to %1, which is too large to show</source>
        <translation>ссылается на %1, который слишком велик для показа</translation>
    </message>
    <message>
        <source>The help file %1 %2.</source>
        <translation>Файл справки %1 %2.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Left arrow, Right arrow</source>
        <translation>Стрелка влево, стрелка вправо</translation>
    </message>
    <message>
        <source>move the column cursor one column to the left or right</source>
        <translation>сдвигают курсор столбца на один столбец влево или вправо</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>drops a piece in the cursor&apos;s column</source>
        <translation>бросает фишку в столбец курсора</translation>
    </message>
    <message>
        <source>1 to 9, 0</source>
        <translation>1–9, 0</translation>
    </message>
    <message>
        <source>drop a piece in columns 1 to 9 (0 in column 10)</source>
        <translation>бросают фишку в столбцы с 1-го по 9-й (0 — в 10-й)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens the help, as the ? button does</source>
        <translation>открывает справку, как кнопка ?</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>begins a game, as Begin does; during a game it restarts, as Restart does, after asking</source>
        <translation>начинает партию, как кнопка «Начать»; во время партии начинает заново, как кнопка «Заново», спросив подтверждения</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>closes the window and ends the program, as its close button does</source>
        <translation>закрывает окно и завершает программу, как кнопка закрытия окна</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>takes the last move back, and against the computer its reply with it</source>
        <translation>отменяет последний ход, а против компьютера — и его ответ</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>shows a hint: the column cursor moves to the column to play</source>
        <translation>даёт подсказку: курсор столбца переходит в столбец, куда стоит сходить</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>The %1 is one of:</source>
        <translation>Допустимые значения (%1):</translation>
    </message>
    <message>
        <source>Without this option, %1.</source>
        <translation>Без этого параметра — %1.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>(none: %1 is not set)</source>
        <translation>(нет: %1 не задана)</translation>
    </message>
    <message>
        <source>cannot connect to the display %1</source>
        <translation>не удаётся подключиться к дисплею %1</translation>
    </message>
    <message>
        <source>cannot start the desktop platform on the display %1</source>
        <translation>не удаётся запустить графическую платформу на дисплее %1</translation>
    </message>
    <message>
        <source>too few file descriptors: %1 free, %2 needed (raise the limit with ulimit -n)</source>
        <translation>слишком мало файловых дескрипторов: свободно %1, нужно %2 (увеличьте предел командой ulimit -n)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>too little memory: %1 MiB free, %2 MiB needed (raise the limit with ulimit -v)</source>
        <translation>слишком мало памяти: свободно %1 МиБ, нужно %2 МиБ (увеличьте предел командой ulimit -v)</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message numerus="yes">
        <source>%n piece left</source>
        <translation>
            <numerusform>осталась %n фишка</numerusform>
            <numerusform>осталось %n фишки</numerusform>
            <numerusform>осталось %n фишек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left</source>
        <translation>
            <numerusform>осталась %n фишка</numerusform>
            <numerusform>осталось %n фишки</numerusform>
            <numerusform>осталось %n фишек</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Drop in column %1</source>
        <translation>Бросить в столбец %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unlimited pieces</source>
        <translation>фишек без ограничений</translation>
    </message>
    <message>
        <source>%1, column %2, row %3. %4 to move.</source>
        <translation>%1, столбец %2, ряд %3. Ходит %4.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Столбец %1, заполнен</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>in the winning line</source>
        <translation>в выигрышной линии</translation>
    </message>
    <message>
        <source>%1, column %2, row %3.</source>
        <translation>%1, столбец %2, ряд %3.</translation>
    </message>
    <message>
        <source>%1 Draw.</source>
        <translation>%1 Ничья.</translation>
    </message>
    <message>
        <source>%1 %2 wins: %3.</source>
        <translation>%1 %2 побеждает: %3.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Taken back: %1 %2 to move.</source>
        <translation>Отменено: %1 Ходит %2.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Подсказка: столбец %1.</translation>
    </message>
    <message>
        <source>New game. %1 moves first.</source>
        <translation>Новая партия. Первым ходит %1.</translation>
    </message>
    <message>
        <source>New game. %1 moves first: the computer.</source>
        <translation>Новая партия. Первым ходит %1 — компьютер.</translation>
    </message>
    <message>
        <source>New game. %1 moves first; the computer plays %2.</source>
        <translation>Новая партия. Первым ходит %1; компьютер — %2.</translation>
    </message>
    <message>
        <source>%1, computer, %2</source>
        <translation>%1, компьютер, %2</translation>
    </message>
</context>
<context>
    <name>frmDotrune</name>
    <message>
        <source>Shows the colour of the respective player.</source>
        <translation>Показывает цвет игрока, чей сейчас ход.</translation>
    </message>
    <message>
        <source>Shows the number of pieces remaining.</source>
        <translation>Показывает, сколько фишек осталось.</translation>
    </message>
    <message>
        <source>Click to drop the piece in the respective column.</source>
        <translation>Щёлкните, чтобы бросить фишку в этот столбец.</translation>
    </message>
    <message>
        <source>Select the number of pieces given to each player using the up and down arrow.</source>
        <translation>Выберите стрелками вверх и вниз, сколько фишек получит каждый игрок.</translation>
    </message>
    <message>
        <source>Select the number of pieces to be connected to win the game using the up and down arrow.</source>
        <translation>Выберите стрелками вверх и вниз, сколько фишек нужно выстроить в ряд для победы.</translation>
    </message>
    <message>
        <source>Dotrune 2.0</source>
        <translation>Dotrune 2.0</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Кто:</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Сюда</translation>
    </message>
    <message>
        <source>No. of Pieces</source>
        <translation>Число фишек</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Неогр.</translation>
    </message>
    <message>
        <source>Check for Infinite pieces</source>
        <translation>Отметьте, чтобы фишек было без ограничений</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>В ряд</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Первый ход</translation>
    </message>
    <message>
        <source>Select the colour which you want to play first.</source>
        <translation>Выберите цвет, который будет ходить первым.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>You can select circular or square pieces to play the game.</source>
        <translation>Можно играть круглыми или квадратными фишками.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Click to Start the game.</source>
        <translation>Нажмите, чтобы начать партию.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Click to restart the game.</source>
        <translation>Нажмите, чтобы начать партию заново.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>Another player</source>
        <translation>Другой игрок</translation>
    </message>
    <message>
        <source>Computer plays Red</source>
        <translation>Компьютер играет красными</translation>
    </message>
    <message>
        <source>Computer plays Green</source>
        <translation>Компьютер играет зелёными</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>More than number of pieces</source>
        <translation>Больше, чем число фишек</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Less than Connect</source>
        <translation>Меньше, чем нужно в ряд</translation>
    </message>
    <message>
        <source>Do you want to begin a new game?</source>
        <translation>Вы хотите начать новую партию?</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Новая партия</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>Green Won</source>
        <translation>Победил Зелёный</translation>
    </message>
    <message>
        <source>Red Won</source>
        <translation>Победил Красный</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>Сыграть ещё раз?</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>лёгкий</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>сложный</translation>
    </message>
    <message>
        <source>%1 — %2: computer, %3</source>
        <translation>%1 — %2: компьютер, %3</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>player</comment>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>player</comment>
        <translation>Красный</translation>
    </message>
</context>
</TS>
