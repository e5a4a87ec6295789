#include "engine/book.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

using namespace std::chrono_literals;

// Hard's work is counted in positions, so that it plays the same on every machine and under any
// load: it starts no new iteration once it has searched the soft budget, and abandons one at the
// budget. On one core of a 2.6 GHz server Hard searched 6.9 M positions a second in its games at
// the default setting (`taskset -c 1 dotrune_engine_bench --setting 0 --games 10 --threads 1`,
// the steadier of several runs on a shared machine), some 5.3 M at 2 GHz: there a move at the
// soft budget takes 0.3 s, and the longest, at the budget, 0.85 s. The clock is only a safety
// limit, for a machine several times slower.
constexpr std::uint64_t kHardSoftNodes = 1'500'000;
constexpr std::uint64_t kHardNodes = 4'500'000;
// Where the rest of the game may be solved, it tries that first, with a share of the budget.
constexpr std::uint64_t kHardSolveNodes = 1'000'000;
// Near the end the whole rest of the game is searched, and then which of the equal moves leaves
// the most chances to go wrong within the soft budget: both within the budget.
constexpr std::uint64_t kHardExactNodes = kHardNodes - kHardSoftNodes;
static_assert(kHardExactNodes >= kExactShare, "Hard searches the whole rest of the game where it may");
constexpr auto kHardSafetyLimit = 3s;
// The book was made offline, with this many times each budget and no clock.
constexpr std::uint64_t kBookBudgetFactor = 4;

constexpr int kHalf = 64;

Bitboard codeOfEntry(const BookEntry& entry) { return (Bitboard{entry.high} << kHalf) | entry.low; }

// Columns as the bench writes them: 0 to 9, then a for 10.
constexpr int kFirstLetterColumn = 10;
int columnOf(char c) { return c >= 'a' ? c - 'a' + kFirstLetterColumn : c - '0'; }

}  // namespace

Limits hardLimits() {
    return {.hard = kHardSafetyLimit,
            .softNodes = kHardSoftNodes,
            .nodes = kHardNodes,
            .solveNodes = kHardSolveNodes,
            .exactNodes = kHardExactNodes};
}

Limits bookLimits() {
    return {kMaxPly,
            std::chrono::nanoseconds::max(),
            std::chrono::nanoseconds::max(),
            kBookBudgetFactor * kHardSoftNodes,
            kBookBudgetFactor * kHardNodes,
            kBookBudgetFactor * kHardSolveNodes,
            kBookBudgetFactor * kHardExactNodes};
}

Bitboard bookCode(const Position& position, bool& mirrored) {
    const Geometry& geometry = position.geometry();
    Position mirror(geometry);
    for (const int side : {0, 1}) {
        for (Bitboard cells = geometry.mirrored(position.pieces(side)); cells != 0; cells &= cells - 1)
            mirror.place(side, lowestBit(cells));
    }
    mirror.setToMove(position.toMove());
    mirror.setRemaining(position.remaining());
    const Bitboard own = EndgameTable::codeOf(position);
    const Bitboard reflected = EndgameTable::codeOf(mirror);
    mirrored = reflected < own;
    return mirrored ? reflected : own;
}

BookMoves bookMoves(const Position& position) {
    bool mirrored = false;
    BookMoves moves;
    const Geometry& geometry = position.geometry();
    const int gameMoves = position.remaining() + popcount(position.occupied());
    const auto books = openingBooks();
    const auto book = std::find_if(books.begin(), books.end(), [&](const OpeningBook& b) {
        return b.winLength == geometry.winLength() && b.moves == gameMoves;
    });
    if (book == books.end()) return moves;
    const Bitboard code = bookCode(position, mirrored);
    const auto entry = std::lower_bound(book->entries.begin(), book->entries.end(), code,
                                        [](const BookEntry& e, Bitboard c) { return codeOfEntry(e) < c; });
    if (entry == book->entries.end() || codeOfEntry(*entry) != code) return moves;
    for (const char* c = entry->columns; *c != '\0'; ++c) {
        const int column = columnOf(*c);
        moves.cells.push_back(position.landingCell(mirrored ? geometry.width() - 1 - column : column));
    }
    moves.depth = entry->depth;
    return moves;
}

}  // namespace engine
