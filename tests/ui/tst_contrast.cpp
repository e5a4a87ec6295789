#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <QTest>
#include <algorithm>

#include "tests/ui/gamewindow.h"
#include "tests/ui/palettes.h"
#include "toolkit/qt/scheme.h"

using palettes::contrast;
using palettes::darkPalette;
using palettes::whiteOnBlack;
using palettes::yellowOnBlack;
using toolkit::CaptionedControl;
using toolkit::Control;

namespace {

// WCAG's least contrast for text.
constexpr double kLeastTextContrast = 4.5;
// A command button's bevel is two pixels wide; its caption lies inside it.
constexpr int kBevelWidth = 2;
// A frame's caption starts after its indent and padding.
constexpr int kFrameCaptionStart = 8;

enum class State { Setup, Play, FocusOnBegin };

// The most a pixel of the area stands out from the back colour: that of the text's full ink.
double inkContrast(const QImage& image, const QRect& area, const QColor& back) {
    double most = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) most = std::max(most, contrast(image.pixelColor(x, y), back));
    return most;
}

// Where a control's caption is drawn, in the window's pixels: the label itself, the button
// inside its bevel, the frame's caption, the check box's and option button's text beside its
// mark. An empty rectangle for a control without a caption in a system colour.
QRect captionArea(GameWindow& game, const Control& control) {
    if (control.kind() == toolkit::Kind::Label) {
        const auto& label = static_cast<const toolkit::Label&>(control);
        return toolkit::isSystemColour(label.foreColor()) ? game.program.pixelRect(control) : QRect();
    }
    QWidget* widget = game.program.widget(control);
    if (!widget) return {};
    QRect area = widget->rect();
    QStyle* style = widget->style();
    if (widget->inherits("QCheckBox"))
        area.setLeft(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget));
    else if (widget->inherits("QRadioButton"))
        area.setLeft(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget));
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        area = QRect(kFrameCaptionStart, 0, QFontMetrics(frame->font()).horizontalAdvance(frame->title()),
                     QFontMetrics(frame->font()).height());
    else if (qobject_cast<QAbstractButton*>(widget))
        area = area.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
    else
        return {};
    return area.translated(widget->mapTo(game.window(), QPoint()));
}

void enter(GameWindow& game, State state) {
    if (state == State::Play) game.begin();
    if (state != State::FocusOnBegin) return;
    game.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window()));
    // Tab from the box before it, as a player would: the mark shows for the keyboard's focus.
    QWidget* before = game.program.widget(game.form.txtConnect);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(game.program.widget(game.form.cmdBegin)->hasFocus());
}

QImage windowIn(const QPalette& desktop, State state) {
    QApplication::setPalette(desktop);
    GameWindow game;
    enter(game, state);
    return game.grab();
}

}  // namespace

Q_DECLARE_METATYPE(State)

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void standardSchemeIsQtsOwnLightPalette();
    void windowLooksAsInTheStandardSchemeUnderEveryPalette_data();
    void windowLooksAsInTheStandardSchemeUnderEveryPalette();
    void captionsStandOutFromTheirBackColours_data();
    void captionsStandOutFromTheirBackColours();

private:
    QPalette platformPalette_;
};

void ContrastTest::initTestCase() { platformPalette_ = QApplication::palette(); }

void ContrastTest::cleanup() { QApplication::setPalette(platformPalette_); }

// The offscreen platform has no theme: its palette is the standard scheme.
void ContrastTest::standardSchemeIsQtsOwnLightPalette() {
    const QPalette scheme = toolkit::qt::standardScheme();
    for (int group = QPalette::Active; group <= QPalette::Inactive; ++group) {
        for (int role = QPalette::WindowText; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            QVERIFY2(scheme.isBrushSet(g, r), qPrintable(QString("group %1, role %2 is unset").arg(group).arg(role)));
            QVERIFY2(scheme.color(g, r).rgba() == platformPalette_.color(g, r).rgba(),
                     qPrintable(QString("group %1, role %2: %3, not %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(scheme.color(g, r).name(QColor::HexArgb),
                                         platformPalette_.color(g, r).name(QColor::HexArgb))));
        }
    }
}

void ContrastTest::windowLooksAsInTheStandardSchemeUnderEveryPalette_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<State>("state");
    const std::pair<const char*, QPalette> palettes[] = {
        {"dark", darkPalette()}, {"white on black", whiteOnBlack()}, {"yellow on black", yellowOnBlack()}};
    const std::pair<const char*, State> states[] = {
        {"setup", State::Setup}, {"play", State::Play}, {"focus on Begin", State::FocusOnBegin}};
    for (const auto& [paletteName, desktop] : palettes)
        for (const auto& [stateName, state] : states)
            QTest::addRow("%s, %s", paletteName, stateName) << desktop << state;
}

void ContrastTest::windowLooksAsInTheStandardSchemeUnderEveryPalette() {
    QFETCH(QPalette, desktop);
    QFETCH(State, state);
    const QImage standard = windowIn(platformPalette_, state);
    const QImage themed = windowIn(desktop, state);
    QCOMPARE(themed.size(), standard.size());
    int differing = 0;
    for (int y = 0; y < standard.height(); ++y)
        for (int x = 0; x < standard.width(); ++x) differing += themed.pixel(x, y) != standard.pixel(x, y);
    QCOMPARE(differing, 0);
}

void ContrastTest::captionsStandOutFromTheirBackColours_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<State>("state");
    const std::pair<const char*, QPalette> palettes[] = {{"standard", platformPalette_},
                                                         {"dark", darkPalette()},
                                                         {"white on black", whiteOnBlack()},
                                                         {"yellow on black", yellowOnBlack()}};
    for (const auto& [name, desktop] : palettes) {
        QTest::addRow("%s, setup", name) << desktop << State::Setup;
        QTest::addRow("%s, play", name) << desktop << State::Play;
    }
}

// Every enabled caption in a system colour on a back colour that the window fixes: the labels,
// the check box, the frames, the option buttons and the command buttons.
void ContrastTest::captionsStandOutFromTheirBackColours() {
    QFETCH(QPalette, desktop);
    QFETCH(State, state);
    QApplication::setPalette(desktop);
    GameWindow game;
    enter(game, state);
    const QImage image = game.grab();
    int measured = 0;
    for (const Control* control : game.form.controls()) {
        const auto* captioned = dynamic_cast<const CaptionedControl*>(control);
        if (!captioned || !control->isEnabled() || captioned->caption().empty() ||
            toolkit::isSystemColour(captioned->backColor()))
            continue;
        const QRect area = captionArea(game, *control);
        if (area.isEmpty()) continue;
        ++measured;
        const double seen = inkContrast(image, area, GameWindow::rgb(captioned->backColor()));
        QVERIFY2(seen >= kLeastTextContrast,
                 qPrintable(QString("%1(%2): %3:1").arg(control->name().c_str()).arg(control->index()).arg(seen)));
    }
    QVERIFY(measured > 0);
}

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
