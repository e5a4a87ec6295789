#include "engine/evaluate.h"

namespace engine {

namespace {

// A cell that would complete a line counts again beside its window: two threats are worth more
// than two windows one piece short, since the other side can block only one at a time.
constexpr int kThreatFactor = 2;

}  // namespace

int evaluate(const Position& position, Bitboard ownWins, Bitboard theirWins) {
    const int threat = kThreatFactor * position.geometry().windowWeight(position.geometry().winLength() - 1);
    return position.balance() + threat * (popcount(ownWins) - popcount(theirWins));
}

}  // namespace engine
