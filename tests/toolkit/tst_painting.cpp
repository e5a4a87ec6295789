#include <QApplication>
#include <QFontInfo>
#include <QPaintEvent>
#include <QScopeGuard>
#include <QTest>

#include "tests/support/scriptedprogram.h"
#include "tests/toolkit/testform.h"
#include "toolkit/qt/convert.h"

using toolkit::Colour;
using toolkit::Index;
using toolkit::ShapeKind;

namespace {

QPointF centreOf(const QRect& r) { return QRectF(r).center(); }
// Just inside the top-left corner of a rectangle, clear of its border.
QPointF insideCorner(const QRect& r) { return QPointF(r.topLeft()) + QPointF(1.5, 1.5); }

// Records the bounding rectangle of every paint event a window receives.
class PaintSpy : public QObject {
public:
    std::vector<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
        return false;
    }
};

}  // namespace

class PaintingTest : public QObject {
    Q_OBJECT

private slots:
    void dotShowsItsColourInFrontOfItsSquare_data();
    void dotShowsItsColourInFrontOfItsSquare();
    void shapeKindDecidesTheOutline_data();
    void shapeKindDecidesTheOutline();
    void changedDotRepaintsOnlyItsOwnRectangle();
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
    window->installEventFilter(&spy);

    form.dots(2).setFillColor(kBlue);
    form.dots(2).setFillColor(kGreen);

    QTRY_VERIFY_WITH_TIMEOUT(!spy.rects.empty(), 1000);
    const QRect dot = program.pixelRect(form.dots(2));
    for (const QRect& painted : spy.rects) QVERIFY2(dot.contains(painted), "a paint reached beyond the dot");
    QCOMPARE(pixelAt(window->grab().toImage(), centreOf(dot)), rgb(kGreen));
}

void PaintingTest::labelFillsItsRectangleWithItsBackColour() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.labels(0).setBackColor(kRed);
    form.show();

    const QImage image = program.window(form)->grab().toImage();

    const QRect label = program.pixelRect(form.labels(0));
    QCOMPARE(pixelAt(image, QPointF(label.bottomLeft()) + QPointF(0.5, 0.5)), rgb(kRed));
    QCOMPARE(pixelAt(image, QPointF(label.bottomLeft()) + QPointF(50.5, 0.5)), rgb(kRed));
}

void PaintingTest::focusMarkIsAFrameInTheLabelsTextColour_data() {
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<Colour>("back");
    QTest::addColumn<Colour>("text");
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
    QVERIFY(face != mark);

    const QRect r = program.pixelRect(label);
    const std::vector<QPointF> edges{QPointF(r.left() + 1.5, r.center().y()), QPointF(r.right() - 0.5, r.center().y()),
                                     QPointF(r.center().x(), r.top() + 0.5), QPointF(r.center().x(), r.bottom() - 0.5)};
    const QImage plain = window->grab().toImage();
    for (const QPointF& at : edges) QCOMPARE(pixelAt(plain, at), face);
    label.setFocusMark(true);
    const QImage marked = window->grab().toImage();
    for (const QPointF& at : edges) QCOMPARE(pixelAt(marked, at), mark);
    QCOMPARE(pixelAt(marked, QPointF(r.left() + 4.5, r.bottom() - 3.5)), face);
}

void PaintingTest::buttonFaceShowsItsBackColour() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();

    const QImage image = program.widget(form.button)->grab().toImage();

    QCOMPARE(pixelAt(image, QPointF(4.5, 4.5)), rgb(kFace));
}

void PaintingTest::lineIsOnePixelInItsColour() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.line.setBorderColor(kRed);
    form.show();

    const QImage image = program.window(form)->grab().toImage();

    const qreal y = form.line.y1() / double(toolkit::kTwipsPerPixel);
    const qreal x = form.line.x1() / double(toolkit::kTwipsPerPixel) + 20;
    QCOMPARE(pixelAt(image, QPointF(x, y + 0.5)), rgb(kRed));
    QCOMPARE(pixelAt(image, QPointF(x, y - 0.5)), rgb(kPale));
    QCOMPARE(pixelAt(image, QPointF(x, y + 1.5)), rgb(kPale));
}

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

    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(font.pointSizeF(), resolvedPoints);
}

QTEST_MAIN(PaintingTest)
#include "tst_painting.moc"
