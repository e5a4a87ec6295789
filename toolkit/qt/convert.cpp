#include "toolkit/qt/convert.h"

#include <QKeyEvent>

#include "toolkit/qt/languagefont.h"

namespace toolkit::qt {

namespace {
// Liberation Sans at 8 points fits every caption of the game's controls at 96 dpi.
const char* const kDefaultFamily = "Liberation Sans";
constexpr double kDefaultPoints = 8;

QPalette::ColorRole systemRole(Colour colour) {
    switch (colour) {
    case system::window:
        return QPalette::Base;
    case system::windowText:
        return QPalette::Text;
    case system::buttonFace:
        return QPalette::Button;
    case system::buttonText:
        return QPalette::ButtonText;
    default:
        return QPalette::Window;
    }
}
}  // namespace

QColor toQColor(Colour colour, const QPalette& palette) {
    if (isSystemColour(colour)) return palette.color(QPalette::Active, systemRole(colour));
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QRectF toPixels(const Rect& r) {
    constexpr double perPixel = kTwipsPerPixel;
    return {r.left / perPixel, r.top / perPixel, r.width / perPixel, r.height / perPixel};
}

QRect toPixelRect(const Rect& r) { return toPixels(r).toAlignedRect(); }

QFont defaultFont() { return toQFont({}); }

QFont toQFont(const Font& font) {
    QFont qfont =
        withLanguageFont(QFont(font.name.empty() ? QString::fromLatin1(kDefaultFamily) : toQString(font.name)));
    qfont.setPointSizeF(font.points > 0 ? font.points : kDefaultPoints);
    // Captions are short Latin texts, drawn unshaped and unkerned as the classic controls draw
    // them; the shaping engine then stays out of the program's memory.
    qfont.setStyleStrategy(QFont::PreferNoShaping);
    return qfont;
}

Qt::Alignment toQAlignment(Alignment a) {
    switch (a) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

namespace {
Key toKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_F1:
        return Key::F1;
    case Qt::Key_N:
        return Key::N;
    case Qt::Key_Q:
        return Key::Q;
    case Qt::Key_H:
        return Key::H;
    case Qt::Key_Z:
        return Key::Z;
    default:
        return Key::Other;
    }
}
}  // namespace

// The keypad's modifier only says where the key lies: its digits and arrows are the same keys. A
// digit is the digit also where the layout types it with Shift, as French keyboards do.
KeyStroke toKeyStroke(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    const Key key = toKey(event.key());
    const bool digit = key >= Key::Digit0 && key <= Key::Digit9;
    return {key, held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier) && !digit,
            held.testFlag(Qt::AltModifier), event.isAutoRepeat()};
}

}  // namespace toolkit::qt
