#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ui/frmDotrune.h"

// A board drawn for a test: kRows strings of kColumns characters, top row first, one character
// a cell: '.' empty, 'G' green, 'R' red, 'B' blue.
namespace boardtext {

inline toolkit::Colour colourOf(QChar cell) {
    switch (cell.toLatin1()) {
    case '.':
        return kBlack;
    case 'G':
        return kGreen;
    case 'R':
        return kRed;
    case 'B':
        return kBlue;
    default:
        qFatal("no colour is drawn as '%c'", cell.toLatin1());
    }
    return kBlack;
}

inline QChar charOf(toolkit::Colour colour) {
    switch (colour) {
    case kBlack:
        return '.';
    case kGreen:
        return 'G';
    case kRed:
        return 'R';
    case kBlue:
        return 'B';
    default:
        return '?';
    }
}

inline toolkit::Index cellAt(qsizetype row, qsizetype column) {
    return static_cast<toolkit::Index>(row * kColumns + column);
}

inline void setBoard(frmDotrune& form, const QStringList& rows) {
    if (rows.size() != kRows) qFatal("a board has %d rows, not %d", int{kRows}, int(rows.size()));
    for (qsizetype row = 0; row < kRows; ++row) {
        if (rows[row].size() != kColumns) qFatal("row %d is not %d cells wide", int(row), int{kColumns});
        for (qsizetype column = 0; column < kColumns; ++column)
            form.shpDot(cellAt(row, column)).setFillColor(colourOf(rows[row][column]));
    }
}

inline QStringList boardOf(frmDotrune& form) {
    QStringList rows;
    for (qsizetype row = 0; row < kRows; ++row) {
        QString text;
        for (qsizetype column = 0; column < kColumns; ++column)
            text += charOf(form.shpDot(cellAt(row, column)).fillColor());
        rows << text;
    }
    return rows;
}

// The drawing with every character named in from replaced by the one at the same place in to.
inline QStringList replaced(QStringList rows, const QString& from, const QString& to) {
    for (QString& row : rows)
        for (qsizetype k = 0; k < from.size(); ++k) row.replace(from[k], to[k]);
    return rows;
}

}  // namespace boardtext
