#pragma once

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

// Desktop palettes that the window must stand up to, and the contrast that WCAG measures.
namespace palettes {

inline QPalette palette(QRgb window, QRgb text, QRgb base, QRgb highlight) {
    const QColor back = QColor::fromRgb(window);
    QPalette p(QColor::fromRgb(text), back, back.lighter(), back.darker(), back.darker(130), QColor::fromRgb(text),
               QColor::fromRgb(text), QColor::fromRgb(base), back);
    p.setColor(QPalette::Highlight, QColor::fromRgb(highlight));
    p.setColor(QPalette::HighlightedText, QColor::fromRgb(base));
    return p;
}

// A dark desktop's palette, as GTK's Adwaita dark gives it, and two high-contrast ones: white on
// black and yellow on black.
inline QPalette darkPalette() { return palette(0x323232, 0xF0F0F0, 0x242424, 0x308CC6); }
inline QPalette whiteOnBlack() { return palette(0x000000, 0xFFFFFF, 0x000000, 0x1AEBFF); }
inline QPalette yellowOnBlack() { return palette(0x000000, 0xFFFF00, 0x000000, 0x00FF00); }

inline double luminance(const QColor& c) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace palettes
