<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>colour</source>
        <translation>cor</translation>
    </message>
    <message>
        <source>The computer plays this colour, and a person the other.</source>
        <translation>O computador joga com esta cor, e uma pessoa com a outra.</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nível</translation>
    </message>
    <message>
        <source>How strongly the computer plays.</source>
        <translation>O quão bem o computador joga.</translation>
    </message>
    <message>
        <source>A game of lines for two players</source>
        <translation>Um jogo de fileiras para dois jogadores</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <translation>%1 Valores de %2: %3.</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4 when not given).</source>
        <translation>%1 Valores de %2: %3 (%4 se não for indicado).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 foi indicado mais de uma vez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no value of --%2: it takes %3.</source>
        <translation>“%1” não é um valor de --%2: ele aceita %3.</translation>
    </message>
    <message>
        <source>the computer plays Red</source>
        <translation>o computador joga com Vermelho</translation>
    </message>
    <message>
        <source>the computer plays Green</source>
        <translation>o computador joga com Verde</translation>
    </message>
    <message>
        <source>like a beginner</source>
        <translation>como um iniciante</translation>
    </message>
    <message>
        <source>a few moves ahead</source>
        <translation>algumas jogadas à frente</translation>
    </message>
    <message>
        <source>as far ahead as it can see in its time</source>
        <translation>tão longe quanto consegue ver no seu tempo</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>cannot be found: the program&apos;s own folder is not known</source>
        <translation>não foi encontrado: a pasta do programa não é conhecida</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>is too large to show</source>
        <translation>é grande demais para ser exibido</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>is not an HTML file</source>
        <translation>não é um arquivo HTML</translation>
    </message>
    <message>
        <source>is nested too deeply to show</source>
        <translation>tem aninhamento profundo demais para ser exibido</translation>
    </message>
    <message>
        <source>is too complex to show</source>
        <translation>é complexo demais para ser exibido</translation>
    </message>
    <message>
        <source>refers to %1, which is not a file in its own folder</source>
        <translation>faz referência a %1, que não é um arquivo da própria pasta</translation>
    </message>
    <message>
        <source>refers to %1, which is too large to show</source>
        <translation>faz referência a %1, que é grande demais para ser exibido</translation>
    </message>
    <message>
        <source>The help file %1 %2.</source>
        <translation>O arquivo de ajuda %1 %2.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Left arrow, Right arrow</source>
        <translation>Seta para a esquerda, seta para a direita</translation>
    </message>
    <message>
        <source>move the column cursor one column to the left or right</source>
        <translation>movem o cursor de coluna uma coluna para a esquerda ou para a direita</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Seta para baixo</translation>
    </message>
    <message>
        <source>drops a piece in the cursor&apos;s column</source>
        <translation>solta uma peça na coluna do cursor</translation>
    </message>
    <message>
        <source>1 to 9, 0</source>
        <translation>1 a 9, 0</translation>
    </message>
    <message>
        <source>drop a piece in columns 1 to 9 (0 in column 10)</source>
        <translation>soltam uma peça nas colunas 1 a 9 (o 0 na coluna 10)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens the help, as the ? button does</source>
        <translation>abre a ajuda, como o botão ?</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>begins a game, as Begin does; during a game it restarts, as Restart does, after asking</source>
        <translation>começa uma partida, como Começar; durante uma partida a reinicia, como Reiniciar, depois de perguntar</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>closes the window and ends the program, as its close button does</source>
        <translation>fecha a janela e termina o programa, como o botão de fechar dela</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>takes the last move back, and against the computer its reply with it</source>
        <translation>desfaz a última jogada e, contra o computador, também a resposta dele</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>shows a hint: the column cursor moves to the column to play</source>
        <translation>mostra uma dica: o cursor de coluna vai para a coluna a jogar</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>The %1 is one of:</source>
        <translation>Valores possíveis de %1:</translation>
    </message>
    <message>
        <source>Without this option, %1.</source>
        <translation>Sem esta opção, %1.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>(none: %1 is not set)</source>
        <translation>(nenhuma: %1 não está definida)</translation>
    </message>
    <message>
        <source>cannot connect to the display %1</source>
        <translation>não é possível conectar à tela %1</translation>
    </message>
    <message>
        <source>cannot start the desktop platform on the display %1</source>
        <translation>não é possível iniciar a plataforma da área de trabalho na tela %1</translation>
    </message>
    <message>
        <source>too few file descriptors: %1 free, %2 needed (raise the limit with ulimit -n)</source>
        <translation>poucos descritores de arquivo: %1 livres, %2 necessários (aumente o limite com ulimit -n)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória esgotada</translation>
    </message>
    <message>
        <source>too little memory: %1 MiB free, %2 MiB needed (raise the limit with ulimit -v)</source>
        <translation>pouca memória: %1 MiB livres, %2 MiB necessários (aumente o limite com ulimit -v)</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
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
        <translation>Vermelho</translation>
    </message>
    <message numerus="yes">
        <source>%n piece left</source>
        <translation>
            <numerusform>%n peça restante</numerusform>
            <numerusform>%n peças restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left</source>
        <translation>
            <numerusform>%n peça restante</numerusform>
            <numerusform>%n peças restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Drop in column %1</source>
        <translation>Soltar na coluna %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unlimited pieces</source>
        <translation>peças ilimitadas</translation>
    </message>
    <message>
        <source>%1, column %2, row %3. %4 to move.</source>
        <translation>%1, coluna %2, linha %3. Vez do %4.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Coluna %1, cheia</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>in the winning line</source>
        <translation>na fileira vencedora</translation>
    </message>
    <message>
        <source>%1, column %2, row %3.</source>
        <translation>%1, coluna %2, linha %3.</translation>
    </message>
    <message>
        <source>%1 Draw.</source>
        <translation>%1 Empate.</translation>
    </message>
    <message>
        <source>%1 %2 wins: %3.</source>
        <translation>%1 %2 vence: %3.</translation>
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
        <translation>Desfeito: %1 Vez do %2.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Dica: coluna %1.</translation>
    </message>
    <message>
        <source>New game. %1 moves first.</source>
        <translation>Nova partida. %1 começa.</translation>
    </message>
    <message>
        <source>New game. %1 moves first: the computer.</source>
        <translation>Nova partida. %1 começa: o computador.</translation>
    </message>
    <message>
        <source>New game. %1 moves first; the computer plays %2.</source>
        <translation>Nova partida. %1 começa; o computador joga com %2.</translation>
    </message>
    <message>
        <source>%1, computer, %2</source>
        <translation>%1, computador, %2</translation>
    </message>
</context>
<context>
    <name>frmDotrune</name>
    <message>
        <source>Shows the colour of the respective player.</source>
        <translation>Mostra a cor do jogador da vez.</translation>
    </message>
    <message>
        <source>Shows the number of pieces remaining.</source>
        <translation>Mostra o número de peças restantes.</translation>
    </message>
    <message>
        <source>Click to drop the piece in the respective column.</source>
        <translation>Clique para soltar a peça nesta coluna.</translation>
    </message>
    <message>
        <source>Select the number of pieces given to each player using the up and down arrow.</source>
        <translation>Escolha com as setas para cima e para baixo quantas peças cada jogador recebe.</translation>
    </message>
    <message>
        <source>Select the number of pieces to be connected to win the game using the up and down arrow.</source>
        <translation>Escolha com as setas para cima e para baixo quantas peças é preciso conectar para vencer a partida.</translation>
    </message>
    <message>
        <source>Dotrune 2.0</source>
        <translation>Dotrune 2.0</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Vez:</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>No. of Pieces</source>
        <translation>Nº de peças</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>Check for Infinite pieces</source>
        <translation>Marque para ter peças infinitas</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Quem começa</translation>
    </message>
    <message>
        <source>Select the colour which you want to play first.</source>
        <translation>Escolha a cor que você quer que jogue primeiro.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Verm.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>You can select circular or square pieces to play the game.</source>
        <translation>Você pode jogar com peças redondas ou quadradas.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Click to Start the game.</source>
        <translation>Clique para começar a partida.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Click to restart the game.</source>
        <translation>Clique para reiniciar a partida.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Mostrar a ajuda</translation>
    </message>
    <message>
        <source>Another player</source>
        <translation>Outro jogador</translation>
    </message>
    <message>
        <source>Computer plays Red</source>
        <translation>Computador joga com Vermelho</translation>
    </message>
    <message>
        <source>Computer plays Green</source>
        <translation>Computador joga com Verde</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>More than number of pieces</source>
        <translation>Mais que o número de peças</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Less than Connect</source>
        <translation>Menos que o número a conectar</translation>
    </message>
    <message>
        <source>Do you want to begin a new game?</source>
        <translation>Deseja começar uma nova partida?</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Reiniciar a partida</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Green Won</source>
        <translation>Verde venceu</translation>
    </message>
    <message>
        <source>Red Won</source>
        <translation>Vermelho venceu</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>Jogar de novo?</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>%1 — %2: computer, %3</source>
        <translation>%1 — %2: computador, %3</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>player</comment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>player</comment>
        <translation>Vermelho</translation>
    </message>
</context>
</TS>
