#include "bench/outside_player.h"

#include <algorithm>
#include <array>
#include <vector>

namespace outside {

namespace {

using engine::Cell;
using engine::kColumns;
using engine::kRows;

constexpr int kWin = 1 << 28;
constexpr int kInfinity = kWin + 1000;
// A window's worth for the pieces of one side in it, none of the other's: four times more for
// each piece more.
constexpr int kGrowth = 4;

class Board {
public:
    explicit Board(const engine::Situation& s) : winLength_(s.winLength) {
        for (int column = 0; column < kColumns; ++column) {
            for (int row = kRows - 1; row >= 0; --row) {
                const Cell cell = s.cells[static_cast<std::size_t>(row * kColumns + column)];
                if (cell == Cell::Empty) break;
                cells_[index(column, heights_[static_cast<std::size_t>(column)]++)] = cell == Cell::Green ? 1 : 2;
            }
        }
        int weight = 1;
        for (int pieces = 1; pieces <= winLength_; ++pieces, weight *= kGrowth)
            weights_[static_cast<std::size_t>(pieces)] = weight;
        makeWindows();
        int empty = 0;
        for (const int height : heights_) empty += kRows - height;
        const int pieces = std::max(0, s.greenLeft) + std::max(0, s.redLeft);
        movesLeft_ = s.unlimited ? empty : std::min(empty, pieces);
        side_ = s.toMove == engine::Player::Green ? 1 : 2;
    }

    int choose(int depth, std::uint64_t seed) {
        std::vector<int> order;
        for (int column = 0; column < kColumns; ++column) order.push_back(column);
        // Centre first, ties among the columns as far from it broken by the seed.
        std::sort(order.begin(), order.end(), [seed](int a, int b) {
            const int da = std::abs(2 * a - (kColumns - 1));
            const int db = std::abs(2 * b - (kColumns - 1));
            if (da != db) return da < db;
            return ((seed >> a) & 1) > ((seed >> b) & 1);
        });
        int best = -1;
        int alpha = -kInfinity;
        for (const int column : order) {
            if (heights_[static_cast<std::size_t>(column)] == kRows) continue;
            const int score = -valueAfter(column, depth, -kInfinity, -alpha);
            if (best < 0 || score > alpha) {
                alpha = score;
                best = column;
            }
        }
        return best;
    }

private:
    static std::size_t index(int column, int row) { return static_cast<std::size_t>(column * kRows + row); }

    void makeWindows() {
        constexpr std::array<std::array<int, 2>, 4> steps{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
        for (const auto& [dc, dr] : steps) {
            for (int column = 0; column < kColumns; ++column) {
                for (int row = 0; row < kRows; ++row) {
                    const int lastColumn = column + dc * (winLength_ - 1);
                    const int lastRow = row + dr * (winLength_ - 1);
                    if (lastColumn >= kColumns || lastRow < 0 || lastRow >= kRows) continue;
                    const int window = static_cast<int>(counts_.size());
                    counts_.push_back({0, 0, 0});
                    for (int k = 0; k < winLength_; ++k) {
                        const std::size_t cell = index(column + dc * k, row + dr * k);
                        through_[cell].push_back(window);
                        ++counts_.back()[static_cast<std::size_t>(cells_[cell])];
                    }
                    score_ += worth(counts_.back());
                }
            }
        }
    }

    // A window's worth to Green.
    int worth(const std::array<int, 3>& count) const {
        if (count[1] != 0 && count[2] != 0) return 0;
        return weights_[static_cast<std::size_t>(count[1])] - weights_[static_cast<std::size_t>(count[2])];
    }

    // Drops a piece of the side to move; whether it made a line.
    bool drop(int column) {
        const int row = heights_[static_cast<std::size_t>(column)]++;
        const std::size_t cell = index(column, row);
        cells_[cell] = side_;
        bool line = false;
        for (const int window : through_[cell]) {
            auto& count = counts_[static_cast<std::size_t>(window)];
            score_ -= worth(count);
            --count[0];
            ++count[static_cast<std::size_t>(side_)];
            score_ += worth(count);
            line = line || count[static_cast<std::size_t>(side_)] == winLength_;
        }
        side_ = 3 - side_;
        --movesLeft_;
        return line;
    }

    void lift(int column) {
        ++movesLeft_;
        side_ = 3 - side_;
        const int row = --heights_[static_cast<std::size_t>(column)];
        const std::size_t cell = index(column, row);
        for (const int window : through_[cell]) {
            auto& count = counts_[static_cast<std::size_t>(window)];
            score_ -= worth(count);
            ++count[0];
            --count[static_cast<std::size_t>(side_)];
            score_ += worth(count);
        }
        cells_[cell] = 0;
    }

    // The score for the side to move after its piece in this column, as the other side sees it.
    int valueAfter(int column, int depth, int alpha, int beta) {
        int value = 0;
        if (drop(column))
            value = -(kWin + depth);  // the side now to move has lost; sooner is worse
        else
            value = search(depth - 1, alpha, beta);
        lift(column);
        return value;
    }

    int search(int depth, int alpha, int beta) {
        if (movesLeft_ == 0) return 0;
        if (depth == 0) return side_ == 1 ? score_ : -score_;
        int best = -kInfinity;
        for (const int column : kCentreFirst) {
            if (heights_[static_cast<std::size_t>(column)] == kRows) continue;
            const int score = -valueAfter(column, depth, -beta, -alpha);
            best = std::max(best, score);
            alpha = std::max(alpha, score);
            if (alpha >= beta) break;
        }
        return best;
    }

    static constexpr std::array<int, kColumns> kCentreFirst{5, 4, 6, 3, 7, 2, 8, 1, 9, 0, 10};

    int winLength_;
    std::array<int, kColumns * kRows> cells_{};  // 0 empty, 1 green, 2 red
    std::array<int, kColumns> heights_{};
    std::array<int, engine::kRows + 1> weights_{};
    std::vector<std::array<int, 3>> counts_;  // each window's empty, green and red cells
    std::array<std::vector<int>, kColumns * kRows> through_;
    int score_ = 0;  // Green's windows' worth less Red's
    int movesLeft_ = 0;
    int side_ = 1;
};

}  // namespace

int alphaBetaColumn(const engine::Situation& situation, int depth, std::uint64_t seed) {
    Board board(situation);
    return board.choose(depth, seed);
}

}  // namespace outside
