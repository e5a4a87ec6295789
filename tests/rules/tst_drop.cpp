/*
 * Tests frmDotrune's Drop and IsFilled directly, without playing a move. Boards are drawn as text,
 * written into the form's dots by setBoard and read back by boardOf, so a comparison covers the
 * whole board and not just the cell of interest. Each test function takes its cases from the
 * function of the same name ending in _data. A fresh FakeProgram and form are made for every data
 * row, so no state passes from one case to the next.
 */
#include <QtTest>

#include "tests/rules/boardtext.h"
#include "tests/support/fakeprogram.h"
#include "ui/frmDotrune.h"

using boardtext::boardOf;
using boardtext::replaced;
using boardtext::setBoard;

class DropTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the data by name: it calls the slot ending in _data first, then runs its
    // namesake once per row, so the two names must change together.
    void pieceRestsOnTheLowestEmptyCellOfItsColumn_data();
    void pieceRestsOnTheLowestEmptyCellOfItsColumn();
    void filledOnlyWhenNoCellIsEmpty_data();
    void filledOnlyWhenNoCellIsEmpty();
};

// '*' marks the cell where the piece comes to rest: empty before the drop, the turn colour after.
void DropTest::pieceRestsOnTheLowestEmptyCellOfItsColumn_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QChar>("turn");
    QTest::addColumn<int>("column");
    // Expected state of the played column's label after the drop. It is false where the piece
    // takes the top cell, since the column is then full.
    QTest::addColumn<bool>("labelStaysEnabled");

    QTest::newRow("empty column: to the bottom") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...*.......",
    } << QChar('G') << 3 << true;
    QTest::newRow("red into column 10 of an empty board") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "..........*",
    } << QChar('R') << 10 << true;
    QTest::newRow("onto the first taken cell, other columns untouched") << QStringList{
        "...........",
        "...........",
        "....G......",
        "....R......",
        "....G*.....",
        "....RG.....",
        "....GRG....",
        "...RGRRG...",
    } << QChar('R') << 5 << true;
    QTest::newRow("a blue cell stops the fall like a piece") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "..*........",
        "..B........",
        "..G........",
    } << QChar('G') << 2 << true;
    QTest::newRow("seventh piece below: rests in the top cell of column 0") << QStringList{
        "*..........",
        "G..........",
        "R..........",
        "G..........",
        "R..........",
        "G..........",
        "R..........",
        "G..........",
    } << QChar('R') << 0 << false;
    QTest::newRow("seventh piece below: rests in the top cell of column 10") << QStringList{
        "..........*",
        "..........R",
        "..........B",
        "..........R",
        "..........G",
        "..........R",
        "..........G",
        "..........R",
    } << QChar('G') << 10 << false;
    // There is no '*' here, so the board expected afterwards is the board set up before. The label
    // stays enabled too: it is the drop that fills the top cell which disables it, not a drop on a
    // full column.
    QTest::newRow("top cell taken: nothing changes") << QStringList{
        "......G....",
        "......R....",
        "......G....",
        "......R....",
        "......G....",
        "......R....",
        "......G....",
        "......R....",
    } << QChar('R') << 6 << true;
}

void DropTest::pieceRestsOnTheLowestEmptyCellOfItsColumn() {
    QFETCH(QStringList, board);
    QFETCH(QChar, turn);
    QFETCH(int, column);
    QFETCH(bool, labelStaysEnabled);

    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    // Drop is called here without starting a game, so the labels are enabled by hand. A label
    // found disabled later was then disabled by Drop.
    for (toolkit::Label& label : form.lblDrop) label.setEnabled(true);
    form.shpTurn.setBackColor(boardtext::colourOf(turn));
    setBoard(form, replaced(board, "*", "."));

    form.Drop(static_cast<std::int16_t>(column));

    QCOMPARE(boardOf(form), replaced(board, "*", turn));
    // Labels of other columns must stay enabled in every case. With column 10 and false, c = 0 to
    // 9 expect true and c = 10 expects false.
    for (toolkit::Index c = 0; c < kColumns; ++c)
        QCOMPARE(form.lblDrop(c).isEnabled(), c != column || labelStaysEnabled);
    QVERIFY(program.shown.empty());
}

namespace {
// A full board of green, red and blue, but for the cell at (row, column) when one is given.
QStringList fullBoardEmptyAt(qsizetype row = -1, qsizetype column = -1) {
    QStringList board(kRows, "GRBRGBBGRRG");
    // The default row of -1 leaves the board full, and the column is then ignored.
    if (row >= 0) board[row][column] = '.';
    return board;
}
}  // namespace

void DropTest::filledOnlyWhenNoCellIsEmpty_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<bool>("filled");

    QTest::newRow("empty board") << QStringList(kRows, "...........") << false;
    QTest::newRow("green, red and blue everywhere") << fullBoardEmptyAt() << true;
    // The first and last cells catch a search that starts too late or stops too early.
    QTest::newRow("only the top-left cell empty") << fullBoardEmptyAt(0, 0) << false;
    QTest::newRow("only the bottom-right cell empty") << fullBoardEmptyAt(kRows - 1, kColumns - 1) << false;
    QTest::newRow("only a middle cell empty") << fullBoardEmptyAt(4, 5) << false;
}

void DropTest::filledOnlyWhenNoCellIsEmpty() {
    QFETCH(QStringList, board);
    QFETCH(bool, filled);

    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    setBoard(form, board);

    QCOMPARE(form.IsFilled(), filled);
    // Asking whether the board is full must not alter it.
    QCOMPARE(boardOf(form), board);
}

QTEST_APPLESS_MAIN(DropTest)
#include "tst_drop.moc"
