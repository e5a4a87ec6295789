#include <QtTest>
#include <atomic>

#include "engine/engine.h"
#include "engine/search.h"
#include "engine/situation.h"
#include "tests/engine/situationtext.h"

using engine::Level;
using engine::Player;
using situationtext::situationOf;

Q_DECLARE_METATYPE(engine::Situation)

namespace {

// Late in games that Hard played, each near enough to the end to be searched whole.
const QStringList kLineFourLate{
    "...G.......", "...R...G...", "...R...R...", "...R...R...",
    "..RG...R...", "..RGG..G...", "..GRG..R...", "GGRGRGGGR..",
};
// Red loses, at the latest eight plies on.
const QStringList kRedLost{
    "...G.......", "...R...G...", "...R...R...", "...R...R...",
    "..GGR..R...", "..RGG..G...", "..GRG..R...", "GGRGR.RG.G.",
};
const QStringList kLineFiveLate{
    "GR.RRGG..RR", "GG.RGRRG.GG", "RR.GRGGR.RR", "GG.RGGRG.GG",
    "RR.GRRGR.RR", "GG.RGGRGGGG", "RR.GRRGRRGR", "RR.RGRGGGRG",
};
const QStringList kFirstMoves{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", ".....GR....",
};

// A move from where Hard searches the whole rest of the game: a move more than it takes on an open
// board, and a cell more than it takes on one that fills up.
const QStringList kOpenEdge{
    ".....G.R...", ".....G.R...", ".....R.G...", ".....G.R...",
    ".G...R.G...", ".R...GGR...", ".G.G.RRG.R.", ".R.R.GGR.G.",
};
const QStringList kFillingEdge{
    ".G...GGRR..", ".R...GRRG..", ".GGRGRGGRR.", ".RRRRGGRGG.",
    ".GGGGRRGRR.", "GRRRGGGRRR.", "GGGGRRRGGR.", "RRRRGGGRGGR",
};

engine::Cell cellOf(Player player) { return player == Player::Green ? engine::Cell::Green : engine::Cell::Red; }

bool isOver(const engine::Situation& situation) {
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    return engine::isOver(engine::positionOf(situation, geometry));
}

void play(engine::Situation& situation, int column) {
    int row = engine::kRows - 1;
    while (situation.cells[static_cast<std::size_t>(row * engine::kColumns + column)] != engine::Cell::Empty) --row;
    situation.cells[static_cast<std::size_t>(row * engine::kColumns + column)] = cellOf(situation.toMove);
    if (!situation.unlimited) --(situation.toMove == Player::Green ? situation.greenLeft : situation.redLeft);
    situation.toMove = situation.toMove == Player::Green ? Player::Red : Player::Green;
}

engine::Bitboard codeOf(const engine::Situation& situation) {
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    return engine::EndgameTable::codeOf(engine::positionOf(situation, geometry));
}

bool solvable(const engine::Situation& situation) {
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    return engine::exactlySolvable(engine::positionOf(situation, geometry));
}

engine::Situation swapped(engine::Situation situation) {
    for (engine::Cell& cell : situation.cells) {
        if (cell != engine::Cell::Empty) cell = cell == engine::Cell::Green ? engine::Cell::Red : engine::Cell::Green;
    }
    situation.toMove = situation.toMove == Player::Green ? Player::Red : Player::Green;
    return situation;
}

}  // namespace

class EndgameTest : public QObject {
    Q_OBJECT

private slots:
    void aWarmedEngineChoosesAsAFreshOne_data();
    void aWarmedEngineChoosesAsAFreshOne();
    void intoTheWholeSearchAWarmedEngineChoosesAsAFreshOne_data();
    void intoTheWholeSearchAWarmedEngineChoosesAsAFreshOne();
    void thePositionIsKnownByAllItsValueDependsOn_data();
    void thePositionIsKnownByAllItsValueDependsOn();
    void boundsFromTwoSearchesNarrowEachOther();
};

void EndgameTest::aWarmedEngineChoosesAsAFreshOne_data() {
    QTest::addColumn<engine::Situation>("situation");
    QTest::newRow("line 4, 20 pieces each") << situationOf(kLineFourLate, Player::Red, 4, 6, 7);
    QTest::newRow("lost, to be lost late") << situationOf(kRedLost, Player::Red, 4, 6, 7);
    QTest::newRow("line 5, unlimited pieces") << situationOf(kLineFiveLate, Player::Green, 5, 0, 0, true);
    QTest::newRow("4 pieces each") << situationOf(kFirstMoves, Player::Green, 4, 3, 3);
}

// Hard plays both sides to the end of the game with the table it keeps between moves, after it
// has first seen the same cells at another line length and with more pieces left; at every move
// an engine that has searched nothing before chooses the same column by the same seed.
void EndgameTest::aWarmedEngineChoosesAsAFreshOne() {
    QFETCH(engine::Situation, situation);
    const std::atomic<bool> stop = false;
    engine::Engine warmed(situationtext::stoppedClock());
    engine::Situation alike = swapped(situation);
    alike.winLength = situation.winLength + 1;
    warmed.choose(alike, Level::Hard, 0, stop);
    alike = situation;
    ++alike.greenLeft;
    warmed.choose(alike, Level::Hard, 0, stop);

    for (std::uint64_t seed = 1; !isOver(situation); ++seed) {
        engine::Engine fresh(situationtext::stoppedClock());
        const int column = warmed.choose(situation, Level::Hard, seed, stop).column;
        QCOMPARE(column, fresh.choose(situation, Level::Hard, seed, stop).column);
        play(situation, column);
    }
}

void EndgameTest::intoTheWholeSearchAWarmedEngineChoosesAsAFreshOne_data() {
    QTest::addColumn<engine::Situation>("situation");
    QTest::newRow("line 6, 20 pieces each") << situationOf(kOpenEdge, Player::Red, 6, 6, 7);
    QTest::newRow("line 6, unlimited pieces") << situationOf(kFillingEdge, Player::Green, 6, 0, 0, true);
}

// Hard moves from just beyond where it searches the whole rest of the game, with its budget,
// recording what it finds at the end of the game; then, just within, where the most work is, an
// engine that has searched nothing before chooses the same column by the same seed.
void EndgameTest::intoTheWholeSearchAWarmedEngineChoosesAsAFreshOne() {
    QFETCH(engine::Situation, situation);
    const std::atomic<bool> stop = false;
    engine::Engine warmed(situationtext::stoppedClock());
    QVERIFY(!solvable(situation));
    play(situation, warmed.choose(situation, Level::Hard, 0, stop).column);
    QVERIFY(solvable(situation));
    engine::Engine fresh(situationtext::stoppedClock());
    const engine::Thought expected = fresh.choose(situation, Level::Hard, 1, stop);
    const engine::Thought thought = warmed.choose(situation, Level::Hard, 1, stop);
    QCOMPARE(thought.column, expected.column);
    QCOMPARE(thought.depth, expected.depth);
}

void EndgameTest::thePositionIsKnownByAllItsValueDependsOn_data() {
    QTest::addColumn<engine::Situation>("other");
    QTest::addColumn<bool>("same");
    const engine::Situation late = situationOf(kLineFourLate, Player::Red, 4, 6, 7);
    QTest::newRow("the colours swapped, the side to move with them") << swapped(late) << true;
    engine::Situation changed = late;
    changed.toMove = Player::Green;
    QTest::newRow("the other side to move") << changed << false;
    changed = late;
    changed.winLength = 5;
    QTest::newRow("another line length") << changed << false;
    changed = late;
    --changed.redLeft;
    QTest::newRow("a move less to play") << changed << false;
    changed = late;
    changed.cells[static_cast<std::size_t>(engine::kCells - 1)] = engine::Cell::Red;
    QTest::newRow("a piece more") << changed << false;
    changed = late;
    changed.cells[static_cast<std::size_t>(engine::kCells - engine::kColumns)] = engine::Cell::Red;
    QTest::newRow("a piece of the other colour") << changed << false;
}

void EndgameTest::thePositionIsKnownByAllItsValueDependsOn() {
    QFETCH(engine::Situation, other);
    QFETCH(bool, same);
    const engine::Situation late = situationOf(kLineFourLate, Player::Red, 4, 6, 7);
    QCOMPARE(codeOf(other) == codeOf(late), same);
}

// A lower bound and an upper bound found one after the other are kept together, for that
// position alone.
void EndgameTest::boundsFromTwoSearchesNarrowEachOther() {
    constexpr int kLower = -3;
    constexpr int kUpper = 5;
    constexpr int kUnknown = 1 << 30;
    const engine::Situation late = situationOf(kLineFourLate, Player::Red, 4, 6, 7);
    engine::EndgameTable table;
    table.store(codeOf(late), -kUnknown, kUpper);
    table.store(codeOf(late), kLower, kUnknown);
    const engine::EndgameTable::Entry* entry = table.find(codeOf(late));
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->lower, kLower);
    QCOMPARE(entry->upper, kUpper);
    engine::Situation changed = late;
    changed.winLength = 5;
    QVERIFY(table.find(codeOf(changed)) == nullptr);
}

QTEST_APPLESS_MAIN(EndgameTest)
#include "tst_endgame.moc"
