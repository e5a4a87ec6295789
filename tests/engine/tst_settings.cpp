#include <QtTest>
#include <atomic>

#include "engine/engine.h"
#include "engine/search.h"
#include "engine/situation.h"
#include "tests/engine/situationtext.h"

using engine::Level;
using engine::Player;
using situationtext::situationOf;

Q_DECLARE_METATYPE(engine::Level)
Q_DECLARE_METATYPE(engine::Player)

namespace {

using namespace std::chrono_literals;

// Each read of the clock is 20 ms: Hard stops deepening after a few reads.
constexpr auto kTick = 20ms;
// Each read a quarter of a second: Hard plays after a dozen reads, so that many seeds are quick.
constexpr auto kQuickTick = 250ms;
constexpr std::uint64_t kFullColumnSeeds = 20;
constexpr std::array kLevels{Level::Easy, Level::Medium, Level::Hard};
const char* nameOf(Level level) { return level == Level::Easy ? "easy" : level == Level::Medium ? "medium" : "hard"; }

// A full board on which no colour has three in a line: pairs along each row, each row shifted
// by two.
QStringList lineFreeBoard() {
    QStringList rows;
    for (int row = 0; row < engine::kRows; ++row) {
        QString text;
        for (int column = 0; column < engine::kColumns; ++column) text += (column + 2 * row) % 4 < 2 ? 'G' : 'R';
        rows << text;
    }
    return rows;
}

QStringList emptied(QStringList rows, const QList<int>& columns) {
    for (auto& row : rows)
        for (const int column : columns) row[column] = '.';
    return rows;
}

// An empty board but for these columns, each full of pieces that alternate from the bottom up,
// the first of each column green or red in turn, so that no line runs through them.
QStringList filled(const QList<int>& columns) {
    QStringList rows(engine::kRows, QString(engine::kColumns, '.'));
    for (qsizetype i = 0; i < columns.size(); ++i)
        for (int row = 0; row < engine::kRows; ++row) rows[row][columns[i]] = (row + i) % 2 == 0 ? 'R' : 'G';
    return rows;
}

const QStringList kEmpty{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "...........",
};

int chosenColumn(const engine::Situation& situation, Level level, std::uint64_t seed = 1) {
    engine::Engine engine(situationtext::steppingClock(kTick));
    const std::atomic<bool> stop = false;
    return engine.choose(situation, level, seed, stop).column;
}

// The game's value for the player to move: 1 won, 0 drawn, -1 lost.
int valueOf(const engine::Situation& situation) {
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    engine::Position position = engine::positionOf(situation, geometry);
    engine::Search search(engine::steadyClock());
    const int score = search.solve(position);
    return score > 0 ? 1 : score < 0 ? -1 : 0;
}

// The situation after a piece of the player to move dropped into this column.
engine::Situation dropped(engine::Situation situation, int column) {
    int row = engine::kRows - 1;
    while (situation.cells[static_cast<std::size_t>(row * engine::kColumns + column)] != engine::Cell::Empty) --row;
    const bool green = situation.toMove == Player::Green;
    situation.cells[static_cast<std::size_t>(row * engine::kColumns + column)] =
        green ? engine::Cell::Green : engine::Cell::Red;
    --(green ? situation.greenLeft : situation.redLeft);
    situation.toMove = green ? Player::Red : Player::Green;
    return situation;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void noMoveOnceTheGameIsOver_data();
    void noMoveOnceTheGameIsOver();
    void fullColumnsAreNeverChosen_data();
    void fullColumnsAreNeverChosen();
    void aFullColumnHasNoLandingCell_data();
    void aFullColumnHasNoLandingCell();
    void theLastPiecesDecideTheGame_data();
    void theLastPiecesDecideTheGame();
    void aLineOfEightWithTheEighthPiece_data();
    void aLineOfEightWithTheEighthPiece();
    void everyLevelPlaysTheFirstMove();
    void hardLaysATrapInADrawnGame();
};

void SettingsTest::noMoveOnceTheGameIsOver_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("greenLeft");
    QTest::addColumn<int>("redLeft");
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<Level>("level");

    const QStringList won{
        "...........", "...........", "...........", "...........",
        "...........", "...........", "..........R", ".GGGG....RR",
    };
    // A line in each of the other directions, for a check that would look at rows alone.
    const QStringList column{
        "...........", "...........", "...........", "...........",
        ".G.........", ".G.........", ".G.........", ".G......RRR",
    };
    const QStringList downward{
        "...........", "...........", "...........", "...........",
        ".G.........", ".RG........", ".GRG.......", ".RRRG.....G",
    };
    const QStringList upward{
        "...........", "...........", "...........", "...........",
        ".........G.", "........GR.", ".......GRG.", "G.....GRRR.",
    };
    for (const Level level : kLevels) {
        QTest::addRow("full board, %s", nameOf(level)) << lineFreeBoard() << 20 << 20 << false << level;
        QTest::addRow("full board, unlimited, %s", nameOf(level)) << lineFreeBoard() << 0 << 0 << true << level;
        QTest::addRow("both out of pieces, %s", nameOf(level)) << kEmpty << 0 << 0 << false << level;
        QTest::addRow("a line on the board, %s", nameOf(level)) << won << 16 << 17 << false << level;
        QTest::addRow("a line in a column, %s", nameOf(level)) << column << 16 << 17 << false << level;
        QTest::addRow("a line down to the right, %s", nameOf(level)) << downward << 14 << 15 << false << level;
        QTest::addRow("a line up to the right, %s", nameOf(level)) << upward << 14 << 15 << false << level;
    }
}

void SettingsTest::noMoveOnceTheGameIsOver() {
    QFETCH(QStringList, board);
    QFETCH(int, greenLeft);
    QFETCH(int, redLeft);
    QFETCH(bool, unlimited);
    QFETCH(Level, level);
    QCOMPARE(chosenColumn(situationOf(board, Player::Red, 4, greenLeft, redLeft, unlimited), level), -1);
}

void SettingsTest::fullColumnsAreNeverChosen_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<QList<int>>("open");
    for (const Level level : kLevels) {
        QTest::addRow("two open, %s", nameOf(level)) << level << QList<int>{3, 9};
        QTest::addRow("the edges open, %s", nameOf(level)) << level << QList<int>{0, 10};
        QTest::addRow("one open, %s", nameOf(level)) << level << QList<int>{6};
    }
}

void SettingsTest::fullColumnsAreNeverChosen() {
    QFETCH(Level, level);
    QFETCH(QList<int>, open);
    const engine::Situation situation = situationOf(emptied(lineFreeBoard(), open), Player::Green, 4, 50, 50);
    for (std::uint64_t seed = 0; seed < 20; ++seed) QVERIFY(open.contains(chosenColumn(situation, level, seed)));
}

void SettingsTest::aFullColumnHasNoLandingCell_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<QList<int>>("full");
    for (const Level level : kLevels) {
        QTest::addRow("the centre, %s", nameOf(level)) << level << QList<int>{5};
        QTest::addRow("the middle three, %s", nameOf(level)) << level << QList<int>{4, 5, 6};
        QTest::addRow("an edge, %s", nameOf(level)) << level << QList<int>{0};
        QTest::addRow("every other, %s", nameOf(level)) << level << QList<int>{1, 3, 5, 7, 9};
    }
}

// On an open board whose best columns are full: no landing cell in them, nothing playable above
// them, and no level ever plays there, whatever the seed.
void SettingsTest::aFullColumnHasNoLandingCell() {
    QFETCH(Level, level);
    QFETCH(QList<int>, full);
    const engine::Situation situation = situationOf(filled(full), Player::Green);
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    const engine::Position position = engine::positionOf(situation, geometry);
    QCOMPARE(position.playable() & ~geometry.board(), engine::Bitboard{0});
    for (int column = 0; column < engine::kColumns; ++column) {
        const int cell = position.landingCell(column);
        if (full.contains(column)) {
            QCOMPARE(cell, -1);
            QCOMPARE(position.playable() & geometry.columnMask(column), engine::Bitboard{0});
        } else {
            QCOMPARE(cell, geometry.bitIndex(column, 0));
        }
    }
    engine::Engine engine(situationtext::steppingClock(kQuickTick));
    const std::atomic<bool> stop = false;
    for (std::uint64_t seed = 0; seed < kFullColumnSeeds; ++seed) {
        const int chosen = engine.choose(situation, level, seed, stop).column;
        QVERIFY2(chosen >= 0 && chosen < engine::kColumns && !full.contains(chosen),
                 qPrintable(QString::number(chosen)));
    }
}

// Green threatens to finish a row in column 4; red cannot make a line. What the threat is worth
// depends on whether green still has a piece to play when its turn comes.
void SettingsTest::theLastPiecesDecideTheGame_data() {
    QTest::addColumn<int>("greenLeft");
    QTest::addColumn<int>("redLeft");
    QTest::addColumn<Player>("mover");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("column");  // the one move that keeps the value, or -1 for any

    QTest::newRow("green's last piece wins") << 1 << 1 << Player::Green << 1 << 4;
    QTest::newRow("green's last piece wins, red has none") << 1 << 0 << Player::Green << 1 << 4;
    QTest::newRow("red blocks, then the counters run out") << 1 << 1 << Player::Red << 0 << 4;
    QTest::newRow("red's last piece anywhere: green has none") << 0 << 1 << Player::Red << 0 << -1;
    QTest::newRow("red blocks with a piece to spare") << 1 << 2 << Player::Red << 0 << 4;
}

void SettingsTest::theLastPiecesDecideTheGame() {
    QFETCH(int, greenLeft);
    QFETCH(int, redLeft);
    QFETCH(Player, mover);
    QFETCH(int, value);
    QFETCH(int, column);
    const QStringList board{
        "...........", "...........", "...........", "...........",
        "...........", "...........", "R.R......R.", "RGGG.R.R.R.",
    };
    const engine::Situation situation = situationOf(board, mover, 4, greenLeft, redLeft);
    QCOMPARE(valueOf(situation), value);
    for (const Level level : {Level::Medium, Level::Hard}) {
        const int chosen = chosenColumn(situation, level);
        QVERIFY(chosen >= 0);
        if (column >= 0) QCOMPARE(chosen, column);
    }
}

// Column 5 holds seven green pieces from the bottom up: the eighth fills it, if green has it.
void SettingsTest::aLineOfEightWithTheEighthPiece_data() {
    QTest::addColumn<Player>("mover");
    QTest::addColumn<int>("greenLeft");
    QTest::addColumn<int>("value");
    QTest::newRow("green's last piece wins") << Player::Green << 1 << 1;
    QTest::newRow("green has none left: red's last piece draws") << Player::Red << 0 << 0;
}

void SettingsTest::aLineOfEightWithTheEighthPiece() {
    QFETCH(Player, mover);
    QFETCH(int, greenLeft);
    QFETCH(int, value);
    const QStringList board{
        "...........", ".....G.....", ".....G.....", ".....G.....",
        ".....G.....", ".....G.....", ".....G.....", "RRRR.GRRR..",
    };
    const engine::Situation situation = situationOf(board, mover, 8, greenLeft, 1);
    QCOMPARE(valueOf(situation), value);
    for (const Level level : {Level::Medium, Level::Hard}) {
        const int chosen = chosenColumn(situation, level);
        QVERIFY(chosen >= 0);
        if (value > 0) QCOMPARE(chosen, 5);
    }
}

// Also with as few pieces as the line is long, and with unlimited pieces whatever the counters
// say.
void SettingsTest::everyLevelPlaysTheFirstMove() {
    for (const Level level : kLevels) {
        QVERIFY(chosenColumn(situationOf(kEmpty, Player::Green, 8, 8, 8), level) >= 0);
        QVERIFY(chosenColumn(situationOf(kEmpty, Player::Green, 4, 0, 0, true), level) >= 0);
        QVERIFY(chosenColumn(situationOf(kEmpty, Player::Red, 8, 8, 8, true), level) >= 0);
    }
}

// With three pieces each, green's piece in column 9 makes no line against the best defence, but
// a careless reply lets green make two threats at once. Hard plays the drawn move after which
// most of red's replies lose, not just any drawn move.
void SettingsTest::hardLaysATrapInADrawnGame() {
    const QStringList board{
        "...........", "...........", "...........", "...........",
        "...........", "...........", "...........", "..R..R...G.",
    };
    const engine::Situation situation = situationOf(board, Player::Green, 4, 3, 3);
    QCOMPARE(valueOf(situation), 0);
    const engine::Situation played = dropped(situation, chosenColumn(situation, Level::Hard));
    QCOMPARE(valueOf(played), 0);
    int losing = 0;
    for (int reply = 0; reply < engine::kColumns; ++reply)
        if (valueOf(dropped(played, reply)) > 0) ++losing;
    QVERIFY2(losing >= engine::kColumns / 2, qPrintable(QString::number(losing)));
}

QTEST_APPLESS_MAIN(SettingsTest)
#include "tst_settings.moc"
