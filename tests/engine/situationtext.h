#pragma once

#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <memory>

#include "engine/engine.h"

// A situation drawn for a test: kRows strings of kColumns characters, top row first, one
// character a cell: '.' empty, 'G' green, 'R' red. And clocks that a test drives.
namespace situationtext {

inline engine::Situation situationOf(const QStringList& rows, engine::Player toMove, int winLength = 4,
                                     int greenLeft = 20, int redLeft = 20, bool unlimited = false) {
    if (rows.size() != engine::kRows) qFatal("a board has %d rows, not %d", engine::kRows, int(rows.size()));
    engine::Situation situation;
    for (qsizetype row = 0; row < engine::kRows; ++row) {
        if (rows[row].size() != engine::kColumns) qFatal("row %d is not %d cells wide", int(row), engine::kColumns);
        for (qsizetype column = 0; column < engine::kColumns; ++column) {
            const char cell = rows[row][column].toLatin1();
            if (cell != '.' && cell != 'G' && cell != 'R') qFatal("no cell is drawn as '%c'", cell);
            situation.cells[static_cast<std::size_t>(row * engine::kColumns + column)] =
                cell == 'G'   ? engine::Cell::Green
                : cell == 'R' ? engine::Cell::Red
                              : engine::Cell::Empty;
        }
    }
    situation.toMove = toMove;
    situation.winLength = winLength;
    situation.greenLeft = greenLeft;
    situation.redLeft = redLeft;
    situation.unlimited = unlimited;
    return situation;
}

// A clock that moves on by a fixed step each time it is read, so that a search under a time
// limit searches the same positions on any machine.
inline engine::Clock steppingClock(std::chrono::nanoseconds step) {
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    return [now, step] { return *now += step; };
}

// A clock that never moves: a search under it stops only when told to.
inline engine::Clock stoppedClock() {
    return [] { return std::chrono::nanoseconds(0); };
}

}  // namespace situationtext
