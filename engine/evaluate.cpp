#include "engine/evaluate.h"

namespace engine {

namespace {

// A cell that would complete a line counts again beside its window: two threats are worth more
// than two windows one piece short, since the other side can block only one at a time.
constexpr int kThreatFactor = 2;

// A side has few winning cells, most often none: counted one by one they cost less than a
// population count of 128 bits on a processor without the instruction for it.
int fewCells(Bitboard cells) {
    int count = 0;
    for (; cells != 0; cells &= cells - 1) ++count;
    return count;
}

}  // namespace

int evaluate(const Geometry& geometry, int side, int balance, Bitboard ownWins, Bitboard theirWins) {
    const int shortByOne = geometry.winLength() - 1;
    return balance + kThreatFactor * (geometry.windowWeight(side, shortByOne) * fewCells(ownWins) -
                                      geometry.windowWeight(side ^ 1, shortByOne) * fewCells(theirWins));
}

}  // namespace engine
