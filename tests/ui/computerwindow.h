#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>

#include "tests/ui/gamewindow.h"

inline constexpr toolkit::Index kAnotherPlayer = 0;
inline constexpr toolkit::Index kComputerRed = 1;
inline constexpr toolkit::Index kComputerGreen = 2;

inline int piecesOn(const frmDotrune& form) {
    int pieces = 0;
    for (toolkit::Index i = 0; i < kCells; ++i) pieces += form.shpDot(i).fillColor() != kBlack;
    return pieces;
}

inline bool inPlay(const frmDotrune& form) { return !form.cmdBegin.isEnabled(); }

// The main window with the computer as one player, chosen through the window's context menu,
// and a clock that runs fast, a second a read, so that even the hardest level reaches its safety
// limit within a few reads and answers at once.
class ComputerWindow : public GameWindow {
public:
    std::atomic<std::int64_t> ticks{0};

    explicit ComputerWindow(toolkit::Index opponent, toolkit::Index level = 1) {
        program.setClock([this] { return std::chrono::seconds(1) * ticks.fetch_add(1); });
        choose(form.mnuOpponent[static_cast<std::size_t>(opponent)]);
        choose(form.mnuLevel[static_cast<std::size_t>(level)]);
    }

    // A right-click on the window's background, choosing an item of the menu it opens.
    void choose(toolkit::MenuItem& item) {
        program.menuChoices.push_back(&item);
        rightClick();
    }
    void rightClick() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), window()->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(window(), &event);
    }

    // A key as the player presses it, to the widget with the focus in the active window.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window(), k, modifiers);
    }
    // Where the column cursor's mark is shown, or -1.
    int markedColumn() const {
        for (toolkit::Index c = 0; c < kColumns; ++c)
            if (form.lblDrop(c).hasFocusMark()) return c;
        return -1;
    }

    bool pauseRunning() const { return std::ranges::count(program.timers, &form.tmrComputer) == 1; }

    // Let the pause pass and wait for the computer's piece, or for its game to end.
    void computerMoves() {
        QVERIFY(pauseRunning());
        const int before = piecesOn(form);
        program.fire(form.tmrComputer);
        QTRY_VERIFY(piecesOn(form) == before + 1 || !inPlay(form) || program.hasEnded());
    }
};
