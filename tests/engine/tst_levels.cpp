#include <QtTest>
#include <algorithm>
#include <atomic>
#include <set>

#include "engine/engine.h"
#include "tests/engine/situationtext.h"

using engine::Level;
using engine::Player;
using situationtext::situationOf;

Q_DECLARE_METATYPE(engine::Level)
Q_DECLARE_METATYPE(engine::Situation)

namespace {

using namespace std::chrono_literals;

constexpr auto kTick = 20ms;
constexpr int kSeeds = 100;

const QStringList kEmpty{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "...........",
};
// Green makes a row in column 4, and nowhere else.
const QStringList kRowShort{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "RGGG.RR..R.",
};
// Green makes a line of three in column 3, and nowhere else.
const QStringList kShortRowShort{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "RGG.R......",
};
// Green makes a line of five in column 5, and nowhere else.
const QStringList kLongRowShort{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "RGGGG.R.R..",
};
const QStringList kMiddleGame{
    "...........", "...........", "...........", "...........",
    "...........", "....R......", "...GGR.....", "..RGRGG.R..",
};

// A line of eight begun in column 0, nothing of Red's in the way, and the middle of the board
// open.
const QStringList kColumnBegun{
    "...........", "...........", "...........", "...........",
    "G..........", "G..........", "G.........R", "G.......RRR",
};
// A row of five begun at the bottom; Green has three pieces to go, Red two.
const QStringList kRowBegun{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "R...GG...RR",
};
// One piece each on the bottom row, with room for every kind of line around Green's.
const QStringList kOnePieceEach{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "..G.....R..",
};
// Green's tower in column 0 stopped by Red, the middle of the board open.
const QStringList kTowerStopped{
    "...........", "...........", "...........", "...........",
    "R..........", "G..........", "G..........", "G....R...R.",
};
// Red's row of four wants column 3 or 7 of the second row, whose cells below are empty; in the
// second board Green has filled the one below column 7.
const QStringList kRowHanging{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "....RRR....", "G...GRG...G",
};
const QStringList kRowReady{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "....RRR....", "G...GRGG...",
};
// Red makes two threats at once in column 6 or 9, along the bottom row, unless Green is there
// first.
const QStringList kCombinationComing{
    "...........", "...........", "...........", "...........",
    "...........", "...........", ".......GG..", ".......RR..",
};

int countChoices(const engine::Situation& situation, Level level, int column) {
    engine::Engine engine;
    const std::atomic<bool> stop = false;
    int count = 0;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed)
        if (engine.choose(situation, level, seed, stop).column == column) ++count;
    return count;
}

}  // namespace

class LevelsTest : public QObject {
    Q_OBJECT

private slots:
    void theSameSeedGivesTheSameMove_data();
    void theSameSeedGivesTheSameMove();
    void easyTakesAWinMostOfTheTime();
    void easyBlocksMostOfTheTime_data();
    void easyBlocksMostOfTheTime();
    void easyPlaysDifferentlyWithAnotherSeed();
    void easyGoesOnWithItsLineWhereLinesAreScarce_data();
    void easyGoesOnWithItsLineWhereLinesAreScarce();
    void easyBuildsTowersAtALongLine_data();
    void easyBuildsTowersAtALongLine();
    void easyKeepsToItsEdgeAtALineOfEight_data();
    void easyKeepsToItsEdgeAtALineOfEight();
    void easyPlaysBeneathTheOtherSidesLineWithFewPieces_data();
    void easyPlaysBeneathTheOtherSidesLineWithFewPieces();
    void mediumOftenBeginsAtAnEdgeAtLineThree();
    void mediumSeesTheOtherSidesCombinationHalfTheTime();
    void mediumVariesItsFirstPieceWhereTheBoardFills_data();
    void mediumVariesItsFirstPieceWhereTheBoardFills();
};

void LevelsTest::theSameSeedGivesTheSameMove_data() {
    QTest::addColumn<Level>("level");
    QTest::newRow("easy") << Level::Easy;
    QTest::newRow("medium") << Level::Medium;
    QTest::newRow("hard") << Level::Hard;
}

// Also after the engine has thought about something else: nothing of an earlier search is left
// to change the next.
void LevelsTest::theSameSeedGivesTheSameMove() {
    QFETCH(Level, level);
    const std::atomic<bool> stop = false;
    const engine::Situation situation = situationOf(kMiddleGame, Player::Green);
    for (std::uint64_t seed = 0; seed < 5; ++seed) {
        engine::Engine fresh(situationtext::steppingClock(kTick));
        engine::Engine used(situationtext::steppingClock(kTick));
        used.choose(situationOf(kEmpty, Player::Red), level, seed + 1, stop);
        QCOMPARE(used.choose(situation, level, seed, stop).column, fresh.choose(situation, level, seed, stop).column);
    }
}

// A beginner, not a machine: it sees most wins and threats, not all.
void LevelsTest::easyTakesAWinMostOfTheTime() {
    const int taken = countChoices(situationOf(kRowShort, Player::Green), Level::Easy, 4);
    QVERIFY2(taken >= kSeeds * 3 / 4 && taken < kSeeds, qPrintable(QString::number(taken)));
}

void LevelsTest::easyBlocksMostOfTheTime_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("winLength");
    QTest::addColumn<int>("column");
    QTest::newRow("line 3") << kShortRowShort << 3 << 3;
    QTest::newRow("line 4") << kRowShort << 4 << 4;
    QTest::newRow("line 5") << kLongRowShort << 5 << 5;
}

void LevelsTest::easyBlocksMostOfTheTime() {
    QFETCH(QStringList, rows);
    QFETCH(int, winLength);
    QFETCH(int, column);
    const int blocked = countChoices(situationOf(rows, Player::Red, winLength), Level::Easy, column);
    QVERIFY2(blocked > kSeeds / 2 && blocked < kSeeds, qPrintable(QString::number(blocked)));
}

void LevelsTest::easyPlaysDifferentlyWithAnotherSeed() {
    engine::Engine engine;
    const std::atomic<bool> stop = false;
    std::set<int> columns;
    for (std::uint64_t seed = 0; seed < 20; ++seed)
        columns.insert(engine.choose(situationOf(kEmpty, Player::Green), Level::Easy, seed, stop).column);
    QVERIFY(columns.size() >= 3);
}

void LevelsTest::easyGoesOnWithItsLineWhereLinesAreScarce_data() {
    QTest::addColumn<engine::Situation>("situation");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("a line of eight") << situationOf(kColumnBegun, Player::Green, 8, 16, 16) << QList<int>{0};
    QTest::newRow("five pieces each") << situationOf(kRowBegun, Player::Green, 5, 3, 2) << QList<int>{3, 6};
}

// With a long line, or few pieces for the line, a piece put anywhere else is a piece short.
void LevelsTest::easyGoesOnWithItsLineWhereLinesAreScarce() {
    QFETCH(engine::Situation, situation);
    QFETCH(QList<int>, columns);
    int chosen = 0;
    for (const int column : columns) chosen += countChoices(situation, Level::Easy, column);
    QCOMPARE(chosen, kSeeds);
}

void LevelsTest::easyBuildsTowersAtALongLine_data() {
    QTest::addColumn<int>("winLength");
    QTest::newRow("line 5") << 5;
    QTest::newRow("line 7") << 7;
}

// Its piece goes on top of its other one, not beside it, whatever the noise.
void LevelsTest::easyBuildsTowersAtALongLine() {
    QFETCH(int, winLength);
    QCOMPARE(countChoices(situationOf(kOnePieceEach, Player::Green, winLength), Level::Easy, 2), kSeeds);
}

void LevelsTest::easyKeepsToItsEdgeAtALineOfEight_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("columns");
    QStringList mirrored;
    for (const QString& row : kTowerStopped) {
        QString reversed = row;
        std::reverse(reversed.begin(), reversed.end());
        mirrored << reversed;
    }
    QTest::newRow("left") << kTowerStopped << QList<int>{0, 1};
    QTest::newRow("right") << mirrored << QList<int>{9, 10};
}

// Once its tower is stopped, it begins the next beside it, never in the middle, where the other
// side's rows are.
void LevelsTest::easyKeepsToItsEdgeAtALineOfEight() {
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, columns);
    const engine::Situation situation = situationOf(rows, Player::Green, 8, 17, 17);
    int chosen = 0;
    for (const int column : columns) chosen += countChoices(situation, Level::Easy, column);
    QCOMPARE(chosen, kSeeds);
}

void LevelsTest::easyPlaysBeneathTheOtherSidesLineWithFewPieces_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("below either end") << kRowHanging << QList<int>{3, 7};
    QTest::newRow("no block") << kRowReady << QList<int>{3};
}

// With five pieces each at a line of four, its last piece goes beneath the other's line, and not
// on the cell that would block it.
void LevelsTest::easyPlaysBeneathTheOtherSidesLineWithFewPieces() {
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, columns);
    const engine::Situation situation = situationOf(rows, Player::Green, 4, 1, 1);
    int chosen = 0;
    for (const int column : columns) chosen += countChoices(situation, Level::Easy, column);
    QCOMPARE(chosen, kSeeds);
}

// At line 3 about three games in four, and never at line 4, where an edge is no worse than any
// other start. Hard, answering, finds the one reply that wins.
void LevelsTest::mediumOftenBeginsAtAnEdgeAtLineThree() {
    const engine::Situation empty = situationOf(kEmpty, Player::Green, 3);
    const int edges = countChoices(empty, Level::Medium, 0) + countChoices(empty, Level::Medium, 10);
    QVERIFY2(edges > kSeeds * 3 / 5 && edges < kSeeds * 9 / 10, qPrintable(QString::number(edges)));
    QCOMPARE(countChoices(situationOf(kEmpty, Player::Green, 4), Level::Medium, 0), 0);

    QStringList atTheEdge = kEmpty;
    atTheEdge.last() = "G..........";
    engine::Engine engine;
    const std::atomic<bool> stop = false;
    QCOMPARE(engine.choose(situationOf(atTheEdge, Player::Red, 3), Level::Hard, 0, stop).column, 2);
}

// Medium is there first in about half the games, and Hard in all of them.
void LevelsTest::mediumSeesTheOtherSidesCombinationHalfTheTime() {
    const engine::Situation situation = situationOf(kCombinationComing, Player::Green);
    const int blocked = countChoices(situation, Level::Medium, 6) + countChoices(situation, Level::Medium, 9);
    QVERIFY2(blocked > kSeeds / 4 && blocked < kSeeds * 3 / 4, qPrintable(QString::number(blocked)));
    engine::Engine engine;
    const std::atomic<bool> stop = false;
    QVERIFY(QList<int>({6, 9}).contains(engine.choose(situation, Level::Hard, 0, stop).column));
}

void LevelsTest::mediumVariesItsFirstPieceWhereTheBoardFills_data() {
    QTest::addColumn<engine::Situation>("situation");
    QStringList centreBegun = kEmpty;
    centreBegun.last() = ".....G.....";
    QStringList edgeBegun = kEmpty;
    edgeBegun.last() = "G..........";
    QTest::newRow("line 6, unlimited") << situationOf(kEmpty, Player::Green, 6, 0, 0, true);
    QTest::newRow("line 6, 50 pieces") << situationOf(kEmpty, Player::Green, 6, 50, 50);
    QTest::newRow("line 6, answering the centre") << situationOf(centreBegun, Player::Red, 6, 0, 0, true);
    QTest::newRow("line 6, answering the edge") << situationOf(edgeBegun, Player::Red, 6, 50, 49);
}

// Each of the three middle columns in some games, and no other column in any.
void LevelsTest::mediumVariesItsFirstPieceWhereTheBoardFills() {
    QFETCH(engine::Situation, situation);
    int chosen = 0;
    for (const int column : {4, 5, 6}) {
        const int count = countChoices(situation, Level::Medium, column);
        QVERIFY2(count > 0, qPrintable(QString::number(column)));
        chosen += count;
    }
    QCOMPARE(chosen, kSeeds);
}

QTEST_APPLESS_MAIN(LevelsTest)
#include "tst_levels.moc"
