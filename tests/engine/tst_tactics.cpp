#include <QtTest>
#include <atomic>

#include "engine/engine.h"
#include "engine/search.h"
#include "engine/situation.h"
#include "tests/engine/situationtext.h"

using engine::Level;
using engine::Player;
using situationtext::situationOf;

Q_DECLARE_METATYPE(engine::Player)

namespace {

using namespace std::chrono_literals;

// Each read of the clock is a millisecond: Hard deepens for a few hundred reads of it.
constexpr auto kTick = 1ms;

QStringList swapped(QStringList rows) {
    for (auto& row : rows)
        for (auto& cell : row) cell = cell == 'G' ? QChar('R') : cell == 'R' ? QChar('G') : cell;
    return rows;
}

QStringList mirrored(QStringList rows) {
    for (auto& row : rows) std::reverse(row.begin(), row.end());
    return rows;
}

QList<int> columnsOf(const QString& digits) {
    QList<int> columns;
    for (const QChar digit : digits) columns.append(digit.toLatin1() == 'a' ? 10 : digit.digitValue());
    return columns;
}

Player other(Player player) { return player == Player::Green ? Player::Red : Player::Green; }

// The plies to a forced win that a search to that depth finds, or 0 when it finds none.
int pliesToWin(const engine::Situation& situation, int depth) {
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    engine::Position position = engine::positionOf(situation, geometry);
    engine::Search search(engine::steadyClock());
    const int score = search.searchDepth(position, depth);
    return score >= engine::kProven ? engine::kWin - score : 0;
}

// The situation after a piece of the player to move dropped into this column.
engine::Situation dropped(engine::Situation situation, int column) {
    int row = engine::kRows - 1;
    while (situation.cells[static_cast<std::size_t>(row * engine::kColumns + column)] != engine::Cell::Empty) --row;
    situation.cells[static_cast<std::size_t>(row * engine::kColumns + column)] =
        situation.toMove == Player::Green ? engine::Cell::Green : engine::Cell::Red;
    situation.toMove = other(situation.toMove);
    return situation;
}

// A line one piece short, for each colour and each direction, and the one column that makes it.
struct LineShort {
    const char* name;
    QStringList rows;
    Player mover;
    int column;
};

const QStringList kRowShort{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "RGGG.RR..R.",
};
const QStringList kColumnShort{
    "...........", "...........", "...........", "...........",
    "...........", ".......R...", "G......R...", "G.G....R...",
};
// Down to the right from the empty cell in column 2.
const QStringList kDiagonalShort{
    "...........", "...........", "...........", "...........",
    "...........", "..RG.......", "..GRG......", "..RGRG.....",
};

QList<LineShort> linesShort() {
    return {
        {"row, green", kRowShort, Player::Green, 4},
        {"row, red", swapped(kRowShort), Player::Red, 4},
        {"column, red", kColumnShort, Player::Red, 7},
        {"column, green", swapped(kColumnShort), Player::Green, 7},
        {"down-right diagonal, green", kDiagonalShort, Player::Green, 2},
        {"down-right diagonal, red", swapped(kDiagonalShort), Player::Red, 2},
        {"up-right diagonal, green", mirrored(kDiagonalShort), Player::Green, 8},
        {"up-right diagonal, red", swapped(mirrored(kDiagonalShort)), Player::Red, 8},
    };
}

}  // namespace

class TacticsTest : public QObject {
    Q_OBJECT

private slots:
    void hardPlaysAForcedWin_data();
    void hardPlaysAForcedWin();
    void mediumPlaysAWinInOneOrThree_data();
    void mediumPlaysAWinInOneOrThree();
    void mediumAndHardBlockALine_data();
    void mediumAndHardBlockALine();
    void hardLosesAsLateAsItCan_data();
    void hardLosesAsLateAsItCan();

private:
    static void addWins(int maxPlies);
    static int chosenColumn(const engine::Situation& situation, Level level);
};

int TacticsTest::chosenColumn(const engine::Situation& situation, Level level) {
    engine::Engine engine(situationtext::steppingClock(kTick));
    const std::atomic<bool> stop = false;
    return engine.choose(situation, level, 1, stop).column;
}

// The positions with a forced win, the plies to it (the winner's last move included) and every
// column that starts one.
void TacticsTest::addWins(int maxPlies) {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<Player>("mover");
    QTest::addColumn<int>("plies");
    QTest::addColumn<QString>("columns");

    for (const auto& line : linesShort())
        QTest::addRow("in 1: %s", line.name) << line.rows << line.mover << 1 << QString::number(line.column);
    if (maxPlies < 3) return;

    // Three open on the bottom row: either end is blocked, the other wins.
    const QStringList openTwo{
        "...........", "...........", "...........", "...........",
        "...........", "...........", "R..........", "R..GG.....R",
    };
    QTest::newRow("in 3: an open row, green") << openTwo << Player::Green << 3 << "25";
    QTest::newRow("in 3: an open row, red") << swapped(openTwo) << Player::Red << 3 << "25";
    // Column 2 makes three in the column and three in row 5 at once.
    const QStringList columnAndRow{
        "...........", "...........", "...........", "...........",
        "...........", "...RR......", ".RRGGR.....", ".GRGRG..G.G",
    };
    QTest::newRow("in 3: a column and a row, red") << columnAndRow << Player::Red << 3 << "2";
    QTest::newRow("in 3: a column and a row, green, mirrored")
        << swapped(mirrored(columnAndRow)) << Player::Green << 3 << "8";
    QTest::newRow("in 3: green in the middle game") << QStringList{
        "...........", "...........", "...........", "...........",
        "...........", "...........", "..G..G.G...", "RRGRRGRG..R",
    } << Player::Green << 3 << "4";
    QTest::newRow("in 3: red in the middle game") << QStringList{
        "...........", "...........", "...........", "...........",
        "...........", "...........", ".....G.R..G", "R..G.R.R.GG",
    } << Player::Red << 3 << "6";
    QTest::newRow("in 3: red, high up") << QStringList{
        "...........", "...........", "...........", ".........R.",
        ".........G.", "....G....R.", "....R.GG.G.", "G.R.R.GG.RR",
    } << Player::Red << 3 << "3";
    if (maxPlies < 5) return;

    QTest::newRow("in 5: green, two columns") << QStringList{
        "...........", "...........", "...........", "...........",
        "..........R", "R.....G.R.G", "R.R.G.RGG.G", "GRRRGRGGR.G",
    } << Player::Green << 5 << "79";
    QTest::newRow("in 5: green, a tall column") << QStringList{
        "...........", "...........", "...........", "....R......",
        "....G......", "....G......", "....RRGG..G", "R.R.GRGRG.R",
    } << Player::Green << 5 << "6";
    QTest::newRow("in 5: green, the right edge") << QStringList{
        "...........", "...........", "...........", "..........R",
        "..........R", ".......R..G", "R..G.GGG..G", "GRRG.RGR..R",
    } << Player::Green << 5 << "46";
    QTest::newRow("in 5: red, the left edge") << QStringList{
        "...........", "...........", "...........", "...........",
        "...........", "R.........G", "RR.G...GR.R", "GRGR.G.RGGG",
    } << Player::Red << 5 << "01";
    QTest::newRow("in 5: red, high up") << QStringList{
        "...........", "...........", ".R.........", ".R.........",
        ".G......R..", ".G.G..G.G.G", ".R.R..R.R.R", "GG.RGRR.GGG",
    } << Player::Red << 5 << "7";
    QTest::newRow("in 5: red, from the right") << QStringList{
        "...........", "...........", "...........", "R..........",
        "G.......R.R", "G.......RRG", "R.G.G.G.GRR", "R.GGR.R.GGG",
    } << Player::Red << 5 << "7";
}

void TacticsTest::hardPlaysAForcedWin_data() { addWins(5); }

void TacticsTest::hardPlaysAForcedWin() {
    QFETCH(QStringList, board);
    QFETCH(Player, mover);
    QFETCH(int, plies);
    QFETCH(QString, columns);
    const engine::Situation situation = situationOf(board, mover);
    // The table itself: a win in exactly that many plies, none sooner.
    QCOMPARE(pliesToWin(situation, plies), plies);

    QVERIFY2(columnsOf(columns).contains(chosenColumn(situation, Level::Hard)), qPrintable(columns));
}

void TacticsTest::mediumPlaysAWinInOneOrThree_data() { addWins(3); }

void TacticsTest::mediumPlaysAWinInOneOrThree() {
    QFETCH(QStringList, board);
    QFETCH(Player, mover);
    QFETCH(QString, columns);
    QVERIFY2(columnsOf(columns).contains(chosenColumn(situationOf(board, mover), Level::Medium)), qPrintable(columns));
}

// The same lines one piece short, with the other colour to move: it must fill the gap.
void TacticsTest::mediumAndHardBlockALine_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<Player>("mover");
    QTest::addColumn<int>("column");
    for (const auto& line : linesShort())
        QTest::addRow("%s", line.name) << line.rows << other(line.mover) << line.column;
}

void TacticsTest::mediumAndHardBlockALine() {
    QFETCH(QStringList, board);
    QFETCH(Player, mover);
    QFETCH(int, column);
    const engine::Situation situation = situationOf(board, mover);
    QCOMPARE(chosenColumn(situation, Level::Medium), column);
    QCOMPARE(chosenColumn(situation, Level::Hard), column);
}

// Every move loses against the best defence, some much sooner than others; with unlimited pieces.
void TacticsTest::hardLosesAsLateAsItCan_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("plies");  // the other side's, to its win after the longest defence
    QTest::newRow("one defence lasts, the others lose within five") << QStringList{
        "...........", "...........", "...........", ".....R.....",
        "G....G.....", "R.R..R...GG", "R.RG.G.RGGR", "RGGGRGRRGRG",
    } << 9;
    QTest::newRow("one defence lasts, at the right") << QStringList{
        "...........", "...........", "...........", "...........",
        "...........", "RG........G", "GRG.GR...RR", "RRG.GRR.GGG",
    } << 9;
    QTest::newRow("one defence lasts, in the middle") << QStringList{
        "...........", "...........", "...........", "...........",
        "...........", "....RG...R.", "R...GRG..G.", "RG..RGRG.G.",
    } << 9;
}

// Red's move is one after which Green's win is as far off as it can be.
void TacticsTest::hardLosesAsLateAsItCan() {
    QFETCH(QStringList, board);
    QFETCH(int, plies);
    // Deep enough to find a win two plies later than the longest defence's.
    const int depth = plies + 2;
    const engine::Situation situation = situationOf(board, Player::Red, 4, 0, 0, true);
    int longest = 0;
    for (int column = 0; column < engine::kColumns; ++column) {
        const int toWin = pliesToWin(dropped(situation, column), depth);
        QVERIFY2(toWin > 0, qPrintable(QString::number(column)));
        longest = std::max(longest, toWin);
    }
    QCOMPARE(longest, plies);
    QCOMPARE(pliesToWin(dropped(situation, chosenColumn(situation, Level::Hard)), depth), plies);
}

QTEST_APPLESS_MAIN(TacticsTest)
#include "tst_tactics.moc"
