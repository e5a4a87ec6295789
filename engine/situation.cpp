/*
 * Turns the window's cells, side to move and piece counts into a bitboard position, and tells from
 * such a position whether play has ended.
 */
#include "engine/situation.h"

#include <algorithm>

namespace engine {

// The window's rows count from the top, the bitboard's from the bottom.
Position positionOf(const Situation& situation, const Geometry& geometry) {
    Position position(geometry);
    int taken = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Cell cell = situation.cells[static_cast<std::size_t>(row * kColumns + column)];
            if (cell == Cell::Empty) continue;
            // Green is side 0 here and in setToMove; window row 7, the bottom one, becomes row 0.
            position.place(cell == Cell::Green ? 0 : 1, geometry.bitIndex(column, kRows - 1 - row));
            ++taken;
        }
    }
    position.setToMove(situation.toMove == Player::Green ? 0 : 1);
    const int empty = kCells - taken;
    // Each count is clamped by itself, so -1 and 5 give 5, not 4.
    const int piecesLeft = std::max(0, situation.greenLeft) + std::max(0, situation.redLeft);
    position.setRemaining(situation.unlimited ? empty : std::min(empty, piecesLeft));
    return position;
}

bool isOver(const Position& position) {
    const Geometry& geometry = position.geometry();
    // Both colours are tested, whoever moved last.
    return position.remaining() == 0 || geometry.hasLine(position.pieces(0)) || geometry.hasLine(position.pieces(1));
}

}  // namespace engine
