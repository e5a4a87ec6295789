/*
 * Checks that undo restores the game as the player sees it, between two people and against the
 * computer. The tests take a Board snapshot, play on, undo through the menu and compare snapshots
 * or count the pieces. Against the computer one undo goes back to the person's own turn, so it
 * removes a reply together with the move before it, or the move alone while the computer still
 * thinks.
 */
#include <QTest>

#include "tests/ui/computerwindow.h"

using toolkit::Answer;
using toolkit::Index;

namespace {

// The defaulted comparison covers each field, so anything added here and filled in boardOf() is
// checked by all the snapshot tests.
struct Board {
    std::array<toolkit::Colour, kCells> cells{};
    toolkit::Colour turn = 0;
    std::string green;
    std::string red;
    std::array<bool, kColumns> dropEnabled{};
    friend bool operator==(const Board&, const Board&) = default;
};

Board boardOf(const frmDotrune& f) {
    Board b;
    for (Index i = 0; i < kCells; ++i) b.cells[static_cast<std::size_t>(i)] = f.shpDot(i).fillColor();
    for (Index c = 0; c < kColumns; ++c) b.dropEnabled[static_cast<std::size_t>(c)] = f.lblDrop(c).isEnabled();
    b.turn = f.shpTurn.backColor();
    b.green = f.lblGreen.caption();
    b.red = f.lblRed.caption();
    return b;
}

bool undoOffered(ComputerWindow& game) {
    game.rightClick();
    // Undo stands last in the menu when it is offered. The right click must come first, since it
    // records the menu that back() reads.
    return game.program.menus.back().back() == "Undo move";
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undoTakesTheLastMoveBackExactly_data();
    void undoTakesTheLastMoveBackExactly();
    void undoGoesBackToTheFirstMoveAndNoFurther();
    void nothingToUndoOutsideAGameInPlay();
    void undoAgainstTheComputerTakesBackItsReplyAndTheMoveBefore();
    void undoDuringTheComputersThinkCancelsItsReply();
    void undoAfterTheComputerMovedFirstLeavesItsMove();
};

void UndoTest::undoTakesTheLastMoveBackExactly_data() {
    QTest::addColumn<bool>("infinite");
    QTest::addColumn<std::vector<int>>("moves");
    QTest::newRow("plain move") << false << std::vector<int>{3, 4, 3};
    // Column 0 gets six pieces and then two more, which fills its eight rows. Undo must therefore
    // also bring its drop label back to the state before the move.
    QTest::newRow("move that filled its column") << false << std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("unlimited pieces") << true << std::vector<int>{5, 5, 6};
}

void UndoTest::undoTakesTheLastMoveBackExactly() {
    QFETCH(bool, infinite);
    QFETCH(std::vector<int>, moves);
    ComputerWindow game(kAnotherPlayer);
    if (infinite) game.click(game.form.chkInfinite);
    game.begin();
    game.drops(std::vector<int>(moves.begin(), moves.end() - 1));
    const Board before = boardOf(game.form);
    game.drop(static_cast<Index>(moves.back()));
    // Without this check a drop that did nothing would let the comparison after the undo pass.
    QVERIFY(boardOf(game.form) != before);

    game.choose(game.form.mnuUndo);
    QCOMPARE(boardOf(game.form), before);
    QVERIFY(game.program.shown.empty());
}

void UndoTest::undoGoesBackToTheFirstMoveAndNoFurther() {
    ComputerWindow game(kAnotherPlayer);
    game.click(game.form.optFirst(1));
    game.begin();
    const Board start = boardOf(game.form);
    game.drops({2, 3, 2, 3, 9});
    for (int i = 0; i < 5; ++i) game.choose(game.form.mnuUndo);
    QCOMPARE(boardOf(game.form), start);
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    QVERIFY(!undoOffered(game));
    game.drop(4);
    // Play goes on from the emptied board: the piece lands at the bottom of column 4, 77 plus 4,
    // in the colour of the first player.
    QCOMPARE(game.form.shpDot(81).fillColor(), kRed);
}

void UndoTest::nothingToUndoOutsideAGameInPlay() {
    ComputerWindow game(kAnotherPlayer);
    QVERIFY(!undoOffered(game));
    game.begin();
    QVERIFY(!undoOffered(game));
    game.answer({Answer::Ok, Answer::Yes});
    game.drops({0, 1, 0, 1, 0, 1, 0});
    QVERIFY(!inPlay(game.form));
    const Board won = boardOf(game.form);
    QVERIFY(!undoOffered(game));
    // The menu no longer offers undo, so the method is called directly to show that it refuses by
    // itself once a game is won.
    game.form.UndoMove();
    QCOMPARE(boardOf(game.form), won);
    game.begin();
    game.drop(5);
    game.answer({Answer::Ok});
    game.click(game.form.cmdRestart);
    QVERIFY(!undoOffered(game));
}

void UndoTest::undoAgainstTheComputerTakesBackItsReplyAndTheMoveBefore() {
    ComputerWindow game(kComputerRed);
    game.begin();
    game.drop(4);
    game.computerMoves();
    const Board afterReply = boardOf(game.form);
    game.drop(6);
    game.computerMoves();
    QCOMPARE(piecesOn(game.form), 4);

    game.choose(game.form.mnuUndo);
    QCOMPARE(boardOf(game.form), afterReply);
    // After the undo it is the person's turn, so the computer must not start thinking again and
    // replay its move.
    QVERIFY(!game.form.ComputerToMove());
    QVERIFY(!game.pauseRunning());
    game.choose(game.form.mnuUndo);
    QCOMPARE(piecesOn(game.form), 0);
    QCOMPARE(game.form.lblGreen.caption(), "20");
    QCOMPARE(game.form.lblRed.caption(), "20");
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
}

void UndoTest::undoDuringTheComputersThinkCancelsItsReply() {
    ComputerWindow game(kComputerRed, 2);
    game.begin();
    game.drop(4);
    QVERIFY(game.pauseRunning());
    game.choose(game.form.mnuUndo);
    QCOMPARE(piecesOn(game.form), 0);
    QVERIFY(!game.pauseRunning());
    // Nor does an answer already on its way land afterwards.
    QTest::qWait(50);
    // The wait lets events that were already queued be handled; a late reply would make this count
    // 1.
    QCOMPARE(piecesOn(game.form), 0);
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
    game.drop(5);
    game.computerMoves();
    QCOMPARE(piecesOn(game.form), 2);
}

void UndoTest::undoAfterTheComputerMovedFirstLeavesItsMove() {
    ComputerWindow game(kComputerGreen);
    game.begin();
    game.computerMoves();
    QVERIFY(!undoOffered(game));
    // The only piece is the computer's opening move, with no move of the person to take back, so
    // even a direct call must leave it.
    game.form.UndoMove();
    QCOMPARE(piecesOn(game.form), 1);
    game.drop(0);
    game.computerMoves();
    game.choose(game.form.mnuUndo);
    // Three pieces lay on the board; the undo removes the reply and the person's move but keeps
    // the opening one.
    QCOMPARE(piecesOn(game.form), 1);
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    QVERIFY(!game.pauseRunning());
}

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
