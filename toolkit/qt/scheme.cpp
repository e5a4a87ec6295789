/*
 * Builds a palette from a constant table: each row names one colour role, and a single pass writes
 * it into the active, inactive and disabled groups.
 */
#include "toolkit/qt/scheme.h"

namespace toolkit::qt {

namespace {

// Colours are 0xAARRGGBB, with the opacity in the top byte.
struct SchemeColour {
    QPalette::ColorRole role;
    QRgb enabled;  // active and inactive alike
    QRgb disabled;
};

// A role without a row here is left unset by standardScheme. Only the placeholder text is
// translucent: 0x80 is 128 of 255, about half opaque black.
constexpr SchemeColour kStandardScheme[] = {
    {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},         {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},          {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFFBEBEBE},          {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},        {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},     {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},          {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7}, {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},   {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

}  // namespace

QPalette standardScheme() {
    QPalette scheme;
    for (const SchemeColour& colour : kStandardScheme) {
        // fromRgba keeps the alpha byte; the QColor constructor taking a QRgb ignores it and would
        // turn the placeholder text solid black.
        const QColor enabled = QColor::fromRgba(colour.enabled);
        scheme.setColor(QPalette::Active, colour.role, enabled);
        scheme.setColor(QPalette::Inactive, colour.role, enabled);
        scheme.setColor(QPalette::Disabled, colour.role, QColor::fromRgba(colour.disabled));
    }
    return scheme;
}

}  // namespace toolkit::qt
