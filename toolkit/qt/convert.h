#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string>

#include "toolkit/control.h"
#include "toolkit/keys.h"

class QKeyEvent;

namespace toolkit::qt {

// A model colour as the view paints it; system colours come from the palette.
QColor toQColor(Colour colour, const QPalette& palette);

// The pixel rectangle of a twips rectangle, in logical pixels: high-dpi scaling does the rest.
QRectF toPixels(const Rect& r);
// The smallest whole-pixel rectangle that covers r.
QRect toPixelRect(const Rect& r);

// The font for a model font: an empty name is the default user-interface family, no size its size.
QFont toQFont(const Font& font);
QFont defaultFont();

inline QString toQString(const std::string& s) { return QString::fromStdString(s); }

Qt::Alignment toQAlignment(Alignment a);

// A key press as the model names it: the key, whether on the main keys or the keypad, and the
// modifiers held.
KeyStroke toKeyStroke(const QKeyEvent& event);

}  // namespace toolkit::qt
