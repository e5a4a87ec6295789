#include <QtTest>

#include "engine/evaluate.h"
#include "engine/position.h"

using engine::Bitboard;
using engine::Geometry;
using engine::Leaf;

Q_DECLARE_METATYPE(engine::Leaf)

namespace {

// A line long enough for the rows to count.
constexpr int kLine = 6;
// Board sizes of the game's: 88 cells, an even number, so that the first player moves when the
// empty cells are even.
constexpr int kEvenEmpty = 60;
constexpr int kOddEmpty = 59;
// Fewer moves left than empty cells: the pieces run out before the board fills.
constexpr int kFewMoves = 20;

const Geometry& geometry() {
    static const Geometry board(11, 8, kLine);
    return board;
}

// A cell by its column and its row counted from 1 at the bottom, as players count them.
Bitboard cell(int column, int row) { return engine::bit(geometry().bitIndex(column, row - 1)); }

// Full columns but for the last, in pairs of cells of one side along rows and diagonals, so that
// neither side has a line to come however the last column fills: the evaluation sees only the
// threats given.
Bitboard fullColumns(int side) {
    Bitboard cells = 0;
    for (int column = 0; column + 1 < geometry().width(); ++column)
        for (int row = 1; row <= geometry().height(); ++row)
            if ((column / 2 + row) % 2 == side) cells |= cell(column, row);
    return cells;
}

Leaf leaf(Bitboard ownWins, Bitboard theirWins, int empty, int remaining) {
    return {0, fullColumns(0), fullColumns(1), 0, ownWins, theirWins, 0, empty, remaining};
}

Leaf filling(Bitboard ownWins, Bitboard theirWins, int empty) { return leaf(ownWins, theirWins, empty, empty); }

// The last column: its bottom cell is the one playable, the threats above it are to come.
constexpr int kColumn = 10;

}  // namespace

class EvaluateTest : public QObject {
    Q_OBJECT

private slots:
    void theThreatsThatComeDueCountMore_data();
    void theThreatsThatComeDueCountMore();
    void aThreatAboveTheOtherSidesCountsNothing();
    void theRowsOfAThreatMatterOnlyWhenTheBoardFills();
    void theLowerLineOfTheRowsEachSideGetsCounts();
    void theMoreLinesOfItsRowsASideKeepsTheBetter_data();
    void theMoreLinesOfItsRowsASideKeepsTheBetter();
    void theRowsOfAThreatCountFromALineOfFive_data();
    void theRowsOfAThreatCountFromALineOfFive();
    void theLowestLineOfTheRowsCountsFromALineOfSix();
    void aDiagonalLineCountsAsOneAlongARow_data();
    void aDiagonalLineCountsAsOneAlongARow();
    void atALineOfFiveTheLinesOfTheRowsAreCounted();
    void theFirstPlayersThreatBeatsTheSecondsInAnotherColumn_data();
    void theFirstPlayersThreatBeatsTheSecondsInAnotherColumn();
};

// Each row: a leaf, and one like it whose threats are worth less to the side to move.
void EvaluateTest::theThreatsThatComeDueCountMore_data() {
    QTest::addColumn<Leaf>("better");
    QTest::addColumn<Leaf>("worse");
    const Bitboard odd = cell(kColumn, 3);
    const Bitboard even = cell(kColumn, 4);
    QTest::newRow("the first player's on an odd row") << filling(odd, 0, kEvenEmpty) << filling(even, 0, kEvenEmpty);
    QTest::newRow("the second player's on an even row") << filling(even, 0, kOddEmpty) << filling(odd, 0, kOddEmpty);
    QTest::newRow("the other side's on the rows it does not get")
        << filling(0, even, kOddEmpty) << filling(0, odd, kOddEmpty);
    QTest::newRow("one's own the lowest of its column") << filling(cell(kColumn, 3), cell(kColumn, 6), kEvenEmpty)
                                                        << filling(cell(kColumn, 5), cell(kColumn, 2), kEvenEmpty);
    QTest::newRow("two on top of each other") << filling(cell(kColumn, 3) | cell(kColumn, 4), 0, kEvenEmpty)
                                              << filling(cell(kColumn, 3) | cell(kColumn, 8), 0, kEvenEmpty);
    QTest::newRow("two on top of each other, pieces running out")
        << leaf(cell(kColumn, 3) | cell(kColumn, 4), 0, kEvenEmpty, kFewMoves)
        << leaf(cell(kColumn, 3) | cell(kColumn, 8), 0, kEvenEmpty, kFewMoves);
}

void EvaluateTest::theThreatsThatComeDueCountMore() {
    QFETCH(Leaf, better);
    QFETCH(Leaf, worse);
    QVERIFY(engine::evaluate(geometry(), better) > engine::evaluate(geometry(), worse));
}

void EvaluateTest::aThreatAboveTheOtherSidesCountsNothing() {
    const Bitboard theirs = cell(kColumn, 3);
    QCOMPARE(engine::evaluate(geometry(), filling(cell(kColumn, 4), theirs, kOddEmpty)),
             engine::evaluate(geometry(), filling(0, theirs, kOddEmpty)));
    QCOMPARE(engine::evaluate(geometry(), leaf(cell(kColumn, 4), theirs, kOddEmpty, kFewMoves)),
             engine::evaluate(geometry(), leaf(0, theirs, kOddEmpty, kFewMoves)));
}

void EvaluateTest::theRowsOfAThreatMatterOnlyWhenTheBoardFills() {
    QCOMPARE(engine::evaluate(geometry(), leaf(cell(kColumn, 3), 0, kEvenEmpty, kFewMoves)),
             engine::evaluate(geometry(), leaf(cell(kColumn, 4), 0, kEvenEmpty, kFewMoves)));
}

// On an empty board the first player's lines along the bottom row come before the second's
// along the row above.
void EvaluateTest::theLowerLineOfTheRowsEachSideGetsCounts() {
    const int cells = geometry().cells();
    const Leaf first{0, 0, 0, 0, 0, 0, geometry().bottom(), cells, cells};
    const Leaf second{1, 0, 0, 0, 0, 0, geometry().bottom(), cells - 1, cells - 1};
    QVERIFY(engine::evaluate(geometry(), first) > 0);
    QVERIFY(engine::evaluate(geometry(), second) < 0);
}

// Each row: a leaf without threats, and one like it but for a piece on the top row, where the
// lowest lines of both sides stay as they are: there, the piece of the first leaf breaks more of
// the second player's lines along that row, or fewer. The side to move is the first player when
// the empty cells are even. At a line of seven the second player's line along the top row stands
// until the last moves, and which of them a piece breaks is all that tells such moves apart.
void EvaluateTest::theMoreLinesOfItsRowsASideKeepsTheBetter_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<Leaf>("better");
    QTest::addColumn<Leaf>("worse");
    constexpr int kCentre = 5;
    constexpr int kTop = 8;
    const Bitboard centre = cell(kCentre, kTop);
    const Bitboard edge = cell(0, kTop);
    const Bitboard playable = geometry().bottom();
    for (const int line : {kLine, kLine + 1}) {
        QTest::newRow(
            qPrintable(QStringLiteral("the first player's piece breaking more of the other's, line %1").arg(line)))
            << line << Leaf{0, centre, 0, 0, 0, 0, playable, kEvenEmpty, kEvenEmpty}
            << Leaf{0, edge, 0, 0, 0, 0, playable, kEvenEmpty, kEvenEmpty};
        QTest::newRow(
            qPrintable(QStringLiteral("the first player's piece breaking fewer of the second's, line %1").arg(line)))
            << line << Leaf{1, 0, edge, 0, 0, 0, playable, kOddEmpty, kOddEmpty}
            << Leaf{1, 0, centre, 0, 0, 0, playable, kOddEmpty, kOddEmpty};
    }
}

void EvaluateTest::theMoreLinesOfItsRowsASideKeepsTheBetter() {
    QFETCH(int, line);
    QFETCH(Leaf, better);
    QFETCH(Leaf, worse);
    const Geometry board(geometry().width(), geometry().height(), line);
    QVERIFY(engine::evaluate(board, better) > engine::evaluate(board, worse));
}

void EvaluateTest::theRowsOfAThreatCountFromALineOfFive_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("counts");
    QTest::newRow("line 4") << 4 << false;
    QTest::newRow("line 5") << 5 << true;
}

// The first player's threat on an odd row against the same on an even row, as the board fills.
void EvaluateTest::theRowsOfAThreatCountFromALineOfFive() {
    QFETCH(int, line);
    QFETCH(bool, counts);
    const Geometry board(geometry().width(), geometry().height(), line);
    const int odd = engine::evaluate(board, filling(cell(kColumn, 3), 0, kEvenEmpty));
    const int even = engine::evaluate(board, filling(cell(kColumn, 4), 0, kEvenEmpty));
    if (counts)
        QVERIFY(odd > even);
    else
        QCOMPARE(odd, even);
}

// At a line of five the first player's lines along the bottom row are no sign of a game to come:
// the other side has every cell of them still to take. Both sides have as many lines on their
// rows of an empty board.
void EvaluateTest::theLowestLineOfTheRowsCountsFromALineOfSix() {
    constexpr int kShorterLine = kLine - 1;
    const Geometry board(geometry().width(), geometry().height(), kShorterLine);
    const int cells = board.cells();
    QCOMPARE(engine::evaluate(board, {0, 0, 0, 0, 0, 0, board.bottom(), cells, cells}), 0);
}

void EvaluateTest::aDiagonalLineCountsAsOneAlongARow_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("rise");
    for (const int line : {kLine, kLine + 1, kLine + 2}) {
        QTest::newRow(qPrintable(QStringLiteral("up to the right, line %1").arg(line))) << line << 1;
        QTest::newRow(qPrintable(QStringLiteral("down to the right, line %1").arg(line))) << line << -1;
    }
}

// A full board, the side to move's pieces a diagonal line and the other side's every other cell,
// with lines along every row but where the diagonal crosses it: the side to move's line counts,
// against the same board with the top cell of the diagonal the other side's.
void EvaluateTest::aDiagonalLineCountsAsOneAlongARow() {
    QFETCH(int, line);
    QFETCH(int, rise);
    const Geometry board(geometry().width(), geometry().height(), line);
    const int bottom = rise > 0 ? 0 : line - 1;
    Bitboard diagonal = 0;
    for (int step = 0; step < line; ++step) diagonal |= engine::bit(board.bitIndex(step, bottom + rise * step));
    const int topColumn = rise > 0 ? line - 1 : 0;
    const Bitboard top = engine::bit(board.bitIndex(topColumn, line - 1));
    const Bitboard others = board.board() & ~diagonal;
    const int withLine = engine::evaluate(board, {0, diagonal, others, 0, 0, 0, 0, 0, 0});
    const int without = engine::evaluate(board, {0, diagonal & ~top, others | top, 0, 0, 0, 0, 0, 0});
    QVERIFY(withLine > without);
}

// The first player's piece on the top row, an even one, breaks more of the second player's lines
// along it in the centre than at the edge.
void EvaluateTest::atALineOfFiveTheLinesOfTheRowsAreCounted() {
    constexpr int kShorterLine = kLine - 1;
    constexpr int kCentre = 5;
    constexpr int kTop = 8;
    const Geometry board(geometry().width(), geometry().height(), kShorterLine);
    const Bitboard playable = board.bottom();
    const Leaf centre{0, cell(kCentre, kTop), 0, 0, 0, 0, playable, kEvenEmpty, kEvenEmpty};
    const Leaf edge{0, cell(0, kTop), 0, 0, 0, 0, playable, kEvenEmpty, kEvenEmpty};
    QVERIFY(engine::evaluate(board, centre) > engine::evaluate(board, edge));
}

void EvaluateTest::theFirstPlayersThreatBeatsTheSecondsInAnotherColumn_data() {
    QTest::addColumn<Leaf>("position");
    QTest::addColumn<bool>("toMoveWins");
    // The last two columns empty, the first player's threat in one, the second's in the other.
    constexpr int kOtherColumn = kColumn - 1;
    const Bitboard open = ~geometry().columnMask(kOtherColumn);
    const Bitboard odd = cell(kOtherColumn, 3);
    const Bitboard even = cell(kColumn, 4);
    const auto position = [&](Bitboard ownWins, Bitboard theirWins, int empty) {
        return Leaf{0, fullColumns(0) & open, fullColumns(1) & open, 0, ownWins, theirWins, 0, empty, empty};
    };
    QTest::newRow("the first player to move") << position(odd, even, kEvenEmpty) << true;
    QTest::newRow("the second player to move") << position(even, odd, kOddEmpty) << false;
}

// At a line of five the first player's threat on an odd row, with no threat of the other's below
// it, wins though the second player has one on an even row in another column: the second player
// runs out of other moves first and has to play beneath it.
void EvaluateTest::theFirstPlayersThreatBeatsTheSecondsInAnotherColumn() {
    QFETCH(Leaf, position);
    QFETCH(bool, toMoveWins);
    constexpr int kShorterLine = kLine - 1;
    const Geometry board(geometry().width(), geometry().height(), kShorterLine);
    const int score = engine::evaluate(board, position);
    QVERIFY2(toMoveWins ? score > 0 : score < 0, qPrintable(QString::number(score)));
}

QTEST_APPLESS_MAIN(EvaluateTest)
#include "tst_evaluate.moc"
