<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>colour</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>The computer plays this colour, and a person the other.</source>
        <translation>L’ordinateur joue cette couleur, et une personne l’autre.</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>How strongly the computer plays.</source>
        <translation>La force de jeu de l’ordinateur.</translation>
    </message>
    <message>
        <source>A game of lines for two players</source>
        <translation>Un jeu d’alignement pour deux joueurs</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <translation>%1 Valeurs de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4 when not given).</source>
        <translation>%1 Valeurs de %2&#xa0;: %3 (%4 par défaut).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d’une fois.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no value of --%2: it takes %3.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur de --%2&#xa0;: elle accepte %3.</translation>
    </message>
    <message>
        <source>the computer plays Red</source>
        <translation>l’ordinateur joue Rouge</translation>
    </message>
    <message>
        <source>the computer plays Green</source>
        <translation>l’ordinateur joue Vert</translation>
    </message>
    <message>
        <source>like a beginner</source>
        <translation>comme un débutant</translation>
    </message>
    <message>
        <source>a few moves ahead</source>
        <translation>quelques coups à l’avance</translation>
    </message>
    <message>
        <source>as far ahead as it can see in its time</source>
        <translation>aussi loin qu’il peut voir dans le temps imparti</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>cannot be found: the program&apos;s own folder is not known</source>
        <translation>est introuvable&#xa0;: le dossier du programme est inconnu</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n’existe pas</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n’est pas un fichier</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is too large to show</source>
        <translation>est trop volumineux pour être affiché</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>is not an HTML file</source>
        <translation>n’est pas un fichier HTML</translation>
    </message>
    <message>
        <source>is nested too deeply to show</source>
        <translation>est trop profondément imbriqué pour être affiché</translation>
    </message>
    <message>
        <source>is too complex to show</source>
        <translation>est trop complexe pour être affiché</translation>
    </message>
    <message>
        <source>refers to %1, which is not a file in its own folder</source>
        <translation>fait référence à %1, qui n’est pas un fichier de son propre dossier</translation>
    </message>
    <message>
        <source>refers to %1, which is too large to show</source>
        <translation>fait référence à %1, qui est trop volumineux pour être affiché</translation>
    </message>
    <message>
        <source>The help file %1 %2.</source>
        <translation>Le fichier d’aide %1 %2.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Left arrow, Right arrow</source>
        <translation>Flèche gauche, flèche droite</translation>
    </message>
    <message>
        <source>move the column cursor one column to the left or right</source>
        <translation>déplacent le curseur de colonne d’une colonne vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>drops a piece in the cursor&apos;s column</source>
        <translation>lâche un jeton dans la colonne du curseur</translation>
    </message>
    <message>
        <source>1 to 9, 0</source>
        <translation>1 à 9, 0</translation>
    </message>
    <message>
        <source>drop a piece in columns 1 to 9 (0 in column 10)</source>
        <translation>lâchent un jeton dans les colonnes 1 à 9 (0 dans la colonne 10)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens the help, as the ? button does</source>
        <translation>ouvre l’aide, comme le bouton ?</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>begins a game, as Begin does; during a game it restarts, as Restart does, after asking</source>
        <translation>commence une partie, comme Commencer ; pendant une partie, relance après confirmation, comme Relancer</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>closes the window and ends the program, as its close button does</source>
        <translation>ferme la fenêtre et quitte le programme, comme son bouton de fermeture</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>takes the last move back, and against the computer its reply with it</source>
        <translation>reprend le dernier coup, et contre l’ordinateur sa réponse avec</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>shows a hint: the column cursor moves to the column to play</source>
        <translation>donne un indice : le curseur de colonne va sur la colonne à jouer</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>The %1 is one of:</source>
        <translation>Valeurs possibles de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Without this option, %1.</source>
        <translation>Sans cette option&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>(none: %1 is not set)</source>
        <translation>(aucun&#xa0;: %1 n’est pas défini)</translation>
    </message>
    <message>
        <source>cannot connect to the display %1</source>
        <translation>impossible de se connecter à l’affichage %1</translation>
    </message>
    <message>
        <source>cannot start the desktop platform on the display %1</source>
        <translation>impossible de démarrer la plateforme de bureau sur l’affichage %1</translation>
    </message>
    <message>
        <source>too few file descriptors: %1 free, %2 needed (raise the limit with ulimit -n)</source>
        <translation>trop peu de descripteurs de fichier&#xa0;: %1 libres, %2 nécessaires (augmentez la limite avec ulimit -n)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>too little memory: %1 MiB free, %2 MiB needed (raise the limit with ulimit -v)</source>
        <translation>trop peu de mémoire&#xa0;: %1 Mio libres, %2 Mio nécessaires (augmentez la limite avec ulimit -v)</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message numerus="yes">
        <source>%n piece left</source>
        <translation>
            <numerusform>%n jeton restant</numerusform>
            <numerusform>%n jetons restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left</source>
        <translation>
            <numerusform>%n jeton restant</numerusform>
            <numerusform>%n jetons restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Drop in column %1</source>
        <translation>Jouer dans la colonne %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>unlimited pieces</source>
        <translation>jetons illimités</translation>
    </message>
    <message>
        <source>%1, column %2, row %3. %4 to move.</source>
        <translation>%1, colonne %2, rangée %3. À %4 de jouer.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Colonne %1, pleine</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>in the winning line</source>
        <translation>dans l’alignement gagnant</translation>
    </message>
    <message>
        <source>%1, column %2, row %3.</source>
        <translation>%1, colonne %2, rangée %3.</translation>
    </message>
    <message>
        <source>%1 Draw.</source>
        <translation>%1 Match nul.</translation>
    </message>
    <message>
        <source>%1 %2 wins: %3.</source>
        <translation>%1 %2 gagne&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Taken back: %1 %2 to move.</source>
        <translation>Repris&#xa0;: %1 À %2 de jouer.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Indice&#xa0;: colonne %1.</translation>
    </message>
    <message>
        <source>New game. %1 moves first.</source>
        <translation>Nouvelle partie. %1 commence.</translation>
    </message>
    <message>
        <source>New game. %1 moves first: the computer.</source>
        <translation>Nouvelle partie. %1 commence&#xa0;: l’ordinateur.</translation>
    </message>
    <message>
        <source>New game. %1 moves first; the computer plays %2.</source>
        <translation>Nouvelle partie. %1 commence&#xa0;; l’ordinateur joue %2.</translation>
    </message>
    <message>
        <source>%1, computer, %2</source>
        <translation>%1, ordinateur, %2</translation>
    </message>
</context>
<context>
    <name>frmDotrune</name>
    <message>
        <source>Shows the colour of the respective player.</source>
        <translation>Montre la couleur du joueur dont c’est le tour.</translation>
    </message>
    <message>
        <source>Shows the number of pieces remaining.</source>
        <translation>Montre le nombre de jetons restants.</translation>
    </message>
    <message>
        <source>Click to drop the piece in the respective column.</source>
        <translation>Cliquez pour lâcher le jeton dans cette colonne.</translation>
    </message>
    <message>
        <source>Select the number of pieces given to each player using the up and down arrow.</source>
        <translation>Choisissez avec les flèches haut et bas le nombre de jetons donnés à chaque joueur.</translation>
    </message>
    <message>
        <source>Select the number of pieces to be connected to win the game using the up and down arrow.</source>
        <translation>Choisissez avec les flèches haut et bas le nombre de jetons à aligner pour gagner la partie.</translation>
    </message>
    <message>
        <source>Dotrune 2.0</source>
        <translation>Dotrune 2.0</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Tour&#xa0;:</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>No. of Pieces</source>
        <translation>Nb de jetons</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Check for Infinite pieces</source>
        <translation>Cochez pour des jetons illimités</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Qui commence</translation>
    </message>
    <message>
        <source>Select the colour which you want to play first.</source>
        <translation>Choisissez la couleur qui jouera en premier.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>You can select circular or square pieces to play the game.</source>
        <translation>Vous pouvez jouer avec des jetons ronds ou carrés.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Click to Start the game.</source>
        <translation>Cliquez pour commencer la partie.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Click to restart the game.</source>
        <translation>Cliquez pour relancer la partie.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <source>Another player</source>
        <translation>Un autre joueur</translation>
    </message>
    <message>
        <source>Computer plays Red</source>
        <translation>L’ordinateur joue Rouge</translation>
    </message>
    <message>
        <source>Computer plays Green</source>
        <translation>L’ordinateur joue Vert</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>More than number of pieces</source>
        <translation>Plus que le nombre de jetons</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Less than Connect</source>
        <translation>Moins que le nombre à aligner</translation>
    </message>
    <message>
        <source>Do you want to begin a new game?</source>
        <translation>Voulez-vous commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Relancer la partie</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Green Won</source>
        <translation>Vert a gagné</translation>
    </message>
    <message>
        <source>Red Won</source>
        <translation>Rouge a gagné</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>%1 — %2: computer, %3</source>
        <translation>%1 — %2&#xa0;: ordinateur, %3</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>player</comment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>player</comment>
        <translation>Rouge</translation>
    </message>
</context>
</TS>
