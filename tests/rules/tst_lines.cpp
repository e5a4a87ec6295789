/*
 * Tests the four line scans of frmDotrune in two ways. A table of drawn boards shows which pieces
 * each scan should paint blue, and a random test compares the scans with a separate search written
 * in row and column coordinates. In both, the mover's colour, the winning length and the board are
 * put into the form, the scans run in a fixed order, and the names of the successful ones and the
 * whole painted board are compared. The order matters because blue matches either player, so what
 * one scan paints is seen by the next.
 */
#include <QtTest>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/rules/boardtext.h"
#include "tests/support/fakeprogram.h"
#include "ui/frmDotrune.h"

using boardtext::boardOf;
using boardtext::replaced;
using boardtext::setBoard;

class LinesTest : public QObject {
    Q_OBJECT

private slots:
    void scansPaintTheFirstLineOfTheMover_data();
    void scansPaintTheFirstLineOfTheMover();
    void scansAgreeWithCoordinateWalkOnRandomBoards();
};

namespace {

// The scans in the order a move runs them; the names of those that found a line.
QStringList runScans(frmDotrune& form) {
    // Each scan has an if of its own, so a line found by one does not stop the others. A move that
    // completes two lines gets both painted.
    QStringList found;
    if (form.chkRow()) found << "chkRow";
    if (form.chkCol()) found << "chkCol";
    if (form.chklDiag()) found << "chklDiag";
    if (form.chkRDiag()) found << "chkRDiag";
    return found;
}

}  // namespace

// Lower-case 'g' and 'r' are pieces that the scans are to paint blue.
void LinesTest::scansPaintTheFirstLineOfTheMover_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QChar>("turn");
    // The winning length to set on the form, which need not be four.
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("found");

    const QStringList none;
    const QStringList row{"chkRow"};
    const QStringList column{"chkCol"};
    const QStringList downRight{"chklDiag"};
    const QStringList upRight{"chkRDiag"};

    // Red has four in column 0 and four in row 7, but green is to move, so neither counts.
    QTest::newRow("no piece of the mover: nothing found, nothing painted") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "R..........",
        "R..R.......",
        "R.R.R......",
        "RRRRG......",
    } << QChar('G') << 4 << none;
    // The run reaches four at column 5, where the scan stops and paints columns 2 to 5. The fifth
    // piece stays green.
    QTest::newRow("five in a row: the four from the left") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "..ggggG....",
    } << QChar('G') << 4 << row;
    QTest::newRow("run ending at the right edge") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "RRG....rrrr",
    } << QChar('R') << 4 << row;
    // By cell index these are 8, 9, 10 and 11, four in succession. A scan that counts along the
    // index without starting afresh at each row would take them for a line.
    QTest::newRow("a row's run does not go on into the next row") << QStringList{
        "........GGG",
        "G..........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
    } << QChar('G') << 4 << none;
    QTest::newRow("the other player's piece breaks a run") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "GGRGG.GG.GG",
    } << QChar('G') << 4 << none;
    QTest::newRow("two rows: the upper one") << QStringList{
        "...........",
        "...........",
        "gggg.......",
        "...........",
        "...........",
        "...GGGG....",
        "...........",
        "...........",
    } << QChar('G') << 4 << row;
    QTest::newRow("two runs in a row: the left one") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "rrrr.RRRR..",
        "...........",
        "...........",
        "...........",
    } << QChar('R') << 4 << row;
    QTest::newRow("five in a column: the four from the top") << QStringList{
        "...........",
        ".....g.....",
        ".....g.....",
        ".....g.....",
        ".....g.....",
        ".....G.....",
        "...........",
        "...........",
    } << QChar('G') << 4 << column;
    // Columns are searched from left to right, so column 2 wins although column 8 has its line
    // higher up. A search going row by row would paint the wrong one.
    QTest::newRow("two columns: the left one, though lower") << QStringList{
        "........GGG",
        "........G..",
        "........G..",
        "........G..",
        "..g........",
        "..g........",
        "..g........",
        "..g........",
    } << QChar('G') << 4 << column;
    QTest::newRow("five down-right: the four from the upper left") << QStringList{
        "...........",
        "r..........",
        ".r.........",
        "..r........",
        "...r.......",
        "....R......",
        "...........",
        "...........",
    } << QChar('R') << 4 << downRight;
    // The diagonals starting in column 0 are searched before those starting further along row 0,
    // so the one from (4, 0) is painted and the one from (0, 1) is not.
    QTest::newRow("down-right from column 0 before those from row 0") << QStringList{
        ".G.........",
        "..G........",
        "...G.......",
        "....G......",
        "g..........",
        ".g.........",
        "..g........",
        "...g.......",
    } << QChar('G') << 4 << downRight;
    // The cells have indices 9, 21, 33 and 45, each 12 after the last, which is the step of a
    // down-right diagonal. Only a check for the right edge keeps them from counting as a line.
    QTest::newRow("down-right does not wrap at the right edge") << QStringList{
        ".........G.",
        "..........G",
        "...........",
        "G..........",
        ".G.........",
        "...........",
        "...........",
        "...........",
    } << QChar('G') << 4 << none;
    // Up-right lines are walked from their lower end, so the piece left unpainted is the topmost
    // one.
    QTest::newRow("five up-right: the four from the lower left") << QStringList{
        "...........",
        "...........",
        "...........",
        "....G......",
        "...g.......",
        "..g........",
        ".g.........",
        "g..........",
    } << QChar('G') << 4 << upRight;
    QTest::newRow("up-right from column 0 before those from row 7") << QStringList{
        "...r.......",
        "..r........",
        ".r.........",
        "r..........",
        "....R......",
        "...R.......",
        "..R........",
        ".R.........",
    } << QChar('R') << 4 << upRight;
    // The same trap for the other diagonal: indices 31, 21, 11 and 1 are each 10 apart, the step
    // of an up-right diagonal, but the line leaves the board after (1, 10).
    QTest::newRow("up-right does not wrap at the right edge") << QStringList{
        ".G.........",
        "G.........G",
        ".........G.",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
    } << QChar('G') << 4 << none;
    QTest::newRow("blue cells match red") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "BBrr.......",
        "GGRR.......",
    } << QChar('R') << 4 << row;
    QTest::newRow("blue cells match green") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "..gBBg.....",
    } << QChar('G') << 4 << row;
    // The row scan paints the corner (7, 0) blue first. The column scan then counts three green
    // cells and that blue one, which makes four.
    QTest::newRow("row and column through one piece: both, crossing cell included") << QStringList{
        "...........",
        "...........",
        "...........",
        "...........",
        "g..........",
        "g..........",
        "g..........",
        "gggg.......",
    } << QChar('G') << 4 << QStringList{"chkRow", "chkCol"};
    // All four lines pass through (3, 4). The row scan paints it, and the three later scans must
    // accept it as blue.
    QTest::newRow("lines in all four directions through one piece") << QStringList{
        ".r..r......",
        "..r.r......",
        "...rr......",
        ".rrrr......",
        "...r.......",
        "..r........",
        ".r.........",
        "...........",
    } << QChar('R') << 4 << QStringList{"chkRow", "chkCol", "chklDiag", "chkRDiag"};
    QTest::newRow("length 8: a whole column") << QStringList{
        "......g....",
        "......g....",
        "......g....",
        "......g....",
        "......g....",
        "......g....",
        "......g....",
        "......g....",
    } << QChar('G') << 8 << column;
    // Seven in column 6 and seven in row 7 share the corner (7, 6). Each is one short of eight.
    QTest::newRow("length 8: seven in a column and in a row are no line") << QStringList{
        "...........",
        "......G....",
        "......G....",
        "......G....",
        "......G....",
        "......G....",
        "......G....",
        "GGGGGGG....",
    } << QChar('G') << 8 << none;
    // This diagonal starts at (0, 3) and ends at (7, 10). It is the last start along row 0 that
    // leaves room for eight cells.
    QTest::newRow("length 8: the down-right diagonal from the top of column 3") << QStringList{
        "...r.......",
        "....r......",
        ".....r.....",
        "......r....",
        ".......r...",
        "........r..",
        ".........r.",
        "..........r",
    } << QChar('R') << 8 << downRight;
    QTest::newRow("length 8: the up-right diagonal from the bottom of column 3") << QStringList{
        "..........g",
        ".........g.",
        "........g..",
        ".......g...",
        "......g....",
        ".....g.....",
        "....g......",
        "...g.......",
    } << QChar('G') << 8 << upRight;
    // Starting one column further right, at (0, 4), the diagonal leaves the board after seven
    // cells.
    QTest::newRow("length 8: a seven-cell diagonal cannot hold it") << QStringList{
        "....G......",
        ".....G.....",
        "......G....",
        ".......G...",
        "........G..",
        ".........G.",
        "..........G",
        "...........",
    } << QChar('G') << 8 << none;
    // The diagonals from (0, 8) and (7, 8) have exactly three cells, so a scan that gives up on
    // starting cells too early would miss them.
    QTest::newRow("length 3: the short corner diagonals") << QStringList{
        "........g..",
        ".........g.",
        "..........g",
        "...........",
        "...........",
        "..........g",
        ".........g.",
        "........g..",
    } << QChar('G') << 3 << QStringList{"chklDiag", "chkRDiag"};
}

void LinesTest::scansPaintTheFirstLineOfTheMover() {
    QFETCH(QStringList, board);
    QFETCH(QChar, turn);
    QFETCH(int, length);
    QFETCH(QStringList, found);

    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    form.shpTurn.setBackColor(boardtext::colourOf(turn));
    form.intWinLength = static_cast<std::int16_t>(length);
    // Only the expected result tells painted pieces from others; the form is given plain green and
    // red. Blue cells drawn as 'B' pass through unchanged.
    setBoard(form, replaced(board, "gr", "GR"));

    QCOMPARE(runScans(form), found);
    QCOMPARE(boardOf(form), replaced(board, "gr", "BB"));
}

namespace {

// An independent reading of the rules, by (row, column) coordinates: each direction's lines in
// the order they are searched, given by their first cell and a direction vector.
struct Direction {
    // Step from one cell of a line to the next; -1 goes up, since row 0 is the top.
    int dRow;
    int dColumn;
    // The order counts: the search stops at the first line it finds, so another order could paint
    // a different line.
    std::vector<std::pair<int, int>> firstCells;
};

using Grid = std::array<std::string, kRows>;

// Lists each direction's starting cells in search order. Diagonals take column 0 from top to
// bottom, then the top row (down-right) or the bottom row (up-right) from left to right. Starts
// too close to an edge to hold a line are kept, as a walk from them simply ends before the run is
// long enough.
std::vector<Direction> directions() {
    Direction rows{0, 1, {}}, columns{1, 0, {}}, downRight{1, 1, {}}, upRight{-1, 1, {}};
    for (int r = 0; r < kRows; ++r) {
        rows.firstCells.emplace_back(r, 0);
        downRight.firstCells.emplace_back(r, 0);
        upRight.firstCells.emplace_back(r, 0);
    }
    for (int c = 0; c < kColumns; ++c) columns.firstCells.emplace_back(0, c);
    // Starts at 1 because the corner in column 0 was already added by the loop over the rows.
    for (int c = 1; c < kColumns; ++c) {
        downRight.firstCells.emplace_back(0, c);
        upRight.firstCells.emplace_back(kRows - 1, c);
    }
    // Must match the order of the calls in runScans and of the names in the random test, which are
    // paired with these by position.
    return {rows, columns, downRight, upRight};
}

bool inside(int r, int c) { return r >= 0 && r < kRows && c >= 0 && c < kColumns; }

// Walks each line from its first cell, counting matching cells in succession, and paints the first
// run to reach the length. It changes the grid in place, so calls for later directions see the
// blue left by earlier ones, as the form's scans do.
bool findAndPaint(Grid& grid, const Direction& d, char turn, int length) {
    for (const auto& [firstRow, firstColumn] : d.firstCells) {
        // Counted afresh for each starting cell, so a run cannot carry over from one line to the
        // next.
        int run = 0;
        for (int r = firstRow, c = firstColumn; inside(r, c); r += d.dRow, c += d.dColumn) {
            char& cell = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            run = (cell == turn || cell == 'B') ? run + 1 : 0;
            if (run < length) continue;
            // The walk stands on the last cell of the run, so painting steps backwards. With
            // length 4 and a row run from column 2, it stops at column 5 and paints 5, 4, 3 and 2.
            for (int k = 0; k < length; ++k)
                grid[static_cast<std::size_t>(r - k * d.dRow)][static_cast<std::size_t>(c - k * d.dColumn)] = 'B';
            return true;
        }
    }
    return false;
}

QStringList toRows(const Grid& grid) {
    QStringList rows;
    for (const std::string& row : grid) rows << QString::fromStdString(row);
    return rows;
}

}  // namespace

void LinesTest::scansAgreeWithCoordinateWalkOnRandomBoards() {
    constexpr int kBoards = 20000;
    const std::vector<Direction> reference = directions();
    const QStringList names{"chkRow", "chkCol", "chklDiag", "chkRDiag"};
    std::array<int, 4> foundCount{};

    // The fixed seed repeats the same boards on every run with the same standard library, so a
    // failure can be reproduced. The distributions may give other values under another library.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    // Both ends are included. Eight is the number of rows, the longest line that a column or a
    // diagonal can hold.
    std::uniform_int_distribution<int> lengths(3, 8);

    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    for (int n = 0; n < kBoards; ++n) {
        // The share of empty cells runs from 0.1 to 0.9, so boards range from crowded to sparse.
        // About one board in five also has some blue cells, 5% on average.
        const double empty = share(random) * 0.8 + 0.1;
        const double blue = share(random) < 0.2 ? 0.05 : 0.0;
        Grid grid;
        for (std::string& row : grid) {
            row.clear();
            for (int c = 0; c < kColumns; ++c) {
                const double x = share(random);
                // With empty at 0.3 and blue at 0.05, an x of 0.2 gives '.', 0.32 gives 'B', and
                // 0.6 leads to a second draw between green and red. Cells are drawn independently,
                // so pieces may hang in the air; the scans have to cope with any pattern.
                row += x < empty ? '.' : x < empty + blue ? 'B' : share(random) < 0.5 ? 'G' : 'R';
            }
        }
        const char turn = share(random) < 0.5 ? 'G' : 'R';
        const int length = lengths(random);

        // Every cell is written again, so blue painted on the previous board does not remain, and
        // one form serves for all boards.
        setBoard(form, toRows(grid));
        form.shpTurn.setBackColor(boardtext::colourOf(QChar(turn)));
        form.intWinLength = static_cast<std::int16_t>(length);
        // Kept for the failure message, since findAndPaint below changes the grid.
        const QStringList before = toRows(grid);

        const QStringList found = runScans(form);
        QStringList expected;
        for (std::size_t s = 0; s < reference.size(); ++s) {
            // All directions work on the same grid in turn, so blue from the row search can
            // complete a column here just as it can in the form.
            if (!findAndPaint(grid, reference[s], turn, length)) continue;
            expected << names[static_cast<qsizetype>(s)];
            ++foundCount[s];
        }

        const QStringList after = boardOf(form);
        // The names alone would not show a scan that finds a line but paints the wrong cells, so
        // the boards are compared too.
        if (found != expected || after != toRows(grid))
            QFAIL(qPrintable(
                QString("board %1, %2 to move, length %3:\n%4\nfound %5, expected %6\nafter:\n%7\nexpected:\n%8")
                    .arg(n)
                    .arg(turn)
                    .arg(length)
                    .arg(before.join('\n'), found.join(' '), expected.join(' '), after.join('\n'),
                         toRows(grid).join('\n'))));
    }
    // The boards must put both outcomes of every scan to the test.
    for (int count : foundCount) {
        // Each scan must find a line on more than 1000 and fewer than 19000 of the 20000 boards.
        // Otherwise the agreement above would say little about one of its two outcomes.
        QVERIFY(count > kBoards / 20);
        QVERIFY(count < kBoards - kBoards / 20);
    }
}

QTEST_APPLESS_MAIN(LinesTest)
#include "tst_lines.moc"
