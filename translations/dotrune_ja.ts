<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>The computer plays this colour, and a person the other.</source>
        <translation>コンピューターがこの色を、人がもう一方の色を受け持ちます。</translation>
    </message>
    <message>
        <source>level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>How strongly the computer plays.</source>
        <translation>コンピューターの強さです。</translation>
    </message>
    <message>
        <source>A game of lines for two players</source>
        <translation>二人で対戦する並べゲーム</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <translation>%1%2: %3。</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4 when not given).</source>
        <translation>%1%2: %3（指定しなければ %4）。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 が二回以上指定されています。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no value of --%2: it takes %3.</source>
        <translation>「%1」は --%2 の値ではありません。指定できるのは %3 です。</translation>
    </message>
    <message>
        <source>the computer plays Red</source>
        <translation>コンピューターが赤を受け持つ</translation>
    </message>
    <message>
        <source>the computer plays Green</source>
        <translation>コンピューターが緑を受け持つ</translation>
    </message>
    <message>
        <source>like a beginner</source>
        <translation>初心者のように打つ</translation>
    </message>
    <message>
        <source>a few moves ahead</source>
        <translation>数手先まで読む</translation>
    </message>
    <message>
        <source>as far ahead as it can see in its time</source>
        <translation>持ち時間の中で読めるかぎり先まで読む</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>cannot be found: the program&apos;s own folder is not known</source>
        <translation>が見つかりません。プログラムのフォルダーが不明です</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>は存在しません</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>はファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>を読み込めません</translation>
    </message>
    <message>
        <source>is too large to show</source>
        <translation>は大きすぎて表示できません</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>は空です</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>はテキストファイルではありません</translation>
    </message>
    <message>
        <source>is not an HTML file</source>
        <translation>は HTML ファイルではありません</translation>
    </message>
    <message>
        <source>is nested too deeply to show</source>
        <translation>は入れ子が深すぎて表示できません</translation>
    </message>
    <message>
        <source>is too complex to show</source>
        <translation>は複雑すぎて表示できません</translation>
    </message>
    <message>
        <source>refers to %1, which is not a file in its own folder</source>
        <translation>が参照する %1 は、同じフォルダーにあるファイルではありません</translation>
    </message>
    <message>
        <source>refers to %1, which is too large to show</source>
        <translation>が参照する %1 は大きすぎて表示できません</translation>
    </message>
    <message>
        <source>The help file %1 %2.</source>
        <translation>ヘルプファイル %1 %2。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Left arrow, Right arrow</source>
        <translation>左矢印、右矢印</translation>
    </message>
    <message>
        <source>move the column cursor one column to the left or right</source>
        <translation>列カーソルを左または右へ一列動かします</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>下矢印</translation>
    </message>
    <message>
        <source>drops a piece in the cursor&apos;s column</source>
        <translation>カーソルの列にコマを落とします</translation>
    </message>
    <message>
        <source>1 to 9, 0</source>
        <translation>1～9、0</translation>
    </message>
    <message>
        <source>drop a piece in columns 1 to 9 (0 in column 10)</source>
        <translation>1～9 列目にコマを落とします（0 は 10 列目）</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens the help, as the ? button does</source>
        <translation>? ボタンと同じく、ヘルプを開きます</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>begins a game, as Begin does; during a game it restarts, as Restart does, after asking</source>
        <translation>開始と同じく、ゲームを始めます。ゲーム中は、やり直しと同じく、確認してからやり直します</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>closes the window and ends the program, as its close button does</source>
        <translation>閉じるボタンと同じく、ウィンドウを閉じてプログラムを終了します</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>takes the last move back, and against the computer its reply with it</source>
        <translation>最後の一手を取り消します。コンピューターとの対戦ではその応手も取り消します</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>shows a hint: the column cursor moves to the column to play</source>
        <translation>ヒントを出します。列カーソルが打つべき列へ移ります</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>The %1 is one of:</source>
        <translation>%1 には次のいずれかを指定します:</translation>
    </message>
    <message>
        <source>Without this option, %1.</source>
        <translation>このオプションがなければ %1 です。</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>(none: %1 is not set)</source>
        <translation>(なし: %1 が設定されていません)</translation>
    </message>
    <message>
        <source>cannot connect to the display %1</source>
        <translation>ディスプレイ %1 に接続できません</translation>
    </message>
    <message>
        <source>cannot start the desktop platform on the display %1</source>
        <translation>ディスプレイ %1 でデスクトップのプラットフォームを起動できません</translation>
    </message>
    <message>
        <source>too few file descriptors: %1 free, %2 needed (raise the limit with ulimit -n)</source>
        <translation>ファイル記述子が足りません: 空き %1、必要 %2（ulimit -n で上限を上げてください）</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>too little memory: %1 MiB free, %2 MiB needed (raise the limit with ulimit -v)</source>
        <translation>メモリが足りません: 空き %1 MiB、必要 %2 MiB（ulimit -v で上限を上げてください）</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message numerus="yes">
        <source>%n piece left</source>
        <translation>
            <numerusform>残り %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left</source>
        <translation>
            <numerusform>残り %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>Drop in column %1</source>
        <translation>%1 列に投下</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unlimited pieces</source>
        <translation>コマは無制限</translation>
    </message>
    <message>
        <source>%1, column %2, row %3. %4 to move.</source>
        <translation>%1、%2 列、%3 行。%4の手番です。</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>%1 列、満杯</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行、%2 列</translation>
    </message>
    <message>
        <source>in the winning line</source>
        <translation>勝ちの並び</translation>
    </message>
    <message>
        <source>%1, column %2, row %3.</source>
        <translation>%1、%2 列、%3 行。</translation>
    </message>
    <message>
        <source>%1 Draw.</source>
        <translation>%1引き分けです。</translation>
    </message>
    <message>
        <source>%1 %2 wins: %3.</source>
        <translation>%1%2の勝ち: %3。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 から %2 まで</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Taken back: %1 %2 to move.</source>
        <translation>取り消し: %1%2の手番です。</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>ヒント: %1 列。</translation>
    </message>
    <message>
        <source>New game. %1 moves first.</source>
        <translation>新しいゲーム。%1が先手です。</translation>
    </message>
    <message>
        <source>New game. %1 moves first: the computer.</source>
        <translation>新しいゲーム。%1（コンピューター）が先手です。</translation>
    </message>
    <message>
        <source>New game. %1 moves first; the computer plays %2.</source>
        <translation>新しいゲーム。%1が先手、コンピューターは%2です。</translation>
    </message>
    <message>
        <source>%1, computer, %2</source>
        <translation>%1、コンピューター、%2</translation>
    </message>
</context>
<context>
    <name>frmDotrune</name>
    <message>
        <source>Shows the colour of the respective player.</source>
        <translation>手番のプレイヤーの色を示します。</translation>
    </message>
    <message>
        <source>Shows the number of pieces remaining.</source>
        <translation>残りのコマの数を示します。</translation>
    </message>
    <message>
        <source>Click to drop the piece in the respective column.</source>
        <translation>クリックすると、この列にコマを落とします。</translation>
    </message>
    <message>
        <source>Select the number of pieces given to each player using the up and down arrow.</source>
        <translation>上下の矢印で、それぞれのプレイヤーに配るコマの数を選びます。</translation>
    </message>
    <message>
        <source>Select the number of pieces to be connected to win the game using the up and down arrow.</source>
        <translation>上下の矢印で、勝つために並べるコマの数を選びます。</translation>
    </message>
    <message>
        <source>Dotrune 2.0</source>
        <translation>Dotrune 2.0</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>投下</translation>
    </message>
    <message>
        <source>No. of Pieces</source>
        <translation>コマの数</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Check for Infinite pieces</source>
        <translation>チェックするとコマが無制限になります</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>並べる数</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>Select the colour which you want to play first.</source>
        <translation>先に打つ色を選びます。</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>You can select circular or square pieces to play the game.</source>
        <translation>丸いコマと四角いコマのどちらで遊ぶかを選べます。</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>丸</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>四角</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Click to Start the game.</source>
        <translation>クリックするとゲームを始めます。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Click to restart the game.</source>
        <translation>クリックするとゲームをやり直します。</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>ヘルプを表示</translation>
    </message>
    <message>
        <source>Another player</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Computer plays Red</source>
        <translation>コンピューターが赤</translation>
    </message>
    <message>
        <source>Computer plays Green</source>
        <translation>コンピューターが緑</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>対戦相手</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>More than number of pieces</source>
        <translation>コマの数を超えています</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Less than Connect</source>
        <translation>並べる数より少なくなっています</translation>
    </message>
    <message>
        <source>Do you want to begin a new game?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>ゲームのやり直し</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>Green Won</source>
        <translation>緑の勝ち</translation>
    </message>
    <message>
        <source>Red Won</source>
        <translation>赤の勝ち</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>もう一度遊びますか？</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>%1 — %2: computer, %3</source>
        <translation>%1 — %2：コンピューター、%3</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>player</comment>
        <translation>緑</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>player</comment>
        <translation>赤</translation>
    </message>
</context>
</TS>
