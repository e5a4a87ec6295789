#pragma once

#include <cstdint>

#include "engine/engine.h"

// A player from outside the engine, to measure its levels against: a plain alpha-beta search to
// a fixed depth over a board of its own, with an evaluation that counts the windows of the line's
// length that each side alone has pieces in. It shares nothing with the engine's search.
namespace outside {

// The column it plays, searched `depth` plies ahead; the seed orders the moves it tries first,
// so that it chooses among equal moves by the seed.
int alphaBetaColumn(const engine::Situation& situation, int depth, std::uint64_t seed);

}  // namespace outside
