#pragma once

#include "toolkit/control.h"

// The board: 8 rows of 11 columns. Cell index = row * kColumns + column, row 0 at the top,
// column 0 at the left.
inline constexpr toolkit::Index kColumns = 11;
inline constexpr toolkit::Index kRows = 8;
inline constexpr toolkit::Index kCells = kRows * kColumns;
inline constexpr toolkit::Index kLastCell = kCells - 1;

// A cell's state is the fill colour of its dot; the turn colour is the back colour of shpTurn.
inline constexpr toolkit::Colour kBlack = 0x000000;  // an empty cell
inline constexpr toolkit::Colour kGreen = 0x00FF00;
inline constexpr toolkit::Colour kRed = 0x0000FF;
inline constexpr toolkit::Colour kBlue = 0xFF0000;  // a cell of a winning line
