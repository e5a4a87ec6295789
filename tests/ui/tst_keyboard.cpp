/*
 * Drives the game by key presses alone wherever it can and checks that they do what the mouse
 * would. KeyboardGame opens an active window with the focus in the pieces box and sends each key
 * to whatever widget has the focus at that moment, so a key that moves the focus changes where the
 * next one goes. The tests then read the board, the column mark, the focused control, the message
 * boxes and the help requests. The same keys can mean different things before and during a game,
 * so most tests depend on whether begin() has been called. The last test ties the help text to the
 * game's own table of keys.
 */
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextDocument>
#include <string>
#include <vector>

#include "tests/ui/gamewindow.h"
#include "toolkit/qt/helpviewer.h"
#include "ui/keyboard.h"

using toolkit::Answer;
using toolkit::Index;

namespace {

// With 11 columns this is 5, the sixth column as a player counts. It is where the column cursor
// starts.
constexpr Index kMiddle = kColumns / 2;
constexpr Index kBottomRow = kRows - 1;

// Cells are numbered row by row from the top left, so the bottom middle cell is 7 * 11 + 5 = 82.
Index cell(Index row, Index column) { return static_cast<Index>(row * kColumns + column); }

// The window of a game, active, so that keys reach the widget with the focus as a player's do.
class KeyboardGame : public GameWindow {
public:
    // Keyboard focus needs an active window, and activation comes asynchronously from the window
    // system, so the constructor waits for it. Tests then start from one known focus, in the setup
    // state.
    KeyboardGame() {
        window()->activateWindow();
        active = QTest::qWaitForWindowActive(window());
        focus(form.txtPieces);
    }

    // Holds the outcome of the wait, so that a test can check it with QVERIFY in its own body,
    // where a failure ends the test.
    bool active = false;

    // Gives Tab as the reason for the focus, since a control may show its mark for a keyboard user
    // and not for one who clicked.
    void focus(const toolkit::Control& control) { program.widget(control)->setFocus(Qt::TabFocusReason); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Returns null when the focus is on none of the form's controls. Controls without a widget are
    // passed over first; otherwise their null would equal the null of a window without focus.
    const toolkit::Control* focusedControl() const {
        for (const toolkit::Control* control : form.controls())
            if (program.widget(*control) && program.widget(*control) == focused()) return control;
        return nullptr;
    }
    // Falls back to the window when nothing has the focus, so the key is still delivered.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused() ? focused() : window(), k, modifiers);
    }
    // Looks up the focus anew for each key, so a sequence follows the focus as it moves.
    void keys(const std::vector<Qt::Key>& sequence) {
        for (const Qt::Key k : sequence) key(k);
    }
    // Where the mark is shown, or -1.
    int markedColumn() const {
        for (Index c = 0; c < kColumns; ++c)
            if (form.lblDrop(c).hasFocusMark()) return c;
        return -1;
    }
    // Black is an empty cell, green and red are pieces, and blue is a piece of a winning line.
    toolkit::Colour at(Index row, Index column) { return form.shpDot(cell(row, column)).fillColor(); }
    bool boardEmpty() {
        for (Index i = 0; i < kCells; ++i)
            if (form.shpDot(i).fillColor() != kBlack) return false;
        return true;
    }
};

// Reads the help file that lies beside the test program, as HTML in UTF-8. Taking the plain text
// and collapsing white space lets a phrase match across tags and line breaks. An unreadable file
// gives an empty string, which fails the caller's first check.
QString helpText() {
    QFile file(QCoreApplication::applicationDirPath() + "/DotruneHelp.hlp");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText().simplified();
}

}  // namespace

// Each test makes its own KeyboardGame, so cursor, focus and queued answers start afresh.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGameWithTheCursorAndDown();
    void wholeGameWithDigits();
    void digitZeroDropsInColumnTen();
    void digitsFromTheKeypadOrWithShiftDrop();
    void fullColumnsKeyDoesNothing();
    void cursorStartsInTheMiddleAndStopsAtTheEnds();
    void columnKeysDoNothingInTheSetupState();
    void columnKeysWorkWhereverTheFocusIs_data();
    void columnKeysWorkWhereverTheFocusIs();
    void enterAndSpacePressTheFocusedButton_data();
    void enterAndSpacePressTheFocusedButton();
    void f1OpensHelpInEitherState();
    void ctrlNBeginsAndRestarts();
    void ctrlQEndsTheProgram();
    void escapeAndCtrlWCloseTheHelpWindow_data();
    void escapeAndCtrlWCloseTheHelpWindow();
    void optionGroupArrowsSelectAsAClickWould_data();
    void optionGroupArrowsSelectAsAClickWould();
    void optionGroupIsOneTabStop();
    void focusAfterBeginAndRestartCannotStartOrEndAGame();
    void cursorMarkIsDrawnAndHiddenAgainByAClick();
    void cursorMarkChangesNeitherColoursNorCaption();
    void columnCursorToMovesTheMark();
    void spinnerShowsAFocusMark();
    void helpNamesEveryKey();
};

// Green builds column 6 from the middle, Red answers beside it.
void KeyboardTest::wholeGameWithTheCursorAndDown() {
    KeyboardGame game;
    QVERIFY(game.active);
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    // One round drops Green in column 5, steps right, drops Red in column 6 and steps back. After
    // three rounds Green needs one more Down for four in a column.
    for (int move = 0; move < 3; ++move) game.keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left});
    game.key(Qt::Key_Down);

    QCOMPARE(game.texts(), (std::vector<std::string>{"Green Won", "Play Again?"}));
    for (Index row = kBottomRow; row > kBottomRow - 4; --row) QCOMPARE(game.at(row, kMiddle), kBlue);
    QCOMPARE(game.at(kBottomRow, kMiddle + 1), kRed);
    QVERIFY(!game.form.cmdRestart.isEnabled());
    // The end of the game also takes the mark away, as there is no column left to choose.
    QCOMPARE(game.markedColumn(), -1);
}

void KeyboardTest::wholeGameWithDigits() {
    KeyboardGame game;
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    // Key 1 is column 0 and key 2 column 1. Green's fourth piece in column 0 reaches row 4 and
    // turns blue, while Red's third stands on row 5.
    game.keys({Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1});

    QCOMPARE(game.texts(), (std::vector<std::string>{"Green Won", "Play Again?"}));
    QCOMPARE(game.at(kBottomRow - 3, 0), kBlue);
    QCOMPARE(game.at(kBottomRow - 2, 1), kRed);
}

void KeyboardTest::digitZeroDropsInColumnTen() {
    KeyboardGame game;
    game.begin();
    game.key(Qt::Key_0);
    QCOMPARE(game.at(kBottomRow, 9), kGreen);
    // A digit also takes the cursor to its column, so the arrows go on from there.
    QCOMPARE(game.markedColumn(), 9);
}

// On the keypad, and where the layout types digits with Shift, a digit is still the digit.
void KeyboardTest::digitsFromTheKeypadOrWithShiftDrop() {
    KeyboardGame game;
    game.begin();
    // The keys arrive with a modifier set, which must not make them a different shortcut. Green
    // lands in column 3 and Red in column 4, so both keys were counted as moves.
    game.key(Qt::Key_4, Qt::KeypadModifier);
    game.key(Qt::Key_5, Qt::ShiftModifier);
    QCOMPARE(game.at(kBottomRow, 3), kGreen);
    QCOMPARE(game.at(kBottomRow, 4), kRed);
}

void KeyboardTest::fullColumnsKeyDoesNothing() {
    KeyboardGame game;
    game.begin();
    // One press for each row fills column 2 and disables its label.
    for (Index row = 0; row < kRows; ++row) game.key(Qt::Key_3);
    QVERIFY(!game.form.lblDrop(2).isEnabled());
    const toolkit::Colour turn = game.form.shpTurn.backColor();
    const std::string green = game.form.lblGreen.caption();

    game.key(Qt::Key_3);
    // The cursor already stands on the full column. Left and Right bring it back there, so Down
    // must find it full; a cursor that skipped full columns would drop a piece elsewhere and
    // change the turn.
    game.keys({Qt::Key_Left, Qt::Key_Right, Qt::Key_Down});
    QCOMPARE(game.form.shpTurn.backColor(), turn);
    QCOMPARE(game.form.lblGreen.caption(), green);
    QVERIFY(game.program.shown.empty());
}

void KeyboardTest::cursorStartsInTheMiddleAndStopsAtTheEnds() {
    KeyboardGame game;
    game.begin();
    // The mark stays hidden until a column key is used, yet the first Down drops at once in the
    // middle column.
    QCOMPARE(game.markedColumn(), -1);
    game.key(Qt::Key_Down);
    QCOMPARE(game.at(kBottomRow, kMiddle), kGreen);
    // Thirteen presses are more than the width of the board. A cursor that wrapped round would go
    // from 5 to 3, and then on the way right from 0 to 2, so ending at 0 and at 10 shows that it
    // stops.
    for (int i = 0; i < kColumns + 2; ++i) game.key(Qt::Key_Left);
    QCOMPARE(game.markedColumn(), 0);
    game.key(Qt::Key_Down);
    QCOMPARE(game.at(kBottomRow, 0), kRed);
    for (int i = 0; i < kColumns + 2; ++i) game.key(Qt::Key_Right);
    QCOMPARE(game.markedColumn(), kColumns - 1);
    game.key(Qt::Key_Down);
    QCOMPARE(game.at(kBottomRow, kColumns - 1), kGreen);
    QCOMPARE(game.markedColumn(), kColumns - 1);
}

void KeyboardTest::columnKeysDoNothingInTheSetupState() {
    KeyboardGame game;
    // The focus is in the pieces box and no game has begun, so neither digits nor arrows may reach
    // the board.
    game.keys({Qt::Key_Down, Qt::Key_1, Qt::Key_0, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down});
    QVERIFY(game.boardEmpty());
    QCOMPARE(game.markedColumn(), -1);
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
}

void KeyboardTest::columnKeysWorkWhereverTheFocusIs_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::newRow("pieces box") << QByteArray("txtPieces");
    QTest::newRow("line length box") << QByteArray("txtConnect");
    QTest::newRow("Restart") << QByteArray("cmdRestart");
    QTest::newRow("shape option") << QByteArray("optShape");
    QTest::newRow("help") << QByteArray("cmdHelp");
}

void KeyboardTest::columnKeysWorkWhereverTheFocusIs() {
    QFETCH(QByteArray, control);
    KeyboardGame game;
    game.begin();
    // optShape names more than one control, so the condition on the index takes the first of them,
    // while it lets through a control that stands alone.
    for (const toolkit::Control* c : game.form.controls())
        if (c->name() == control.toStdString() && c->index() <= 0) game.focus(*c);
    QVERIFY(game.focusedControl() && game.focusedControl()->name() == control.toStdString());

    // Key 2 drops Green in column 1, Right and Down drop Red in column 2, and two Lefts and Down
    // drop Green in column 0. The empty cell above column 1 shows that no key dropped twice.
    game.keys({Qt::Key_2, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down});
    QCOMPARE(game.at(kBottomRow, 1), kGreen);
    QCOMPARE(game.at(kBottomRow, 2), kRed);
    QCOMPARE(game.at(kBottomRow - 1, 1), kBlack);
    QCOMPARE(game.at(kBottomRow, 0), kGreen);
    // In the setup state arrows move the selection in an option group; during a game they belong
    // to the columns, even with the focus on that group.
    QVERIFY(game.form.optShape(0).isSelected());
    QVERIFY(game.program.shown.empty());
}

void KeyboardTest::enterAndSpacePressTheFocusedButton_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QByteArray>("button");
    for (const auto& [name, key] : {std::pair("Enter", Qt::Key_Return), std::pair("Space", Qt::Key_Space)}) {
        QTest::newRow(QByteArray(name) + " on Begin") << key << QByteArray("cmdBegin");
        QTest::newRow(QByteArray(name) + " on Restart") << key << QByteArray("cmdRestart");
        QTest::newRow(QByteArray(name) + " on ?") << key << QByteArray("cmdHelp");
    }
}

void KeyboardTest::enterAndSpacePressTheFocusedButton() {
    QFETCH(Qt::Key, key);
    QFETCH(QByteArray, button);
    KeyboardGame game;
    // Restart is enabled only during a game, while the other two buttons are tried in the setup
    // state.
    if (button == "cmdRestart") game.begin();
    // Meant for the question that Restart asks; the other buttons bring up no box.
    game.answer({Answer::Ok});
    // The names in the rows must be those of controls on the form, or this stays null.
    const toolkit::Control* target = nullptr;
    for (const toolkit::Control* c : game.form.controls())
        if (c->name() == button.toStdString()) target = c;
    game.focus(*target);
    game.key(key);

    if (button == "cmdBegin") QVERIFY(game.form.cmdRestart.isEnabled());
    if (button == "cmdRestart") {
        QCOMPARE(game.texts(), std::vector<std::string>{"Do you want to begin a new game?"});
        QVERIFY(game.form.cmdBegin.isEnabled());
    }
    if (button == "cmdHelp") QCOMPARE(game.program.helpRequests.size(), std::size_t{1});
}

void KeyboardTest::f1OpensHelpInEitherState() {
    KeyboardGame game;
    game.key(Qt::Key_F1);
    // The second F1 comes during a game with the focus on Restart. Two requests, no box and
    // Restart still enabled show that it opened help and did not press the button.
    game.begin();
    game.focus(game.form.cmdRestart);
    game.key(Qt::Key_F1);
    QCOMPARE(game.program.helpRequests.size(), std::size_t{2});
    QCOMPARE(game.program.helpRequests.back().command, 15);
    QVERIFY(game.program.shown.empty());
    QVERIFY(game.form.cmdRestart.isEnabled());
}

void KeyboardTest::ctrlNBeginsAndRestarts() {
    KeyboardGame game;
    // In the setup state Ctrl+N begins at once, with no question asked.
    game.key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(game.form.cmdRestart.isEnabled());
    game.key(Qt::Key_1);

    // Answers are used in order: Cancel keeps the running game and its piece, and Ok then ends it.
    game.answer({Answer::Cancel, Answer::Ok});
    game.key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(game.form.cmdRestart.isEnabled());
    QCOMPARE(game.at(kBottomRow, 0), kGreen);
    game.key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(game.form.cmdBegin.isEnabled());
    QCOMPARE(game.texts(),
             (std::vector<std::string>{"Do you want to begin a new game?", "Do you want to begin a new game?"}));
    // Going back to the setup state leaves the old pieces on the board.
    QCOMPARE(game.at(kBottomRow, 0), kGreen);
}

void KeyboardTest::ctrlQEndsTheProgram() {
    KeyboardGame game;
    game.begin();
    // Quits in the middle of a game without asking.
    game.key(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(game.program.hasEnded());
    QVERIFY(game.program.shown.empty());
}

void KeyboardTest::escapeAndCtrlWCloseTheHelpWindow_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+W") << Qt::Key_W << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void KeyboardTest::escapeAndCtrlWCloseTheHelpWindow() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    KeyboardGame game;
    // Lets F1 open a real viewer window and not merely record the request.
    game.program.opensHelpViewer = true;
    game.key(Qt::Key_F1);
    // A QPointer turns null when its object is deleted, so it can tell that the viewer is gone
    // without touching freed memory. The deletion may wait for the event loop, hence the QTRY
    // check below.
    QPointer<toolkit::qt::HelpViewer> viewer = game.program.helpViewer();
    QVERIFY(viewer && viewer->isVisible());

    QTest::keyClick(viewer, key, modifiers);
    QTRY_VERIFY(!viewer);
    QVERIFY(game.window()->isVisible());
}

void KeyboardTest::optionGroupArrowsSelectAsAClickWould_data() {
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<Qt::Key>("forward");
    QTest::addColumn<Qt::Key>("back");
    QTest::newRow("first player, down and up") << QByteArray("optFirst") << Qt::Key_Down << Qt::Key_Up;
    QTest::newRow("first player, right and left") << QByteArray("optFirst") << Qt::Key_Right << Qt::Key_Left;
    QTest::newRow("shape, down and up") << QByteArray("optShape") << Qt::Key_Down << Qt::Key_Up;
}

void KeyboardTest::optionGroupArrowsSelectAsAClickWould() {
    QFETCH(QByteArray, group);
    QFETCH(Qt::Key, forward);
    QFETCH(Qt::Key, back);
    KeyboardGame game;
    auto& options = group == "optFirst" ? game.form.optFirst : game.form.optShape;
    game.focus(options(0));

    game.key(forward);
    // An arrow moves selection and focus together and has the effect of a click: Red becomes the
    // first player, or the dots become squares.
    QVERIFY(options(1).isSelected() && !options(0).isSelected());
    QCOMPARE(game.focused(), game.program.widget(options(1)));
    if (group == "optFirst") QCOMPARE(game.form.shpTurn.backColor(), kRed);
    if (group == "optShape") QCOMPARE(game.form.shpDot(0).shape(), toolkit::ShapeKind::Square);
    // Forward at the last button must stay there; wrapping round would select the first one again.
    game.key(forward);
    QVERIFY(options(1).isSelected());

    game.key(back);
    QVERIFY(options(0).isSelected());
    QCOMPARE(game.focused(), game.program.widget(options(0)));
    if (group == "optFirst") QCOMPARE(game.form.shpTurn.backColor(), kGreen);
    if (group == "optShape") QCOMPARE(game.form.shpDot(0).shape(), toolkit::ShapeKind::Circle);
}

// The tab order, from the line-length spinner: the shape group at its selected button, the
// first-player group at its selected button, then "Infinite".
void KeyboardTest::optionGroupIsOneTabStop() {
    KeyboardGame game;
    frmDotrune& f = game.form;
    // Selecting the second shape shows that Tab goes to the selected button and not merely to the
    // first of its group.
    f.optShape(1).click();
    game.focus(f.UDConnect);
    for (const toolkit::Control* next :
         std::vector<const toolkit::Control*>{&f.optShape(1), &f.optFirst(0), &f.chkInfinite, &f.cmdHelp}) {
        game.key(Qt::Key_Tab);
        QCOMPARE(game.focusedControl(), next);
    }
    // Going backwards, each group is again entered at its selected button, so the order is the
    // same both ways.
    game.focus(f.chkInfinite);
    game.key(Qt::Key_Backtab);
    QCOMPARE(game.focusedControl(), &f.optFirst(0));
    game.key(Qt::Key_Backtab);
    QCOMPARE(game.focusedControl(), &f.optShape(1));
}

// The focus lands on the selected shape, where Space and Enter change nothing at all.
void KeyboardTest::focusAfterBeginAndRestartCannotStartOrEndAGame() {
    KeyboardGame game;
    game.focus(game.form.cmdBegin);
    // Space on Begin starts the game and the focus moves on to the selected shape. Were it to land
    // on Restart, a second Space or Enter would ask to end the game just begun.
    game.key(Qt::Key_Space);
    QCOMPARE(game.focusedControl(), &game.form.optShape(0));
    game.keys({Qt::Key_Space, Qt::Key_Return});
    QVERIFY(game.form.cmdRestart.isEnabled());
    QVERIFY(game.program.shown.empty());
    QVERIFY(game.form.optShape(0).isSelected());

    // Changes the selected shape during the game, so that the focus after Restart can be seen to
    // follow the selection.
    game.form.optShape(1).click();
    game.answer({Answer::Ok});
    game.focus(game.form.cmdRestart);
    game.key(Qt::Key_Return);
    QVERIFY(game.form.cmdBegin.isEnabled());
    QCOMPARE(game.focusedControl(), &game.form.optShape(1));
    game.keys({Qt::Key_Space, Qt::Key_Return});
    QVERIFY(game.form.cmdBegin.isEnabled());
    // One box in all: the question from Restart itself, none from the keys pressed after it.
    QCOMPARE(game.program.shown.size(), std::size_t{1});
    QVERIFY(game.form.optShape(1).isSelected());

    game.key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(game.focusedControl(), &game.form.optShape(1));
}

// The mark is a frame along the label's edges in its text colour; a click on the board hides it.
void KeyboardTest::cursorMarkIsDrawnAndHiddenAgainByAClick() {
    KeyboardGame game;
    game.begin();
    const toolkit::Rect drop = game.form.lblDrop(kMiddle + 1).geometry();
    // One pixel in from the left edge, at half height, is clear of the caption. It has the label's
    // back colour, 0x000040, without the mark and its text colour, 0x00FFFF, with it.
    const toolkit::Twips edgeX = drop.left + toolkit::kTwipsPerPixel;
    const toolkit::Twips middleY = drop.top + drop.height / 2;
    QCOMPARE(game.pixelAt(game.grab(), edgeX, middleY), GameWindow::rgb(0x000040));

    game.key(Qt::Key_Right);
    QImage marked = game.grab();
    QCOMPARE(game.pixelAt(marked, edgeX, middleY), GameWindow::rgb(0x00FFFF));
    QCOMPARE(game.pixelAt(marked, drop.left + drop.width / 2, drop.bottom() - 2 * toolkit::kTwipsPerPixel),
             GameWindow::rgb(0x00FFFF));

    // A click in column 2 hides the mark but leaves the cursor where it was: the next Down drops
    // in column 6 and shows the mark there again.
    game.drop(2);
    QCOMPARE(game.at(kBottomRow, 2), kGreen);
    QCOMPARE(game.markedColumn(), -1);
    QCOMPARE(game.pixelAt(game.grab(), edgeX, middleY), GameWindow::rgb(0x000040));

    game.key(Qt::Key_Down);
    QCOMPARE(game.at(kBottomRow, kMiddle + 1), kRed);
    QCOMPARE(game.pixelAt(game.grab(), edgeX, middleY), GameWindow::rgb(0x00FFFF));
}

void KeyboardTest::cursorMarkChangesNeitherColoursNorCaption() {
    KeyboardGame game;
    game.begin();
    // Left from the middle marks column 4. The mark is a state of its own, so the label's
    // properties must read the same with it as without it.
    game.key(Qt::Key_Left);
    const toolkit::Label& marked = game.form.lblDrop(kMiddle - 1);
    QVERIFY(marked.hasFocusMark());
    QCOMPARE(marked.caption(), "Drop");
    QCOMPARE(marked.backColor(), toolkit::Colour{0x000040});
    QCOMPARE(marked.foreColor(), toolkit::Colour{0x00FFFF});
}

void KeyboardTest::columnCursorToMovesTheMark() {
    KeyboardGame game;
    game.begin();
    // Shows the mark without a key having been pressed. A column beyond the board is brought back
    // to the last one, so 11 + 4 = 15 ends at 10, and Down then plays there.
    game.form.ColumnCursorTo(3);
    QCOMPARE(game.markedColumn(), 3);
    game.form.ColumnCursorTo(kColumns + 4);
    QCOMPARE(game.markedColumn(), kColumns - 1);
    game.key(Qt::Key_Down);
    QCOMPARE(game.at(kBottomRow, kColumns - 1), kGreen);
}

// Reached with Tab, from Begin: Restart is disabled in the setup state. A click focuses it too, but
// a player who only clicks sees the window as it always was.
void KeyboardTest::spinnerShowsAFocusMark() {
    KeyboardGame game;
    QWidget* spinner = game.program.widget(game.form.UDPieces);
    // Taken while the focus is still in the pieces box. One click up and one down then return the
    // value to 20, so only a focus mark could make the pictures differ.
    const QImage unfocused = spinner->grab().toImage();
    game.arrowUp(game.form.UDPieces);
    game.arrowDown(game.form.UDPieces);
    QVERIFY(spinner->hasFocus());
    QCOMPARE(spinner->grab().toImage(), unfocused);
    game.focus(game.form.cmdBegin);
    game.key(Qt::Key_Tab);
    QVERIFY(spinner->hasFocus());
    QVERIFY(spinner->grab().toImage() != unfocused);
    // Up works on the focused spinner and takes the pieces from 20 to 21.
    game.key(Qt::Key_Up);
    QCOMPARE(game.form.txtPieces.text(), "21");
}

// The help's Keyboard section names every key of the game's table, with what it does.
void KeyboardTest::helpNamesEveryKey() {
    const QString help = helpText();
    QVERIFY(help.contains("Keyboard"));
    // The help must hold the keys, a colon and the action word for word as in the table, so a new
    // or reworded binding needs the same change in the help text.
    for (const KeyBinding& binding : keyBindings()) {
        const QString line = QString::fromUtf8(binding.keys) + ": " + QString::fromUtf8(binding.action);
        QVERIFY2(help.contains(line), qPrintable(line));
    }
    // The ten digits reach columns 1 to 10 only, so the help has to mention the eleventh
    // separately.
    QVERIFY(help.contains("column 11"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
