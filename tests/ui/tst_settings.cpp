/*
 * Drives the settings of the form as a user would, by spinner arrows, option clicks and keys, and
 * checks the boxes, counters and line length that follow. A test builds its own GameWindow, so it
 * starts from 20 pieces and a line length of 4 and leaves nothing behind for the next. Input goes
 * through the window helper, results are read back from game.form, and the messages from
 * game.program.shown in the order they opened. The rule many of the tests circle is that the line
 * length may equal the number of pieces but not exceed it.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "tests/ui/gamewindow.h"

using toolkit::Answer;
using toolkit::Buttons;
using toolkit::Index;
using toolkit::MsgBox;

// Qt Test runs the private slots in their declared order and fills a slot's table from the one
// with the same name and _data. It finds them through moc's output, so the include at the end must
// stay while this class lives in a .cpp file.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaultsAndNoMessage();
    void lineLengthFollowsItsArrowsWithinPieces();
    void lineLengthEqualToPiecesIsAccepted();
    void lineLengthAbovePiecesIsCorrectedOneStepBack();
    void piecesBelowLineLengthAreCorrectedOneStepBack();
    void spinnersStopAtTheEndsOfTheirRanges();
    void countersFollowThePiecesAtOnceAfterAGame();
    void firstPlayerOptionSetsTheTurnAtOnce();
    void settingsAreLockedInPlayButTheShapeIsNot();
    void numberBoxesStepTheirSpinnersByTheKeys_data();
    void numberBoxesStepTheirSpinnersByTheKeys();
    void numberBoxesTakeNoTyping();
};

void SettingsTest::startsWithTheDefaultsAndNoMessage() {
    GameWindow game;
    frmDotrune& f = game.form;
    QVERIFY(game.program.shown.empty());
    QCOMPARE(f.UDPieces.value(), 20);
    QCOMPARE(f.UDConnect.value(), 4);
    QCOMPARE(f.txtPieces.text(), "20");
    QCOMPARE(f.txtConnect.text(), "4");
    QCOMPARE(f.lblGreen.caption(), "20");
    QCOMPARE(f.lblRed.caption(), "20");
    QCOMPARE(f.intWinLength, 4);
    QCOMPARE(f.shpTurn.backColor(), kGreen);
    QVERIFY(f.optFirst(0).isSelected());
    QVERIFY(f.optShape(0).isSelected());
    QCOMPARE(f.chkInfinite.value(), 0);
}

void SettingsTest::lineLengthFollowsItsArrowsWithinPieces() {
    GameWindow game;
    game.arrowUp(game.form.UDConnect);
    QCOMPARE(game.form.txtConnect.text(), "5");
    QCOMPARE(game.form.intWinLength, 5);
    game.arrowDown(game.form.UDConnect, 2);
    QCOMPARE(game.form.txtConnect.text(), "3");
    QCOMPARE(game.form.intWinLength, 3);
    QVERIFY(game.program.shown.empty());
}

void SettingsTest::lineLengthEqualToPiecesIsAccepted() {
    GameWindow game;
    // Both settings meet at 6: 20 less 14, and 4 plus 2. A check that refused equal values would
    // show a message here.
    game.arrowDown(game.form.UDPieces, 14);
    game.arrowUp(game.form.UDConnect, 2);
    QCOMPARE(game.form.txtPieces.text(), "6");
    QCOMPARE(game.form.txtConnect.text(), "6");
    QCOMPARE(game.form.intWinLength, 6);
    QVERIFY(game.program.shown.empty());
}

void SettingsTest::lineLengthAbovePiecesIsCorrectedOneStepBack() {
    GameWindow game;
    // 20 less 15 leaves 5, so the first press up, to 5, is still allowed and only the second, to
    // 6, is refused.
    game.arrowDown(game.form.UDPieces, 15);
    game.arrowUp(game.form.UDConnect);
    QVERIFY(game.program.shown.empty());

    game.arrowUp(game.form.UDConnect);
    // Comparing the whole list also fixes the number of boxes: a correction that brought a second
    // message of its own would fail here.
    QCOMPARE(game.program.shown, (std::vector<MsgBox>{{"More than number of pieces", "Error", Buttons::Ok}}));
    QCOMPARE(game.form.UDConnect.value(), 5);
    QCOMPARE(game.form.txtConnect.text(), "5");
    QCOMPARE(game.form.intWinLength, 5);
}

void SettingsTest::piecesBelowLineLengthAreCorrectedOneStepBack() {
    GameWindow game;
    // 16 presses take 20 to 4, equal to the length and so accepted. The next one, to 3, is put
    // back, and the counters must not keep the refused 3.
    game.arrowDown(game.form.UDPieces, 16);
    QVERIFY(game.program.shown.empty());
    QCOMPARE(game.form.lblGreen.caption(), "4");

    game.arrowDown(game.form.UDPieces);
    QCOMPARE(game.program.shown, (std::vector<MsgBox>{{"Less than Connect", "Error", Buttons::Ok}}));
    QCOMPARE(game.form.UDPieces.value(), 4);
    QCOMPARE(game.form.txtPieces.text(), "4");
    QCOMPARE(game.form.lblGreen.caption(), "4");
    QCOMPARE(game.form.lblRed.caption(), "4");
}

void SettingsTest::spinnersStopAtTheEndsOfTheirRanges() {
    GameWindow game;
    game.arrowUp(game.form.UDPieces, 40);
    QCOMPARE(game.form.txtPieces.text(), "50");
    game.arrowUp(game.form.UDConnect, 10);
    QCOMPARE(game.form.txtConnect.text(), "8");
    game.arrowDown(game.form.UDConnect, 10);
    QCOMPARE(game.form.txtConnect.text(), "3");
    QVERIFY(game.program.shown.empty());

    // Below the line length every press is refused with one message, and the pieces never
    // reach the bottom of their range.
    game.arrowDown(game.form.UDPieces, 49);
    // Of the 49 presses 47 are accepted, from 50 down to 3, the length set above. The last two are
    // refused, which gives the two messages.
    QCOMPARE(game.form.txtPieces.text(), "3");
    QCOMPARE(game.program.shown.size(), std::size_t{2});
}

void SettingsTest::countersFollowThePiecesAtOnceAfterAGame() {
    GameWindow game;
    game.begin();
    // The answers for the two boxes at the end of a game are queued before the drops, because the
    // seventh drop wins: Green then holds columns 0 to 3 of the bottom row.
    game.answer({Answer::Ok, Answer::Yes});
    game.drops({0, 0, 1, 1, 2, 2, 3});
    QCOMPARE(game.form.lblGreen.caption(), "16");

    // Green stands at 16 after four drops, so 21 shows that the counters are set from the new
    // number of pieces; raising them by one would give 17.
    game.arrowUp(game.form.UDPieces);
    QCOMPARE(game.form.lblGreen.caption(), "21");
    QCOMPARE(game.form.lblRed.caption(), "21");
}

void SettingsTest::firstPlayerOptionSetsTheTurnAtOnce() {
    GameWindow game;
    game.click(game.form.optFirst(1));
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    QVERIFY(!game.form.optFirst(0).isSelected());
    // Option buttons clear only the others in their own container, so choosing the first player
    // must leave the shape selected.
    QVERIFY(game.form.optShape(0).isSelected());
    const toolkit::Rect turn = game.form.shpTurn.geometry();
    QCOMPARE(game.pixelAt(game.grab(), turn.left + turn.width / 2, turn.top + turn.height / 2), GameWindow::rgb(kRed));

    game.click(game.form.optFirst(0));
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);
}

void SettingsTest::settingsAreLockedInPlayButTheShapeIsNot() {
    GameWindow game;
    game.begin();
    game.arrowUp(game.form.UDPieces);
    game.arrowUp(game.form.UDConnect);
    game.click(game.form.chkInfinite);
    game.click(game.form.optFirst(1));
    QCOMPARE(game.form.txtPieces.text(), "20");
    QCOMPARE(game.form.txtConnect.text(), "4");
    QCOMPARE(game.form.chkInfinite.value(), 0);
    QCOMPARE(game.form.shpTurn.backColor(), kGreen);

    game.click(game.form.optShape(1));
    QCOMPARE(game.form.shpDot(0).shape(), toolkit::ShapeKind::Square);
}

// A row names the box (true for pieces), both starting settings, the key, the value it must leave
// and the messages in order. The int casts are needed because a cell must hold exactly the type of
// its column.
void SettingsTest::numberBoxesStepTheirSpinnersByTheKeys_data() {
    QTest::addColumn<bool>("pieces");
    QTest::addColumn<int>("startPieces");
    QTest::addColumn<int>("startLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<std::vector<std::string>>("messages");
    const std::vector<std::string> none;
    using Many = std::vector<std::string>;
    const std::string less = "Less than Connect";
    const std::string more = "More than number of pieces";
    QTest::newRow("pieces, Up") << true << 20 << 4 << int(Qt::Key_Up) << 21 << none;
    QTest::newRow("pieces, Down") << true << 20 << 4 << int(Qt::Key_Down) << 19 << none;
    QTest::newRow("pieces, Page Up") << true << 20 << 4 << int(Qt::Key_PageUp) << 25 << none;
    QTest::newRow("pieces, Page Down") << true << 20 << 4 << int(Qt::Key_PageDown) << 15 << none;
    QTest::newRow("pieces, End") << true << 20 << 4 << int(Qt::Key_End) << 50 << none;
    QTest::newRow("pieces, Page Up at the top") << true << 48 << 4 << int(Qt::Key_PageUp) << 50 << none;
    QTest::newRow("pieces, Down below the length") << true << 4 << 4 << int(Qt::Key_Down) << 4 << Many{less};
    // Page Down makes five steps: 5 and 4 are accepted, then 3 is tried and put back three times,
    // with a message each time.
    QTest::newRow("pieces, Page Down below the length")
        << true << 6 << 4 << int(Qt::Key_PageDown) << 4 << Many{less, less, less};
    QTest::newRow("pieces, Home") << true << 20 << 4 << int(Qt::Key_Home) << 4 << Many{less, less, less};
    QTest::newRow("length, Up") << false << 20 << 4 << int(Qt::Key_Up) << 5 << none;
    QTest::newRow("length, Down") << false << 20 << 4 << int(Qt::Key_Down) << 3 << none;
    QTest::newRow("length, Page Up to the top") << false << 20 << 4 << int(Qt::Key_PageUp) << 8 << none;
    QTest::newRow("length, Page Down to the bottom") << false << 20 << 4 << int(Qt::Key_PageDown) << 3 << none;
    QTest::newRow("length, Home") << false << 20 << 4 << int(Qt::Key_Home) << 3 << none;
    QTest::newRow("length, End") << false << 20 << 4 << int(Qt::Key_End) << 8 << none;
    QTest::newRow("length, Up above the pieces") << false << 5 << 5 << int(Qt::Key_Up) << 5 << Many{more};
    // End makes the four steps from 4 to 8: 5 is accepted, and 6 is then refused three times.
    QTest::newRow("length, End above the pieces") << false << 5 << 4 << int(Qt::Key_End) << 5 << Many{more, more, more};
    // The top of the range cuts Page Up to four steps, from 4 to 8: two are accepted and two
    // refused. A full five would bring a third message.
    QTest::newRow("length, Page Up above the pieces")
        << false << 6 << 4 << int(Qt::Key_PageUp) << 6 << Many{more, more};
}

// The number boxes answer the keys of a spin box by stepping their spinners, with the same Change
// events, corrections and messages as the arrows, the page keys five steps at once and Home and
// End to the ends of the range.
void SettingsTest::numberBoxesStepTheirSpinnersByTheKeys() {
    QFETCH(bool, pieces);
    QFETCH(int, startPieces);
    QFETCH(int, startLength);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(std::vector<std::string>, messages);
    GameWindow game;
    frmDotrune& f = game.form;
    // The start is reached by presses from the defaults, so a row's length must be at least 4. For
    // 48 pieces this makes 28 presses up and none down, for 6 pieces 14 down.
    game.arrowUp(f.UDConnect, startLength - 4);
    if (startPieces > 20) game.arrowUp(f.UDPieces, startPieces - 20);
    game.arrowDown(f.UDPieces, 20 - std::min(startPieces, 20));
    QCOMPARE(f.UDPieces.value(), startPieces);
    QCOMPARE(f.UDConnect.value(), startLength);
    game.program.shown.clear();

    toolkit::TextBox& box = pieces ? f.txtPieces : f.txtConnect;
    const toolkit::UpDown& spinner = pieces ? f.UDPieces : f.UDConnect;
    QWidget* widget = game.program.widget(box);
    // A widget receives the keyboard focus only in an active window, so activation is awaited
    // before setFocus; the focus check at the end depends on it too.
    game.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window()));
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key(key));
    QCOMPARE(spinner.value(), value);
    QCOMPARE(box.text(), std::to_string(value));
    QCOMPARE(game.texts(), messages);
    if (pieces) QCOMPARE(f.lblGreen.caption(), std::to_string(value));
    if (!pieces) QCOMPARE(int(f.intWinLength), value);
    QCOMPARE(QApplication::focusWidget(), widget);
}

// The boxes stay read-only: typed digits change nothing, and in play their keys step nothing.
void SettingsTest::numberBoxesTakeNoTyping() {
    GameWindow game;
    frmDotrune& f = game.form;
    // The cast is not checked at run time: it relies on the toolkit showing a TextBox as a
    // QLineEdit.
    auto* widget = static_cast<QLineEdit*>(game.program.widget(f.txtPieces));
    QVERIFY(widget->isReadOnly());
    game.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window()));
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(widget, "7");
    QCOMPARE(f.txtPieces.text(), "20");
    // Begin locks the spinners, so the same Up key that steps 20 to 21 in setup must now leave 20.
    game.begin();
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_Up);
    QCOMPARE(f.UDPieces.value(), 20);
    QVERIFY(game.program.shown.empty());
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
