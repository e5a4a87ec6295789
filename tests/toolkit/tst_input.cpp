/*
 * Sends mouse, key, timer and help events to the widgets of a shown test form and checks what
 * reaches the toolkit's controls and the form's handlers. Each test builds its own ShownForm,
 * prepares one control, delivers the events, and then compares the control's state or the lists
 * the form recorded with what its table row expects. The program maps a control to its widget, so
 * several tests check that both sides agree.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimerEvent>
#include <QToolTip>
#include <vector>

#include "tests/toolkit/testform.h"
#include "toolkit/qt/spinner.h"

using toolkit::Index;
using toolkit::qt::SpinnerWidget;
using Arrow = SpinnerWidget::Arrow;
using Indices = std::vector<Index>;
using Selection = std::vector<bool>;

Q_DECLARE_METATYPE(Arrow)

namespace {

SpinnerWidget& spinnerOf(const ShownForm& shown) {
    return *static_cast<SpinnerWidget*>(shown.program.widget(shown.form.spinner));
}

// One tick of the arrow's repeat timer, as the event loop would deliver it.
void tick(SpinnerWidget& spinner) {
    // QTimer acts only on a timer event that carries its own id, so the id is taken from the
    // timer. Sending is synchronous: the step is done when tick returns, without waiting out the
    // interval.
    QTimerEvent event(spinner.repeatTimer().timerId());
    QCoreApplication::sendEvent(&spinner.repeatTimer(), &event);
}

// Reads the selected flags of one group in index order and checks on the way that each widget
// agrees with its control. A disagreement returns an empty list, which equals no expected list of
// two, so the caller's QCOMPARE fails.
Selection selectionOf(toolkit::ControlArray<toolkit::OptionButton>& options, const ShownForm& shown) {
    Selection selected;
    for (toolkit::OptionButton& option : options) {
        const auto* widget = static_cast<QAbstractButton*>(shown.program.widget(option));
        if (widget->isChecked() != option.isSelected()) return {};
        selected.push_back(option.isSelected());
    }
    return selected;
}

}  // namespace

// Qt Test pairs a test with its table by name, so a _data slot must be called exactly like its
// test plus the suffix. The test then runs once for every row.
class InputTest : public QObject {
    Q_OBJECT

private slots:
    void labelClickReachesOnlyAnEnabledFrontMostLabel_data();
    void labelClickReachesOnlyAnEnabledFrontMostLabel();
    void spinnerArrowsStepAndStopAtTheEnds_data();
    void spinnerArrowsStepAndStopAtTheEnds();
    void heldArrowRepeatsAfterADelayUntilReleased();
    void heldArrowStopsRepeating_data();
    void heldArrowStopsRepeating();
    void optionButtonsInTwoFramesAreTwoGroups_data();
    void optionButtonsInTwoFramesAreTwoGroups();
    void checkBoxTogglesOnlyWhileEnabled_data();
    void checkBoxTogglesOnlyWhileEnabled();
    void commandButtonClicksOnlyWhileEnabled_data();
    void commandButtonClicksOnlyWhileEnabled();
    void typingChangesOnlyAnUnlockedTextBox_data();
    void typingChangesOnlyAnUnlockedTextBox();
    void toolTipIsTheFrontMostControls_data();
    void toolTipIsTheFrontMostControls();
    void tabOrderIsTheForms();
};

// The offset counts pixels from the label's top-left corner. The clicks are the label indices the
// form should record, and an empty list means that no label was told.
void InputTest::labelClickReachesOnlyAnEnabledFrontMostLabel_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("label");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<Indices>("clicks");
    QTest::newRow("enabled label") << QPoint(5, 5) << 0 << false << Indices{0};
    QTest::newRow("disabled label") << QPoint(5, 5) << 1 << false << Indices{};
    QTest::newRow("shape in front of the label") << QPoint(70, 5) << 0 << false << Indices{};
    // Press, release, double click and release must together leave {0}, not {0, 0}.
    QTest::newRow("double click") << QPoint(5, 5) << 0 << true << Indices{0};
}

void InputTest::labelClickReachesOnlyAnEnabledFrontMostLabel() {
    QFETCH(QPoint, offset);
    QFETCH(int, label);
    QFETCH(bool, twice);
    QFETCH(Indices, clicks);
    ShownForm shown;

    const QPoint at = shown.program.pixelRect(shown.form.labels(static_cast<Index>(label))).topLeft() + offset;
    QTest::mouseClick(shown.window(), Qt::LeftButton, {}, at);
    if (twice) {
        // As the platform delivers it: the second press comes as the double click.
        QTest::mouseDClick(shown.window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, at);
    }

    QCOMPARE(shown.form.labelClicks, clicks);
}

// The values are the changes reported to the form, not the presses. From 2, three presses of Up
// give {3}: the first reaches the maximum, and the other two change nothing and report nothing.
void InputTest::spinnerArrowsStepAndStopAtTheEnds_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<Arrow>("arrow");
    QTest::addColumn<int>("presses");
    QTest::addColumn<std::vector<int>>("values");
    QTest::newRow("up steps by one") << 1 << Arrow::Up << 1 << std::vector<int>{2};
    QTest::newRow("down steps by one") << 3 << Arrow::Down << 1 << std::vector<int>{2};
    QTest::newRow("up stops at the maximum") << 2 << Arrow::Up << 3 << std::vector<int>{3};
    QTest::newRow("down stops at the minimum") << 2 << Arrow::Down << 3 << std::vector<int>{1};
}

void InputTest::spinnerArrowsStepAndStopAtTheEnds() {
    QFETCH(int, start);
    QFETCH(Arrow, arrow);
    QFETCH(int, presses);
    QFETCH(std::vector<int>, values);
    ShownForm shown;
    shown.form.spinner.setValue(start);
    // Keeps a report of the start value, if there was one, out of the comparison.
    shown.form.spinnerValues.clear();
    SpinnerWidget& spinner = spinnerOf(shown);

    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(&spinner, Qt::LeftButton, {}, spinner.arrowRect(arrow).center());

    QCOMPARE(std::vector<int>(shown.form.spinnerValues.begin(), shown.form.spinnerValues.end()), values);
    QVERIFY(!spinner.repeatTimer().isActive());
}

// The press steps at once from 1 to 2 and starts the timer with the delay. The first tick steps to
// 3 and switches the timer to the repeat interval, and the second steps to 4. The release adds no
// step.
void InputTest::heldArrowRepeatsAfterADelayUntilReleased() {
    ShownForm shown;
    // Leaves room above 4; with a maximum of 3 the second tick would change nothing and prove
    // nothing.
    shown.form.spinner.setRange(1, 5);
    SpinnerWidget& spinner = spinnerOf(shown);
    const QPoint up = spinner.arrowRect(Arrow::Up).center();

    QTest::mousePress(&spinner, Qt::LeftButton, {}, up);
    QCOMPARE(shown.form.spinner.value(), 2);
    QVERIFY(spinner.repeatTimer().isActive());
    QCOMPARE(spinner.repeatTimer().interval(), SpinnerWidget::kRepeatDelay);

    tick(spinner);
    QCOMPARE(shown.form.spinner.value(), 3);
    QCOMPARE(spinner.repeatTimer().interval(), SpinnerWidget::kRepeatInterval);
    tick(spinner);
    QCOMPARE(shown.form.spinner.value(), 4);

    QTest::mouseRelease(&spinner, Qt::LeftButton, {}, up);
    QVERIFY(!spinner.repeatTimer().isActive());
    QCOMPARE(spinner.heldArrow(), Arrow::None);
    QCOMPARE(shown.form.spinner.value(), 4);
}

// The ways in which a hold can end. Only MouseReleased sends the widget a release; in the other
// three cases the spinner has to let go of its arrow without one.
enum class LetGo { MouseReleased, SpinnerDisabled, StepOpensAMessageBox, FormUnloaded };
Q_DECLARE_METATYPE(LetGo)

void InputTest::heldArrowStopsRepeating_data() {
    QTest::addColumn<LetGo>("letGo");
    QTest::newRow("mouse released") << LetGo::MouseReleased;
    QTest::newRow("spinner disabled by the program") << LetGo::SpinnerDisabled;
    QTest::newRow("its step opens a message box") << LetGo::StepOpensAMessageBox;
    QTest::newRow("its form unloaded") << LetGo::FormUnloaded;
}

void InputTest::heldArrowStopsRepeating() {
    QFETCH(LetGo, letGo);
    ShownForm shown;
    // Set before the press, because the press itself makes the step that calls this handler.
    if (letGo == LetGo::StepOpensAMessageBox)
        shown.form.onSpinner = [&] { shown.program.msgBox("Stepped", toolkit::Buttons::Ok, "Spinner"); };
    // Unloading the form may destroy the widget; the QPointer then becomes null and the final
    // checks are skipped.
    QPointer<SpinnerWidget> spinner = &spinnerOf(shown);
    QTest::mousePress(spinner, Qt::LeftButton, {}, spinner->arrowRect(Arrow::Up).center());

    switch (letGo) {
    case LetGo::MouseReleased:
        QTest::mouseRelease(spinner, Qt::LeftButton, {}, spinner->arrowRect(Arrow::Up).center());
        break;
    case LetGo::SpinnerDisabled:
        shown.form.spinner.setEnabled(false);
        break;
    case LetGo::StepOpensAMessageBox:
        // Exactly one box: the held arrow made its first step and no further one.
        QCOMPARE(shown.program.shown.size(), std::size_t{1});
        break;
    case LetGo::FormUnloaded:
        shown.program.dispatch([&] { shown.form.unload(); });
        break;
    }

    if (spinner) {
        QVERIFY(!spinner->repeatTimer().isActive());
        QCOMPARE(spinner->heldArrow(), Arrow::None);
    }
}

// Both groups start with their first option selected. Choosing the second of A turns A into
// {false, true} and must leave B at {true, false}. Only the newly chosen index is reported:
// neither losing the selection nor choosing the selected option again counts as a click.
void InputTest::optionButtonsInTwoFramesAreTwoGroups_data() {
    QTest::addColumn<bool>("inA");
    QTest::addColumn<int>("index");
    QTest::addColumn<Selection>("selectedA");
    QTest::addColumn<Selection>("selectedB");
    QTest::addColumn<Indices>("clicksA");
    QTest::addColumn<Indices>("clicksB");
    QTest::newRow("second of A") << true << 1 << Selection{false, true} << Selection{true, false} << Indices{1}
                                 << Indices{};
    QTest::newRow("second of B") << false << 1 << Selection{true, false} << Selection{false, true} << Indices{}
                                 << Indices{1};
    QTest::newRow("the selected one again")
        << true << 0 << Selection{true, false} << Selection{true, false} << Indices{} << Indices{};
}

void InputTest::optionButtonsInTwoFramesAreTwoGroups() {
    QFETCH(bool, inA);
    QFETCH(int, index);
    QFETCH(Selection, selectedA);
    QFETCH(Selection, selectedB);
    QFETCH(Indices, clicksA);
    QFETCH(Indices, clicksB);
    ShownForm shown;
    TestForm& form = shown.form;
    // Clicks recorded while the form was loading do not belong to this test.
    form.optAClicks.clear();
    form.optBClicks.clear();

    shown.click((inA ? form.optA : form.optB)(static_cast<Index>(index)));

    QCOMPARE(selectionOf(form.optA, shown), selectedA);
    QCOMPARE(selectionOf(form.optB, shown), selectedB);
    QCOMPARE(form.optAClicks, clicksA);
    QCOMPARE(form.optBClicks, clicksB);
}

void InputTest::checkBoxTogglesOnlyWhileEnabled_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("value");
    QTest::newRow("one click ticks") << true << 1 << 1;
    QTest::newRow("two clicks clear") << true << 2 << 0;
    QTest::newRow("disabled stays clear") << false << 1 << 0;
}

void InputTest::checkBoxTogglesOnlyWhileEnabled() {
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QFETCH(int, value);
    ShownForm shown;
    shown.form.check.setEnabled(enabled);

    for (int i = 0; i < clicks; ++i) shown.click(shown.form.check);

    QCOMPARE(shown.form.check.value(), value);
    QCOMPARE(static_cast<QAbstractButton*>(shown.program.widget(shown.form.check))->isChecked(), value == 1);
}

void InputTest::commandButtonClicksOnlyWhileEnabled_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

void InputTest::commandButtonClicksOnlyWhileEnabled() {
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    ShownForm shown;
    shown.form.button.setEnabled(enabled);

    shown.click(shown.form.button);

    QCOMPARE(shown.form.buttonClicks, clicks);
}

// The box starts with 20 and the 7 is typed at its end, giving 207 unless the lock keeps it out.
void InputTest::typingChangesOnlyAnUnlockedTextBox_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("text");
    QTest::newRow("locked") << true << "20";
    QTest::newRow("unlocked") << false << "207";
}

void InputTest::typingChangesOnlyAnUnlockedTextBox() {
    QFETCH(bool, locked);
    QFETCH(QString, text);
    ShownForm shown;
    toolkit::TextBox& box = shown.form.lockedBox;
    box.setLocked(locked);
    auto* edit = static_cast<QLineEdit*>(shown.program.widget(box));

    edit->setFocus();
    // Drops any selection and puts the cursor last, so that the 7 is appended and replaces
    // nothing.
    edit->end(false);
    QTest::keyClicks(edit, "7");

    QCOMPARE(QString::fromStdString(box.text()), text);
    QCOMPARE(edit->text(), text);
}

// An empty tip means that none may appear. A front control without a tip still hides the one
// behind it, and an option does not borrow its frame's.
void InputTest::toolTipIsTheFrontMostControls_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("tip");
    // Points in the test form's pixels.
    QTest::newRow("label") << QPoint(25, 85) << "first label";
    QTest::newRow("shape without a tip in front of a label") << QPoint(90, 85) << QString();
    QTest::newRow("dot") << QPoint(36, 36) << "a dot";
    QTest::newRow("square without a tip behind a dot") << QPoint(22, 22) << QString();
    QTest::newRow("spinner") << QPoint(28, 125) << "spinner tip";
    QTest::newRow("frame") << QPoint(90, 185) << "frame tip";
    QTest::newRow("option without a tip in a frame with one") << QPoint(100, 150) << QString();
    QTest::newRow("bare form") << QPoint(390, 290) << QString();
}

// Each case starts from a tip of its own: no tip shown leaves it, any other tip replaces it.
void InputTest::toolTipIsTheFrontMostControls() {
    QFETCH(QPoint, at);
    QFETCH(QString, tip);
    ShownForm shown;
    QWidget* window = shown.window();
    // childAt returns null where no child widget lies, and the window itself then gets the event.
    // The position must be in the coordinates of whichever widget receives it.
    QWidget* target = window->childAt(at) ? window->childAt(at) : window;
    const QPoint local = target->mapFrom(window, at);
    // The row's name is the starting tip, so it must differ from the tip that row expects;
    // otherwise a tip that never appeared would pass.
    const QString untouched = QTest::currentDataTag();
    QToolTip::showText(window->mapToGlobal(at), untouched, window);

    QHelpEvent event(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);

    QCOMPARE(QToolTip::text(), tip.isEmpty() ? untouched : tip);
}

// Three Tab presses walk the chain, each sent to the widget that has the focus at that moment.
void InputTest::tabOrderIsTheForms() {
    ShownForm shown;
    TestForm& form = shown.form;
    const std::vector<QWidget*> chain{shown.program.widget(form.freeBox), shown.program.widget(form.button),
                                      shown.program.widget(form.spinner), shown.program.widget(form.check)};

    QWidget* window = shown.window();
    window->activateWindow();
    // Focus is given only inside an active window, so focusWidget could not be relied on before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(window));
    chain.front()->setFocus(Qt::TabFocusReason);

    for (std::size_t i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chain[i]);
    }
}

QTEST_MAIN(InputTest)
#include "tst_input.moc"
