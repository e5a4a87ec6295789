#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

// A board as bitboards. Columns are stored one after another, each as its cells from the bottom
// up and one spare bit above the top cell, so that a run of bits along any direction stops at the
// edge of the board instead of wrapping into the next column. 11 columns of 8 + 1 bits fit in 99
// bits. The board's width and height are chosen when the geometry is made: the game plays on
// 11 x 8, tests solve smaller boards completely.
namespace engine {

__extension__ typedef unsigned __int128 Bitboard;

// Counted by halves, each by adding up ever wider fields of its bits, the two halves' bytes added
// before the bytes are summed: the processors the game is built for need not have an instruction
// for it, and the library's routine is called and reads a table byte by byte, which cost the
// evaluation a tenth of its work where it counts lines.
inline int popcount(Bitboard b) {
    constexpr std::uint64_t kPairs = 0x5555555555555555ULL;
    constexpr std::uint64_t kNibbles = 0x3333333333333333ULL;
    constexpr std::uint64_t kBytes = 0x0F0F0F0F0F0F0F0FULL;
    constexpr std::uint64_t kByteSum = 0x0101010101010101ULL;
    constexpr int kTopByte = 56;
    const auto bytes = [](std::uint64_t half) {
        half -= (half >> 1) & kPairs;
        half = (half & kNibbles) + ((half >> 2) & kNibbles);
        return (half + (half >> 4)) & kBytes;
    };
    // Each byte of the sum is at most 16, and all of them at most 128: the top byte holds it.
    const std::uint64_t sum = bytes(static_cast<std::uint64_t>(b)) + bytes(static_cast<std::uint64_t>(b >> 64));
    return static_cast<int>((sum * kByteSum) >> kTopByte);
}

inline int lowestBit(Bitboard b) {
    const auto low = static_cast<std::uint64_t>(b);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(b >> 64));
}

inline int highestBit(Bitboard b) {
    const auto high = static_cast<std::uint64_t>(b >> 64);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(b));
}

// Each cell's bit read from a table: a shift of 128 bits by a variable count takes several
// instructions, and the search makes one for nearly every piece it places or foresees.
inline constexpr auto kSingleBits = [] {
    std::array<Bitboard, 128> bits{};
    for (std::size_t index = 0; index < bits.size(); ++index) bits[index] = Bitboard{1} << index;
    return bits;
}();
inline Bitboard bit(int index) { return kSingleBits[static_cast<std::size_t>(index)]; }

// A window one piece short of a line is a threat, and threats decide games: each piece more
// in a window multiplies its worth by the growth, four unless a player weighs it otherwise.
// At the most, all the windows of the longest line together, each one piece short, are still
// worth less than a won game (51 windows of 8 to 11 by 8, at 8 to the 6th).
inline constexpr int kWeightGrowth = 4;
inline constexpr int kMaxWeightGrowth = 8;
// How one player weighs the windows: its own by one growth, the other side's by another.
struct Weighing {
    int side = 0;
    int ownGrowth = kWeightGrowth;
    int theirGrowth = kWeightGrowth;
};

// What does not change during a game: the board's shape, the line length, and the lines of that
// length that fit on the board ("windows"), which the evaluation counts.
class Geometry {
public:
    static constexpr int kMaxWidth = 11;
    static constexpr int kMaxHeight = 8;
    static constexpr int kMaxLine = 8;

    Geometry(int width, int height, int winLength, Weighing weighing = {});

    int width() const { return width_; }
    int height() const { return height_; }
    int winLength() const { return winLength_; }
    int cells() const { return width_ * height_; }
    int bitIndex(int column, int rowFromBottom) const { return column * (height_ + 1) + rowFromBottom; }
    int columnOf(int bitIndex) const { return bitIndex / (height_ + 1); }
    Bitboard columnMask(int column) const { return columnMask_[static_cast<std::size_t>(column)]; }
    Bitboard bottom() const { return bottom_; }
    Bitboard board() const { return board_; }
    // The first, third, fifth... rows counted from the bottom.
    Bitboard oddRows() const { return oddRows_; }
    // The columns from the centre outwards: the order in which moves are tried when nothing
    // better is known.
    const std::vector<int>& centreFirst() const { return centreFirst_; }
    // How near the centre a cell's column is: higher nearer, so that it breaks ties among moves.
    int centreRank(int bitIndex) const { return centreRank_[static_cast<std::size_t>(bitIndex)]; }

    bool hasLine(Bitboard pieces) const;
    // The cells reflected left to right, and the cell a move's is reflected to.
    Bitboard mirrored(Bitboard cells) const;
    // The cells of the columns left of the centre and of the centre itself: in a position that is
    // its own mirror image, the moves there stand for all.
    Bitboard leftHalf() const { return leftHalf_; }
    int mirroredCell(int bitIndex) const {
        const int column = columnOf(bitIndex);
        return bitIndex + (width_ - 1 - 2 * column) * (height_ + 1);
    }

    int windowCount() const { return windowCount_; }
    // The windows through a cell.
    std::span<const int> windowsThrough(int bitIndex) const {
        const auto cell = static_cast<std::size_t>(bitIndex);
        const int* const windows = windowsThrough_.data();
        return {windows + windowStart_[cell], windows + windowStart_[cell + 1]};
    }
    // What one window is worth to a player with this many pieces in it and none of the other's,
    // by the weighing player's growth for its own windows.
    int windowWeight(int pieces) const { return windowWeight(weighingSide_, pieces); }
    // The same for one side's windows, as the weighing player sees them.
    int windowWeight(int side, int pieces) const {
        return windowWeights_[static_cast<std::size_t>(side)][static_cast<std::size_t>(pieces)];
    }
    // A window's pieces as one code, Green's count plus kRedCode times Red's, and what each code
    // is worth to Green.
    static constexpr int kGreenCode = 1;
    static constexpr int kRedCode = kMaxLine + 1;
    static constexpr int kCodes = (kMaxLine + 1) * kRedCode;
    const std::array<int, kCodes>& worth() const { return worth_; }
    // What a piece of one side does to a window of each code, as one number, so that a move's
    // windows are added up in one sum: what the piece adds to the window's worth, from
    // kEffectShift up, and below it one if the piece leaves the window one piece short of a line.
    static constexpr int kEffectShift = 8;
    static_assert(4 * kMaxLine < (1 << kEffectShift), "room for every window through a cell");
    const std::int64_t* effect(int side) const { return effect_[static_cast<std::size_t>(side)].data(); }
    // Of such a sum: the worth it adds, and how many windows it leaves one piece short.
    static int gainOf(std::int64_t effect) { return static_cast<int>(effect >> kEffectShift); }
    static int threatsMade(std::int64_t effect) { return static_cast<int>(effect & ((1 << kEffectShift) - 1)); }
    // The code of a window that one side fills but for one cell, with none of the other's.
    int threatCode(int side) const { return threatCode_[static_cast<std::size_t>(side)]; }
    // The code of a window that one side fills but for two cells, with none of the other's.
    int makingCode(int side) const { return makingCode_[static_cast<std::size_t>(side)]; }
    Bitboard windowCells(int window) const { return windowCells_[static_cast<std::size_t>(window)]; }
    std::uint64_t zobrist(int side, int bitIndex) const {
        return zobrist_[static_cast<std::size_t>(side)][static_cast<std::size_t>(bitIndex)];
    }
    // The key of the piece on the cell's mirror image.
    std::uint64_t mirrorZobrist(int side, int bitIndex) const {
        return mirrorZobrist_[static_cast<std::size_t>(side)][static_cast<std::size_t>(bitIndex)];
    }

private:
    static constexpr int kBits = 128;
    int width_;
    int height_;
    int winLength_;
    std::array<int, 4> shifts_{};  // up, right, up-right, down-right
    Bitboard bottom_ = 0;
    Bitboard board_ = 0;
    Bitboard leftHalf_ = 0;
    Bitboard oddRows_ = 0;
    std::array<Bitboard, kMaxWidth> columnMask_{};
    std::vector<int> centreFirst_;
    std::array<std::uint8_t, kBits> centreRank_{};
    int windowCount_ = 0;
    std::vector<Bitboard> windowCells_;
    std::array<int, 2> threatCode_{};
    std::array<int, 2> makingCode_{};
    std::vector<int> windowStart_;
    std::vector<int> windowsThrough_;
    int weighingSide_ = 0;
    std::array<std::array<int, kMaxLine + 1>, 2> windowWeights_{};
    std::array<int, kCodes> worth_{};
    // On the heap, so that the loops over a cell's windows find a side's through one register.
    std::array<std::vector<std::int64_t>, 2> effect_;
    std::array<std::array<std::uint64_t, kBits>, 2> zobrist_{};
    std::array<std::array<std::uint64_t, kBits>, 2> mirrorZobrist_{};
};

// A position in play: the pieces of both sides, the side to move and how many moves are left
// before the game is drawn (the empty cells, or fewer when pieces are limited). The game is over
// once remaining() is 0 or the side that moved last has made a line; the position itself never
// checks the latter, its users do.
class Position {
public:
    explicit Position(const Geometry& geometry);

    const Geometry& geometry() const { return *geometry_; }
    int toMove() const { return side_; }
    Bitboard pieces(int side) const { return pieces_[static_cast<std::size_t>(side)]; }
    Bitboard occupied() const { return pieces_[0] | pieces_[1]; }
    // The cells where a piece would land now, one per column that is not full.
    Bitboard playable() const { return (occupied() + geometry_->bottom()) & geometry_->board(); }
    int remaining() const { return remaining_; }
    int empty() const { return empty_; }
    int ply() const { return ply_; }
    std::uint64_t key() const { return key_; }
    // The empty cells where a side would complete a line, kept up to date move by move.
    Bitboard threats(int side) const { return threats_[static_cast<std::size_t>(side)]; }
    // The empty cells where a piece of a side would make a threat, as far as the windows that
    // came to be two pieces short show them: a cell stays after the other side has entered such a
    // window. A hint for ordering moves, quick to keep, never a fact.
    Bitboard makings(int side) const { return makings_[static_cast<std::size_t>(side)]; }
    // The windows' worth (see Geometry::worth), from the side to move's point of view.
    int balance() const { return side_ == 0 ? balance_ : -balance_; }

    // Setting up: a piece put on a cell without a move, and the moves left.
    void place(int side, int bitIndex);
    void setToMove(int side) { side_ = side; }
    void setRemaining(int remaining) { remaining_ = remaining; }

    // The cell a piece dropped into this column lands on, or -1 when the column is full.
    int landingCell(int column) const;
    void play(int bitIndex);
    void undo(int bitIndex);

    // What a move would make of the position, without playing it: the balance, both sides'
    // winning cells and the playable cells, as balance(), threats() and playable() would give
    // them after play().
    struct Outlook {
        int balance;
        std::array<Bitboard, 2> threats;
        Bitboard playable;
    };
    Outlook outlook(int bitIndex) const;
    // The same as the side to move after the move sees it, which is how the search looks ahead:
    // its own winning cells, and those of the side that made the move.
    struct Reply {
        int balance;
        Bitboard ownWins;
        Bitboard theirWins;
        Bitboard playable;
    };
    Reply reply(int bitIndex) const;
    // Whether the position is its own mirror image, so that a move and its mirror are as good.
    // Its key and its mirror image's differ in all others but a few in billions, so that the
    // test costs a comparison in all but those few and the symmetric ones.
    bool isSymmetric() const {
        return key_ == mirrorKey_ && geometry_->mirrored(pieces_[0]) == pieces_[0] &&
               geometry_->mirrored(pieces_[1]) == pieces_[1];
    }

private:
    // What a piece of a side on a cell does to the windows through it, added up (see
    // Geometry::effect): foreseen, or entered in their codes, with the cells of the windows it
    // leaves two pieces short. enter() is inline, defined beside its only callers in position.cpp.
    std::int64_t foresee(int side, int bitIndex) const;
    inline std::int64_t enter(int side, int bitIndex, Bitboard& making);
    // The cells of the windows through a cell whose code is this one, known to be `count` of them.
    Bitboard windowsCoded(int bitIndex, int code, int count) const;

    const Geometry* geometry_;
    std::array<Bitboard, 2> pieces_{};
    // The counters apart from one another: side by side, the compiler packs their updates in a
    // move and its undo into a vector register, which takes more instructions than it spares.
    int side_ = 0;
    std::uint64_t key_ = 0;
    int remaining_ = 0;
    std::uint64_t mirrorKey_ = 0;  // the key of the position's mirror image
    int empty_ = 0;
    int balance_ = 0;  // Green's windows' worth minus Red's
    int ply_ = 0;
    std::vector<std::uint8_t> windowCodes_;
    std::array<Bitboard, 2> threats_{};
    std::array<Bitboard, 2> makings_{};
    // What came before each move, for undo(): the winning cells are quicker put back than worked
    // out again from the windows (a cell may be won through several), and so is the balance.
    struct Undo {
        std::array<Bitboard, 2> threats;
        std::array<Bitboard, 2> makings;
        int balance;
    };
    std::array<Undo, Geometry::kMaxWidth * Geometry::kMaxHeight + 1> undos_{};
};

inline std::int64_t Position::foresee(int side, int bitIndex) const {
    const std::int64_t* const effect = geometry_->effect(side);
    const std::uint8_t* const codes = windowCodes_.data();
    std::int64_t sum = 0;
    for (const int window : geometry_->windowsThrough(bitIndex)) sum += effect[codes[window]];
    return sum;
}

inline Bitboard Position::windowsCoded(int bitIndex, int code, int count) const {
    const std::uint8_t* const codes = windowCodes_.data();
    Bitboard cells = 0;
    // The windows are sought only until all are found.
    const std::span<const int> windows = geometry_->windowsThrough(bitIndex);
    for (auto window = windows.begin(); count > 0; ++window) {
        assert(window != windows.end());
        if (codes[*window] != code) continue;
        cells |= geometry_->windowCells(*window);
        --count;
    }
    return cells;
}

inline Position::Reply Position::reply(int bitIndex) const {
    assert((playable() & bit(bitIndex)) != 0);
    const Geometry& geometry = *geometry_;
    const std::int64_t effect = foresee(side_, bitIndex);
    const int balance = balance_ + Geometry::gainOf(effect);
    const Bitboard cell = bit(bitIndex);
    const Bitboard occupiedAfter = occupied() | cell;
    // The cell is no one's to win any more; a window this piece fills but for one cell makes
    // that cell the mover's. A window of the other side's that this piece enters had this cell
    // as its gap, so it loses nothing more.
    Bitboard moverWins = threats_[static_cast<std::size_t>(side_)] & ~cell;
    if (const int made = Geometry::threatsMade(effect); made != 0) {
        const int step = side_ == 0 ? Geometry::kGreenCode : Geometry::kRedCode;
        moverWins |= windowsCoded(bitIndex, geometry.threatCode(side_) - step, made) & ~occupiedAfter;
    }
    // The playable cells as playable() gives them once the piece is there.
    return {side_ == 0 ? -balance : balance, threats_[static_cast<std::size_t>(side_ ^ 1)] & ~cell, moverWins,
            (occupiedAfter + geometry.bottom()) & geometry.board()};
}

inline Position::Outlook Position::outlook(int bitIndex) const {
    const Reply reply = this->reply(bitIndex);
    Outlook after{reply.balance, {}, reply.playable};
    after.threats[static_cast<std::size_t>(side_)] = reply.theirWins;
    after.threats[static_cast<std::size_t>(side_ ^ 1)] = reply.ownWins;
    return after;
}

inline void Position::undo(int bitIndex) {
    side_ ^= 1;
    ++remaining_;
    ++empty_;
    --ply_;
    pieces_[static_cast<std::size_t>(side_)] &= ~bit(bitIndex);
    key_ ^= geometry_->zobrist(side_, bitIndex);
    mirrorKey_ ^= geometry_->mirrorZobrist(side_, bitIndex);
    const Undo& undo = undos_[static_cast<std::size_t>(ply_)];
    threats_ = undo.threats;
    makings_ = undo.makings;
    balance_ = undo.balance;
    const int step = side_ == 0 ? Geometry::kGreenCode : Geometry::kRedCode;
    std::uint8_t* const codes = windowCodes_.data();
    for (const int window : geometry_->windowsThrough(bitIndex))
        codes[window] = static_cast<std::uint8_t>(codes[window] - step);
}

}  // namespace engine
