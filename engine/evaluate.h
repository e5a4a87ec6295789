#pragma once

#include "engine/position.h"

namespace engine {

// The heuristic worth of a position for the side to move, in the same units as the windows'
// weights: the open windows of each side by how full they are, and the cells where either side
// would complete a line, each side's as the geometry's weighing player sees them. Far below a
// won game's score. The balance is Position::balance(), the wins its threats(), for the side to
// move, which is side.
int evaluate(const Geometry& geometry, int side, int balance, Bitboard ownWins, Bitboard theirWins);

}  // namespace engine
