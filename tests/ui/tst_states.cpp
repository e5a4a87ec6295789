/*
 * Checks the two states of the form, setup and play, and the ways between them: Begin, a finished
 * game and a confirmed restart. After a step verifyState() compares the enabled flags, and the
 * tests then look at the board, counters and turn. A cell's index is its row times 11 plus its
 * column, counted from the top, so the bottom row starts at 77.
 */
#include <QTest>

#include <filesystem>

#include "tests/ui/gamewindow.h"

using toolkit::Answer;
using toolkit::Buttons;
using toolkit::Index;
using toolkit::MsgBox;

namespace {

// The enabled flags that make up the two states.
void verifyState(frmDotrune& f, bool play) {
    // A failed comparison leaves only this helper; the calling test is marked as failed but
    // carries on with its next line.
    for (Index c = 0; c < kColumns; ++c) QCOMPARE(f.lblDrop(c).isEnabled(), play);
    QCOMPARE(f.UDPieces.isEnabled(), !play);
    QCOMPARE(f.UDConnect.isEnabled(), !play);
    QCOMPARE(f.chkInfinite.isEnabled(), !play);
    QCOMPARE(f.optFirst(0).isEnabled(), !play);
    QCOMPARE(f.optFirst(1).isEnabled(), !play);
    QCOMPARE(f.cmdBegin.isEnabled(), !play);
    QCOMPARE(f.cmdRestart.isEnabled(), play);
    QVERIFY(f.optShape(0).isEnabled() && f.optShape(1).isEnabled() && f.cmdHelp.isEnabled());
}

const MsgBox kRestartQuestion{"Do you want to begin a new game?", "Restart Game", Buttons::OkCancel};

}  // namespace

class StatesTest : public QObject {
    Q_OBJECT

private slots:
    void startsInTheSetupState();
    void beginClearsTheBoardAndResetsTheCounters();
    void restartCancelledChangesNothing();
    void restartConfirmedReturnsToSetupAndKeepsTheBoard();
    void helpOpensTheFileBesideTheProgramInBothStates();
};

void StatesTest::startsInTheSetupState() {
    GameWindow game;
    verifyState(game.form, false);
    // Setup disables the drop labels, so a drop in any column must leave the whole board black.
    for (Index c = 0; c < kColumns; ++c) game.drop(c);
    for (Index i = 0; i < kCells; ++i) QCOMPARE(game.form.shpDot(i).fillColor(), kBlack);
}

void StatesTest::beginClearsTheBoardAndResetsTheCounters() {
    GameWindow game;
    game.begin();
    game.answer({Answer::Ok, Answer::Yes});
    game.drops({0, 0, 1, 1, 2, 2, 3});
    verifyState(game.form, false);

    game.begin();
    verifyState(game.form, true);
    for (Index i = 0; i < kCells; ++i) QCOMPARE(game.form.shpDot(i).fillColor(), kBlack);
    QCOMPARE(game.form.lblGreen.caption(), "20");
    QCOMPARE(game.form.lblRed.caption(), "20");
    // Green made the winning seventh drop, so the turn passes to Red and begin keeps it.
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
}

void StatesTest::restartCancelledChangesNothing() {
    GameWindow game;
    game.begin();
    game.drops({3, 4, 3});
    game.answer({Answer::Cancel});
    game.click(game.form.cmdRestart);

    QCOMPARE(game.program.shown, std::vector<MsgBox>{kRestartQuestion});
    verifyState(game.form, true);
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
    game.drop(4);
    // Red's earlier piece lies at 81, the bottom of column 4, so this one lands a row higher, at
    // 81 less 11. The game goes on as if nothing had been asked.
    QCOMPARE(game.form.shpDot(70).fillColor(), kRed);
}

void StatesTest::restartConfirmedReturnsToSetupAndKeepsTheBoard() {
    GameWindow game;
    game.begin();
    game.drops({3, 4, 3});
    game.answer({Answer::Ok});
    game.click(game.form.cmdRestart);

    QCOMPARE(game.program.shown, std::vector<MsgBox>{kRestartQuestion});
    verifyState(game.form, false);
    QCOMPARE(game.form.shpDot(80).fillColor(), kGreen);
    QCOMPARE(game.form.shpDot(81).fillColor(), kRed);
    // Green dropped two of its 20 pieces and Red one; a restart leaves these counts standing until
    // the next begin resets them.
    QCOMPARE(game.form.lblGreen.caption(), "18");
    QCOMPARE(game.form.lblRed.caption(), "19");

    // The player who was to move begins the next game.
    game.begin();
    game.drop(0);
    QCOMPARE(game.form.shpDot(77).fillColor(), kRed);
}

void StatesTest::helpOpensTheFileBesideTheProgramInBothStates() {
    GameWindow game;
    const std::string expected =
        (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "DotruneHelp.hlp").string();
    game.click(game.form.cmdHelp);
    game.begin();
    // A move between the two requests shows that asking for help neither ends the game nor changes
    // the turn: the piece stays at 83, which is 77 plus 6.
    game.drop(6);
    game.click(game.form.cmdHelp);

    QCOMPARE(game.program.helpRequests.size(), std::size_t{2});
    for (const auto& request : game.program.helpRequests) {
        QCOMPARE(request.file, expected);
        QCOMPARE(request.command, 15);
    }
    verifyState(game.form, true);
    QCOMPARE(game.form.shpDot(83).fillColor(), kGreen);
    QCOMPARE(game.form.shpTurn.backColor(), kRed);
}

QTEST_MAIN(StatesTest)
#include "tst_states.moc"
