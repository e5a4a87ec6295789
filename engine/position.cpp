/*
 * Works out once, for a board and line length, the tables that let a move be scored without
 * looking at the board again, and enters pieces into a position by them. The constructor numbers
 * the windows and tabulates what one more piece does to each window code. play() saves what
 * place() will overwrite, and place() has enter() update the codes and return one sum, from which
 * the balance and new threats follow. A position keeps only a pointer to its geometry, which must
 * outlive it.
 */
#include "engine/position.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace engine {

namespace {

std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

Geometry::Geometry(int width, int height, int winLength, Weighing weighing)
    : width_(width), height_(height), winLength_(winLength) {
    assert(width >= 1 && width <= kMaxWidth && height >= 1 && height <= kMaxHeight);
    // With a line of one, the making codes set below would be negative.
    assert(winLength >= 2 && winLength <= kMaxLine);
    assert(weighing.side == 0 || weighing.side == 1);
    assert(weighing.ownGrowth >= 1 && weighing.ownGrowth <= kMaxWeightGrowth);
    assert(weighing.theirGrowth >= 1 && weighing.theirGrowth <= kMaxWeightGrowth);
    // At height 8 these are 1, 9, 10 and 8: the next column begins nine bits on, and a diagonal
    // adds or takes one row.
    shifts_ = {1, height + 1, height + 2, height};
    for (int column = 0; column < width; ++column) {
        const Bitboard columnCells = ((Bitboard{1} << height) - 1) << bitIndex(column, 0);
        columnMask_[static_cast<std::size_t>(column)] = columnCells;
        board_ |= columnCells;
        bottom_ |= bit(bitIndex(column, 0));
        // With 11 columns this takes 0 to 5, the centre included; with 8 it takes 0 to 3.
        if (2 * column <= width - 1) leftHalf_ |= columnCells;
        for (int row = 0; row < height; row += 2) oddRows_ |= bit(bitIndex(column, row));
    }
    for (int column = 0; column < width; ++column) centreFirst_.push_back(column);
    // Distances are doubled to stay whole on even widths. Being stable, the sort puts the left of
    // two equally near columns first: 5, 4, 6, 3, 7 on 11 columns.
    std::stable_sort(centreFirst_.begin(), centreFirst_.end(),
                     [width](int a, int b) { return std::abs(2 * a - (width - 1)) < std::abs(2 * b - (width - 1)); });
    for (int order = 0; order < width; ++order) {
        const int column = centreFirst_[static_cast<std::size_t>(order)];
        for (int row = 0; row < height; ++row)
            centreRank_[static_cast<std::size_t>(bitIndex(column, row))] = static_cast<std::uint8_t>(width - order);
    }

    // Every line of winLength cells on the board, in the four directions as (column, row) steps.
    const std::array<std::pair<int, int>, 4> steps{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
    // One list for each bit, spare bits included, so that a bit index serves directly as an index
    // into windowStart_.
    std::vector<std::vector<int>> through(kBits);
    for (const auto& [dc, dr] : steps) {
        for (int column = 0; column < width; ++column) {
            for (int row = 0; row < height; ++row) {
                const int lastColumn = column + dc * (winLength - 1);
                const int lastRow = row + dr * (winLength - 1);
                // Only the last cell needs checking, as the first is on the board and the line is
                // straight. Columns never step left, so each line is found once.
                if (lastColumn >= width || lastRow < 0 || lastRow >= height) continue;
                Bitboard cells = 0;
                for (int k = 0; k < winLength; ++k) {
                    const int cell = bitIndex(column + dc * k, row + dr * k);
                    through[static_cast<std::size_t>(cell)].push_back(windowCount_);
                    cells |= bit(cell);
                }
                // Pushed before the count rises, so that a window's number is also its index here.
                windowCells_.push_back(cells);
                ++windowCount_;
            }
        }
    }
    for (const auto& windows : through) {
        windowStart_.push_back(static_cast<int>(windowsThrough_.size()));
        windowsThrough_.insert(windowsThrough_.end(), windows.begin(), windows.end());
    }
    // A closing entry, since windowsThrough() reads the start of the next cell as the end of this
    // one.
    windowStart_.push_back(static_cast<int>(windowsThrough_.size()));

    weighingSide_ = weighing.side;
    for (const int side : {0, 1}) {
        const int growth = side == weighing.side ? weighing.ownGrowth : weighing.theirGrowth;
        int weight = 1;
        // With growth 4, one, two and three pieces weigh 1, 4 and 16; no pieces keep the weight 0.
        for (int pieces = 1; pieces <= winLength; ++pieces, weight *= growth)
            windowWeights_[static_cast<std::size_t>(side)][static_cast<std::size_t>(pieces)] = weight;
    }
    // A window's worth to Green: its weight when only Green has pieces in it, less the weight
    // when only Red has; nothing once both have.
    for (int green = 0; green <= winLength; ++green) {
        for (int red = 0; red <= winLength; ++red) {
            const int worth = green != 0 && red != 0 ? 0 : windowWeight(0, green) - windowWeight(1, red);
            worth_[static_cast<std::size_t>(green * kGreenCode + red * kRedCode)] = worth;
        }
    }
    threatCode_ = {(winLength - 1) * kGreenCode, (winLength - 1) * kRedCode};
    makingCode_ = {(winLength - 2) * kGreenCode, (winLength - 2) * kRedCode};
    for (const int side : {0, 1}) {
        const int step = side == 0 ? kGreenCode : kRedCode;
        auto& effect = effect_[static_cast<std::size_t>(side)];
        effect.resize(kCodes);
        // The last codes, where another piece would run past the table, keep 0. They are not read
        // while pieces go on empty cells, as a window then has room for one more.
        for (int code = 0; code + step < kCodes; ++code) {
            const std::int64_t gain =
                worth_[static_cast<std::size_t>(code + step)] - worth_[static_cast<std::size_t>(code)];
            // At a line of four and growth 4, Green's third piece in a window lifts it from 4 to
            // 16: 12 * 256 + 1 = 3073. Red's gives -3071, which the shift rounds down to -12 and
            // the mask still reads as 1.
            effect[static_cast<std::size_t>(code)] =
                gain * (std::int64_t{1} << kEffectShift) + (code + step == threatCode(side) ? 1 : 0);
        }
    }

    // Fixed keys, so that the same position always searches the same way.
    std::uint64_t state = 0x5EED0F11E5ULL;
    for (auto& side : zobrist_)
        for (auto& key : side) key = splitmix(state);
    for (const int side : {0, 1}) {
        for (int column = 0; column < width; ++column) {
            for (int row = 0; row < height; ++row) {
                const auto cell = static_cast<std::size_t>(bitIndex(column, row));
                // Each cell takes its mirror cell's key, so mirrorKey_ follows the reflected
                // position without reflecting any bitboard.
                mirrorZobrist_[static_cast<std::size_t>(side)][cell] =
                    zobrist_[static_cast<std::size_t>(side)]
                            [static_cast<std::size_t>(bitIndex(width - 1 - column, row))];
            }
        }
    }
}

bool Geometry::hasLine(Bitboard pieces) const {
    for (const int shift : shifts_) {
        Bitboard run = pieces;
        // A bit survives only if the next winLength - 1 cells in this direction are set too. The
        // pieces must leave the spare bits clear, or runs would join across columns.
        for (int k = 1; k < winLength_ && run != 0; ++k) run &= pieces >> (k * shift);
        if (run != 0) return true;
    }
    return false;
}

Bitboard Geometry::mirrored(Bitboard cells) const {
    const int stride = height_ + 1;
    const Bitboard column = columnMask(0);
    Bitboard reflected = 0;
    for (int c = 0; c < width_; ++c) reflected |= ((cells >> (c * stride)) & column) << ((width_ - 1 - c) * stride);
    return reflected;
}

Position::Position(const Geometry& geometry)
    : geometry_(&geometry),
      remaining_(geometry.cells()),
      empty_(geometry.cells()),
      windowCodes_(static_cast<std::size_t>(geometry.windowCount())) {}

inline std::int64_t Position::enter(int side, int bitIndex, Bitboard& making) {
    // Locals throughout: the codes are bytes, and a store through a byte could be any member.
    const Geometry& geometry = *geometry_;
    const std::int64_t* const effect = geometry.effect(side);
    const auto step = static_cast<unsigned>(side == 0 ? Geometry::kGreenCode : Geometry::kRedCode);
    // The code before the piece of a window it leaves two pieces short: compared with the code as
    // it is read, it spares the loop an addition. Unsigned, as the codes are, and each code
    // written back before its effect is added: the loop takes fewer instructions so.
    const auto makingBefore = static_cast<unsigned>(geometry.makingCode(side)) - step;
    std::uint8_t* const codes = windowCodes_.data();
    std::int64_t sum = 0;
    Bitboard cells = 0;
    for (const int window : geometry.windowsThrough(bitIndex)) {
        const unsigned before = codes[window];
        codes[window] = static_cast<std::uint8_t>(before + step);
        sum += effect[before];
        // At a line of two, makingBefore wraps round to a huge value that no code equals, so
        // nothing is collected.
        if (before == makingBefore) cells |= geometry.windowCells(window);
    }
    making = cells;
    return sum;
}

// The cell must be empty, or its windows count it twice. The side to move, the moves left and the
// ply stay as they are, and nothing is saved for undo().
void Position::place(int side, int bitIndex) {
    // The windows first: fewer values kept across their loop.
    Bitboard making = 0;
    const std::int64_t effect = enter(side, bitIndex, making);
    balance_ += Geometry::gainOf(effect);
    pieces_[static_cast<std::size_t>(side)] |= bit(bitIndex);
    key_ ^= geometry_->zobrist(side, bitIndex);
    mirrorKey_ ^= geometry_->mirrorZobrist(side, bitIndex);
    --empty_;
    // As in reply(); the windows' codes now count the piece.
    for (auto& cells : threats_) cells &= ~bit(bitIndex);
    // The scan is skipped when no threat was made. Each window found has one cell without the
    // side's pieces, so masking the occupied cells, this one included, leaves just the gap.
    if (const int made = Geometry::threatsMade(effect); made != 0)
        threats_[static_cast<std::size_t>(side)] |=
            windowsCoded(bitIndex, geometry_->threatCode(side), made) & ~occupied();
    // Only a move played keeps these: a move foreseen has no use for them.
    makings_[static_cast<std::size_t>(side)] |= making;
    for (auto& cells : makings_) cells &= ~occupied();
}

// Adding the bottom row carries past a column's pieces to the first empty cell, three pieces
// giving row 3; a full column carries into its spare bit, which is masked off.
int Position::landingCell(int column) const {
    const Bitboard cell = playable() & geometry_->columnMask(column);
    return cell == 0 ? -1 : lowestBit(cell);
}

void Position::play(int bitIndex) {
    assert(ply_ < static_cast<int>(undos_.size()));
    // Saved before place() changes them. Codes and keys are not saved, as undo() reverses those
    // itself; it must be given the same cells, last move first.
    undos_[static_cast<std::size_t>(ply_)] = {threats_, makings_, balance_};
    place(side_, bitIndex);
    side_ ^= 1;
    --remaining_;
    ++ply_;
}

}  // namespace engine
