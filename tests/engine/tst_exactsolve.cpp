#include <QtTest>
#include <array>
#include <atomic>
#include <random>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/position.h"
#include "engine/search.h"

namespace {

// The plainest solver there is, sharing nothing with the engine: cells in an array, a line
// looked for by walking out from the piece just dropped, every move of every position tried,
// and the values of positions met before remembered.
class BruteForce {
public:
    BruteForce(int width, int height, int winLength) : width_(width), height_(height), winLength_(winLength) {}

    // 1: the player to move wins, 0: drawn, -1: lost; for a game that is not over.
    int value(int mover, int remaining) {
        const std::uint64_t key =
            (code() * 64 + static_cast<std::uint64_t>(remaining)) * 2 + static_cast<std::uint64_t>(mover);
        if (const auto known = memo_.find(key); known != memo_.end()) return known->second;
        int best = -1;
        for (int column = 0; column < width_; ++column) {
            const int row = landingRow(column);
            if (row < 0) continue;
            const int value = valueOfMove(mover, remaining, row, column);
            best = std::max(best, value);
            if (best == 1) break;
        }
        memo_.emplace(key, static_cast<std::int8_t>(best));
        return best;
    }

    // The value for the mover of dropping a piece into this column.
    int valueOfDrop(int mover, int remaining, int column) {
        return valueOfMove(mover, remaining, landingRow(column), column);
    }

    int landingRow(int column) const {
        for (int row = 0; row < height_; ++row)
            if (at(row, column) == kEmpty) return row;
        return -1;
    }
    bool makesLine(int row, int column) const {
        const int mine = at(row, column);
        constexpr std::array<std::array<int, 2>, 4> steps{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
        for (const auto& [dr, dc] : steps) {
            int run = 1;
            for (const int sign : {1, -1}) {
                int r = row + sign * dr;
                int c = column + sign * dc;
                for (; r >= 0 && r < height_ && c >= 0 && c < width_ && at(r, c) == mine;
                     r += sign * dr, c += sign * dc)
                    ++run;
            }
            if (run >= winLength_) return true;
        }
        return false;
    }
    // The empty cells where a piece of this side would make a line, as the engine's bits.
    engine::Bitboard winningCells(int side, const engine::Geometry& geometry) {
        engine::Bitboard cells = 0;
        for (int row = 0; row < height_; ++row) {
            for (int column = 0; column < width_; ++column) {
                if (at(row, column) != kEmpty) continue;
                set(row, column, side);
                if (makesLine(row, column)) cells |= engine::bit(geometry.bitIndex(column, row));
                set(row, column, kEmpty);
            }
        }
        return cells;
    }
    bool isFull() const {
        for (int column = 0; column < width_; ++column)
            if (landingRow(column) >= 0) return false;
        return true;
    }
    void set(int row, int column, int cell) { cells_[static_cast<std::size_t>(row * width_ + column)] = cell; }
    int at(int row, int column) const { return cells_[static_cast<std::size_t>(row * width_ + column)]; }
    void clear() { cells_.fill(kEmpty); }

    static constexpr int kEmpty = 2;

private:
    int valueOfMove(int mover, int remaining, int row, int column) {
        set(row, column, mover);
        int value = 0;
        if (makesLine(row, column))
            value = 1;
        else if (remaining > 1 && !isFull())
            value = -this->value(mover ^ 1, remaining - 1);
        set(row, column, kEmpty);
        return value;
    }
    std::uint64_t code() const {
        std::uint64_t code = 0;
        for (int i = 0; i < width_ * height_; ++i)
            code = code * 3 + static_cast<std::uint64_t>(cells_[static_cast<std::size_t>(i)]);
        return code;
    }

    int width_;
    int height_;
    int winLength_;
    std::array<int, 20> cells_{};
    std::unordered_map<std::uint64_t, std::int8_t> memo_;
};

int signOf(int score) { return score > 0 ? 1 : score < 0 ? -1 : 0; }

}  // namespace

class ExactSolveTest : public QObject {
    Q_OBJECT

private slots:
    void exactSearchAgreesWithBruteForce_data();
    void exactSearchAgreesWithBruteForce();
    void symmetricPositionsAgreeWithBruteForce_data();
    void symmetricPositionsAgreeWithBruteForce();
};

void ExactSolveTest::exactSearchAgreesWithBruteForce_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("winLength");
    QTest::addColumn<int>("pieces");  // each, or 0 for unlimited

    for (const int winLength : {3, 4}) {
        for (const auto& [width, height] : {std::pair{4, 4}, std::pair{5, 4}}) {
            QTest::addRow("%dx%d, line %d, unlimited", width, height, winLength) << width << height << winLength << 0;
            const int pieces = width * height / 2 - 3;
            QTest::addRow("%dx%d, line %d, %d pieces", width, height, winLength, pieces)
                << width << height << winLength << pieces;
        }
    }
}

// Random positions of random play, either colour first, each solved both ways: the values
// must agree, and Hard's search, which solves such endgames by null windows before it deepens,
// must know it is exact and choose a move that keeps the value. The cells where either side
// would make a line, which the position keeps up to date move by move, must be those that
// trying every empty cell finds, before and after each move.
void ExactSolveTest::exactSearchAgreesWithBruteForce() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, winLength);
    QFETCH(int, pieces);
    constexpr int kSamples = 120;

    const engine::Geometry geometry(width, height, winLength);
    engine::Search search(engine::steadyClock());
    BruteForce brute(width, height, winLength);
    std::mt19937 random(static_cast<unsigned>(width * 100 + height * 10 + winLength + pieces * 1000));
    const int total = pieces == 0 ? width * height : 2 * pieces;
    const std::atomic<bool> stop = false;

    for (int sample = 0; sample < kSamples;) {
        brute.clear();
        engine::Position position(geometry);
        int mover = static_cast<int>(random() % 2);
        // A quarter of the board filled at least, so that the brute force stays quick.
        const int fewest = width * height / 4;
        const int moves = fewest + static_cast<int>(random() % static_cast<unsigned>(total - 1 - fewest));
        bool over = false;
        for (int move = 0; move < moves && !over; ++move) {
            int column = 0;
            do column = static_cast<int>(random() % static_cast<unsigned>(width));
            while (brute.landingRow(column) < 0);
            const int row = brute.landingRow(column);
            brute.set(row, column, mover);
            position.place(mover, geometry.bitIndex(column, row));
            over = brute.makesLine(row, column) || brute.isFull();
            mover ^= 1;
        }
        if (over) continue;
        ++sample;
        position.setToMove(mover);
        position.setRemaining(std::min(total - moves, width * height - moves));

        for (const int side : {0, 1}) QCOMPARE(position.threats(side), brute.winningCells(side, geometry));
        // What each move is foreseen to make of the position is what playing it makes, and
        // undoing it gives back the position before.
        const auto state = [&position] {
            return std::tuple{position.balance(), position.threats(0), position.threats(1), position.playable(),
                              position.key(),     position.toMove(),   position.remaining()};
        };
        for (int column = 0; column < width; ++column) {
            const int row = brute.landingRow(column);
            if (row < 0) continue;
            const int cell = geometry.bitIndex(column, row);
            const auto before = state();
            const engine::Position::Outlook outlook = position.outlook(cell);
            position.play(cell);
            brute.set(row, column, mover);
            QCOMPARE(position.balance(), outlook.balance);
            QCOMPARE(position.playable(), outlook.playable);
            for (const int side : {0, 1}) {
                QCOMPARE(position.threats(side), brute.winningCells(side, geometry));
                QCOMPARE(outlook.threats[static_cast<std::size_t>(side)], position.threats(side));
            }
            brute.set(row, column, BruteForce::kEmpty);
            position.undo(cell);
            QVERIFY(state() == before);
        }

        const int expected = brute.value(mover, position.remaining());
        QCOMPARE(signOf(search.solve(position)), expected);

        const engine::RootResult hard = search.think(position, engine::Limits{}, stop, geometry.centreFirst());
        // A move that is the only one not to lose at once is played unsearched.
        QVERIFY(hard.exact || hard.depth == 0);
        if (hard.exact) QCOMPARE(signOf(hard.score), expected);
        QCOMPARE(brute.valueOfDrop(mover, position.remaining(), geometry.columnOf(hard.cell)), expected);
        // Every move it holds as good as its choice, which its seed may choose instead, keeps the
        // value too.
        for (const int cell : hard.equals)
            QCOMPARE(brute.valueOfDrop(mover, position.remaining(), geometry.columnOf(cell)), expected);
    }
}

void ExactSolveTest::symmetricPositionsAgreeWithBruteForce_data() { exactSearchAgreesWithBruteForce_data(); }

// Positions that are their own mirror image, where the search tries the moves of one half of the
// board only, at the root and below it: random pairs of one colour dropped into a column and its
// mirror image, or single pieces into the centre column, until a line is made or the board is a
// quarter full at least. The values must agree with the brute force's, which tries every move.
void ExactSolveTest::symmetricPositionsAgreeWithBruteForce() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, winLength);
    QFETCH(int, pieces);
    constexpr int kSamples = 60;

    const engine::Geometry geometry(width, height, winLength);
    engine::Search search(engine::steadyClock());
    BruteForce brute(width, height, winLength);
    std::mt19937 random(static_cast<unsigned>(width * 100 + height * 10 + winLength + pieces * 1000 + 1));
    const int total = pieces == 0 ? width * height : 2 * pieces;
    const std::atomic<bool> stop = false;
    const int centre = width % 2 == 1 ? width / 2 : -1;

    for (int sample = 0; sample < kSamples;) {
        brute.clear();
        engine::Position position(geometry);
        int mover = static_cast<int>(random() % 2);
        const int fewest = width * height / 4;
        const int wanted = fewest + static_cast<int>(random() % static_cast<unsigned>(total - 1 - fewest));
        int moves = 0;
        bool over = false;
        const auto drop = [&](int column) {
            const int row = brute.landingRow(column);
            brute.set(row, column, mover);
            position.place(mover, geometry.bitIndex(column, row));
            over = over || brute.makesLine(row, column) || brute.isFull();
            ++moves;
        };
        while (moves < wanted && !over) {
            const int column = static_cast<int>(random() % static_cast<unsigned>(width));
            const int mirror = width - 1 - column;
            if (brute.landingRow(column) < 0) continue;
            drop(column);
            if (column != centre) drop(mirror);
            mover ^= 1;
        }
        if (over || moves >= total) continue;
        ++sample;
        position.setToMove(mover);
        position.setRemaining(std::min(total - moves, width * height - moves));
        QVERIFY(position.isSymmetric());

        const int expected = brute.value(mover, position.remaining());
        QCOMPARE(signOf(search.solve(position)), expected);
        const engine::RootResult hard = search.think(position, engine::Limits{}, stop, geometry.centreFirst());
        QVERIFY(hard.exact || hard.depth == 0);
        if (hard.exact) QCOMPARE(signOf(hard.score), expected);
        for (const int cell : hard.equals)
            QCOMPARE(brute.valueOfDrop(mover, position.remaining(), geometry.columnOf(cell)), expected);
    }
}

QTEST_APPLESS_MAIN(ExactSolveTest)
#include "tst_exactsolve.moc"
