#pragma once

#include "engine/engine.h"
#include "engine/position.h"

namespace engine {

// The window's situation as a position on an 11 x 8 geometry of its line length, with the moves
// left before a draw: the empty cells, or both players' pieces left when that is fewer.
Position positionOf(const Situation& situation, const Geometry& geometry);
// Whether the game is already over: no move left, or a line of either colour on the board.
bool isOver(const Position& position);

}  // namespace engine
