#include <QApplication>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "tests/ui/gamewindow.h"
#include "tests/ui/palettes.h"

using palettes::contrast;
using toolkit::Control;

namespace {

// WCAG's least contrast of a focus mark with the colours beside it, and of anything that stands on
// a colour the window fixes.
constexpr double kLeastMarkContrast = 3;
constexpr double kLeastContrastOnFixedColour = 4.5;

enum class State { Setup, Play };

// Which pixels of the window differ between two of its looks, in the image's own pixels.
class Change {
public:
    Change(const QImage& before, const QImage& after) {
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) changed_ |= QRect(x, y, 1, 1);
        }
    }

    bool at(const QPoint& p) const { return changed_.contains(p); }
    // The smallest rectangle that holds every changed pixel of a part of the window.
    QRect boundsIn(const QRegion& part) const { return (changed_ & part).boundingRect(); }

private:
    QRegion changed_;
};

// A pixel on the edge of a rectangle with the way out of it: one step for each side it lies on.
struct EdgePixel {
    QPoint at;
    QPoint out;
};

std::vector<EdgePixel> edgeOf(const QRect& r) {
    std::vector<EdgePixel> edge;
    for (int x = r.left(); x <= r.right(); ++x) {
        edge.push_back({{x, r.top()}, {0, -1}});
        edge.push_back({{x, r.bottom()}, {0, 1}});
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        edge.push_back({{r.left(), y}, {-1, 0}});
        edge.push_back({{r.right(), y}, {1, 0}});
    }
    return edge;
}

const Control& controlNamed(const frmDotrune& form, const QString& name) {
    for (const Control* control : form.controls())
        if (QString::fromStdString(control->name()) == name) return *control;
    qFatal("no control %s", qPrintable(name));
}

// A rectangle of the window, in logical pixels, in the image's own pixels.
QRect inImage(const QRect& r, const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    return {QPoint(int(r.left() * ratio), int(r.top() * ratio)),
            QSize(int(r.width() * ratio), int(r.height() * ratio))};
}

QRect widgetRect(GameWindow& game, const QWidget& widget) {
    return {widget.mapTo(game.window(), QPoint()), widget.size()};
}

// What shows of a widget, in the image's own pixels: its rectangle less its siblings in front of it.
QRegion shownPart(GameWindow& game, const QWidget& widget, const QImage& image) {
    QRegion shown(widgetRect(game, widget));
    const QObjectList& siblings = widget.parentWidget()->children();
    for (auto it = siblings.begin() + siblings.indexOf(&widget) + 1; it != siblings.end(); ++it) {
        const auto* sibling = qobject_cast<const QWidget*>(*it);
        if (sibling && sibling->isVisible()) shown -= widgetRect(game, *sibling);
    }
    QRegion inPixels;
    for (const QRect& r : shown) inPixels |= inImage(r, image);
    return inPixels;
}

bool sameInside(const QImage& a, const QImage& b, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

bool sameOutside(const QImage& a, const QImage& b, const QRect& except, const QRect& alsoExcept) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!except.contains(x, y) && !alsoExcept.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Tab as a player does, from wherever the focus is, until the widget has it.
void tabTo(GameWindow& game, const QWidget* target) {
    for (std::size_t presses = 0; !target->hasFocus() && presses < game.form.tabOrder().size(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// The colours that the window fixes under a control's mark: its own back colour and the window's.
std::vector<QColor> fixedColours(const frmDotrune& form, const Control& control) {
    std::vector<QColor> fixed{GameWindow::rgb(form.backColor())};
    const auto* captioned = dynamic_cast<const toolkit::CaptionedControl*>(&control);
    if (captioned && !toolkit::isSystemColour(captioned->backColor()))
        fixed.push_back(GameWindow::rgb(captioned->backColor()));
    return fixed;
}

QString describe(const QPoint& p, const QColor& mark, const QColor& beside, double seen) {
    return QString("at (%1, %2): %3 beside %4, %5:1")
        .arg(p.x())
        .arg(p.y())
        .arg(mark.name(), beside.name())
        .arg(seen, 0, 'f', 2);
}

}  // namespace

Q_DECLARE_METATYPE(State)

class FocusFramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tabbedControlIsFramedUntilTheFocusLeaves_data();
    void tabbedControlIsFramedUntilTheFocusLeaves();
    void clickedControlShowsNoFrame_data();
    void clickedControlShowsNoFrame();

private:
    QPalette platformPalette_;
};

void FocusFramesTest::initTestCase() { platformPalette_ = QApplication::palette(); }

void FocusFramesTest::cleanup() { QApplication::setPalette(platformPalette_); }

// Every command button and spinner, each where it is enabled: Restart only in a game.
void FocusFramesTest::tabbedControlIsFramedUntilTheFocusLeaves_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("control");
    QTest::addColumn<State>("state");
    const std::pair<const char*, QPalette> palettes[] = {{"standard", platformPalette_},
                                                         {"dark", palettes::darkPalette()},
                                                         {"white on black", palettes::whiteOnBlack()},
                                                         {"yellow on black", palettes::yellowOnBlack()}};
    const std::pair<const char*, State> controls[] = {{"cmdBegin", State::Setup},
                                                      {"cmdRestart", State::Play},
                                                      {"cmdHelp", State::Setup},
                                                      {"UDPieces", State::Setup},
                                                      {"UDConnect", State::Setup}};
    for (const auto& [paletteName, desktop] : palettes)
        for (const auto& [control, state] : controls)
            QTest::addRow("%s, %s", paletteName, control) << desktop << QString(control) << state;
}

// The mark is whatever the focus changes in the control's rectangle: a closed frame around its
// middle, standing out from the pixels on either side of it, gone again when the focus moves on,
// and nothing outside the control changes with it.
void FocusFramesTest::tabbedControlIsFramedUntilTheFocusLeaves() {
    QFETCH(QPalette, desktop);
    QFETCH(QString, control);
    QFETCH(State, state);
    QApplication::setPalette(desktop);
    GameWindow game;
    if (state == State::Play) game.begin();
    game.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window()));
    const Control& target = controlNamed(game.form, control);
    QWidget* widget = game.program.widget(target);
    const QImage unfocused = game.grab();

    tabTo(game, widget);
    QVERIFY(widget->hasFocus());
    const QImage focused = game.grab();
    const QRect area = inImage(widgetRect(game, *widget), focused);
    const Change mark(unfocused, focused);
    const QRect frame = mark.boundsIn(shownPart(game, *widget, focused));
    QVERIFY2(frame.contains(area.center()), "no frame around the control's middle");

    const std::vector<QColor> fixed = fixedColours(game.form, target);
    for (const auto& [at, out] : edgeOf(frame)) {
        QVERIFY2(mark.at(at), qPrintable(QString("a gap in the frame at (%1, %2)").arg(at.x()).arg(at.y())));
        // The pixels beside the mark on either side, as far as the mark is thick.
        QPoint inside = at;
        while (mark.at(inside)) inside -= out;
        QPoint outside = at;
        while (mark.at(outside)) outside += out;
        const QColor colour = focused.pixelColor(at);
        for (const QPoint beside : {outside, inside}) {
            const QColor next = focused.pixelColor(beside);
            const double seen = contrast(colour, next);
            const bool onFixed = std::find(fixed.begin(), fixed.end(), next) != fixed.end();
            QVERIFY2(seen >= (onFixed ? kLeastContrastOnFixedColour : kLeastMarkContrast),
                     qPrintable(describe(at, colour, next, seen)));
        }
    }

    QTest::keyClick(widget, Qt::Key_Tab);
    QVERIFY(!widget->hasFocus());
    const QImage left = game.grab();
    QVERIFY2(sameInside(left, unfocused, area), "the control does not look as before it had the focus");
    const QRect next = inImage(widgetRect(game, *QApplication::focusWidget()), left);
    QVERIFY2(sameOutside(left, focused, area, next), "the mark changed the window outside the control");
}

void FocusFramesTest::clickedControlShowsNoFrame_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<State>("state");
    QTest::newRow("cmdRestart") << QString("cmdRestart") << State::Play;
    QTest::newRow("cmdHelp") << QString("cmdHelp") << State::Setup;
    QTest::newRow("UDPieces") << QString("UDPieces") << State::Setup;
    QTest::newRow("UDConnect") << QString("UDConnect") << State::Setup;
}

// A player who only clicks sees the window as it always was, the clicked control focused or not.
void FocusFramesTest::clickedControlShowsNoFrame() {
    QFETCH(QString, control);
    QFETCH(State, state);
    GameWindow game;
    if (state == State::Play) game.begin();
    game.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window()));
    const Control& target = controlNamed(game.form, control);
    QWidget* widget = game.program.widget(target);
    const QImage unfocused = game.grab();
    game.answer({toolkit::Answer::Cancel});
    game.click(target);
    QVERIFY(widget->hasFocus());
    const QImage clicked = game.grab();
    QVERIFY(sameInside(clicked, unfocused, inImage(widgetRect(game, *widget), clicked)));
}

QTEST_MAIN(FocusFramesTest)
#include "tst_focusframes.moc"
