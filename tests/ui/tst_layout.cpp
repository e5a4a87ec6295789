/*
 * Checks the game window's layout in two ways: by the geometry its controls report and by the
 * pixels it paints. Places are given in twips, 15 to the pixel, and are turned into pixels only to
 * compare them with widgets or painted rectangles. The painting tests grab the window as an image
 * and sample points chosen to fall on one part alone, such as a dot's middle or a square's corner.
 * The rest measure captions against the room they have and type into the number boxes.
 */
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "tests/ui/gamewindow.h"
#include "toolkit/qt/convert.h"

using toolkit::Colour;
using toolkit::Index;
using toolkit::Rect;

namespace {

constexpr Colour kWhite = 0xFFFFFF;

// A place in twips, kept apart from QPoint, which the tests use for nothing here and which Qt
// widgets take in pixels.
struct Point {
    toolkit::Twips x;
    toolkit::Twips y;
};
Point centre(const Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
// A point inside a square, clear of its border and of its dot.
Point squareCorner(const Rect& r) { return {r.left + 45, r.top + 45}; }

// A control of the window by its name and its index in its array, or -1 for one of its own.
const toolkit::Control* controlNamed(const frmDotrune& form, const std::string& name, Index index) {
    // Both name and index must match, since the members of a control array share one name.
    for (const toolkit::Control* control : form.controls())
        if (control->name() == name && control->index() == index) return control;
    return nullptr;
}

// Position and size are divided separately, each rounding towards zero. The places in the tables
// are multiples of 15, so nothing is lost: 6120, 360, 1095, 255 becomes 408, 24, 73, 17.
QRect inPixels(const Rect& r) {
    return QRect(r.left / toolkit::kTwipsPerPixel, r.top / toolkit::kTwipsPerPixel, r.width / toolkit::kTwipsPerPixel,
                 r.height / toolkit::kTwipsPerPixel);
}

}  // namespace

// Each test function builds its own GameWindow, and does so again for each row of its table, so
// changes to one form do not carry over into the next check.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsFixedSizeTitledAndCannotBeMaximised();
    void boardCellsStandWhereTheRulePlacesThem_data();
    void boardCellsStandWhereTheRulePlacesThem();
    void settingsControlsStandAtTheirPlaces_data();
    void settingsControlsStandAtTheirPlaces();
    void newWindowShowsBlackDiscsOnWhiteSquares();
    void everyPieceColourShowsInFrontOfItsSquare_data();
    void everyPieceColourShowsInFrontOfItsSquare();
    void captionsFitTheirControls();
    void typingIntoTheNumberBoxesChangesNothing();
};

void LayoutTest::windowIsFixedSizeTitledAndCannotBeMaximised() {
    GameWindow game;
    QWidget* w = game.window();
    QCOMPARE(w->windowTitle(), "Dotrune 2.0");
    QCOMPARE(w->size(), QSize(533, 341));
    // Equal limits are what stop the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!w->windowIcon().isNull());
}

// Cells run row by row, 11 to a row, at a pitch of 480 twips from a first dot at 480, 1080. Cell
// 49 is column 5 of row 4, so its dot stands at 480 + 5 * 480 = 2880 and 1080 + 4 * 480 = 3000.
// The square starts 120 twips further left and up. At 495 wide it overlaps the next square by 15
// twips, one pixel, so neighbours share a border line.
void LayoutTest::boardCellsStandWhereTheRulePlacesThem_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<Rect>("dot");
    QTest::addColumn<Rect>("square");
    QTest::newRow("top-left") << 0 << Rect{480, 1080, 255, 255} << Rect{360, 960, 495, 495};
    QTest::newRow("top-right") << 10 << Rect{5280, 1080, 255, 255} << Rect{5160, 960, 495, 495};
    QTest::newRow("bottom-left") << 77 << Rect{480, 4440, 255, 255} << Rect{360, 4320, 495, 495};
    QTest::newRow("bottom-right") << 87 << Rect{5280, 4440, 255, 255} << Rect{5160, 4320, 495, 495};
    QTest::newRow("middle") << 49 << Rect{2880, 3000, 255, 255} << Rect{2760, 2880, 495, 495};
}

void LayoutTest::boardCellsStandWhereTheRulePlacesThem() {
    QFETCH(int, cell);
    QFETCH(Rect, dot);
    QFETCH(Rect, square);
    GameWindow game;
    const auto i = static_cast<Index>(cell);
    QCOMPARE(game.form.shpDot(i).geometry(), dot);
    QCOMPARE(game.form.shpSquare(i).geometry(), square);
    // The remainder gives the cell's column, whose drop label must line up with the squares below
    // it. The expected Rect on the next line needs its outer parentheses, or the macro would take
    // its commas as separating arguments.
    QCOMPARE(game.form.lblDrop(static_cast<Index>(cell % kColumns)).geometry(),
             (Rect{square.left, 720, 495, 255}));
    QCOMPARE(game.program.pixelRect(game.form.shpDot(i)), QRect(dot.left / 15, dot.top / 15, 17, 17));
}

// An index of -1 marks a control that is not in an array. The options are placed within their
// frames: optFirst(1) at 120, 720 inside frmTurn at 6240, 1440 stands at 6360, 2160 in the window,
// which is pixel 424, 144.
void LayoutTest::settingsControlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // Left and top within the control's container: the window, or the frame that holds it.
    QTest::addColumn<Rect>("place");
    QTest::newRow("lblPieces") << "lblPieces" << -1 << Rect{6120, 360, 1095, 255};
    QTest::newRow("txtPieces") << "txtPieces" << -1 << Rect{7320, 360, 390, 285};
    QTest::newRow("UDPieces") << "UDPieces" << -1 << Rect{7680, 360, 240, 255};
    QTest::newRow("chkInfinite") << "chkInfinite" << -1 << Rect{6960, 720, 855, 255};
    QTest::newRow("lblConnect") << "lblConnect" << -1 << Rect{6120, 1080, 1095, 255};
    QTest::newRow("txtConnect") << "txtConnect" << -1 << Rect{7320, 1080, 375, 285};
    QTest::newRow("UDConnect") << "UDConnect" << -1 << Rect{7680, 1080, 240, 255};
    QTest::newRow("frmTurn") << "frmTurn" << -1 << Rect{6240, 1440, 1335, 1095};
    QTest::newRow("optFirst(0)") << "optFirst" << 0 << Rect{120, 360, 975, 255};
    QTest::newRow("optFirst(1)") << "optFirst" << 1 << Rect{120, 720, 975, 255};
    QTest::newRow("frmShape") << "frmShape" << -1 << Rect{6240, 2520, 1335, 1095};
    QTest::newRow("optShape(0)") << "optShape" << 0 << Rect{240, 360, 975, 255};
    QTest::newRow("optShape(1)") << "optShape" << 1 << Rect{240, 720, 975, 255};
    QTest::newRow("cmdBegin") << "cmdBegin" << -1 << Rect{6240, 3720, 1335, 495};
    QTest::newRow("cmdRestart") << "cmdRestart" << -1 << Rect{6240, 4320, 1335, 495};
    QTest::newRow("cmdHelp") << "cmdHelp" << -1 << Rect{7680, 4680, 255, 375};
}

// Each control where the window holds it, and shown there: a windowed one as its widget's place
// in the window, a drawn one as the rectangle the window paints it in.
void LayoutTest::settingsControlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(Rect, place);
    GameWindow game;
    const toolkit::Control* control = controlNamed(game.form, name.toStdString(), static_cast<Index>(index));
    // Stops here if no control has that name and index, before the pointer is used.
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    Rect inWindow = place;
    // One step up is enough, because the frames in the table stand directly on the window.
    if (const toolkit::Frame* frame = control->container()) {
        inWindow.left += frame->geometry().left;
        inWindow.top += frame->geometry().top;
    }
    QCOMPARE(game.program.pixelRect(*control), inPixels(inWindow));
}

void LayoutTest::newWindowShowsBlackDiscsOnWhiteSquares() {
    GameWindow game;
    const QImage image = game.grab();
    for (Index i = 0; i < kCells; ++i) {
        const Point dot = centre(game.form.shpDot(i).geometry());
        const Point square = squareCorner(game.form.shpSquare(i).geometry());
        QCOMPARE(game.pixelAt(image, dot.x, dot.y), GameWindow::rgb(kBlack));
        QCOMPARE(game.pixelAt(image, square.x, square.y), GameWindow::rgb(kWhite));
    }
    const Rect topLeft = game.form.shpSquare(0).geometry();
    // The left border of the first square. The dot starts 120 twips further in, so the black found
    // here is not the dot's.
    QCOMPARE(game.pixelAt(image, topLeft.left, topLeft.top + 200), GameWindow::rgb(kBlack));
    for (Index c = 0; c < kColumns; ++c) {
        const Rect drop = game.form.lblDrop(c).geometry();
        // Two pixels in from the label's corner, to sample its background.
        QCOMPARE(game.pixelAt(image, drop.left + 30, drop.top + 30), GameWindow::rgb(0x000040));
    }
    const Point turn = centre(game.form.shpTurn.geometry());
    // A new game shows Green as the player to move.
    QCOMPARE(game.pixelAt(image, turn.x, turn.y), GameWindow::rgb(kGreen));
    // This point and the next lie in the gap between the board, whose last square ends at 5655,
    // and the settings, which start at 6120. This one is also below the last row, which ends at
    // 4815; the next is level with the board.
    QCOMPARE(game.pixelAt(image, 5900, 4950), GameWindow::rgb(0xC0FFFF));
    QCOMPARE(game.pixelAt(image, 6000, 3000), GameWindow::rgb(kBlack));
}

// The last row ends on the colour the dots already have, both in a new window and just before the
// final pass, so setting an unchanged colour is covered too.
void LayoutTest::everyPieceColourShowsInFrontOfItsSquare_data() {
    QTest::addColumn<Colour>("colour");
    QTest::newRow("green") << kGreen;
    QTest::newRow("red") << kRed;
    QTest::newRow("blue") << kBlue;
    QTest::newRow("black again") << kBlack;
}

void LayoutTest::everyPieceColourShowsInFrontOfItsSquare() {
    QFETCH(Colour, colour);
    // The window is painted once before any colour changes, so the second image has to show
    // repainted dots and not merely a first painting.
    GameWindow game;
    (void)game.grab();
    // Many changes of each cell, then the one that must show.
    for (Colour c : {kGreen, kRed, kBlue, kBlack, colour})
        for (Index i = 0; i < kCells; ++i) game.form.shpDot(i).setFillColor(c);
    const QImage image = game.grab();
    for (Index i = 0; i < kCells; ++i) {
        const Point dot = centre(game.form.shpDot(i).geometry());
        // A square painted over its dot would show white here, and a dot spilling out of its place
        // would spoil the white corner checked below.
        QCOMPARE(game.pixelAt(image, dot.x, dot.y), GameWindow::rgb(colour));
        const Point square = squareCorner(game.form.shpSquare(i).geometry());
        QCOMPARE(game.pixelAt(image, square.x, square.y), GameWindow::rgb(kWhite));
    }
}

void LayoutTest::captionsFitTheirControls() {
    GameWindow game;
    frmDotrune& f = game.form;
    // Labels are drawn by the window and not by widgets, so they are measured with their own font
    // against their painted rectangle. The first drop label stands for its whole array.
    for (const toolkit::Label* label : {&f.lblTurn, &f.lblGreen, &f.lblRed, &f.lblPieces, &f.lblConnect, &f.lblDrop(0)}) {
        const QFontMetrics metrics(toolkit::qt::toQFont(label->font()));
        const QRect box = game.program.pixelRect(*label);
        QVERIFY2(metrics.horizontalAdvance(QString::fromStdString(label->caption())) <= box.width(), label->name().c_str());
        // Labels draw from their top edge, so the ink of the caption must end inside the label.
        const QRect ink = metrics.tightBoundingRect(QString::fromStdString(label->caption()));
        // The baseline lies one ascent below the top, and the ink's bottom is counted from the
        // baseline. With an ascent of 12 and ink reaching 3 below, the caption ends at row 15,
        // inside a label of 17 pixels, whose rows run from 0 to 16.
        QVERIFY2(metrics.ascent() + ink.bottom() < box.height(), label->name().c_str());
    }
    for (const toolkit::Control* control : f.controls()) {
        auto* button = qobject_cast<QAbstractButton*>(game.program.widget(*control));
        // The cast gives null for whatever is not a button, and those controls are passed over.
        if (!button) continue;
        const QFontMetrics metrics(button->font());
        int needed = metrics.horizontalAdvance(button->text());
        // A check box or an option button shares its width with the indicator and the gap beside
        // it, so both are added to the caption's width.
        if (button->inherits("QCheckBox") || button->inherits("QRadioButton"))
            needed += button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                      button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        QVERIFY2(needed <= button->width(), control->name().c_str());
        QVERIFY2(metrics.height() <= button->height(), control->name().c_str());
    }
    for (const toolkit::Frame* frame : {&f.frmTurn, &f.frmShape}) {
        auto* box = qobject_cast<QGroupBox*>(game.program.widget(*frame));
        QVERIFY(box);
        // The title has to be strictly narrower than the frame, which leaves some of the top
        // border in view.
        QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->title()) < box->width());
    }
}

void LayoutTest::typingIntoTheNumberBoxesChangesNothing() {
    GameWindow game;
    for (toolkit::TextBox* box : {&game.form.txtPieces, &game.form.txtConnect}) {
        QWidget* edit = game.program.widget(*box);
        QVERIFY(qobject_cast<QLineEdit*>(edit));
        const std::string before = box->text();
        QTest::keyClicks(edit, "7");
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(box->text(), before);
        // The toolkit's text and the widget's own are both compared, since a key could change what
        // is shown without changing what the form holds.
        QCOMPARE(qobject_cast<QLineEdit*>(edit)->text().toStdString(), before);
    }
    // Read from the form and not from a box, to show that the typing left the winning length as it
    // was.
    QCOMPARE(game.form.intWinLength, 4);
}

// Supplies main() with a QApplication, which widgets and font metrics need. The test class is
// declared in this source, so moc's output for it is included after it.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
