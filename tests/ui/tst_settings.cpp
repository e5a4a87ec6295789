#include <QTest>

#include "tests/ui/gamewindow.h"

using toolkit::Answer;
using toolkit::Buttons;
using toolkit::Index;
using toolkit::MsgBox;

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
    game.arrowDown(game.form.UDPieces, 14);
    game.arrowUp(game.form.UDConnect, 2);
    QCOMPARE(game.form.txtPieces.text(), "6");
    QCOMPARE(game.form.txtConnect.text(), "6");
    QCOMPARE(game.form.intWinLength, 6);
    QVERIFY(game.program.shown.empty());
}

void SettingsTest::lineLengthAbovePiecesIsCorrectedOneStepBack() {
    GameWindow game;
    game.arrowDown(game.form.UDPieces, 15);
    game.arrowUp(game.form.UDConnect);
    QVERIFY(game.program.shown.empty());

    game.arrowUp(game.form.UDConnect);
    QCOMPARE(game.program.shown, (std::vector<MsgBox>{{"More than number of pieces", "Error", Buttons::Ok}}));
    QCOMPARE(game.form.UDConnect.value(), 5);
    QCOMPARE(game.form.txtConnect.text(), "5");
    QCOMPARE(game.form.intWinLength, 5);
}

void SettingsTest::piecesBelowLineLengthAreCorrectedOneStepBack() {
    GameWindow game;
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
    QCOMPARE(game.form.txtPieces.text(), "3");
    QCOMPARE(game.program.shown.size(), std::size_t{2});
}

void SettingsTest::countersFollowThePiecesAtOnceAfterAGame() {
    GameWindow game;
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    game.drops({0, 0, 1, 1, 2, 2, 3});
    QCOMPARE(game.form.lblGreen.caption(), "16");

    game.arrowUp(game.form.UDPieces);
    QCOMPARE(game.form.lblGreen.caption(), "21");
    QCOMPARE(game.form.lblRed.caption(), "21");
}

void SettingsTest::firstPlayerOptionSetsTheTurnAtOnce() {
    GameWindow game;
    game.click(game.form.optFirst(1));
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    QVERIFY(!game.form.optFirst(0).isSelected());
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

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
