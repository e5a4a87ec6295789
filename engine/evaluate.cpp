#include "engine/evaluate.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace engine {

namespace {

// A cell that would complete a line counts again beside its window: two threats are worth more
// than two windows one piece short, since the other side can block only one at a time.
constexpr int kThreatFactor = 2;
// Two threats of one side, one on top of the other, win once the column reaches the lower: the
// other side blocks it and the upper is then playable.
constexpr int kStackFactor = 4;
// On a board that fills up, the threats that come due are those that the other side is forced to
// play under when every other column is full: the side to move when the empty cells are even
// (the first player, where the columns are of even height) wins on the odd rows from the bottom,
// the other on the even rows, and the lowest such threat of a column comes due before any above
// it. A threat on the other rows does not come due: the other side, claiming the cell above each
// of its own, blocks it on the way.
constexpr int kParityFactor = 16;
// Before any threat is made, the same holds of whole lines: when each side gets the empty cells
// of its own rows, a side with a line among its cells and pieces may make it, and the lower of
// the two sides' lines comes first.
constexpr int kFillFactor = 8;
// The lowest line comes due first, but the more lines a side has among its cells and pieces, the
// more pieces the other must spend on that side's rows to break them all, each a piece off its
// own rows: counted, the lines show the search which moves break the other's, where the lowest
// alone changes only with the last of them. At a line of six, 50 pieces, Hard lost 14 of the 25
// games it began against a plain alpha-beta player eight plies deep without them, none with them.
// At seven, where the second player's line along the top row stands until the last moves and the
// lowest line alone left Hard's moves even for much of a game, Hard lost 8 of the 50 games it
// began against that player (25 each with 50 and with unlimited pieces) without them, none with
// them. At eight a line along a row takes eight of its eleven cells, and one piece among the
// middle five breaks every such line of the row: both sides have lines of their rows until late,
// and with the lowest alone Hard, beginning, kept a line lower than the other's while the other
// kept more of them, and lost when its own was broken (1 of 50 games against the same player, 50
// pieces). There the lines along the rows are counted, weighed as the lines of a line of five's
// rows are: Hard lost none of the 50 games and beat Medium 4-36-0 (14-26-0 before); weighed as at
// six, it lost none of the 50 either, but 9 of 40 to Medium, most of them begun.
constexpr int kLinesWeight = 32;
constexpr int kLinesLongestLine = 7;
// The rows of threats count from a line of five; the lines to come from a line of six: at a
// line of five a line of either side's rows is there from the first moves on, long before the
// other side has lost the cells to block it. Against a plain alpha-beta player eight plies deep
// at a line of five, with 50 and with unlimited pieces, Hard lost 2 of 80 games with the
// threats' rows where it lost 7 without them, and 17 of 40 (50 pieces) with the lines as well.
// At six and seven the lines cost far fewer games (3 of 20 against 9, unlimited pieces, none
// against 6).
constexpr int kThreatRowsLineLength = 5;
constexpr int kRowsLineLength = 6;
// Where the rows of threats count but not the lines to come, the lines that each side's rows
// would give it are still counted, without the lowest: a side's lines among its rows stand for
// the threats it may make on them. Against the same player at a line of five, with 50 and with
// unlimited pieces, Hard won 69 of 80 games with the count where it won 30, and lost 3 either way.
constexpr int kRowLinesWeight = 4;
// A threat that comes due of the side on the odd rows (the first player), none of the other's
// below it, wins though the other has one on an even row in another column: the other runs out
// of moves elsewhere first and has to play beneath it, while the first still has the cell below
// the other's to spare. Counted alike, the two came out even, and the search let the first
// player make its threat beside the second player's. Against a plain alpha-beta player
// eight plies deep at a line of five, with 50 and with unlimited pieces, Hard lost 4 of 100
// games with the first's counted alone where it lost 5; at longer lines it is not measured. A
// bold player, who weighs the other side's threats below its own, counts both as before: it minds
// the other's only once its search sees them win, and counting the first's alone, the middle
// level lost 29 of 40 games to a player two plies deep where it lost 15.
constexpr int kOddThreatFirstLineLength = 5;

// A side has few winning cells, most often none: counted one by one they cost less than a
// population count of 128 bits on a processor without the instruction for it, and half a
// bitboard at a time, each step costs a fraction of one over 128 bits.
constexpr int kHalfBits = 64;
int fewCells(Bitboard cells) {
    int count = 0;
    for (auto half = static_cast<std::uint64_t>(cells); half != 0; half &= half - 1) ++count;
    for (auto half = static_cast<std::uint64_t>(cells >> kHalfBits); half != 0; half &= half - 1) ++count;
    return count;
}

// The cells this many bits further down, for a shift shorter than half a bitboard: said so, the
// shift takes two instructions instead of the seven of a shift that might cross the halves.
Bitboard down(Bitboard cells, int shift) {
    assert(shift >= 0 && shift < kHalfBits);
    return cells >> (shift & (kHalfBits - 1));
}

// The cells above any of these in their columns; the spare bit above each column stops the run.
Bitboard above(const Geometry& geometry, Bitboard cells) {
    Bitboard covered = 0;
    for (Bitboard up = (cells << 1) & geometry.board(); up != 0; up = (up << 1) & geometry.board()) covered |= up;
    return covered;
}

// The lowest row, counted from the bottom, that a line of these cells across the board reaches
// up to, along a row or either diagonal, when it is below `rows`; `rows` when it is not; the
// board's height when there is none; and how many such lines there are into `lines`, when
// asked. A line down a column of cells on alternate rows takes pieces already there in all but
// its top cell, which makes it a threat, counted as one. Runs of two cells make runs of four, and
// two runs of four overlapping make the line, so that a long line takes no more steps than a
// short one.
constexpr int kDoubledRun = 4;
static_assert(kRowsLineLength >= kDoubledRun && Geometry::kMaxLine <= 2 * kDoubledRun);

// With `rowLines`, the lines along the rows alone are counted into it: a diagonal of the longest
// line crosses every row, each of the other side's rows among them, and seldom has the side's own
// pieces on all of those, so that it need not be sought where a line along a row is there.
int lowestLineAcross(const Geometry& geometry, Bitboard cells, int rows, int* lines, int* rowLines = nullptr) {
    const int line = geometry.winLength();
    const int across = geometry.bitIndex(1, 0);
    const auto runs = [&](int shift) {
        const Bitboard pairs = cells & down(cells, shift);
        const Bitboard fours = pairs & down(pairs, 2 * shift);
        return fours & down(fours, (line - kDoubledRun) * shift);
    };
    // The lowest row of these tops below `below`, or `below`.
    const auto lowest = [&](Bitboard tops, int below) {
        int row = 0;
        for (Bitboard rowCells = geometry.bottom(); row < below && (tops & rowCells) == 0; rowCells <<= 1) ++row;
        return row;
    };
    // A diagonal line spans as many rows as it has cells, so that its top is no lower than the
    // row of that number: where a line along a row is that low, the diagonals need not be sought,
    // unless the lines are counted.
    const Bitboard along = runs(across);
    const int row = lowest(along, rows);
    if (rowLines != nullptr) *rowLines = popcount(along);
    if (lines == nullptr && along != 0 && row <= line - 1) return row;
    const Bitboard rising = runs(across + 1);
    const Bitboard falling = runs(across - 1);
    if (lines != nullptr) *lines = popcount(along) + popcount(rising) + popcount(falling);
    // A run up to the right begins at its lowest cell, one down to the right at its highest.
    const Bitboard diagonal = (rising << (line - 1)) | falling;
    if ((along | diagonal) == 0) return geometry.height();
    return lowest(diagonal, row);
}

// The rows whose cells the side to move gets as the board fills: worked out only where the
// board fills, as a leaf that has threats seldom does.
Bitboard ownRows(const Geometry& geometry, const Leaf& leaf) {
    return leaf.empty % 2 == 0 ? geometry.oddRows() : geometry.board() & ~geometry.oddRows();
}

}  // namespace

int evaluate(const Geometry& geometry, const Leaf& leaf) {
    const bool boardFills = leaf.remaining >= leaf.empty;
    const bool fills = boardFills && geometry.winLength() >= kRowsLineLength;
    const bool threatRows = boardFills && geometry.winLength() >= kThreatRowsLineLength;
    const bool threats = (leaf.ownWins | leaf.theirWins) != 0;
    const bool linesCountedAlone = threatRows && !fills;
    if (!threats && !fills && !linesCountedAlone) return leaf.balance;
    const int shortByOne = geometry.winLength() - 1;
    const int ownWeight = geometry.windowWeight(leaf.side, shortByOne);
    const int theirWeight = geometry.windowWeight(leaf.side ^ 1, shortByOne);
    if (!threats) {
        const Bitboard empty = geometry.board() & ~(leaf.ownPieces | leaf.theirPieces);
        const int none = geometry.height();
        if (linesCountedAlone) {
            int own = 0;
            int theirs = 0;
            // Only the count is wanted: no row is sought.
            lowestLineAcross(geometry, leaf.ownPieces | (empty & ownRows(geometry, leaf)), 0, &own);
            lowestLineAcross(geometry, leaf.theirPieces | (empty & ~ownRows(geometry, leaf)), 0, &theirs);
            return leaf.balance + kRowLinesWeight * (own - theirs);
        }
        int ownLines = 0;
        int theirLines = 0;
        // Here the board fills and the line is long enough for the rows: from a line of six on; the
        // longest line's rows alone beyond.
        const bool counted = geometry.winLength() <= kLinesLongestLine;
        const bool rowsCounted = !counted;
        const int ownLine = lowestLineAcross(geometry, leaf.ownPieces | (empty & ownRows(geometry, leaf)), none,
                                             counted ? &ownLines : nullptr, rowsCounted ? &ownLines : nullptr);
        // Of the other side's line it matters only whether there is one and whether it is lower
        // than, as low as or higher than the side to move's: the row above stands for any higher.
        const int theirRows = ownLine < none ? std::min(ownLine + 1, none - 1) : 0;
        const int theirLine =
            lowestLineAcross(geometry, leaf.theirPieces | (empty & ~ownRows(geometry, leaf)), theirRows,
                             counted ? &theirLines : nullptr, rowsCounted ? &theirLines : nullptr);
        const int lower = ownLine < theirLine ? ownWeight : theirLine < ownLine ? -theirWeight : 0;
        return leaf.balance + (rowsCounted ? kRowLinesWeight : kLinesWeight) * (ownLines - theirLines) +
               kFillFactor * ((ownLine < none ? ownWeight : 0) - (theirLine < none ? theirWeight : 0) + lower);
    }

    const auto weigh = [&](int factor, Bitboard own, Bitboard theirs) {
        return factor * (ownWeight * fewCells(own) - theirWeight * fewCells(theirs));
    };
    // A threat directly above one of the other side's is never won: whoever fills the cell below
    // gives the other the cell, and neither side fills it but to block.
    const Bitboard own = leaf.ownWins & ~(leaf.theirWins << 1);
    const Bitboard theirs = leaf.theirWins & ~(leaf.ownWins << 1);
    // Stacked threats take two of a side's, and most often it has fewer.
    const auto stacks = [](Bitboard wins, int count) { return count > 1 ? fewCells(wins & (wins << 1)) : 0; };
    const int ownCount = fewCells(own);
    const int theirCount = fewCells(theirs);
    const int score = leaf.balance + kThreatFactor * (ownWeight * ownCount - theirWeight * theirCount) +
                      kStackFactor * (ownWeight * stacks(own, ownCount) - theirWeight * stacks(theirs, theirCount));
    if (!threatRows) return score;
    const Bitboard pending = ~leaf.playable;
    const Bitboard ownRight = own & pending & ownRows(geometry, leaf);
    const Bitboard theirRight = theirs & pending & ~ownRows(geometry, leaf);
    Bitboard ownDue = ownRight & ~above(geometry, theirRight);
    Bitboard theirDue = theirRight & ~above(geometry, ownRight);
    if (geometry.winLength() == kOddThreatFirstLineLength && ownWeight == theirWeight) {
        const bool oddRowsOwn = leaf.empty % 2 == 0;
        if (oddRowsOwn && ownDue != 0) theirDue = 0;
        if (!oddRowsOwn && theirDue != 0) ownDue = 0;
    }
    return score + weigh(kParityFactor, ownDue, theirDue);
}

}  // namespace engine
