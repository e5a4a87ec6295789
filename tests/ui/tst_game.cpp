/*
 * Plays games through a window and checks what the player would see at the end of them: the
 * message boxes, counters, turn marker, cell colours and sometimes painted pixels. A test opens
 * its own window, sets spinners and options while no game runs, begins, and then drops pieces by
 * column number, the two players taking turns. Answers to message boxes are queued before the drop
 * that ends the game, because the boxes come up during that drop. Two lists of 88 moves that fill
 * the whole board serve the tests of draws and of a win with the last piece.
 */
#include <QTest>

#include "tests/ui/gamewindow.h"

using toolkit::Answer;
using toolkit::Buttons;
using toolkit::Index;
using toolkit::MsgBox;

// Test columns keep their values in Qt's meta-type system, so addColumn and QFETCH need this type
// declared. The macro belongs at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Cell numbers come out in ascending order, so an expected list has to be sorted too. A cell is
// row * 11 + column counted from the top left: the top row is 0 to 10, the bottom row 77 to 87.
std::vector<int> cellsOf(frmDotrune& form, toolkit::Colour colour) {
    std::vector<int> cells;
    for (Index i = 0; i < kCells; ++i)
        if (form.shpDot(i).fillColor() == colour) cells.push_back(i);
    return cells;
}

// Follows the box that names the result. Comparing it whole also checks title and buttons, which
// the tests that use texts() leave out.
const MsgBox kPlayAgain{"Play Again?", "Game Over", Buttons::YesNo};

// What the spinners show in a new window.
constexpr int kStartingPieces = 20;
// Tests reach a setting by one arrow press per unit of difference, so 3 pieces take 20 - 3 = 17
// presses. Several tests also write 17, 20 or 16 as plain numbers and depend on these starting
// values just as much.
constexpr int kStartingWinLength = 4;

// A full board on which nobody ever has four in a line, Green moving first.
const std::vector<int> kDrawnBoard{
    0, 0, 1, 1, 2, 2, 4, 3, 4, 4, 5, 5, 6, 6, 8, 7, 8, 8, 9, 9,  10, 10, 0, 0, 1, 1, 2, 2, 3, 3,
    4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
    8, 8, 9, 9, 10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 7, 6, 6, 7, 7, 8, 9, 9, 10, 3, 10};
// The same but for the last two moves: Red's last piece fills the last empty cell and makes
// four in row 0.
const std::vector<int> kWinWithLastCell{
    0, 0, 1, 1, 2, 2, 4, 3, 4, 4, 5, 5, 6, 6, 8, 7, 8, 8, 9, 9,  10, 10, 0, 0, 1, 1, 2, 2, 3, 3,
    4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
    8, 8, 9, 9, 10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 7, 6, 6, 7, 7, 8, 9, 9, 10, 10, 3};

}  // namespace

// Each test function builds a fresh GameWindow, so none relies on the settings or the board
// another has left. Qt Test pairs a function with its rows by the _data suffix, so the two names
// have to change together.
class GameTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGameEndsInAWin_data();
    void wholeGameEndsInAWin();
    void lineThroughTheDroppedPieceInTwoDirectionsPaintsBoth();
    void countersRunningOutIsADraw();
    void aDrawComesWithTheLastPieceOfBothAndNotBefore_data();
    void aDrawComesWithTheLastPieceOfBothAndNotBefore();
    void fullBoardIsADrawWhileCountersRemain();
    void unlimitedPiecesKeepTheCountersAndDrawOnlyOnAFullBoard();
    void lineWithTheLastEmptyCellIsAWinNotADraw();
    void noAtPlayAgainEndsWithoutPassingTheTurn();
    void yesAtPlayAgainKeepsTheFinishedBoardAndTheLoserBegins();
    void fullColumnTakesNoMorePieces();
    void shapeChangesMidGameWithoutChangingTheGame();
};

// Moves are columns counted from 0, and the players alternate from whoever begins. The blue column
// lists the cells of the winning line, which the game repaints when it is won.
void GameTest::wholeGameEndsInAWin_data() {
    QTest::addColumn<bool>("redFirst");
    QTest::addColumn<std::vector<int>>("moves");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::vector<int>>("blue");

    // Green takes columns 0 to 3 of the bottom row, cells 77 to 80, while Red only stacks on top
    // of Green's pieces.
    QTest::newRow("row by green") << false << std::vector<int>{0, 0, 1, 1, 2, 2, 3} << "Green Won"
                                  << std::vector<int>{77, 78, 79, 80};
    // Green piles three in column 0 and must then play elsewhere, in column 5, or it would win
    // first. Red's fourth piece completes columns 1 to 4.
    QTest::newRow("row by red, moving second")
        << false << std::vector<int>{0, 1, 0, 2, 0, 3, 5, 4} << "Red Won" << std::vector<int>{78, 79, 80, 81};
    QTest::newRow("column by red") << true << std::vector<int>{0, 1, 0, 1, 0, 1, 0} << "Red Won"
                                   << std::vector<int>{44, 55, 66, 77};
    // Red's pieces serve as steps: three of them in column 0 lift Green's last piece to row 4,
    // cell 44. It joins 56, 68 and 80, each one row down and one column right.
    QTest::newRow("down-right diagonal by green")
        << false << std::vector<int>{3, 2, 2, 1, 1, 0, 1, 0, 5, 0, 0} << "Green Won"
        << std::vector<int>{44, 56, 68, 80};
    // The mirror image: Green's three pieces in column 3 lift Red's last one to cell 47, above 57,
    // 67 and 77. Red's moves in columns 5, 6 and 7 only pass the time; column 4 stays empty, so
    // they make no line of four.
    QTest::newRow("up-right diagonal by red")
        << true << std::vector<int>{0, 1, 1, 2, 5, 2, 2, 3, 6, 3, 7, 3, 3} << "Red Won"
        << std::vector<int>{47, 57, 67, 77};
}

void GameTest::wholeGameEndsInAWin() {
    QFETCH(bool, redFirst);
    QFETCH(std::vector<int>, moves);
    QFETCH(QString, message);
    QFETCH(std::vector<int>, blue);

    GameWindow game;
    // The first player is chosen before the game begins; without this click Green moves first.
    if (redFirst) game.click(game.form.optFirst(1));
    game.begin();
    // Ok closes the result and Yes answers "Play Again?". Yes leaves the finished board in place,
    // so the winning cells can still be read below.
    game.answer({Answer::Ok, Answer::Yes});
    game.drops(moves);

    const std::vector<MsgBox> expected{{message.toStdString(), "Game Over", Buttons::Ok}, kPlayAgain};
    QCOMPARE(game.program.shown, expected);
    QCOMPARE(cellsOf(game.form, kBlue), blue);
    const QImage image = game.grab();
    // The centre of a dot lies inside the piece, so this shows that the blue is really painted and
    // not just stored in the control.
    for (int cell : blue) {
        const toolkit::Rect dot = game.form.shpDot(static_cast<Index>(cell)).geometry();
        QCOMPARE(game.pixelAt(image, dot.left + dot.width / 2, dot.top + dot.height / 2), GameWindow::rgb(kBlue));
    }
}

// With a line length of 3, Green's last piece lands in column 2 on row 5, cell 57. It completes
// the row 55, 56, 57 and the column 57, 68, 79 at once, so five cells turn blue, the shared one
// counted once.
void GameTest::lineThroughTheDroppedPieceInTwoDirectionsPaintsBoth() {
    GameWindow game;
    game.arrowDown(game.form.UDConnect);
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    game.drops({2, 0, 2, 1, 5, 0, 0, 1, 1, 8, 2});

    QCOMPARE(game.texts(), (std::vector<std::string>{"Green Won", "Play Again?"}));
    QCOMPARE(cellsOf(game.form, kBlue), (std::vector<int>{55, 56, 57, 68, 79}));
}

// Three pieces each make six moves. After five, Green has spent 3 and Red 2, so the counters read
// 0 and 1 and the game must still be open; the sixth ends it.
void GameTest::countersRunningOutIsADraw() {
    GameWindow game;
    game.arrowDown(game.form.UDConnect);
    game.arrowDown(game.form.UDPieces, 17);
    QCOMPARE(game.form.txtPieces.text(), "3");
    game.begin();
    game.drops({0, 1, 2, 3, 4});
    QCOMPARE(game.form.lblGreen.caption(), "0");
    QCOMPARE(game.form.lblRed.caption(), "1");
    QVERIFY(game.program.shown.empty());

    game.answer({Answer::Ok, Answer::Yes});
    game.drop(5);
    QCOMPARE(game.form.lblRed.caption(), "0");
    QCOMPARE(game.texts(), (std::vector<std::string>{"Draw", "Play Again?"}));
}

void GameTest::aDrawComesWithTheLastPieceOfBothAndNotBefore_data() {
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("winLength");
    QTest::addColumn<bool>("redFirst");
    QTest::addColumn<std::vector<int>>("moves");
    // Pieces side by side along the bottom row, then on the row above: no line of three.
    const std::vector<int> sideBySide{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2};
    // The first 40 moves of the drawn board give 20 to each player, and no line of four arises on
    // the way.
    const std::vector<int> twentyEach(kDrawnBoard.begin(), kDrawnBoard.begin() + 2 * kStartingPieces);
    for (const bool redFirst : {false, true}) {
        const char* first = redFirst ? "red" : "green";
        QTest::addRow("three each, line 3, %s first", first)
            << 3 << 3 << redFirst << std::vector<int>(sideBySide.begin(), sideBySide.begin() + 6);
        QTest::addRow("four each, %s first", first)
            << 4 << 4 << redFirst << std::vector<int>(sideBySide.begin(), sideBySide.begin() + 8);
        QTest::addRow("seven each, %s first", first) << 7 << 4 << redFirst << sideBySide;
        QTest::addRow("twenty each, %s first", first) << kStartingPieces << 4 << redFirst << twentyEach;
    }
}

// Whoever begins, the game goes on while either player has a piece left, and is drawn by the
// move that spends the last one: neither a move early nor a move late.
void GameTest::aDrawComesWithTheLastPieceOfBothAndNotBefore() {
    QFETCH(int, pieces);
    QFETCH(int, winLength);
    QFETCH(bool, redFirst);
    QFETCH(std::vector<int>, moves);
    // Guards the rows themselves: the checks below hold only if the last move spends the last
    // piece.
    QCOMPARE(moves.size(), std::size_t(2 * pieces));

    GameWindow game;
    game.arrowDown(game.form.UDConnect, kStartingWinLength - winLength);
    game.arrowDown(game.form.UDPieces, kStartingPieces - pieces);
    QCOMPARE(game.form.txtPieces.text(), std::to_string(pieces));
    if (redFirst) game.click(game.form.optFirst(1));
    game.begin();
    // Leaves out the last move. With three pieces each it plays five of the six, and after each
    // one there must be no box and Begin must stay disabled.
    for (std::size_t move = 0; move + 1 < moves.size(); ++move) {
        game.drop(static_cast<Index>(moves[move]));
        QVERIFY2(game.program.shown.empty(), qPrintable(QString("a box after move %1").arg(move + 1)));
        QVERIFY(!game.form.cmdBegin.isEnabled());
    }
    const toolkit::Label& beginner = redFirst ? game.form.lblRed : game.form.lblGreen;
    const toolkit::Label& second = redFirst ? game.form.lblGreen : game.form.lblRed;
    QCOMPARE(beginner.caption(), "0");
    QCOMPARE(second.caption(), "1");

    game.answer({Answer::Ok, Answer::Yes});
    game.drop(static_cast<Index>(moves.back()));
    QCOMPARE(game.texts(), (std::vector<std::string>{"Draw", "Play Again?"}));
    QCOMPARE(second.caption(), "0");
    QVERIFY(game.form.cmdBegin.isEnabled());
}

// Thirty presses raise the pieces to 50 each. The 88 cells take 44 from each player, so the board
// fills with 6 left on both counters and only the full board can cause the draw.
void GameTest::fullBoardIsADrawWhileCountersRemain() {
    GameWindow game;
    game.arrowUp(game.form.UDPieces, 30);
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    game.drops(kDrawnBoard);

    QCOMPARE(game.texts(), (std::vector<std::string>{"Draw", "Play Again?"}));
    QCOMPARE(game.form.lblGreen.caption(), "6");
    QCOMPARE(game.form.lblRed.caption(), "6");
    QVERIFY(game.form.IsFilled());
}

// Plays 87 of the 88 moves, far beyond 20 pieces each, and the counters must not move. The draw
// has to wait for the last empty cell.
void GameTest::unlimitedPiecesKeepTheCountersAndDrawOnlyOnAFullBoard() {
    GameWindow game;
    game.click(game.form.chkInfinite);
    QCOMPARE(game.form.chkInfinite.value(), 1);
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    game.drops(std::vector<int>(kDrawnBoard.begin(), kDrawnBoard.end() - 1));
    QVERIFY(game.program.shown.empty());
    QCOMPARE(game.form.lblGreen.caption(), "20");
    QCOMPARE(game.form.lblRed.caption(), "20");

    game.drop(static_cast<Index>(kDrawnBoard.back()));
    QCOMPARE(game.texts(), (std::vector<std::string>{"Draw", "Play Again?"}));
    QCOMPARE(game.form.lblGreen.caption(), "20");
}

// The last move both fills the board and completes cells 0 to 3. The win has to be recognised
// before the full board is, or the result would read "Draw".
void GameTest::lineWithTheLastEmptyCellIsAWinNotADraw() {
    GameWindow game;
    game.arrowUp(game.form.UDPieces, 30);
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    game.drops(kWinWithLastCell);

    QCOMPARE(game.texts(), (std::vector<std::string>{"Red Won", "Play Again?"}));
    QCOMPARE(cellsOf(game.form, kBlue), (std::vector<int>{0, 1, 2, 3}));
}

// Green has just won, so the turn marker staying green shows that No ends the program before the
// turn goes to Red.
void GameTest::noAtPlayAgainEndsWithoutPassingTheTurn() {
    GameWindow game;
    game.begin();
    game.answer({Answer::Ok, Answer::No});
    game.drops({0, 0, 1, 1, 2, 2, 3});

    QVERIFY(game.program.hasEnded());
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
}

void GameTest::yesAtPlayAgainKeepsTheFinishedBoardAndTheLoserBegins() {
    GameWindow game;
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    game.drops({0, 0, 1, 1, 2, 2, 3});

    QVERIFY(!game.program.hasEnded());
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    QVERIFY(game.form.cmdBegin.isEnabled());
    QVERIFY(!game.form.cmdRestart.isEnabled());
    for (Index c = 0; c < kColumns; ++c) QVERIFY(!game.form.lblDrop(c).isEnabled());
    QCOMPARE(cellsOf(game.form, kBlue), (std::vector<int>{77, 78, 79, 80}));
    // Green won with its fourth piece, 20 - 4 = 16. The counters, like the board, stay as they
    // were until the next game begins.
    QCOMPARE(game.form.lblGreen.caption(), "16");

    game.drop(5);
    QCOMPARE(cellsOf(game.form, kBlue).size(), std::size_t{4});

    // Beginning again is what clears the board and refills the counters. The first piece, in cell
    // 77 + 5 = 82, is then Red's, the loser's.
    game.begin();
    QCOMPARE(cellsOf(game.form, kBlack).size(), std::size_t{kCells});
    QCOMPARE(game.form.lblGreen.caption(), "20");
    game.drop(5);
    QCOMPARE(game.form.shpDot(82).fillColor(), kRed);
}

void GameTest::fullColumnTakesNoMorePieces() {
    GameWindow game;
    game.begin();
    // Seven pieces leave one of the eight rows free, so the column must still be open. The eighth
    // is Red's, lands in the top cell 4 and closes it.
    game.drops({4, 4, 4, 4, 4, 4, 4});
    QVERIFY(game.form.lblDrop(4).isEnabled());
    game.drop(4);
    QVERIFY(!game.form.lblDrop(4).isEnabled());
    QCOMPARE(game.form.shpDot(4).fillColor(), kRed);

    // A ninth drop must change nothing: it stays Green's turn, with 20 - 4 = 16 pieces left.
    game.drop(4);
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
    QCOMPARE(game.form.lblGreen.caption(), "16");
}

void GameTest::shapeChangesMidGameWithoutChangingTheGame() {
    GameWindow game;
    game.begin();
    game.drops({0, 1});
    game.click(game.form.optShape(1));
    for (Index i = 0; i < kCells; ++i) QCOMPARE(game.form.shpDot(i).shape(), toolkit::ShapeKind::Square);
    QCOMPARE(game.form.shpDot(77).fillColor(), kGreen);
    QCOMPARE(game.form.shpDot(78).fillColor(), kRed);

    // A square piece fills the corners that a round one leaves white.
    const toolkit::Rect corner = game.form.shpDot(77).geometry();
    QCOMPARE(game.pixelAt(game.grab(), corner.left + 15, corner.top + 15), GameWindow::rgb(kGreen));

    // Green and Red have moved once each, so a green piece here shows that changing the shape did
    // not use up a turn. The new piece also has to follow the change back to round.
    game.drop(2);
    QCOMPARE(game.form.shpDot(79).fillColor(), kGreen);
    game.click(game.form.optShape(0));
    QCOMPARE(game.form.shpDot(79).shape(), toolkit::ShapeKind::Circle);
    QCOMPARE(game.pixelAt(game.grab(), corner.left + 15, corner.top + 15), GameWindow::rgb(0xFFFFFF));
}

// QTEST_MAIN creates the QApplication that the windows need. The moc output is included because a
// class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(GameTest)
#include "tst_game.moc"
