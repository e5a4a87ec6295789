#pragma once

#include "engine/position.h"

namespace engine {

// What the evaluation weighs of a position, for the side to move: the windows' worth
// (Position::balance()), the cells where either side would complete a line (threats()), the cells
// playable now, and the empty cells and moves left, which tell whether the board fills up and who
// moves when it does.
struct Leaf {
    int side;
    Bitboard ownPieces;
    Bitboard theirPieces;
    int balance;
    Bitboard ownWins;
    Bitboard theirWins;
    Bitboard playable;
    int empty;
    int remaining;
};

// The heuristic worth of a position for the side to move, in the same units as the windows'
// weights: the open windows of each side by how full they are, and the cells where either side
// would complete a line, each side's as the geometry's weighing player sees them, by which of
// them can still be won and which will come due first as the board fills; before any threat,
// which side's lines the filling board favours. Far below a won game's score.
int evaluate(const Geometry& geometry, const Leaf& leaf);

}  // namespace engine
