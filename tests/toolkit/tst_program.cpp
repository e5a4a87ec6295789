/*
 * Checks how the toolkit's program object turns forms into windows, and what becomes of windows,
 * timers, message boxes and help when a form is unloaded or the program ends. A typical test loads
 * a TestForm into a ScriptedProgram, sets it up, shows it and then examines the QWidget that the
 * program returns for it; the test of the real event loop uses a QtProgram instead. Unloading and
 * ending are mostly started from inside a handler of the form itself. Windows are then watched
 * through QPointer, because they may be deleted and not just hidden.
 */
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "tests/toolkit/testform.h"
#include "toolkit/helplauncher.h"
#include "toolkit/qt/helpviewer.h"
#include "toolkit/qt/qtprogram.h"

using toolkit::Answer;
using toolkit::BorderStyle;
using toolkit::Buttons;

Q_DECLARE_METATYPE(BorderStyle)

namespace {

// The test form with a timer that fires whenever the event loop is idle.
class EagerTimerForm : public TestForm {
public:
    explicit EagerTimerForm(toolkit::Program& program) : TestForm(program) { timer.setInterval(0); }
};

// Deferred deletes posted outside a running event loop are not carried out by processEvents, so
// they are sent here by hand. After this call a window given to deleteLater is gone and a QPointer
// to it reads null.
void deleteLaterObjects() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Qt Test runs each private slot as a test, but takes a slot ending in _data as the table of rows
// for the slot of the same name without the suffix, so such pairs must be renamed together.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void windowTakesItsFormsBorder_data();
    void windowTakesItsFormsBorder();
    void windowIsFixedSizeCentredAndTitled();
    void pictureIsDrawnUnscaledAtTheTopLeft();
    void closingTheWindowEndsTheProgram();
    void endingTheProgramClosesEveryWindow();
    void endingTheProgramTellsEveryFormBeforeAnyWindowCloses();
    void unloadingAFormClosesItsWindowAndStopsItsTimer();
    void unloadedWindowGivesBackItsNativeWindowAtOnceOutsideItsOwnEvents_data();
    void unloadedWindowGivesBackItsNativeWindowAtOnceOutsideItsOwnEvents();
    void timerFiresThroughTheEventLoopUntilItsFormIsUnloaded();
    void scriptedTimerFiresOnlyOnDemand();
    void scriptedBoxesTakeQueuedAnswersThenTheirEscapeAnswer();
    void scriptedHelpRequestsAreRecorded();
    void windowAndHelpViewerCarryTheIconAtEverySizeBesideIt();
};

void ProgramTest::windowTakesItsFormsBorder_data() {
    QTest::addColumn<BorderStyle>("border");
    QTest::addColumn<bool>("inTaskbar");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<Qt::WindowFlags>("present");
    QTest::addColumn<Qt::WindowFlags>("absent");
    QTest::newRow("fixed single") << BorderStyle::FixedSingle << true << Qt::Window
                                  << Qt::WindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
                                  << Qt::WindowFlags(Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint);
    QTest::newRow("none, not in the task bar")
        << BorderStyle::None << false << Qt::SplashScreen << Qt::WindowFlags(Qt::FramelessWindowHint)
        << Qt::WindowFlags(Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint);
}

void ProgramTest::windowTakesItsFormsBorder() {
    QFETCH(BorderStyle, border);
    QFETCH(bool, inTaskbar);
    QFETCH(Qt::WindowType, type);
    QFETCH(Qt::WindowFlags, present);
    QFETCH(Qt::WindowFlags, absent);
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.setBorderStyle(border);
    form.setShowInTaskbar(inTaskbar);

    form.show();

    const Qt::WindowFlags flags = program.window(form)->windowFlags();
    // The window types share bits: Window is 0x1 and SplashScreen 0xF, so the whole masked type is
    // compared. Testing for the Window bit alone would pass for a splash screen too.
    QCOMPARE(flags & Qt::WindowType_Mask, type);
    QCOMPARE(flags & present, present);
    QCOMPARE(flags & absent, Qt::WindowFlags());
}

void ProgramTest::windowIsFixedSizeCentredAndTitled() {
    ShownForm shown;
    QWidget* window = shown.window();

    const QSize client(TestForm::kWidth / toolkit::kTwipsPerPixel, TestForm::kHeight / toolkit::kTwipsPerPixel);
    QCOMPARE(window->size(), client);
    QCOMPARE(window->minimumSize(), client);
    QCOMPARE(window->maximumSize(), client);
    QCOMPARE(window->windowTitle(), "Test form");
    // The frame, not the client area, is centred, within the part of the screen that panels leave
    // free. One pixel of difference is allowed, because an odd margin cannot be halved evenly.
    const QPoint offCentre = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 1, "the window is not centred on the screen");
}

void ProgramTest::pictureIsDrawnUnscaledAtTheTopLeft() {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(rgb(kRed));
    QVERIFY(picture.save(path));
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.setPicture(path.toStdString());
    form.show();

    const QImage image = program.window(form)->grab().toImage();

    // The points are pixel centres around the corner of the 30 by 20 picture: (29.5, 19.5) is its
    // last pixel, (30.5, 10.5) lies just to its right and (10.5, 20.5) just below it. A picture
    // stretched over the form would turn the last two red.
    QCOMPARE(pixelAt(image, {29.5, 19.5}), rgb(kRed));
    QCOMPARE(pixelAt(image, {30.5, 10.5}), rgb(kPale));
    QCOMPARE(pixelAt(image, {10.5, 20.5}), rgb(kPale));
}

void ProgramTest::closingTheWindowEndsTheProgram() {
    ShownForm shown;
    QWidget* window = shown.window();

    window->close();

    QVERIFY(shown.program.hasEnded());
    QVERIFY(!window->isVisible());
}

void ProgramTest::endingTheProgramClosesEveryWindow() {
    QTemporaryDir dir;
    ShownForm shown;
    ScriptedProgram& program = shown.program;
    TestForm& second = program.load<TestForm>();
    second.show();
    program.opensHelpViewer = true;
    toolkit::HelpLauncher launcher(program);
    launcher.setHelpFile(dir.filePath("missing.html").toStdString());
    launcher.showHelp();
    QPointer<QWidget> help = program.helpViewer();
    QVERIFY(help && help->isVisible());
    QPointer<QWidget> windows[] = {shown.window(), program.window(second)};
    // Ending from a click handler closes the very window that is still delivering the click.
    shown.form.onButton = [&] { program.end(); };

    shown.click(shown.form.button);

    QVERIFY(program.hasEnded());
    // A window counts as closed whether it was only hidden or already deleted, which makes its
    // QPointer null.
    for (const QPointer<QWidget>& window : windows) QVERIFY(!window || !window->isVisible());
    QVERIFY(!help || !help->isVisible());
}

void ProgramTest::endingTheProgramTellsEveryFormBeforeAnyWindowCloses() {
    ShownForm shown;
    ScriptedProgram& program = shown.program;
    TestForm& second = program.load<TestForm>();
    second.show();
    QPointer<QWidget> windows[] = {shown.window(), program.window(second)};
    const auto allShown = [&] {
        return std::ranges::all_of(windows,
                                   [](const QPointer<QWidget>& window) { return window && window->isVisible(); });
    };
    const std::vector<toolkit::Form*> forms{&shown.form, &second};
    std::vector<toolkit::Form*> told;
    for (toolkit::Form* form : forms) {
        form->programEnding.connect([&told, &allShown, form] {
            // QVERIFY returns only from this lambda when it fails, so a form told too late is also
            // missing from told, and the comparison below fails with it.
            QVERIFY(allShown());
            told.push_back(form);
        });
    }
    shown.form.onButton = [&] { program.end(); };

    shown.click(shown.form.button);

    QVERIFY(program.hasEnded());
    QCOMPARE(told, forms);
    QVERIFY(!allShown());
}

void ProgramTest::unloadingAFormClosesItsWindowAndStopsItsTimer() {
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();
    QCOMPARE(program.timers, std::vector<toolkit::Timer*>{&form.timer});
    QPointer<QWidget> window = program.window(form);
    form.onButton = [&] { form.unload(); };

    QTest::mouseClick(program.widget(form.button), Qt::LeftButton);
    // The window is inside its own click while it is unloaded, so its deletion is deferred until
    // here.
    deleteLaterObjects();

    QVERIFY(window.isNull());
    QVERIFY(program.timers.empty());
    QVERIFY(program.forms().empty());
    QVERIFY(!program.hasEnded());
}

void ProgramTest::unloadedWindowGivesBackItsNativeWindowAtOnceOutsideItsOwnEvents_data() {
    QTest::addColumn<bool>("byItsButton");
    QTest::addColumn<bool>("nativeWindowKept");
    // The splash's way, just before the main window is made.
    QTest::newRow("by its timer") << false << false;
    // The native window delivers the click, and is still in it when the handler returns.
    QTest::newRow("by a click on its button") << true << true;
}

void ProgramTest::unloadedWindowGivesBackItsNativeWindowAtOnceOutsideItsOwnEvents() {
    QFETCH(bool, byItsButton);
    QFETCH(bool, nativeWindowKept);
    ScriptedProgram program;
    TestForm& form = program.load<TestForm>();
    form.show();
    QPointer<QWidget> window = program.window(form);
    // Without a native window at the start, finding none after the unload would prove nothing.
    QVERIFY(window->windowHandle());
    bool kept = false;
    // The look is taken inside the handler, straight after unload, because the window may be given
    // up anyway once the click has returned. A deleted widget and a widget without a native window
    // both count as not kept.
    auto unload = [&] {
        form.unload();
        kept = window && window->windowHandle();
    };

    if (byItsButton) {
        form.onButton = unload;
        QTest::mouseClick(program.widget(form.button), Qt::LeftButton);
    } else {
        form.onTimer = unload;
        program.fire(form.timer);
    }

    QCOMPARE(kept, nativeWindowKept);
    deleteLaterObjects();
    QVERIFY(window.isNull());
    QVERIFY(program.forms().empty());
}

void ProgramTest::timerFiresThroughTheEventLoopUntilItsFormIsUnloaded() {
    toolkit::qt::QtProgram program;
    EagerTimerForm& form = program.load<EagerTimerForm>();
    int fires = 0;
    // The form is unloaded from its own timer handler, on the second fire. Afterwards the test
    // reads only fires and the list of forms, not the form itself.
    form.onTimer = [&] {
        if (++fires == 2) form.unload();
    };

    QTRY_COMPARE_WITH_TIMEOUT(fires, 2, 1000);
    // A timer with interval 0 would fire on these passes, so a timer that outlived its form would
    // push fires beyond 2.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

    QCOMPARE(fires, 2);
    QVERIFY(program.forms().empty());
}

void ProgramTest::scriptedTimerFiresOnlyOnDemand() {
    ScriptedProgram program;
    EagerTimerForm& form = program.load<EagerTimerForm>();

    QCoreApplication::processEvents();
    QCOMPARE(form.timerFires, 0);
    program.fire(form.timer);
    QCOMPARE(form.timerFires, 1);
}

void ProgramTest::scriptedBoxesTakeQueuedAnswersThenTheirEscapeAnswer() {
    ScriptedProgram program;
    // One answer is queued for three boxes. No differs from the Yes that a YesNo box falls back
    // to, so the first result can only come from the queue; after that YesNo gives Yes and
    // OkCancel gives Cancel.
    program.answers = {Answer::No};

    QCOMPARE(program.msgBox("Play Again?", Buttons::YesNo, "Won"), Answer::No);
    QCOMPARE(program.msgBox("Play Again?", Buttons::YesNo, "Won"), Answer::Yes);
    QCOMPARE(program.msgBox("New game?", Buttons::OkCancel, "Restart"), Answer::Cancel);

    // The record holds text, title and buttons in this order, while msgBox takes the title last.
    const std::vector<toolkit::MsgBox> expected{{"Play Again?", "Won", Buttons::YesNo},
                                                {"Play Again?", "Won", Buttons::YesNo},
                                                {"New game?", "Restart", Buttons::OkCancel}};
    QVERIFY(program.shown == expected);
}

void ProgramTest::scriptedHelpRequestsAreRecorded() {
    ScriptedProgram program;
    toolkit::HelpLauncher launcher(program);
    launcher.setHelpFile("help.html");
    launcher.setHelpCommand(15);

    launcher.showHelp();

    QCOMPARE(program.helpRequests.size(), std::size_t{1});
    QCOMPARE(program.helpRequests[0].file, "help.html");
    QCOMPARE(program.helpRequests[0].command, 15);
    QVERIFY(!program.helpViewer());
}

// The named icon and the same picture at other sizes, named after it with the size appended.
void ProgramTest::windowAndHelpViewerCarryTheIconAtEverySizeBesideIt() {
    QTemporaryDir dir;
    const QList<QSize> sizes = {QSize(16, 16), QSize(32, 32), QSize(64, 64)};
    for (const QSize& size : sizes) {
        QImage icon(size, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        // The 32 pixel icon has the plain name that the form is given; the others become
        // icon-16.png and icon-64.png and must be found from it.
        const QString name = size.width() == 32 ? "icon.png" : QStringLiteral("icon-%1.png").arg(size.width());
        QVERIFY(icon.save(dir.filePath(name)));
    }
    ScriptedProgram program;
    program.opensHelpViewer = true;
    TestForm& form = program.load<TestForm>();
    form.setIcon(dir.filePath("icon.png").toStdString());
    form.show();
    toolkit::HelpLauncher launcher(program);
    launcher.setHelpFile(dir.filePath("help.html").toStdString());

    launcher.showHelp();

    auto carried = [](const QWidget* window) {
        QList<QSize> found = window->windowIcon().availableSizes();
        // Sorted by width so that the result does not depend on the order in which the files were
        // found, and matches the ascending list above.
        std::sort(found.begin(), found.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        return found;
    };
    QCOMPARE(carried(program.window(form)), sizes);
    QVERIFY(program.helpViewer());
    QCOMPARE(carried(program.helpViewer()), sizes);
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
