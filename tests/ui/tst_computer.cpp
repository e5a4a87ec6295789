/*
 * Checks the game with the computer as one of the players: its moves, its menu, the command line
 * and the names shown. A test builds a window with an opponent and a level, calls begin, and then
 * lets the computer's turn finish with computerMoves or disturbs it with a click, a restart, a
 * message box or the end of the program. The computer's turn has two parts, a pause run by a timer
 * and a thought that can still be at work when other events arrive, so several tests check that no
 * piece lands after an interruption. Replies to message boxes are set before the action that
 * raises the box.
 */
#include <QAccessible>
#include <QTest>

#include "tests/ui/computerwindow.h"

using toolkit::Answer;
using toolkit::Index;

class ComputerTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGameAgainstEachLevel_data();
    void wholeGameAgainstEachLevel();
    void computerMovesFirstAfterBeginWhenItsColourBegins();
    void clicksDuringTheComputersTurnDoNothing();
    void restartAnsweredOkCancelsThePendingMove();
    void restartAnsweredCancelLetsTheComputerGoOn();
    void computerWaitsWhileAMessageBoxIsOpen();
    void closingDuringTheThinkEndsTheProgram();
    void endingTheProgramStopsTheThoughtBeforeTheWindowGoes();
    void computerBeginsAfterPlayAgainWhenItIsToMove();
    void menuItemsAreGreyedOutInPlay();
    void menuOpensFromTheKeyboard_data();
    void menuOpensFromTheKeyboard();
    void commandLineChoosesTheOpponentAndLevel_data();
    void commandLineChoosesTheOpponentAndLevel();
    void withoutTheComputerNothingWaits();
    void titleAndCounterSayWhoPlays_data();
    void titleAndCounterSayWhoPlays();
    void titleFollowsTheMenu();
};

void ComputerTest::wholeGameAgainstEachLevel_data() {
    QTest::addColumn<Index>("level");
    // The level is the index of its item in mnuLevel, from 0 for easy to 2 for hard.
    QTest::newRow("easy") << Index{0};
    QTest::newRow("medium") << Index{1};
    QTest::newRow("hard") << Index{2};
}

// The person always takes the leftmost open column; the computer answers every move until the
// game is over, and the pieces of the two colours alternate.
void ComputerTest::wholeGameAgainstEachLevel() {
    QFETCH(Index, level);
    ComputerWindow game(kComputerRed, level);
    game.begin();
    // Set before play, for the move that ends the game raises two boxes in turn: Ok closes the
    // result and Yes answers "Play Again?".
    game.answer({Answer::Ok, Answer::Yes});
    while (inPlay(game.form)) {
        if (game.form.ComputerToMove()) {
            game.computerMoves();
            continue;
        }
        // This search has no bound of its own. It relies on a game in play having at least one
        // enabled drop label.
        Index column = 0;
        while (!game.form.lblDrop(column).isEnabled()) ++column;
        game.drop(column);
        int green = 0, red = 0;
        for (Index i = 0; i < kCells; ++i) {
            green += game.form.shpDot(i).fillColor() == kGreen;
            red += game.form.shpDot(i).fillColor() == kRed;
        }
        // Counted between Green's drop and Red's answer, Green is one ahead: 1 to 0 after the
        // first drop, 2 to 1 after the second. If the drop ended the game, "Play Again?" has
        // already been answered, so the count is skipped.
        if (inPlay(game.form)) QCOMPARE(green, red + 1);
    }
    QCOMPARE(game.program.shown.size(), std::size_t{2});
    QCOMPARE(game.program.shown.back().text, "Play Again?");
    QVERIFY(!game.pauseRunning());
}

void ComputerTest::computerMovesFirstAfterBeginWhenItsColourBegins() {
    ComputerWindow game(kComputerGreen);
    // Choosing the computer as Green must not start its turn; that waits for Begin.
    QVERIFY(!game.pauseRunning());
    game.begin();
    game.computerMoves();
    QCOMPARE(piecesOn(game.form), 1);
    // Each colour starts with 20 pieces, so one move by Green leaves 19.
    QCOMPARE(game.form.lblGreen.caption(), "19");
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    QVERIFY(!game.form.ComputerToMove());
}

void ComputerTest::clicksDuringTheComputersTurnDoNothing() {
    ComputerWindow game(kComputerGreen);
    game.begin();
    // The picture is taken before the clicks, so that the comparison below also catches changes
    // that the piece count and the counters would miss.
    const QImage before = game.grab();
    for (Index c = 0; c < kColumns; ++c) game.drop(c);
    QCOMPARE(piecesOn(game.form), 0);
    QCOMPARE(game.form.lblGreen.caption(), "20");
    QCOMPARE(game.form.lblRed.caption(), "20");
    // The labels stay enabled, so it is not a disabled label that turns the clicks away.
    for (Index c = 0; c < kColumns; ++c) QVERIFY(game.form.lblDrop(c).isEnabled());
    QCOMPARE(game.grab(), before);
    game.computerMoves();
    // Exactly one piece shows that the ignored clicks were not stored up and played after the
    // computer's move.
    QCOMPARE(piecesOn(game.form), 1);
}

void ComputerTest::restartAnsweredOkCancelsThePendingMove() {
    ComputerWindow game(kComputerGreen);
    game.begin();
    game.answer({Answer::Ok});
    game.click(game.form.cmdRestart);
    QVERIFY(!inPlay(game.form));
    QVERIFY(!game.pauseRunning());
    // An answer already on its way is never applied in the setup state.
    QTest::qWait(0);
    QCOMPARE(piecesOn(game.form), 0);
}

void ComputerTest::restartAnsweredCancelLetsTheComputerGoOn() {
    ComputerWindow game(kComputerGreen);
    game.begin();
    // Cancel leaves the game in play, so the turn that was pending when the box opened must still
    // be completed.
    game.answer({Answer::Cancel});
    game.click(game.form.cmdRestart);
    QVERIFY(inPlay(game.form));
    game.computerMoves();
    QCOMPARE(piecesOn(game.form), 1);
}

void ComputerTest::computerWaitsWhileAMessageBoxIsOpen() {
    ComputerWindow game(kComputerGreen);
    game.begin();
    // Starts at -1, a count no board can have, so that the check for 0 fails if the box never came
    // up.
    int piecesWhileOpen = -1;
    game.program.answerer = [&](const toolkit::MsgBox&) {
        // The pause is made to end while the box is open, and the wait then gives a finished
        // thought time to be delivered. The move must be held back through both.
        game.program.fire(game.form.tmrComputer);
        QTest::qWait(50);
        piecesWhileOpen = piecesOn(game.form);
        return Answer::Cancel;
    };
    game.click(game.form.cmdRestart);
    QCOMPARE(piecesWhileOpen, 0);
    // The handler refers to a local variable of this test, and is needed for this one box only.
    game.program.answerer = nullptr;
    game.computerMoves();
    QCOMPARE(piecesOn(game.form), 1);
}

void ComputerTest::closingDuringTheThinkEndsTheProgram() {
    ComputerWindow game(kComputerGreen, 2);
    game.begin();
    QVERIFY(game.pauseRunning());
    game.window()->close();
    QVERIFY(game.program.hasEnded());
    // A wait of zero still handles the events already queued, so a late answer would show as a
    // piece on the board.
    QTest::qWait(0);
    QCOMPARE(piecesOn(game.form), 0);
}

// A thought left running until the window is destroyed would share the processor with its
// teardown. The clock stands still, so that only its work or a stop can end Hard's search.
void ComputerTest::endingTheProgramStopsTheThoughtBeforeTheWindowGoes() {
    ComputerWindow game(kComputerGreen, 2);
    // Set before Begin, so that the thought never sees time pass and cannot finish by running out
    // of it.
    game.program.setClock([] { return std::chrono::nanoseconds{0}; });
    game.begin();
    // Confirms that a thought is under way before the program is ended; without this, the last
    // check could pass with nothing to stop.
    QVERIFY(game.form.IsThinking());
    game.key(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(game.program.hasEnded());
    QVERIFY(!game.form.IsThinking());
}

// Green wins a game between two people; with the computer then playing Red, which is to move,
// Begin hands it the first move.
void ComputerTest::computerBeginsAfterPlayAgainWhenItIsToMove() {
    ComputerWindow game(kAnotherPlayer);
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    // Green drops four times in column 0 and Red three times in column 1, so Green wins with an
    // upright four and the turn passes to Red.
    game.drops({0, 1, 0, 1, 0, 1, 0});
    QVERIFY(!inPlay(game.form));
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    game.choose(game.form.mnuOpponent[kComputerRed]);
    QVERIFY(!game.pauseRunning());
    game.begin();
    game.computerMoves();
    QCOMPARE(piecesOn(game.form), 1);
    // Red has 19 left, not 16: the three pieces of the finished game are back in the count before
    // the new one starts.
    QCOMPARE(game.form.lblRed.caption(), "19");
}

void ComputerTest::menuItemsAreGreyedOutInPlay() {
    ComputerWindow game(kComputerRed);
    // Square brackets mark an item that is greyed out. Undo and Hint are the two that cannot be
    // chosen in the setup state.
    const std::vector<std::string> setup{"Opponent:",
                                         "Another player",
                                         "Computer plays Red",
                                         "Computer plays Green",
                                         "Level:",
                                         "Easy",
                                         "Medium",
                                         "Hard",
                                         "Game:",
                                         "[Undo move]",
                                         "[Hint]"};
    QCOMPARE(game.program.menus.back(), setup);
    game.begin();
    // Opens the menu again and tries a greyed item. The checks at the end show that the choice had
    // no effect.
    game.choose(game.form.mnuOpponent[kAnotherPlayer]);
    // The opponents and levels are now locked and Hint is open. Undo stays grey, since no piece
    // has been dropped yet.
    const std::vector<std::string> play{"Opponent:",
                                        "[Another player]",
                                        "[Computer plays Red]",
                                        "[Computer plays Green]",
                                        "Level:",
                                        "[Easy]",
                                        "[Medium]",
                                        "[Hard]",
                                        "Game:",
                                        "[Undo move]",
                                        "Hint"};
    QCOMPARE(game.program.menus.back(), play);
    QVERIFY(game.form.mnuOpponent[kComputerRed].isChecked());
    QVERIFY(!game.form.mnuOpponent[kAnotherPlayer].isChecked());
}

void ComputerTest::menuOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// Wherever the focus is, a text box included, the key opens the window's menu.
void ComputerTest::menuOpensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ComputerWindow game(kAnotherPlayer);
    // Starts the game from the keyboard, so that no mouse click has moved the focus before the
    // first menu key.
    game.key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(inPlay(game.form));
    // Menus are counted from here rather than from zero, because the window may have shown some
    // before.
    const std::size_t shown = game.program.menus.size();
    game.key(Qt::Key(key), modifiers);
    QCOMPARE(game.program.menus.size(), shown + 1);
    for (const toolkit::Control* control : std::initializer_list<const toolkit::Control*>{
             &game.form.txtPieces, &game.form.cmdBegin, &game.form.optShape(0), &game.form.UDConnect}) {
        game.program.widget(*control)->setFocus(Qt::TabFocusReason);
        const std::size_t before = game.program.menus.size();
        game.key(Qt::Key(key), modifiers);
        QCOMPARE(game.program.menus.size(), before + 1);
    }
}

void ComputerTest::commandLineChoosesTheOpponentAndLevel_data() {
    QTest::addColumn<toolkit::Arguments>("arguments");
    QTest::addColumn<Index>("opponent");
    QTest::addColumn<Index>("level");
    // A level is given even without a computer player, and its item must still be checked.
    QTest::newRow("none") << toolkit::Arguments{{"level", "medium"}} << kAnotherPlayer << Index{1};
    QTest::newRow("red") << toolkit::Arguments{{"computer", "red"}, {"level", "medium"}} << kComputerRed << Index{1};
    QTest::newRow("green, hard") << toolkit::Arguments{{"computer", "green"}, {"level", "hard"}} << kComputerGreen
                                 << Index{2};
    QTest::newRow("easy alone") << toolkit::Arguments{{"level", "easy"}} << kAnotherPlayer << Index{0};
}

void ComputerTest::commandLineChoosesTheOpponentAndLevel() {
    QFETCH(toolkit::Arguments, arguments);
    QFETCH(Index, opponent);
    QFETCH(Index, level);
    ScriptedProgram program;
    // The arguments have to be in place before the form is loaded, since its menu is examined
    // straight afterwards.
    program.setArguments(arguments);
    frmDotrune& form = program.load<frmDotrune>();
    for (Index i = 0; i < 3; ++i) {
        // Comparing with i == opponent tests both sides: the chosen item is checked and the other
        // two are not.
        QCOMPARE(form.mnuOpponent[static_cast<std::size_t>(i)].isChecked(), i == opponent);
        QCOMPARE(form.mnuLevel[static_cast<std::size_t>(i)].isChecked(), i == level);
    }
}

void ComputerTest::withoutTheComputerNothingWaits() {
    GameWindow game;
    game.begin();
    game.drops({3, 4});
    QCOMPARE(piecesOn(game.form), 2);
    // A game between two people must leave no timer behind, not even one that would do nothing
    // when it fired.
    QVERIFY(game.program.timers.empty());
}

void ComputerTest::titleAndCounterSayWhoPlays_data() {
    QTest::addColumn<toolkit::Arguments>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("red");
    // A level without a computer player changes neither the title nor the counters.
    QTest::newRow("no computer") << toolkit::Arguments{{"level", "hard"}} << "Dotrune 2.0"
                                 << "Green: 20 pieces left"
                                 << "Red: 20 pieces left";
    QTest::newRow("red, hard") << toolkit::Arguments{{"computer", "red"}, {"level", "hard"}}
                               << "Dotrune 2.0 — Red: computer, hard"
                               << "Green: 20 pieces left"
                               << "Red, computer, hard: 20 pieces left";
    QTest::newRow("green, easy") << toolkit::Arguments{{"computer", "green"}, {"level", "easy"}}
                                 << "Dotrune 2.0 — Green: computer, easy"
                                 << "Green, computer, easy: 20 pieces left"
                                 << "Red: 20 pieces left";
}

// The window's title and the computer's counter say who the computer is; without it the title is
// the game's name alone.
void ComputerTest::titleAndCounterSayWhoPlays() {
    QFETCH(toolkit::Arguments, arguments);
    QFETCH(QString, title);
    QFETCH(QString, green);
    QFETCH(QString, red);
    ScriptedProgram program;
    program.setArguments(arguments);
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    QCOMPARE(program.window(form)->windowTitle(), title);
    // accessibleName() gives a function, and the second pair of parentheses calls it for the text
    // as it is now.
    QCOMPARE(QString::fromStdString(form.lblGreen.accessibleName()()), green);
    QCOMPARE(QString::fromStdString(form.lblRed.accessibleName()()), red);
}

// A choice in the menu shows at once, in the title and in the counters read, and choosing another
// player again gives the plain title back.
void ComputerTest::titleFollowsTheMenu() {
    ComputerWindow game(kComputerRed, 2);
    QCOMPARE(game.window()->windowTitle(), "Dotrune 2.0 — Red: computer, hard");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.window());
    QAccessibleInterface* redCounter = nullptr;
    // The prefix "Red" fits the counter's name with or without the computer, and is looked for
    // among the window's direct children.
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->text(QAccessible::Name).startsWith("Red")) redCounter = window->child(i);
    QVERIFY(redCounter);
    QCOMPARE(redCounter->text(QAccessible::Name), "Red, computer, hard: 20 pieces left");
    game.choose(game.form.mnuOpponent[kComputerGreen]);
    QCOMPARE(game.window()->windowTitle(), "Dotrune 2.0 — Green: computer, hard");
    game.choose(game.form.mnuLevel[0]);
    QCOMPARE(game.window()->windowTitle(), "Dotrune 2.0 — Green: computer, easy");
    // The interface found earlier is asked again, which shows that a screen reader already holding
    // it gets the new name.
    QCOMPARE(redCounter->text(QAccessible::Name), "Red: 20 pieces left");
    game.choose(game.form.mnuOpponent[kAnotherPlayer]);
    QCOMPARE(game.window()->windowTitle(), "Dotrune 2.0");
}

// The class is declared in a source file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(ComputerTest)
#include "tst_computer.moc"
