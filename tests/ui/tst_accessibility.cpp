/*
 * Checks what a screen reader gets from the game: roles, names, descriptions, actions, hit tests
 * and announcements. Tests of content start a GameWindow, find a control's accessible interface
 * through its widget or its place on the screen, and then read or press it. Presses are carried
 * out from the event loop, so their effects are waited for. Tests that need a real message box run
 * a QtProgram and act from a timer inside the box's own loop. Tests of announcements record events
 * through a Listener and skip when accessibility is not active.
 */
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/boxanswerer.h"
#include "tests/ui/gamewindow.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/formwindow.h"
#include "toolkit/qt/helpviewer.h"
#include "toolkit/qt/qtprogram.h"

using toolkit::Index;

namespace {

const QString kDropTip = "Click to drop the piece in the respective column.";

// The interface is kept by Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface* accessibleWindow(GameWindow& game) {
    return QAccessible::queryAccessibleInterface(game.window());
}

QPoint globalCentre(GameWindow& game, const toolkit::Control& control) {
    return game.window()->mapToGlobal(game.program.pixelRect(control).center());
}

QRect globalRect(GameWindow& game, const toolkit::Control& control) {
    const QRect inWindow = game.program.pixelRect(control);
    return {game.window()->mapToGlobal(inWindow.topLeft()), inWindow.size()};
}

// A windowed control answers for its widget; a drawn one is the window's child, or the board's,
// that stands where it is drawn.
QAccessibleInterface* accessibleOf(GameWindow& game, const toolkit::Control& control) {
    if (QWidget* widget = game.program.widget(control)) return QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface* window = accessibleWindow(game);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        // The inner loop runs only for the table, whose cells are compared by their rectangle on
        // the screen. The rectangle must match exactly, not just overlap.
        for (int j = 0; j < child->childCount() && child->role() == QAccessible::Table; ++j)
            if (child->child(j)->rect() == globalRect(game, control)) return child->child(j);
        // A child with a QObject behind it is a widget, and widgets were answered above, so only
        // drawn children are compared here.
        if (!child->object() && child->rect() == globalRect(game, control)) return child;
    }
    return nullptr;
}

QAccessibleInterface* board(GameWindow& game) {
    QAccessibleInterface* window = accessibleWindow(game);
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->role() == QAccessible::Table) return window->child(i);
    return nullptr;
}

// Row and column count from 0 at the top left, while the cell's name counts from 1: cell 7, 2 is
// named row 8, column 3. Without a board the result is null.
QAccessibleInterface* cell(GameWindow& game, int row, int column) {
    QAccessibleInterface* table = board(game);
    return table ? table->tableInterface()->cellAt(row, column) : nullptr;
}

// Null gives an empty name, so a missing interface shows up as a failed comparison instead of a
// crash.
QString nameOf(QAccessibleInterface* iface) { return iface ? iface->text(QAccessible::Name) : QString(); }

// Name and index must both match: a lone control has index -1, while the drop labels share one
// name and differ by index. The result is null when there is no such control.
const toolkit::Control* controlNamed(const frmDotrune& form, const QByteArray& name, Index index) {
    for (const toolkit::Control* control : form.controls())
        if (control->name() == name.toStdString() && control->index() == index) return control;
    return nullptr;
}

// What a screen reader would have heard of one event, taken while the event is sent.
struct Heard {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    // Filled only for ValueChanged, as disabledChanged is only for StateChanged; for other events
    // both keep their defaults.
    QVariant value;
    bool disabledChanged = false;
};

// Records the announcements that reach the platform while it lives.
class Listener {
public:
    // The list is shared by all Listeners and is emptied here, so only one may be in use at a
    // time. installUpdateHandler returns the handler it replaces, which the destructor puts back.
    Listener() {
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(record);
    }
    ~Listener() { QAccessible::installUpdateHandler(previous_); }

    // An update handler is a plain function and cannot carry an object, so the events go into a
    // static list.
    static std::vector<Heard>& heard() {
        static std::vector<Heard> events;
        return events;
    }
    static std::vector<Heard> of(QAccessible::Event type) {
        std::vector<Heard> matching;
        for (const Heard& h : heard())
            if (h.type == type) matching.push_back(h);
        return matching;
    }
    static std::optional<Heard> named(QAccessible::Event type, const QString& name) {
        for (const Heard& h : heard())
            if (h.type == type && h.name == name) return h;
        return std::nullopt;
    }

private:
    // Role, name and description are copied now, because the interface would later give the state
    // after further changes. An event without an interface is still recorded, with empty texts.
    static void record(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        Heard h;
        h.type = event->type();
        h.role = iface ? iface->role() : QAccessible::NoRole;
        h.name = iface ? iface->text(QAccessible::Name) : QString();
        h.description = iface ? iface->text(QAccessible::Description) : QString();
        if (event->type() == QAccessible::ValueChanged)
            h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        if (event->type() == QAccessible::StateChanged)
            h.disabledChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
        heard().push_back(h);
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

// The real program with a real box: Restart in the play state asks its question, and the box is
// read and cancelled from inside its own modal loop.
struct RealRestart {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    // Stays false when no box was found open, so that empty texts are not mistaken for a box's
    // own.
    bool answered = false;
};

RealRestart restartWithARealBox() {
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    auto* window = static_cast<toolkit::qt::FormWindow*>(program.window(form));
    QTest::mouseClick(window->widget(form.cmdBegin), Qt::LeftButton);

    RealRestart seen;
    // Queued before the click, because the click on Restart does not return until the box closes.
    // The timer then fires inside the box's own loop, finds it as the active modal widget, reads
    // it and cancels it; with nobody to cancel the box the test would hang.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        seen = {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description), true};
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseClick(window->widget(form.cmdRestart), Qt::LeftButton);
    return seen;
}

// The action may be queued and not yet carried out when this returns, so callers wait for its
// effect with QTRY.
void press(QAccessibleInterface* iface, const QString& action = QAccessibleActionInterface::pressAction()) {
    iface->actionInterface()->doAction(action);
}

// The window's last child, where the news stands once there is any.
QAccessibleInterface* news(GameWindow& game) {
    QAccessibleInterface* window = accessibleWindow(game);
    QAccessibleInterface* last = window->child(window->childCount() - 1);
    // Before the first news the last child has another role, and the result is null.
    return last && last->role() == QAccessible::Notification ? last : nullptr;
}

const char* const kNotAnnounced = "the platform's accessibility is not active here: run beside an accessibility bus";

}  // namespace

Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlReadsItsRoleNameAndDescription_data();
    void everyControlReadsItsRoleNameAndDescription();
    void drawnControlsAreChildrenOfTheWindowInReadingOrder();
    void hitTestFindsWhatAClickReaches();
    void boardIsATableOfCellsByRowAndColumn();
    void cellNamesFollowTheBoard_data();
    void cellNamesFollowTheBoard();
    void dropLabelIsAButtonThatDropsOnlyInPlay();
    void countersAndTurnReadTheirNewValuesAfterAMove();
    void spinnerReadsItsValueAndStepsLikeItsArrows();
    void spinnerValueIsReachedOneStepAtATime();
    void optionButtonIsARadioButtonThatSelectsThroughItsModel();
    void messageBoxIsAnAlertReadingItsTitleAndText();
    void actionsWaitWhileAMessageBoxIsOpen();
    void changesAreAnnouncedOnlyWhereTheyHappen();
    void messageBoxIsAnnouncedWhenItOpens();
    void wholeGameIsPlayedByPressesAlone();
    void pressReturnsBeforeItsHandlerRuns();
    void everyActionIsRefusedWhileAMessageBoxIsOpen_data();
    void everyActionIsRefusedWhileAMessageBoxIsOpen();
    void countersSayUnlimitedWhileAGameWithInfinitePiecesRuns();
    void textBoxesAreReadOnly();
    void boardTableHasAName();
    void helpWindowIsAWindowWhoseDocumentIsItsText();
    void helpTextTakesTheFocusThatAReaderHears();
    void eachMoveIsToldWithItsPlaceAndTheNextPlayer();
    void columnCursorTellsWhereItStands();
    void newsIsRenamedBeforeItShows();
};

// Beside an accessibility bus the platform turns its accessibility on once it has found the bus.
void AccessibilityTest::initTestCase() {
    // Activation comes some time after the start, so the wait has to precede the tests that skip
    // themselves while it is not active. Without the variable there is no wait, and those tests
    // may skip.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000));
}

void AccessibilityTest::everyControlReadsItsRoleNameAndDescription_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString counterTip = "Shows the number of pieces remaining.";
    const QString piecesTip = "Select the number of pieces given to each player using the up and down arrow.";
    const QString connectTip =
        "Select the number of pieces to be connected to win the game using the up and down arrow.";
    // An index of -1 marks a control outside an array. In the arrays the index counts from 0 and
    // the spoken column from 1: lblDrop(4) is column 5.
    QTest::newRow("lblTurn") << QByteArray("lblTurn") << -1 << QAccessible::StaticText << "Turn:"
                             << "Shows the colour of the respective player.";
    QTest::newRow("shpTurn") << QByteArray("shpTurn") << -1 << QAccessible::Graphic << "Turn: green"
                             << "";
    QTest::newRow("lblGreen") << QByteArray("lblGreen") << -1 << QAccessible::StaticText << "Green: 20 pieces left"
                              << counterTip;
    QTest::newRow("lblRed") << QByteArray("lblRed") << -1 << QAccessible::StaticText << "Red: 20 pieces left"
                            << counterTip;
    QTest::newRow("lblDrop(4)") << QByteArray("lblDrop") << 4 << QAccessible::Button << "Drop in column 5" << kDropTip;
    QTest::newRow("shpDot(0)") << QByteArray("shpDot") << 0 << QAccessible::Cell << "row 1, column 1: empty"
                               << "";
    QTest::newRow("Line1") << QByteArray("Line1") << -1 << QAccessible::Separator << ""
                           << "";
    QTest::newRow("lblPieces") << QByteArray("lblPieces") << -1 << QAccessible::StaticText << "No. of Pieces"
                               << piecesTip;
    QTest::newRow("txtPieces") << QByteArray("txtPieces") << -1 << QAccessible::EditableText << "No. of Pieces"
                               << piecesTip;
    QTest::newRow("UDPieces") << QByteArray("UDPieces") << -1 << QAccessible::SpinBox << "No. of Pieces" << piecesTip;
    QTest::newRow("txtConnect") << QByteArray("txtConnect") << -1 << QAccessible::EditableText << "Connect"
                                << connectTip;
    QTest::newRow("UDConnect") << QByteArray("UDConnect") << -1 << QAccessible::SpinBox << "Connect" << connectTip;
    QTest::newRow("chkInfinite") << QByteArray("chkInfinite") << -1 << QAccessible::CheckBox << "Infinite"
                                 << "Check for Infinite pieces";
    QTest::newRow("frmShape") << QByteArray("frmShape") << -1 << QAccessible::Grouping << "Shape"
                              << "You can select circular or square pieces to play the game.";
    QTest::newRow("optFirst(1)") << QByteArray("optFirst") << 1 << QAccessible::RadioButton << "Red"
                                 << "";
    QTest::newRow("cmdBegin") << QByteArray("cmdBegin") << -1 << QAccessible::Button << "Begin"
                              << "Click to Start the game.";
    QTest::newRow("cmdHelp") << QByteArray("cmdHelp") << -1 << QAccessible::Button << "?"
                             << "Display Help";
}

void AccessibilityTest::everyControlReadsItsRoleNameAndDescription() {
    QFETCH(QByteArray, control);
    QFETCH(int, index);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    GameWindow game;
    const toolkit::Control* model = controlNamed(game.form, control, static_cast<Index>(index));
    QVERIFY(model);

    QAccessibleInterface* iface = accessibleOf(game, *model);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// Top row, separator, settings labels, drop labels, board, settings labels below; the squares
// behind the dots say nothing and are left out.
void AccessibilityTest::drawnControlsAreChildrenOfTheWindowInReadingOrder() {
    GameWindow game;
    QAccessibleInterface* window = accessibleWindow(game);
    QStringList drawn;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        QCOMPARE(child->parent(), window);
        // Parent and index must lead back to the same place, for widgets as well as for drawn
        // children.
        QCOMPARE(window->indexOfChild(child), i);
        // Widgets are left out of the list; only drawn children have no QObject.
        if (child->object()) continue;
        drawn << (child->role() == QAccessible::Table ? "board" : nameOf(child));
    }
    // The empty name is the separator line. The board counts as one child of the window, however
    // many cells it has.
    QStringList expected{"Turn:", "Turn: green", "Green: 20 pieces left", "Red: 20 pieces left", "", "No. of Pieces"};
    for (Index c = 0; c < kColumns; ++c) expected << QString("Drop in column %1").arg(c + 1);
    expected << "board"
             << "Connect";
    QCOMPARE(drawn, expected);
    QCOMPARE(board(game)->childCount(), kCells);
}

void AccessibilityTest::hitTestFindsWhatAClickReaches() {
    GameWindow game;
    frmDotrune& f = game.form;
    QAccessibleInterface* window = accessibleWindow(game);
    auto at = [&](const toolkit::Control& control) {
        const QPoint p = globalCentre(game, control);
        return window->childAt(p.x(), p.y());
    };
    QCOMPARE(at(f.lblDrop(0)), accessibleOf(game, f.lblDrop(0)));
    QCOMPARE(at(f.lblDrop(0))->role(), QAccessible::Button);
    // Dot 40 lies in row 3, column 7 counted from 0, as 3 * 11 + 7 = 40. The window's hit test
    // stops at the board; the board's own hit test finds the cell.
    QCOMPARE(at(f.shpDot(40)), board(game));
    QCOMPARE(at(f.cmdBegin), QAccessible::queryAccessibleInterface(game.program.widget(f.cmdBegin)));
    // The spinner of the pieces stands in front of its text box where they overlap.
    const QRect overlap = game.program.pixelRect(f.UDPieces) & game.program.pixelRect(f.txtPieces);
    // The middle of the shared area belongs to both rectangles, so only the stacking order decides
    // which one is found.
    const QPoint inFront = game.window()->mapToGlobal(overlap.center());
    QCOMPARE(window->childAt(inFront.x(), inFront.y())->role(), QAccessible::SpinBox);
    // Between the dots lie only the squares, which say nothing.
    const toolkit::Rect square = f.shpSquare(40).geometry();
    // A point 45 twips in from the square's corner is inside the square but outside the dot drawn
    // in it.
    const QPoint corner =
        game.window()->mapToGlobal(toolkit::qt::toPixelRect({square.left + 45, square.top + 45, 1, 1}).topLeft());
    QVERIFY(!window->childAt(corner.x(), corner.y()));
}

void AccessibilityTest::boardIsATableOfCellsByRowAndColumn() {
    GameWindow game;
    QAccessibleInterface* table = board(game);
    QVERIFY(table);
    QCOMPARE(table->tableInterface()->rowCount(), kRows);
    QCOMPARE(table->tableInterface()->columnCount(), kColumns);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            QAccessibleInterface* at = cell(game, row, column);
            QVERIFY(at);
            QAccessibleTableCellInterface* place = at->tableCellInterface();
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->table(), table);
            QCOMPARE(at->text(QAccessible::Name), QString("row %1, column %2: empty").arg(row + 1).arg(column + 1));
            // Cells are numbered along the rows from the top left: row 7, column 2 is 7 * 11 + 2 =
            // 79.
            const toolkit::Control& dot = game.form.shpDot(static_cast<Index>(row * kColumns + column));
            QCOMPARE(at->rect().center(), globalCentre(game, dot));
            QCOMPARE(table->childAt(at->rect().center().x(), at->rect().center().y()), at);
        }
    }
}

void AccessibilityTest::cellNamesFollowTheBoard_data() {
    QTest::addColumn<std::vector<int>>("columns");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    // The columns are dropped in turn, green first, and row counts from 0 at the top: the first
    // piece lands in row 7 and the next one on it in row 6. In the last case green fills rows 7,
    // 6, 5 and 4 of column 0 and so connects four.
    QTest::newRow("first piece") << std::vector<int>{5} << 7 << 5 << "row 8, column 6: green";
    QTest::newRow("second piece on it") << std::vector<int>{5, 5} << 6 << 5 << "row 7, column 6: red";
    QTest::newRow("beside, still empty") << std::vector<int>{5, 5} << 7 << 6 << "row 8, column 7: empty";
    QTest::newRow("winning line") << std::vector<int>{0, 1, 0, 1, 0, 1, 0} << 4 << 0
                                  << "row 5, column 1: green, in the winning line";
}

void AccessibilityTest::cellNamesFollowTheBoard() {
    QFETCH(std::vector<int>, columns);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    GameWindow game;
    game.begin();
    // No answers are queued for the boxes that the winning drop opens, so they take their escape
    // answers, and the finished board can still be read afterwards.
    game.drops(columns);
    QCOMPARE(nameOf(cell(game, row, column)), name);
}

void AccessibilityTest::dropLabelIsAButtonThatDropsOnlyInPlay() {
    GameWindow game;
    QAccessibleInterface* drop = accessibleOf(game, game.form.lblDrop(2));
    QVERIFY(drop->state().disabled);
    QCOMPARE(drop->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    drop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Cell 79 is the bottom of column 2, the place where a piece would land.
    QCOMPARE(game.form.shpDot(79).fillColor(), kBlack);

    game.begin();
    QVERIFY(!drop->state().disabled);
    drop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is carried out later, from the event loop, hence the wait.
    QTRY_COMPARE(game.form.shpDot(79).fillColor(), kGreen);
    QCOMPARE(nameOf(cell(game, 7, 2)), "row 8, column 3: green");
}

void AccessibilityTest::countersAndTurnReadTheirNewValuesAfterAMove() {
    GameWindow game;
    // Both interfaces are fetched before the game begins and read after the move, so they must
    // take their text from the form each time.
    QAccessibleInterface* green = accessibleOf(game, game.form.lblGreen);
    QAccessibleInterface* turn = accessibleOf(game, game.form.shpTurn);
    game.begin();
    game.drop(0);
    QCOMPARE(nameOf(green), "Green: 19 pieces left");
    QCOMPARE(nameOf(accessibleOf(game, game.form.lblRed)), "Red: 20 pieces left");
    QCOMPARE(nameOf(turn), "Turn: red");
}

void AccessibilityTest::spinnerReadsItsValueAndStepsLikeItsArrows() {
    GameWindow game;
    QAccessibleInterface* spinner = accessibleOf(game, game.form.UDPieces);
    QAccessibleValueInterface* value = spinner->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 20);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 50);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    QCOMPARE(spinner->text(QAccessible::Value), "20");

    QCOMPARE(spinner->childCount(), 2);
    QAccessibleInterface* up = spinner->child(0);
    QAccessibleInterface* down = spinner->child(1);
    QCOMPARE(up->role(), QAccessible::Button);
    QCOMPARE(down->role(), QAccessible::Button);
    QVERIFY(!nameOf(up).isEmpty() && nameOf(up) != nameOf(down));
    QVERIFY(up->rect().bottom() < down->rect().top());
    QCOMPARE(spinner->childAt(up->rect().center().x(), up->rect().center().y()), up);

    up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(game.form.txtPieces.text(), "21");
    QCOMPARE(value->currentValue().toInt(), 21);
    // Two ways down in a row, the spinner's own action and a press on its lower arrow: 21 becomes
    // 20 and then 19. Neither may swallow the other.
    spinner->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(game.form.txtPieces.text(), "19");
    QCOMPARE(nameOf(accessibleOf(game, game.form.lblGreen)), "Green: 19 pieces left");

    game.begin();
    QVERIFY(spinner->state().disabled && up->state().disabled);
    // A running game locks the settings, so neither a press nor a value set directly may change
    // the 19.
    up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    value->setCurrentValue(30);
    QCOMPARE(game.form.UDPieces.value(), 19);
}

// Each step runs the Change handler: a line length above the pieces is refused at the first step
// too many and corrected one step back, as with the arrows.
void AccessibilityTest::spinnerValueIsReachedOneStepAtATime() {
    GameWindow game;
    // From 20 the pieces step down to 5, which is still no less than the line length of 4, so no
    // box appears.
    accessibleOf(game, game.form.UDPieces)->valueInterface()->setCurrentValue(5);
    QTRY_COMPARE(game.form.txtPieces.text(), "5");
    QVERIFY(game.program.shown.empty());

    // The goal is 8, but from 4 only the step to 5 is accepted. Step 6 exceeds the 5 pieces, shows
    // the box and is taken back, and the steps to 7 and 8 are given up, so there is exactly one
    // text.
    accessibleOf(game, game.form.UDConnect)->valueInterface()->setCurrentValue(8);
    QTRY_VERIFY(!game.program.shown.empty());
    QCOMPARE(game.form.UDConnect.value(), 5);
    QCOMPARE(game.form.txtConnect.text(), "5");
    QCOMPARE(game.texts(), std::vector<std::string>{"More than number of pieces"});
}

void AccessibilityTest::optionButtonIsARadioButtonThatSelectsThroughItsModel() {
    GameWindow game;
    QAccessibleInterface* green = accessibleOf(game, game.form.optFirst(0));
    QAccessibleInterface* red = accessibleOf(game, game.form.optFirst(1));
    QVERIFY(green->state().checkable && green->state().checked);
    QVERIFY(red->state().checkable && !red->state().checked);

    red->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(game.form.optFirst(1).isSelected());
    QVERIFY(red->state().checked && !green->state().checked);
    // Red moves first once it is selected, and the turn's picture says so before the game begins.
    QCOMPARE(nameOf(accessibleOf(game, game.form.shpTurn)), "Turn: red");

    game.begin();
    green->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(game.form.optFirst(1).isSelected());
}

void AccessibilityTest::messageBoxIsAnAlertReadingItsTitleAndText() {
    const RealRestart seen = restartWithARealBox();
    QVERIFY(seen.answered);
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.name, "Restart Game");
    QCOMPARE(seen.description, "Do you want to begin a new game?");
}

// A screen reader can reach the window behind a modal box, which the mouse cannot: a press there
// must not start a move inside the handler that is waiting for the box.
void AccessibilityTest::actionsWaitWhileAMessageBoxIsOpen() {
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    auto* window = static_cast<toolkit::qt::FormWindow*>(program.window(form));
    QTest::mouseClick(window->widget(form.cmdBegin), Qt::LeftButton);

    bool pressed = false;
    // Runs inside the box's loop, while the click on Restart below is still waiting. The label is
    // found by the hit test that a screen reader would use, and the box is then cancelled so that
    // the click can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        const QRect drop = window->controlRect(form.lblDrop(0));
        const QPoint at = window->mapToGlobal(drop.center());
        QAccessibleInterface* label = accessible->childAt(at.x(), at.y());
        // Remembers that the label was really reached, as an untouched board would otherwise pass
        // as well.
        pressed = label && label->actionInterface();
        if (pressed) label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseClick(window->widget(form.cmdRestart), Qt::LeftButton);

    QVERIFY(pressed);
    // The bottom cell of the first column: with 88 cells the last is 87, and 87 - 11 + 1 = 77.
    QCOMPARE(form.shpDot(kLastCell - kColumns + 1).fillColor(), kBlack);
    QCOMPARE(form.lblGreen.caption(), "20");
}

void AccessibilityTest::changesAreAnnouncedOnlyWhereTheyHappen() {
    if (!QAccessible::isActive()) QSKIP(kNotAnnounced);
    GameWindow game;
    Listener listener;
    game.arrowUp(game.form.UDPieces);
    const std::optional<Heard> stepped = Listener::named(QAccessible::ValueChanged, "No. of Pieces");
    QVERIFY(stepped);
    QCOMPARE(stepped->value.toInt(), 21);

    Listener::heard().clear();
    game.begin();
    // Apart from the news, changes are announced after the handler has finished, so the loop must
    // run before they are looked for.
    QCoreApplication::processEvents();
    int dropsEnabled = 0;
    for (const Heard& h : Listener::of(QAccessible::StateChanged))
        if (h.name.startsWith("Drop in column") && h.disabledChanged) ++dropsEnabled;
    QCOMPARE(dropsEnabled, kColumns);
    // A cell that is still empty keeps its name, so beginning a game must not announce it.
    QVERIFY(!Listener::named(QAccessible::NameChanged, "row 8, column 1: empty"));

    Listener::heard().clear();
    game.drop(0);
    // Only the news, which is spoken at once, is renamed before the move's handler has finished.
    for (const Heard& h : Listener::of(QAccessible::NameChanged)) QCOMPARE(h.role, QAccessible::Notification);
    QCoreApplication::processEvents();
    std::vector<QString> cellsRenamed;
    for (const Heard& h : Listener::of(QAccessible::NameChanged))
        if (h.role == QAccessible::Cell) cellsRenamed.push_back(h.name);
    QCOMPARE(cellsRenamed, std::vector<QString>{"row 8, column 1: green"});
    // The pieces were stepped up to 21 above, so the first drop leaves 20.
    QVERIFY(Listener::named(QAccessible::NameChanged, "Green: 20 pieces left"));
    QVERIFY(Listener::named(QAccessible::NameChanged, "Turn: red"));
}

void AccessibilityTest::messageBoxIsAnnouncedWhenItOpens() {
    if (!QAccessible::isActive()) QSKIP(kNotAnnounced);
    Listener listener;
    QVERIFY(restartWithARealBox().answered);
    const std::vector<Heard> alerts = Listener::of(QAccessible::Alert);
    QCOMPARE(alerts.size(), std::size_t{1});
    QCOMPARE(alerts.front().role, QAccessible::AlertMessage);
    QCOMPARE(alerts.front().name, "Restart Game");
    QCOMPARE(alerts.front().description, "Do you want to begin a new game?");
}

void AccessibilityTest::wholeGameIsPlayedByPressesAlone() {
    GameWindow game;
    // Ok closes the box that tells of the win, and Yes takes the offer of another game.
    game.answer({toolkit::Answer::Ok, toolkit::Answer::Yes});
    press(accessibleOf(game, game.form.cmdBegin));
    QTRY_VERIFY(game.form.cmdRestart.isEnabled());
    const std::vector<Index> columns{0, 1, 0, 1, 0, 1, 0};
    for (std::size_t move = 0; move < columns.size(); ++move) {
        // Each column belongs to one player, so the row rises by one after every two moves: moves
        // 0 and 1 land in row 7, moves 2 and 3 in row 6, and move 6 in row 4.
        const Index row = static_cast<Index>(kRows - 1 - move / 2);
        press(accessibleOf(game, game.form.lblDrop(columns[move])));
        // Waiting for the piece keeps the next press from being sent while this move is still
        // pending.
        QTRY_VERIFY(game.form.shpDot(static_cast<Index>(row * kColumns + columns[move])).fillColor() != kBlack);
    }
    QCOMPARE(game.texts(), (std::vector<std::string>{"Green Won", "Play Again?"}));
    QVERIFY(game.form.cmdBegin.isEnabled());
}

// The winning press returns at once; the move, with its boxes, runs afterwards from the event loop.
void AccessibilityTest::pressReturnsBeforeItsHandlerRuns() {
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    auto* window = static_cast<toolkit::qt::FormWindow*>(program.window(form));
    QTest::mouseClick(window->widget(form.cmdBegin), Qt::LeftButton);
    // Six moves give green rows 7, 6 and 5 of column 0, one short of four, and make it green's
    // turn again.
    for (const int c : {0, 1, 0, 1, 0, 1})
        QTest::mouseClick(window, Qt::LeftButton, {},
                          window->controlRect(form.lblDrop(static_cast<Index>(c))).center());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    const QPoint at = window->mapToGlobal(window->controlRect(form.lblDrop(0)).center());

    // It answers from a timer, so it can act only once the event loop runs, which is after the
    // press has returned.
    BoxAnswerer answerer;
    press(accessible->childAt(at.x(), at.y()));
    QVERIFY(answerer.texts.empty());
    // 4 * 11 = 44 is row 4, column 0, where the winning piece goes. Still black here, it is blue
    // once the line is complete.
    QCOMPARE(form.shpDot(4 * kColumns).fillColor(), kBlack);
    QTRY_COMPARE(answerer.texts, (std::vector<QString>{"Green Won", "Play Again?"}));
    QCOMPARE(form.shpDot(4 * kColumns).fillColor(), kBlue);
}

void AccessibilityTest::everyActionIsRefusedWhileAMessageBoxIsOpen_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("index");
    // The rows differ in what a press would change: a piece on the board, an open help window, or
    // the selected shape.
    QTest::newRow("drop label") << QByteArray("lblDrop") << 3;
    QTest::newRow("help button") << QByteArray("cmdHelp") << -1;
    QTest::newRow("shape option") << QByteArray("optShape") << 1;
}

// Restart's question is open: a press reaches the window behind it, which the mouse cannot, and
// must change nothing, neither now nor once the box has closed.
void AccessibilityTest::everyActionIsRefusedWhileAMessageBoxIsOpen() {
    QFETCH(QByteArray, control);
    QFETCH(int, index);
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    auto* window = static_cast<toolkit::qt::FormWindow*>(program.window(form));
    QTest::mouseClick(window->widget(form.cmdBegin), Qt::LeftButton);
    const toolkit::Control* target = controlNamed(form, control, static_cast<Index>(index));
    QWidget* widget = window->widget(*target);
    QAccessibleInterface* iface = nullptr;
    if (widget) {
        iface = QAccessible::queryAccessibleInterface(widget);
    } else {
        const QPoint at = window->mapToGlobal(window->controlRect(*target).center());
        iface = QAccessible::queryAccessibleInterface(window)->childAt(at.x(), at.y());
    }
    QVERIFY(iface && iface->actionInterface());

    BoxAnswerer answerer;
    // BoxAnswerer calls check while the box is open and before it clicks a button, so the press
    // falls in exactly that time. The result is a plain true because this test does not read
    // heldWhileOpen.
    answerer.check = [&] {
        press(iface);
        return true;
    };
    QTest::mouseClick(window->widget(form.cmdRestart), Qt::LeftButton);
    QCOMPARE(answerer.texts, std::vector<QString>{"Do you want to begin a new game?"});
    // A press that had only been put off until the box closed would be carried out now.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // One check for each row of the table: the bottom cell under label 3, which is 77 + 3 = 80,
    // then the help viewer, and last the first shape, which must still be selected.
    QCOMPARE(form.shpDot(kLastCell - kColumns + 4).fillColor(), kBlack);
    QVERIFY(!program.helpViewer());
    QVERIFY(form.optShape(0).isSelected());
}

void AccessibilityTest::countersSayUnlimitedWhileAGameWithInfinitePiecesRuns() {
    GameWindow game;
    game.click(game.form.chkInfinite);
    // Ticking the box changes nothing yet; the counters read unlimited only once the game has
    // begun.
    QCOMPARE(nameOf(accessibleOf(game, game.form.lblRed)), "Red: 20 pieces left");
    game.begin();
    QCOMPARE(nameOf(accessibleOf(game, game.form.lblGreen)), "Green: unlimited pieces");
    QCOMPARE(nameOf(accessibleOf(game, game.form.lblRed)), "Red: unlimited pieces");
}

void AccessibilityTest::textBoxesAreReadOnly() {
    GameWindow game;
    for (const toolkit::Control* box : {static_cast<const toolkit::Control*>(&game.form.txtPieces),
                                        static_cast<const toolkit::Control*>(&game.form.txtConnect)}) {
        QAccessibleInterface* iface = accessibleOf(game, *box);
        QVERIFY(iface->state().readOnly);
        QVERIFY(!iface->state().editable);
        // Without an editable interface a reader has no means to put text in; the plain text
        // interface must remain so that the value can be read.
        QVERIFY(!iface->editableTextInterface());
        QVERIFY(iface->textInterface());
    }
    QCOMPARE(accessibleOf(game, game.form.txtPieces)->textInterface()->text(0, 2), "20");
    QCOMPARE(accessibleOf(game, game.form.txtConnect)->text(QAccessible::Value), "4");
}

void AccessibilityTest::boardTableHasAName() {
    GameWindow game;
    QCOMPARE(nameOf(board(game)), "Board");
}

void AccessibilityTest::helpWindowIsAWindowWhoseDocumentIsItsText() {
    GameWindow game;
    // Set before the click, or the request would only be recorded and there would be no viewer to
    // query.
    game.program.opensHelpViewer = true;
    game.click(game.form.cmdHelp);
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(game.program.helpViewer());
    QCOMPARE(help->role(), QAccessible::Window);
    QAccessibleInterface* document = help->child(0);
    QCOMPARE(document->role(), QAccessible::Document);
    QCOMPARE(document->parent(), help);
    QCOMPARE(help->indexOfChild(document), 0);
    QCOMPARE(nameOf(document), "Dotrune 2.0 Help");
    QAccessibleTextInterface* text = document->textInterface();
    const QString all = text->text(0, text->characterCount());
    QVERIFY(all.contains("Keyboard"));
    QVERIFY(all.contains("How to play"));
    // Qt's text documents mark frames and embedded objects with special characters such as U+FDD0
    // and U+FFFC, which mean nothing when read aloud. None may be left in the text given out; a
    // failure prints the character's code in hex.
    for (const QChar c : all)
        QVERIFY2(c.category() != QChar::Other_PrivateUse && !(c.unicode() >= 0xFDD0 && c.unicode() <= 0xFDEF) &&
                     c != QChar::ObjectReplacementCharacter,
                 qPrintable(QString::number(c.unicode(), 16)));
}

// A reader follows the focus: into the help's text, not only onto the window around it.
void AccessibilityTest::helpTextTakesTheFocusThatAReaderHears() {
    if (!QAccessible::isActive()) QSKIP(kNotAnnounced);
    GameWindow game;
    game.program.opensHelpViewer = true;
    Listener listener;

    game.click(game.form.cmdHelp);
    QVERIFY(QTest::qWaitForWindowActive(game.program.helpViewer()));

    // With no focus event so far this gives an empty Heard, whose NoRole lets the QTRY below keep
    // waiting. The last event counts, since the window may take the focus before its text does.
    const auto lastFocus = [] {
        const std::vector<Heard> focused = Listener::of(QAccessible::Focus);
        return focused.empty() ? Heard() : focused.back();
    };
    QTRY_COMPARE(lastFocus().role, QAccessible::Document);
    QCOMPARE(lastFocus().name, "Dotrune 2.0 Help");
}

void AccessibilityTest::eachMoveIsToldWithItsPlaceAndTheNextPlayer() {
    GameWindow game;
    game.answer({toolkit::Answer::Ok, toolkit::Answer::Yes});
    QVERIFY(!news(game));
    game.begin();
    game.drop(2);
    QVERIFY(news(game));
    QCOMPARE(nameOf(news(game)), "Green, column 3, row 8. Red to move.");
    game.drop(2);
    QCOMPARE(nameOf(news(game)), "Red, column 3, row 7. Green to move.");
    QCOMPARE(news(game)->parent(), accessibleWindow(game));
    QCOMPARE(accessibleWindow(game)->indexOfChild(news(game)), accessibleWindow(game)->childCount() - 1);

    // The win is told as the move that makes it, with its line, not as a move the game goes on after.
    game.drops({0, 1, 0, 1, 0, 1});
    // Green is to move after the two drops in column 3, so green goes to column 1 and red to
    // column 2, three times each: red's pieces land in rows 8, 7 and 6.
    QCOMPARE(nameOf(news(game)), "Red, column 2, row 6. Green to move.");
    game.drop(0);
    QCOMPARE(game.texts(), (std::vector<std::string>{"Green Won", "Play Again?"}));
    // Green's fourth piece in column 1 lands in row 5, above those in rows 8, 7 and 6.
    QCOMPARE(nameOf(news(game)), "Green, column 1, row 5. Green wins: row 5, column 1 to row 8, column 1.");
}

// A screen reader that keeps the names it is told speaks each news with its own text: the news is
// renamed, with its new text, just before it shows.
void AccessibilityTest::newsIsRenamedBeforeItShows() {
    if (!QAccessible::isActive()) QSKIP(kNotAnnounced);
    GameWindow game;
    Listener listener;
    game.begin();
    game.drops({2, 2});
    std::vector<QString> spoken;
    QString cached;
    for (const Heard& h : Listener::heard()) {
        // cached plays the part of a reader that keeps names: it changes only on NameChanged and
        // is spoken on ObjectShow. If the news showed before its renaming, the spoken text would
        // be the previous one, and the first would be empty.
        if (h.role != QAccessible::Notification) continue;
        if (h.type == QAccessible::NameChanged) cached = h.name;
        if (h.type == QAccessible::ObjectShow) spoken.push_back(cached);
    }
    QCOMPARE(spoken, (std::vector<QString>{"New game. Green moves first.", "Green, column 3, row 8. Red to move.",
                                           "Red, column 3, row 7. Green to move."}));
}

// The column cursor tells where it stands as it moves, and whether that column is full.
void AccessibilityTest::columnCursorTellsWhereItStands() {
    GameWindow game;
    // Without an active window focusWidget is null, and there would be nothing to send the keys
    // to.
    game.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window()));
    game.begin();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The cursor starts on column 6, the middle of 11, so one step to the right gives 7.
    QCOMPARE(nameOf(news(game)), "Column 7");
    // Each Down drops a piece, and 8 of them fill the column. The colours alternate, so no line
    // ends the game early.
    for (int i = 0; i < kRows; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Away and back again, because a column is told when the cursor arrives at it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(nameOf(news(game)), "Column 7, full");
    // Eleven steps from column 7 end at column 11 and stay there; a cursor that wrapped round
    // would be back at 7.
    for (int i = 0; i < kColumns; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(nameOf(news(game)), "Column 11");
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
