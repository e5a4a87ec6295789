#include <QImage>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/frmSplash.h"
#include "tests/support/scriptedprogram.h"
#include "ui/frmDotrune.h"

namespace {

using namespace std::chrono_literals;
using Happened = ScriptedProgram::FormEvent::Kind;

// How long the splash stays up.
constexpr auto kSplashTime = 2500ms;
// Long after it, when nothing more happens.
constexpr auto kLongAfter = 60s;

// The credit line at the picture's bottom right, white letters on the dark ground, in the
// window's logical pixels.
const QRect kCredit(250, 318, 205, 22);
// The steepest edges: this share of the differences between neighbouring pixels.
constexpr double kSteepestShare = 0.02;
// How much of the unscaled picture's steepness a sharp picture keeps: the JPEG's blocks and, on a
// screen between two densities, bringing the dense picture down to it cost some; a smooth
// enlargement keeps about half.
constexpr double kSharpShare = 0.7;
// Within one pixel of the unscaled picture an enlargement shows none at all.
constexpr double kFineShare = 0.5;

double brightness(QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); }

// How steep the steepest edges of a region are, as a difference between neighbouring pixels of
// the image: between every pixel and the next, or, on a screen of the given density, only between
// the pairs that lie within one pixel of the unscaled picture, which an enlargement of it would
// show as equal.
double steepness(const QImage& image, const QRect& region, double withinPixelsOfDensity = 0) {
    auto sameSource = [withinPixelsOfDensity](int x) {
        return std::floor(x / withinPixelsOfDensity) == std::floor((x + 1) / withinPixelsOfDensity);
    };
    std::vector<double> differences;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x < region.right(); ++x)
            if (withinPixelsOfDensity == 0 || sameSource(x))
                differences.push_back(std::abs(brightness(image.pixel(x + 1, y)) - brightness(image.pixel(x, y))));
    const auto steepest =
        differences.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(differences.size()) * kSteepestShare);
    std::nth_element(differences.begin(), steepest, differences.end(), std::greater<>());
    return *steepest;
}

QRect inPixels(const QRect& logical, double density) {
    return QRect(QPoint(static_cast<int>(logical.left() * density), static_cast<int>(logical.top() * density)),
                 QPoint(static_cast<int>((logical.right() + 1) * density) - 1,
                        static_cast<int>((logical.bottom() + 1) * density) - 1));
}

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void creditLineIsAsSharpAsTheScreenAllows();
    void mainWindowShowsOnlyOnceTheSplashHasGoneAtItsTime();
};

// Through time that the test lets pass: the main window is made and set up while the splash is
// shown, and shown itself at two and a half seconds, right after the splash has been unloaded,
// and never before; nothing happens after that.
void SplashTest::mainWindowShowsOnlyOnceTheSplashHasGoneAtItsTime() {
    ScriptedProgram program;
    frmSplash* splash = &program.load<frmSplash>();
    QCOMPARE(program.forms().size(), std::size_t{2});
    const auto* dotrune = dynamic_cast<const frmDotrune*>(program.forms().back().get());
    QVERIFY(dotrune);
    QVERIFY(!dotrune->isVisible());
    QVERIFY(dotrune->cmdBegin.isEnabled());
    splash->show();
    const std::vector<ScriptedProgram::FormEvent> shown{{Happened::Shown, splash, 0ms}};
    QCOMPARE(program.formEvents, shown);

    program.elapse(kSplashTime - 1ms);
    QCOMPARE(program.formEvents, shown);
    QVERIFY(!dotrune->isVisible());

    program.elapse(1ms);
    const std::vector<ScriptedProgram::FormEvent> swapped{{Happened::Shown, splash, 0ms},
                                                          {Happened::Unloaded, splash, kSplashTime},
                                                          {Happened::Shown, dotrune, kSplashTime}};
    QCOMPARE(program.formEvents, swapped);
    QVERIFY(dotrune->isVisible());
    QVERIFY(program.window(*dotrune) && program.window(*dotrune)->isVisible());
    QCOMPARE(program.forms().size(), std::size_t{1});

    program.elapse(kLongAfter);
    QCOMPARE(program.formEvents, swapped);
}

// On a screen of any density the credit line's edges are about as steep, pixel for pixel of the
// screen, as in the picture of 462 x 345 shown unscaled (a smooth enlargement of that picture
// would halve them at twice the density); on a denser screen the picture is no enlargement of it
// either, whose pixels would show as runs of equal ones.
void SplashTest::creditLineIsAsSharpAsTheScreenAllows() {
    ScriptedProgram program;
    frmSplash& splash = program.load<frmSplash>();
    splash.show();
    QWidget* window = program.window(splash);
    QVERIFY(window);
    const double density = window->devicePixelRatioF();
    const QImage shown = window->grab().toImage();
    const QImage picture(":/dotrune/splash.jpg");
    QCOMPARE(picture.size(), QSize(462, 345));

    const double unscaled = steepness(picture, kCredit);
    const double grabbed = steepness(shown, inPixels(kCredit, density));
    qInfo("at %.2gx the credit line's steepest edges: %.0f, against %.0f unscaled", density, grabbed, unscaled);
    QVERIFY2(grabbed >= kSharpShare * unscaled, "the credit line is softer than in the unscaled picture");
    if (density > 1) {
        const double withinPixels = steepness(shown, inPixels(kCredit, density), density);
        qInfo("within pixels of the unscaled picture: %.0f", withinPixels);
        QVERIFY2(withinPixels >= kFineShare * unscaled, "the credit line is the unscaled picture enlarged");
    }
}

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
