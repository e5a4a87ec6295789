#include <QTest>

#include "tests/ui/computerwindow.h"

using toolkit::Index;

namespace {

std::vector<toolkit::Colour> cellsOf(const frmDotrune& f) {
    std::vector<toolkit::Colour> cells;
    for (Index i = 0; i < kCells; ++i) cells.push_back(f.shpDot(i).fillColor());
    return cells;
}

bool hintOffered(ComputerWindow& game) {
    game.rightClick();
    return game.program.menus.back().back() == "Hint";
}

}  // namespace

class HintTest : public QObject {
    Q_OBJECT

private slots:
    void hintShowsTheColumnToPlay_data();
    void hintShowsTheColumnToPlay();
    void hintFromTheMenuAgainstTheComputer();
    void aClickElsewhereAfterAHintPlaysThere();
    void aHintAnsweredAfterTwoMovesIsNotShown();
    void noHintOutsideAPersonsTurn();
    void undoByItsKey();
};

void HintTest::hintShowsTheColumnToPlay_data() {
    QTest::addColumn<std::vector<int>>("moves");
    QTest::addColumn<int>("column");
    // Green has three in row 8 and wins in column 4; Red has three above, but Green moves.
    QTest::newRow("an immediate win") << std::vector<int>{0, 0, 1, 1, 2, 2} << 3;
    // Red has three in row 8; Green must block in column 4.
    QTest::newRow("a forced block") << std::vector<int>{10, 0, 10, 1, 9, 2} << 3;
}

// The hint moves the column cursor and shows its mark; it moves no piece.
void HintTest::hintShowsTheColumnToPlay() {
    QFETCH(std::vector<int>, moves);
    QFETCH(int, column);
    ComputerWindow game(kAnotherPlayer);
    game.begin();
    game.drops(moves);
    const std::vector<toolkit::Colour> before = cellsOf(game.form);
    game.key(Qt::Key_H);
    QTRY_COMPARE(game.markedColumn(), column);
    QCOMPARE(cellsOf(game.form), before);
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
    // Down plays the hinted column.
    game.key(Qt::Key_Down);
    QCOMPARE(game.form.shpDot(static_cast<Index>(7 * kColumns + column)).fillColor(),
             QTest::currentDataTag() == QByteArray("an immediate win") ? kBlue : kGreen);
}

void HintTest::hintFromTheMenuAgainstTheComputer() {
    ComputerWindow game(kComputerRed, 0);
    game.begin();
    game.drops({1});
    game.computerMoves();
    game.drops({1});
    game.computerMoves();
    game.drops({1});
    game.computerMoves();
    QVERIFY(hintOffered(game));
    game.choose(game.form.mnuHint);
    QTRY_VERIFY(game.markedColumn() >= 0);
    QVERIFY(game.form.lblDrop(static_cast<Index>(game.markedColumn())).isEnabled());
    QVERIFY(!game.form.ComputerToMove());
}

void HintTest::aClickElsewhereAfterAHintPlaysThere() {
    ComputerWindow game(kAnotherPlayer);
    game.begin();
    game.drops({0, 0, 1, 1, 2, 2});
    game.key(Qt::Key_H);
    QTRY_COMPARE(game.markedColumn(), 3);
    game.drop(8);
    QCOMPARE(game.form.shpDot(7 * kColumns + 8).fillColor(), kGreen);
    QCOMPARE(game.form.shpDot(7 * kColumns + 3).fillColor(), kBlack);
    QCOMPARE(game.markedColumn(), -1);
}

// The answer, Green's win in column 4, is held back while Green plays elsewhere and Red blocks
// there: it comes on Green's turn again, but for another board, and shows nothing. A new hint is
// for this board, where Green must block Red's row above its own.
void HintTest::aHintAnsweredAfterTwoMovesIsNotShown() {
    ComputerWindow game(kAnotherPlayer);
    game.begin();
    game.drops({0, 0, 1, 1, 2, 2});
    game.program.holdPosted();
    game.key(Qt::Key_H);
    QTRY_COMPARE(game.program.heldPosts(), std::size_t{1});
    game.drops({8, 3});
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
    game.program.releasePosted();
    QCOMPARE(game.markedColumn(), -1);

    game.key(Qt::Key_H);
    QTRY_COMPARE(game.markedColumn(), 3);
}

void HintTest::noHintOutsideAPersonsTurn() {
    ComputerWindow game(kComputerGreen, 2);
    QVERIFY(!hintOffered(game));
    game.key(Qt::Key_H);
    QTest::qWait(20);
    QCOMPARE(game.markedColumn(), -1);
    game.begin();
    QVERIFY(game.form.ComputerToMove());
    QVERIFY(!hintOffered(game));
    game.key(Qt::Key_H);
    game.computerMoves();
    QCOMPARE(game.markedColumn(), -1);
    // While a hint is being searched for, a second one is not offered.
    game.key(Qt::Key_H);
    QVERIFY(!hintOffered(game));
    QTRY_VERIFY(game.markedColumn() >= 0);
    QVERIFY(hintOffered(game));
}

void HintTest::undoByItsKey() {
    ComputerWindow game(kAnotherPlayer);
    game.key(Qt::Key_Z, Qt::ControlModifier);
    game.begin();
    game.drops({4, 5});
    game.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(game.form.shpDot(7 * kColumns + 5).fillColor(), kBlack);
    QCOMPARE(game.form.shpDot(7 * kColumns + 4).fillColor(), kGreen);
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    QCOMPARE(game.form.lblRed.caption(), "20");
}

QTEST_MAIN(HintTest)
#include "tst_hint.moc"
