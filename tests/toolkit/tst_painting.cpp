/*
 * Renders forms, widgets and single shapes into images and compares pixels with the expected
 * colours. The form tests load a TestForm into a ScriptedProgram, change a control, grab the
 * window or a widget, and probe points worked out from the control's pixel rectangle. The cell
 * tests need no form: they draw the same square and piece once directly and once through
 * ShapePictures, and compare the two images pixel by pixel. That comparison allows a small
 * tolerance, while the probes expect exact colours.
 */
#include <QApplication>
#include <QFontInfo>
#include <QPaintEvent>
#include <QScopeGuard>
#include <QTest>

#include "tests/support/scriptedprogram.h"
#include "tests/toolkit/testform.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/painting.h"
#include "toolkit/qt/shapepictures.h"

using toolkit::Colour;
using toolkit::Index;
using toolkit::ShapeKind;
using toolkit::Twips;

namespace {

// Converted to QRectF first, because QRect::center rounds to whole pixels: a rectangle from 10
// with a width of 16 has its centre at 18, not 17.
QPointF centreOf(const QRect& r) { return QRectF(r).center(); }
// Just inside the top-left corner of a rectangle, clear of its border.
QPointF insideCorner(const QRect& r) { return QPointF(r.topLeft()) + QPointF(1.5, 1.5); }

// Records the bounding rectangle of every paint event a window receives.
class PaintSpy : public QObject {
public:
    std::vector<QRect> rects;

protected:
    // Returning false passes the event on, so the window still paints while it is being watched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
        return false;
    }
};

// A board's cell: its opaque square and, in front of it, its piece, in the board's sizes.
struct Cell {
    // In twips. The inset on both sides and the piece add up to the square, 120 + 255 + 120 = 495,
    // so the piece sits in the middle.
    static constexpr Twips kSquareSize = 495;
    static constexpr Twips kPieceInset = 120;
    static constexpr Twips kPieceSize = 255;
    // The picture around the cell, in logical pixels.
    static constexpr int kCanvasSize = 80;
    static constexpr Twips kPlace = 150;

    toolkit::Shape square;
    toolkit::Shape piece;

    // At the given place, or with every length times the given factor.
    Cell(Twips place, ShapeKind kind, Colour colour, int factor = 1) {
        // The factor scales the sizes and the inset but not the place, so a larger cell keeps its
        // top-left corner.
        square.setGeometry({place, place, kSquareSize * factor, kSquareSize * factor});
        square.setShape(ShapeKind::Square);
        square.setBackStyle(toolkit::Style::Opaque);
        square.setBorderColor(kBlack);
        const Twips inset = kPieceInset * factor;
        piece.setGeometry({place + inset, place + inset, kPieceSize * factor, kPieceSize * factor});
        piece.setShape(kind);
        piece.setBackStyle(toolkit::Style::Opaque);
        piece.setFillStyle(toolkit::Style::Opaque);
        piece.setFillColor(colour);
    }
};

// The side is in device pixels, 120 for a ratio of 1.5, while the ratio set on the image lets
// painters go on using logical pixels. A new QImage has undefined contents, so it must be filled
// before anything is blended onto it.
QImage canvas(qreal ratio) {
    const int side = qCeil(Cell::kCanvasSize * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(rgb(kPale));
    return image;
}

QImage drawnDirectly(const Cell& cell, qreal ratio) {
    QImage image = canvas(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const toolkit::Shape* shape : {&cell.square, &cell.piece})
        toolkit::qt::paintShape(painter, *shape, QApplication::palette());
    return image;
}

// Uses the same canvas, render hint, palette and order as drawnDirectly, so a difference can come
// only from the pictures. The caller keeps the pictures between calls, which lets one drawing
// affect the next.
QImage drawnFromPictures(const Cell& cell, qreal ratio, toolkit::qt::ShapePictures& pictures) {
    QImage image = canvas(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const toolkit::Shape* shape : {&cell.square, &cell.piece})
        pictures.paint(painter, *shape, QApplication::palette());
    return image;
}

// Within two levels of every channel of every pixel; else it says where not.
bool matches(const QImage& actual, const QImage& expected) {
    // The largest difference among the four channels counts: red at 200 against 202 passes,
    // against 203 fails. Both images must have the same size, as two canvases of one ratio do.
    constexpr int kTolerance = 2;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int difference = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                             std::abs(qBlue(a) - qBlue(e)), std::abs(qAlpha(a) - qAlpha(e))});
            if (difference > kTolerance) {
                qWarning("%d levels apart at (%d, %d)", difference, x, y);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class PaintingTest : public QObject {
    Q_OBJECT

private slots:
    void dotShowsItsColourInFrontOfItsSquare_data();
    void dotShowsItsColourInFrontOfItsSquare();
    void shapeKindDecidesTheOutline_data();
    void shapeKindDecidesTheOutline();
    void changedDotRepaintsOnlyItsOwnRectangle();
    void movedDotRepaintsAtItsNewPlace();
    void cellFromItsPicturesMatchesTheCellDrawnDirectly_data();
    void cellFromItsPicturesMatchesTheCellDrawnDirectly();
    void picturesOfAnotherScaleAreNotReused_data();
    void picturesOfAnotherScaleAreNotReused();
    void labelFillsItsRectangleWithItsBackColour();
    void focusMarkIsAFrameInTheLabelsTextColour_data();
    void focusMarkIsAFrameInTheLabelsTextColour();
    void buttonFaceShowsItsBackColour();
    void lineIsOnePixelInItsColour();
    void fontsResolveToTheInstalledFamilies_data();
    void fontsResolveToTheInstalledFamilies();
};

void PaintingTest::dotShowsItsColourInFrontOfItsSquare_data() {
    QTest::addColumn<int>("dot");
    QTest::newRow("black") << 0;
    QTest::newRow("green") << 1;
    QTest::newRow("red") << 2;
    QTest::newRow("blue") << 3;
}

void PaintingTest::dotShowsItsColourInFrontOfItsSquare() {
    QFETCH(int, dot);
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();
    const Index i = static_cast<Index>(dot);

    const QImage image = program.window(form)->grab().toImage();

    QCOMPARE(pixelAt(image, centreOf(program.pixelRect(form.dots(i)))), rgb(TestForm::kDotColours[i]));
    QCOMPARE(pixelAt(image, insideCorner(program.pixelRect(form.squares(i)))), rgb(kWhite));
}

// A square or rectangle fills its corner with the dot's green. A circle leaves the corner free,
// and the white of the square behind it shows.
void PaintingTest::shapeKindDecidesTheOutline_data() {
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<bool>("fillsCorner");
    QTest::newRow("circle") << ShapeKind::Circle << false;
    QTest::newRow("square") << ShapeKind::Square << true;
    QTest::newRow("rectangle") << ShapeKind::Rectangle << true;
}

// Shapes change kind at run time; the corner of a circle's rectangle shows what lies behind it.
void PaintingTest::shapeKindDecidesTheOutline() {
    QFETCH(ShapeKind, kind);
    QFETCH(bool, fillsCorner);
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();
    form.dots(1).setShape(kind);

    const QImage image = program.window(form)->grab().toImage();

    const QRect dot = program.pixelRect(form.dots(1));
    QCOMPARE(pixelAt(image, insideCorner(dot)), rgb(fillsCorner ? kGreen : kWhite));
    QCOMPARE(pixelAt(image, centreOf(dot)), rgb(kGreen));
}

void PaintingTest::changedDotRepaintsOnlyItsOwnRectangle() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();
    QWidget* window = program.window(form);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    PaintSpy spy;
    // Installed only after the window is exposed, so that its first full paint is not taken for a
    // result of the change.
    window->installEventFilter(&spy);

    // Two changes before the event loop runs again: the repaint must show the last colour, green,
    // and stay within the dot.
    form.dots(2).setFillColor(kBlue);
    form.dots(2).setFillColor(kGreen);

    QTRY_VERIFY_WITH_TIMEOUT(!spy.rects.empty(), 1000);
    const QRect dot = program.pixelRect(form.dots(2));
    // Must come before the grab below, because grabbing sends the window a paint event for its
    // whole area, which the spy would record as well.
    for (const QRect& painted : spy.rects) QVERIFY2(dot.contains(painted), "a paint reached beyond the dot");
    QCOMPARE(pixelAt(window->grab().toImage(), centreOf(dot)), rgb(kGreen));
}

// A repaint of the dot's new place alone paints it there, in its colour.
void PaintingTest::movedDotRepaintsAtItsNewPlace() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();
    QWidget* window = program.window(form);
    const toolkit::Rect clearPlace{4500, 420, 255, 255};
    form.dots(1).setGeometry(clearPlace);
    form.dots(1).setFillColor(kRed);
    const QRect moved = program.pixelRect(form.dots(1));
    QImage image(moved.size() * window->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(window->devicePixelRatio());

    // Renders only the dot's new rectangle and puts its top-left corner at the image's origin. The
    // probe below therefore uses a rectangle of the same size at the origin, not the dot's place
    // in the window.
    window->render(&image, {}, QRegion(moved));

    QCOMPARE(pixelAt(image, centreOf(QRect({}, moved.size()))), rgb(kRed));
}

void PaintingTest::cellFromItsPicturesMatchesTheCellDrawnDirectly_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Twips>("offset");
    // A cell on whole pixels, and one that a few twips move off them.
    const std::pair<const char*, Twips> offsets[] = {{"on pixels", 0}, {"between pixels", 7}};
    const std::pair<const char*, ShapeKind> kinds[] = {{"circle", ShapeKind::Circle}, {"square", ShapeKind::Square}};
    const std::pair<const char*, Colour> colours[] = {
        {"black", kBlack}, {"green", kGreen}, {"red", kRed}, {"blue", kBlue}};
    // Three ratios, two kinds, four colours and two offsets make 48 rows, with names such as "1.5,
    // circle, red, between pixels".
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const auto& [kindName, kind] : kinds)
            for (const auto& [colourName, colour] : colours)
                for (const auto& [offsetName, offset] : offsets)
                    QTest::addRow("%g, %s, %s, %s", ratio, kindName, colourName, offsetName)
                        << ratio << kind << colour << offset;
}

// Within two levels of a channel, at every pixel, also where the pictures hold the same cell
// at another offset from the device's pixels.
void PaintingTest::cellFromItsPicturesMatchesTheCellDrawnDirectly() {
    QFETCH(qreal, ratio);
    QFETCH(ShapeKind, kind);
    QFETCH(Colour, colour);
    QFETCH(Twips, offset);
    constexpr Twips kOtherOffset = 4;
    const Cell cell(Cell::kPlace + offset, kind, colour);
    toolkit::qt::ShapePictures pictures;
    // Fills the pictures from a cell at offset 4, which is neither of the offsets under test, 0
    // and 7. The tested cell is then drawn twice and only the second result is compared, so
    // pictures kept from either earlier drawing have their chance to spoil it.
    drawnFromPictures(Cell(Cell::kPlace + kOtherOffset, kind, colour), ratio, pictures);
    drawnFromPictures(cell, ratio, pictures);

    const QImage fromPictures = drawnFromPictures(cell, ratio, pictures);

    QVERIFY(matches(fromPictures, drawnDirectly(cell, ratio)));
}

void PaintingTest::picturesOfAnotherScaleAreNotReused_data() {
    QTest::addColumn<ShapeKind>("kind");
    QTest::newRow("circle") << ShapeKind::Circle;
    QTest::newRow("square") << ShapeKind::Square;
}

// A cell twice as large at half the scale has the same size on the device, but borders half as
// wide: as after a move of the window to a screen of twice the density.
void PaintingTest::picturesOfAnotherScaleAreNotReused() {
    QFETCH(ShapeKind, kind);
    constexpr qreal kRatio = 2;
    constexpr int kFactor = 2;
    const Cell cell(Cell::kPlace, kind, kGreen);
    toolkit::qt::ShapePictures pictures;
    // The square is 990 twips at a ratio of 1 here and 495 at a ratio of 2 below, so both cover
    // equally many device pixels. Pictures looked up by device size alone would be mixed up, and
    // the border would come out with the wrong width.
    drawnFromPictures(Cell(Cell::kPlace, kind, kGreen, kFactor), kRatio / kFactor, pictures);

    const QImage fromPictures = drawnFromPictures(cell, kRatio, pictures);

    QVERIFY(matches(fromPictures, drawnDirectly(cell, kRatio)));
}

void PaintingTest::labelFillsItsRectangleWithItsBackColour() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.labels(0).setBackColor(kRed);
    form.show();

    const QImage image = program.window(form)->grab().toImage();

    // QRect::bottom is the last row inside the rectangle, so adding 0.5 gives the centre of a
    // pixel in that row. The second probe, 50 pixels further right, shows that the colour runs
    // along the label.
    const QRect label = program.pixelRect(form.labels(0));
    QCOMPARE(pixelAt(image, QPointF(label.bottomLeft()) + QPointF(0.5, 0.5)), rgb(kRed));
    QCOMPARE(pixelAt(image, QPointF(label.bottomLeft()) + QPointF(50.5, 0.5)), rgb(kRed));
}

void PaintingTest::focusMarkIsAFrameInTheLabelsTextColour_data() {
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<Colour>("back");
    QTest::addColumn<Colour>("text");
    // The low byte of a Colour is its red: 0x000040 is a dark red, and 0x00FFFF is full red and
    // green, which makes yellow.
    QTest::newRow("yellow on dark red") << false << Colour{0x000040} << Colour{0x00FFFF};
    QTest::newRow("system colours, standard") << false << toolkit::system::buttonFace << toolkit::system::buttonText;
    QTest::newRow("system colours, high contrast") << true << toolkit::system::buttonFace << toolkit::system::buttonText;
}

// Along all four edges, whatever the colours: the label's own or the system's of a high-contrast
// scheme, where the text colour is the one that stands out from the face.
void PaintingTest::focusMarkIsAFrameInTheLabelsTextColour() {
    QFETCH(bool, highContrast);
    QFETCH(Colour, back);
    QFETCH(Colour, text);
    const QPalette standard = QApplication::palette();
    QPalette contrast = standard;
    contrast.setColor(QPalette::Button, Qt::black);
    contrast.setColor(QPalette::ButtonText, Qt::white);
    if (highContrast) QApplication::setPalette(contrast);
    // A failed check returns from the test early, so the palette is restored by a guard. It is
    // declared before the program and thus runs after the form is gone.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(standard); });
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    // The second label: nothing stands in front of it.
    toolkit::Label& label = form.labels(1);
    label.setBackColor(back);
    label.setForeColor(text);
    label.setCaption("");
    form.show();
    QWidget* window = program.window(form);
    const QColor face = toolkit::qt::toQColor(back, window->palette());
    const QColor mark = toolkit::qt::toQColor(text, window->palette());
    // With equal colours the probes could not tell a mark from a plain label.
    QVERIFY(face != mark);

    const QRect r = program.pixelRect(label);
    // One probe near the middle of each edge. QRect::right is the last column inside, so for a
    // label from 20 with a width of 100 it is 119, and the side probes fall at 21.5 and 118.5, the
    // centres of the second columns from either side.
    const std::vector<QPointF> edges{QPointF(r.left() + 1.5, r.center().y()), QPointF(r.right() - 0.5, r.center().y()),
                                     QPointF(r.center().x(), r.top() + 0.5), QPointF(r.center().x(), r.bottom() - 0.5)};
    const QImage plain = window->grab().toImage();
    for (const QPointF& at : edges) QCOMPARE(pixelAt(plain, at), face);
    label.setFocusMark(true);
    const QImage marked = window->grab().toImage();
    for (const QPointF& at : edges) QCOMPARE(pixelAt(marked, at), mark);
    // Further in the face still shows: the mark is a frame and not a filled block.
    QCOMPARE(pixelAt(marked, QPointF(r.left() + 4.5, r.bottom() - 3.5)), face);
}

void PaintingTest::buttonFaceShowsItsBackColour() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();

    // Grabs the button's own widget, so the probe is measured from the button's corner and not
    // from the form's.
    const QImage image = program.widget(form.button)->grab().toImage();

    QCOMPARE(pixelAt(image, QPointF(4.5, 4.5)), rgb(kFace));
}

void PaintingTest::lineIsOnePixelInItsColour() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.line.setBorderColor(kRed);
    form.show();

    const QImage image = program.window(form)->grab().toImage();

    // Divided as floating point, since twips need not be a whole number of pixels. The probes are
    // the centres of three pixels one above the other, 20 pixels along the line: only the middle
    // one may be red.
    const qreal y = form.line.y1() / double(toolkit::kTwipsPerPixel);
    const qreal x = form.line.x1() / double(toolkit::kTwipsPerPixel) + 20;
    QCOMPARE(pixelAt(image, QPointF(x, y + 0.5)), rgb(kRed));
    QCOMPARE(pixelAt(image, QPointF(x, y - 0.5)), rgb(kPale));
    QCOMPARE(pixelAt(image, QPointF(x, y + 1.5)), rgb(kPale));
}

// An empty name with zero points asks for the default font, 8 points in Liberation Sans. Times New
// Roman must resolve to Liberation Serif, with a fractional size kept, so both families have to be
// installed.
void PaintingTest::fontsResolveToTheInstalledFamilies_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("resolvedPoints");
    QTest::newRow("default") << QString() << 0.0 << "Liberation Sans" << 8.0;
    QTest::newRow("serif, large") << "Times New Roman" << 18.0 << "Liberation Serif" << 18.0;
    QTest::newRow("serif, fractional") << "Times New Roman" << 11.25 << "Liberation Serif" << 11.25;
}

void PaintingTest::fontsResolveToTheInstalledFamilies() {
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(QString, family);
    QFETCH(double, resolvedPoints);

    const QFont font = toolkit::qt::toQFont({name.toStdString(), points});

    // QFontInfo reports the family really in use, whereas QFont::family would only repeat the name
    // that was asked for.
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(font.pointSizeF(), resolvedPoints);
}

QTEST_MAIN(PaintingTest)
#include "tst_painting.moc"
