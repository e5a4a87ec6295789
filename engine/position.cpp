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

// A window one piece short of a line is a threat, and threats decide games: each piece more in
// a window is worth four times as much.
constexpr int kWeightGrowth = 4;

}  // namespace

Geometry::Geometry(int width, int height, int winLength) : width_(width), height_(height), winLength_(winLength) {
    assert(width >= 1 && width <= kMaxWidth && height >= 1 && height <= kMaxHeight);
    assert(winLength >= 2 && winLength <= kMaxLine);
    shifts_ = {1, height + 1, height + 2, height};
    for (int column = 0; column < width; ++column) {
        const Bitboard columnCells = ((Bitboard{1} << height) - 1) << bitIndex(column, 0);
        columnMask_[static_cast<std::size_t>(column)] = columnCells;
        board_ |= columnCells;
        bottom_ |= bit(bitIndex(column, 0));
    }
    for (int column = 0; column < width; ++column) centreFirst_.push_back(column);
    std::stable_sort(centreFirst_.begin(), centreFirst_.end(),
                     [width](int a, int b) { return std::abs(2 * a - (width - 1)) < std::abs(2 * b - (width - 1)); });

    // Every line of winLength cells on the board, in the four directions as (column, row) steps.
    const std::array<std::pair<int, int>, 4> steps{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
    std::vector<std::vector<int>> through(kBits);
    for (const auto& [dc, dr] : steps) {
        for (int column = 0; column < width; ++column) {
            for (int row = 0; row < height; ++row) {
                const int lastColumn = column + dc * (winLength - 1);
                const int lastRow = row + dr * (winLength - 1);
                if (lastColumn >= width || lastRow < 0 || lastRow >= height) continue;
                for (int k = 0; k < winLength; ++k)
                    through[static_cast<std::size_t>(bitIndex(column + dc * k, row + dr * k))].push_back(windowCount_);
                ++windowCount_;
            }
        }
    }
    for (const auto& windows : through) {
        windowStart_.push_back(static_cast<int>(windowsThrough_.size()));
        windowsThrough_.insert(windowsThrough_.end(), windows.begin(), windows.end());
    }
    windowStart_.push_back(static_cast<int>(windowsThrough_.size()));

    int weight = 1;
    for (int pieces = 1; pieces <= winLength; ++pieces, weight *= kWeightGrowth)
        windowWeight_[static_cast<std::size_t>(pieces)] = weight;
    // A window's worth to Green: its weight when only Green has pieces in it, less the weight
    // when only Red has; nothing once both have.
    for (int green = 0; green <= winLength; ++green) {
        for (int red = 0; red <= winLength; ++red) {
            const int worth = green != 0 && red != 0 ? 0 : windowWeight(green) - windowWeight(red);
            worth_[static_cast<std::size_t>(green * kGreenCode + red * kRedCode)] = worth;
        }
    }

    // Fixed keys, so that the same position always searches the same way.
    std::uint64_t state = 0x5EED0F11E5ULL;
    for (auto& side : zobrist_)
        for (auto& key : side) key = splitmix(state);
}

bool Geometry::hasLine(Bitboard pieces) const {
    for (const int shift : shifts_) {
        Bitboard run = pieces;
        for (int k = 1; k < winLength_ && run != 0; ++k) run &= pieces >> (k * shift);
        if (run != 0) return true;
    }
    return false;
}

namespace {

// A cell completes a line when, along some direction, `before` pieces lie just below it and
// `length - 1 - before` just above it. One instance per line length, so that the loops unroll.
template <int length>
Bitboard winningCellsOf(Bitboard pieces, Bitboard empty, const std::array<int, 4>& shifts) {
    Bitboard cells = 0;
    for (const int shift : shifts) {
        std::array<Bitboard, length> below;
        std::array<Bitboard, length> above;
        below[0] = above[0] = ~Bitboard{0};
        Bitboard down = pieces;
        Bitboard up = pieces;
        for (std::size_t k = 1; k < length; ++k) {
            down <<= shift;
            up >>= shift;
            below[k] = below[k - 1] & down;
            above[k] = above[k - 1] & up;
        }
        for (std::size_t before = 0; before < length; ++before) cells |= below[before] & above[length - 1 - before];
    }
    return cells & empty;
}

}  // namespace

Bitboard Geometry::winningCells(Bitboard pieces, Bitboard empty) const {
    switch (winLength_) {
    case 2:
        return winningCellsOf<2>(pieces, empty, shifts_);
    case 3:
        return winningCellsOf<3>(pieces, empty, shifts_);
    case 4:
        return winningCellsOf<4>(pieces, empty, shifts_);
    case 5:
        return winningCellsOf<5>(pieces, empty, shifts_);
    case 6:
        return winningCellsOf<6>(pieces, empty, shifts_);
    case 7:
        return winningCellsOf<7>(pieces, empty, shifts_);
    default:
        return winningCellsOf<8>(pieces, empty, shifts_);
    }
}

Position::Position(const Geometry& geometry)
    : geometry_(&geometry), remaining_(geometry.cells()),
      windowCodes_(static_cast<std::size_t>(geometry.windowCount())) {}

void Position::place(int side, int bitIndex) {
    pieces_[static_cast<std::size_t>(side)] |= bit(bitIndex);
    key_ ^= geometry_->zobrist(side, bitIndex);
    count(side, bitIndex, 1);
}

int Position::landingCell(int column) const {
    const Bitboard cell = playable() & geometry_->columnMask(column);
    return cell == 0 ? -1 : lowestBit(cell);
}

void Position::play(int bitIndex) {
    place(side_, bitIndex);
    side_ ^= 1;
    --remaining_;
    ++ply_;
}

void Position::undo(int bitIndex) {
    side_ ^= 1;
    ++remaining_;
    --ply_;
    pieces_[static_cast<std::size_t>(side_)] &= ~bit(bitIndex);
    key_ ^= geometry_->zobrist(side_, bitIndex);
    count(side_, bitIndex, -1);
}

void Position::count(int side, int bitIndex, int delta) {
    const int step = (side == 0 ? Geometry::kGreenCode : Geometry::kRedCode) * delta;
    const auto [first, last] = geometry_->windowRange(bitIndex);
    for (int i = first; i < last; ++i) {
        auto& code = windowCodes_[static_cast<std::size_t>(geometry_->windowThrough(i))];
        balance_ -= geometry_->worth(code);
        code = static_cast<std::uint8_t>(code + step);
        balance_ += geometry_->worth(code);
    }
}

}  // namespace engine
