#include <QtTest>
#include <algorithm>
#include <atomic>
#include <limits>
#include <set>

#include "engine/engine.h"
#include "engine/search.h"
#include "engine/situation.h"
#include "tests/engine/situationtext.h"

using engine::Level;
using engine::Player;
using situationtext::situationOf;

Q_DECLARE_METATYPE(engine::Level)
Q_DECLARE_METATYPE(engine::Situation)
Q_DECLARE_METATYPE(std::chrono::nanoseconds)

namespace {

using namespace std::chrono_literals;

// Small budgets, so that a search ends by its work, not by the end of the game.
constexpr std::uint64_t kSoftNodes = 20'000;
constexpr std::uint64_t kNodes = 80'000;
constexpr std::uint64_t kSolveNodes = 20'000;
constexpr auto kSafetyLimit = 3s;
// A clock read once a poll, this much later each time: a machine so slow that the budget takes
// most of the safety limit.
constexpr auto kSlowTick = kSafetyLimit / (2 * kNodes / engine::kPollPositions);
constexpr int kSeeds = 60;
// The levels' time limits: Medium's is its budget, Hard's only a safety limit behind its work.
constexpr auto kMediumLimit = 40ms;
constexpr auto kHardLimit = 3s;
// Fewer pieces than two lines' worth, which Medium searches deeper than at its usual depth.
constexpr int kFewPieces = 7;

const QStringList kEmpty{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "...........",
};
const QStringList kMiddleGame{
    "...........", "...........", "...........", "...........",
    "...........", "....R......", "...GGR.....", "..RGRGG.R..",
};
const QStringList kLateGame{
    "...........", "...........", "...........", ".....R.....",
    ".....GGRR..", "....GRRGG..", "..R.RGRGG..", "..RRGRGGGR.",
};
// Green makes a row of four in column 1, 5 or 9, and the board is its own mirror image.
const QStringList kThreeWins{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...RR.RR...", "R.GGG.GGG.R",
};

// Near the end of a game at line 6 with unlimited pieces, where Hard searches the whole rest of the
// game.
const QStringList kFillingLate{
    ".G...GGRR..", ".R...GRRGG.", ".GGRGRGGRR.", ".RRRRGGRGG.",
    ".GGGGRRGRR.", "GRRRGGGRRR.", "GGGGRRRGGR.", "RRRRGGGRGGR",
};

// A clock that reads 0 when the search starts and this much later at every read after it: the
// search has taken that long by the time it first looks at the clock.
engine::Clock startedAgo(std::chrono::nanoseconds elapsed) {
    auto reads = std::make_shared<int>(0);
    return [reads, elapsed] { return (*reads)++ == 0 ? std::chrono::nanoseconds(0) : elapsed; };
}

struct Searched {
    engine::RootResult result;
    std::uint64_t nodes = 0;
};

Searched searched(engine::Search& search, const engine::Situation& situation, std::uint64_t nodes = kNodes,
                  std::uint64_t exactNodes = std::numeric_limits<std::uint64_t>::max()) {
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    engine::Position position = engine::positionOf(situation, geometry);
    const std::atomic<bool> stop = false;
    const engine::Limits limits{
        engine::kMaxPly, std::chrono::nanoseconds::max(), kSafetyLimit, kSoftNodes, nodes, kSolveNodes, exactNodes};
    Searched s{search.think(position, limits, stop, geometry.centreFirst()), 0};
    s.nodes = search.nodes();
    return s;
}

}  // namespace

class BudgetTest : public QObject {
    Q_OBJECT

private slots:
    void theSameWorkGivesTheSameMove_data();
    void theSameWorkGivesTheSameMove();
    void overItsShareTheWholeSearchGivesWayToTheBudget();
    void theSafetyClockStopsASlowSearch();
    void hardPlaysTheSameOnAnyClock();
    void eachLevelStopsAtItsTimeLimit_data();
    void eachLevelStopsAtItsTimeLimit();
    void theSeedChoosesAmongEqualMoves_data();
    void theSeedChoosesAmongEqualMoves();
};

void BudgetTest::theSameWorkGivesTheSameMove_data() {
    QTest::addColumn<engine::Situation>("situation");
    QTest::newRow("the empty board") << situationOf(kEmpty, Player::Green);
    QTest::newRow("the middle game") << situationOf(kMiddleGame, Player::Green);
    QTest::newRow("later, unlimited pieces") << situationOf(kLateGame, Player::Green, 4, 0, 0, true);
    QTest::newRow("line 5") << situationOf(kMiddleGame, Player::Green, 5);
    QTest::newRow("line 8, 9 pieces each") << situationOf(kMiddleGame, Player::Green, 8, 9, 9);
}

// On a clock that never moves and on one that crawls, in a fresh search and in one that searched
// something else before: the same positions searched, to the same depth, for the same moves.
// The budget is kept to within one poll.
void BudgetTest::theSameWorkGivesTheSameMove() {
    QFETCH(engine::Situation, situation);
    engine::Search fresh(situationtext::stoppedClock());
    const Searched expected = searched(fresh, situation);
    QVERIFY(expected.nodes >= kSoftNodes);
    QVERIFY(expected.nodes < kNodes + engine::kPollPositions);
    QVERIFY(expected.result.depth > 0);

    engine::Search slow(situationtext::steppingClock(kSlowTick));
    engine::Search used(situationtext::stoppedClock());
    searched(used, situationOf(kThreeWins, Player::Red));
    for (engine::Search* search : {&fresh, &slow, &used}) {
        const Searched again = searched(*search, situation);
        QCOMPARE(again.nodes, expected.nodes);
        QCOMPARE(again.result.cell, expected.result.cell);
        QCOMPARE(again.result.depth, expected.result.depth);
        QCOMPARE(again.result.score, expected.result.score);
        QCOMPARE(again.result.equals, expected.result.equals);
    }
}

// Where the whole rest of the game would take more than its share, the budgeted search decides, as
// if the whole search had not been tried: the same work for the same moves in a fresh search and
// in one whose endgame table knows the game two moves on, which ends the whole search sooner but
// not within its share. The budget is one that tries the whole search; the soft budget ends the
// deepening long before it.
void BudgetTest::overItsShareTheWholeSearchGivesWayToTheBudget() {
    constexpr std::uint64_t kExactNodes = 4 * engine::kPollPositions;
    const engine::Situation situation = situationOf(kFillingLate, Player::Red, 6, 0, 0, true);
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    QVERIFY(engine::exactlySolvable(engine::positionOf(situation, geometry)));
    engine::Search fresh(situationtext::stoppedClock());
    const Searched expected = searched(fresh, situation, engine::kExactShare, kExactNodes);
    QVERIFY(!expected.result.exact);
    QVERIFY(expected.nodes > kExactNodes + kSoftNodes);

    engine::Search used(situationtext::stoppedClock());
    engine::Situation later = situation;
    // The moves searched first: the open column nearest the centre, for each side.
    for (int move = 0; move < 2; ++move) {
        const auto open = [&later](int column) {
            return later.cells[static_cast<std::size_t>(column)] == engine::Cell::Empty;
        };
        const int column = *std::find_if(geometry.centreFirst().begin(), geometry.centreFirst().end(), open);
        int row = engine::kRows - 1;
        while (later.cells[static_cast<std::size_t>(row * engine::kColumns + column)] != engine::Cell::Empty) --row;
        later.cells[static_cast<std::size_t>(row * engine::kColumns + column)] =
            later.toMove == Player::Green ? engine::Cell::Green : engine::Cell::Red;
        later.toMove = later.toMove == Player::Green ? Player::Red : Player::Green;
    }
    QVERIFY(searched(used, later, engine::kExactShare).result.exact);
    const Searched again = searched(used, situation, engine::kExactShare, kExactNodes);
    QCOMPARE(again.nodes, expected.nodes);
    QCOMPARE(again.result.cell, expected.result.cell);
    QCOMPARE(again.result.depth, expected.result.depth);
    QCOMPARE(again.result.score, expected.result.score);
    QCOMPARE(again.result.equals, expected.result.equals);
}

// A clock that passes the safety limit at its second read stops the search at the next poll.
void BudgetTest::theSafetyClockStopsASlowSearch() {
    engine::Search search(situationtext::steppingClock(kSafetyLimit));
    const Searched stopped = searched(search, situationOf(kEmpty, Player::Green));
    QVERIFY2(stopped.nodes <= engine::kPollPositions, qPrintable(QString::number(stopped.nodes)));
    QVERIFY(stopped.result.cell >= 0);
}

// The level's own budget, on a clock that never moves and on one that runs a thousand times fast.
void BudgetTest::hardPlaysTheSameOnAnyClock() {
    const engine::Situation situation = situationOf(kLateGame, Player::Green, 4, 0, 0, true);
    const std::atomic<bool> stop = false;
    engine::Engine still(situationtext::stoppedClock());
    engine::Engine fast(situationtext::steppingClock(1ms));
    const engine::Thought expected = still.choose(situation, Level::Hard, 7, stop);
    const engine::Thought thought = fast.choose(situation, Level::Hard, 7, stop);
    QCOMPARE(thought.column, expected.column);
    QCOMPARE(thought.nodes, expected.nodes);
    QCOMPARE(thought.depth, expected.depth);
}

void BudgetTest::eachLevelStopsAtItsTimeLimit_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<engine::Situation>("situation");
    QTest::addColumn<std::chrono::nanoseconds>("limit");
    QTest::newRow("medium") << Level::Medium << situationOf(kEmpty, Player::Green, 4, kFewPieces, kFewPieces)
                            << std::chrono::nanoseconds(kMediumLimit);
    QTest::newRow("hard") << Level::Hard << situationOf(kLateGame, Player::Green, 4, 0, 0, true)
                          << std::chrono::nanoseconds(kHardLimit);
}

// A search that has run a moment less than its level's limit when it first looks at the clock
// searches all it would on a clock that never moves; one that has run the whole limit stops at
// that first look, one poll into its work.
void BudgetTest::eachLevelStopsAtItsTimeLimit() {
    QFETCH(Level, level);
    QFETCH(engine::Situation, situation);
    QFETCH(std::chrono::nanoseconds, limit);
    const std::atomic<bool> stop = false;
    engine::Engine still(situationtext::stoppedClock());
    const engine::Thought whole = still.choose(situation, level, 1, stop);
    QVERIFY2(whole.nodes > 2 * engine::kPollPositions, qPrintable(QString::number(whole.nodes)));

    engine::Engine justInTime(startedAgo(limit - 1ns));
    const engine::Thought inTime = justInTime.choose(situation, level, 1, stop);
    QCOMPARE(inTime.nodes, whole.nodes);
    QCOMPARE(inTime.column, whole.column);

    engine::Engine atTheLimit(startedAgo(limit));
    const engine::Thought stopped = atTheLimit.choose(situation, level, 1, stop);
    QVERIFY2(stopped.nodes <= engine::kPollPositions + engine::kColumns, qPrintable(QString::number(stopped.nodes)));
    QVERIFY(stopped.column >= 0);
}

void BudgetTest::theSeedChoosesAmongEqualMoves_data() {
    QTest::addColumn<engine::Situation>("situation");
    QTest::addColumn<QList<int>>("columns");
    QList<int> every;
    for (int column = 0; column < engine::kColumns; ++column) every << column;
    QTest::newRow("every move draws") << situationOf(kEmpty, Player::Green, 4, 2, 2) << every;
    QTest::newRow("three wins, mirrored") << situationOf(kThreeWins, Player::Green) << QList<int>{1, 5, 9};
}

// Over many seeds, each of the equally good moves, and no other.
void BudgetTest::theSeedChoosesAmongEqualMoves() {
    QFETCH(engine::Situation, situation);
    QFETCH(QList<int>, columns);
    engine::Engine engine(situationtext::stoppedClock());
    const std::atomic<bool> stop = false;
    std::set<int> chosen;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed)
        chosen.insert(engine.choose(situation, Level::Hard, seed, stop).column);
    QCOMPARE(QList<int>(chosen.begin(), chosen.end()), columns);
}

QTEST_APPLESS_MAIN(BudgetTest)
#include "tst_budget.moc"
