#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/position.h"
#include "engine/search.h"

// Hard's opening book: the first moves at the default setting but the first of the game, each as Hard's own search
// chose it with a budget several times its own, made offline by the bench's dotrune_book_maker and kept in
// book_data.cpp. A position and its mirror image share one entry.
namespace engine {

// Hard's limits, and the more generous ones with which its book was made.
Limits hardLimits();
Limits bookLimits();

struct BookEntry {
    std::uint64_t high;  // the position's code (EndgameTable::codeOf), the lesser of it and its mirror's
    std::uint64_t low;
    const char* columns;  // the moves as good as each other, in the order the search gave them,
                          // 0 to 9 and a for 10
    int depth;            // the deepest iteration the search completed
};

// The generated book, in ascending order of the codes.
std::span<const BookEntry> openingBook();

// The code by which the book knows a position: the lesser of its own and its mirror image's;
// `mirrored` tells which.
Bitboard bookCode(const Position& position, bool& mirrored);

struct BookMoves {
    std::vector<int> cells;  // none when the position is not in the book
    int depth = 0;
};
BookMoves bookMoves(const Position& position);

}  // namespace engine
