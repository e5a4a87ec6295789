#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/position.h"
#include "engine/search.h"

// Hard's opening books: the first moves but the first of the game at a few settings, each as Hard's own search
// chose it with a budget several times its own, made offline by the bench's dotrune_book_maker and kept in
// book_data.cpp. A position and its mirror image share one entry.
namespace engine {

// Hard's limits, and the more generous ones with which its books were made.
Limits hardLimits();
Limits bookLimits();

struct BookEntry {
    std::uint64_t high;  // the position's code (EndgameTable::codeOf), the lesser of it and its mirror's
    std::uint64_t low;
    // The moves as good as each other, in the order the search gave them, 0 to 9 and a for 10; kept
    // in the entry rather than pointed to, so that the books need no relocation and stay in the
    // program's read-only pages until Hard reads them.
    char columns[kColumns + 1];
    int depth;  // the deepest iteration the search completed
};

// A setting's book, in ascending order of the codes. A setting is known by its line length and the
// moves its game has from the empty board: both players' pieces, or the board's cells where those
// are fewer, so that one book serves 50 pieces each and unlimited pieces alike.
struct OpeningBook {
    int winLength;
    int moves;
    std::span<const BookEntry> entries;
};

// The generated books.
std::span<const OpeningBook> openingBooks();

// The code by which the book knows a position: the lesser of its own and its mirror image's;
// `mirrored` tells which.
Bitboard bookCode(const Position& position, bool& mirrored);

struct BookMoves {
    std::vector<int> cells;  // none when the position is not in the book
    int depth = 0;
};
BookMoves bookMoves(const Position& position);

}  // namespace engine
