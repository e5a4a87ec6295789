#pragma once

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>

#include "tests/soak/invariants.h"
#include "toolkit/qt/spinner.h"

namespace soak {

// One input event of the random player.
struct Move {
    enum class Gesture { Click, Press, Tick, SlideOff, SlideBack, Release, Key, Menu, Computer };
    Gesture gesture = Gesture::Click;
    // In the window for a click; in the held spinner for the other gestures.
    QPoint at;
    // The key of a key press, to the widget with the focus.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    Intent intent;
    // The control the player meant to click, when it aimed at one, and the one under the pointer.
    const toolkit::Control* aimedAt = nullptr;
    const toolkit::Control* hit = nullptr;
    std::string description;
};

// A seeded player that clicks the real window: mostly drops while a game is in play, mostly
// settings and Begin while it is not, and now and then anything at all, enabled or not. Clicks
// enter through the window's platform window, so that Qt finds the widget under the pointer as it
// would for a real mouse. Now and then it presses a key instead, the column keys mostly while a game
// is in play, and Tab, arrows, Space, Enter, Escape, F1 and Ctrl+N anywhere; keys enter through the
// platform window too and reach the widget with the focus. A held arrow is pressed and released on its spinner, and its
// repeat timer is ticked by hand, so that no wall-clock time decides how often it steps.
class RandomPlayer {
public:
    RandomPlayer(GameWindow& game, std::uint64_t seed) : game_(game), form_(game.form), random_(seed) {
        for (toolkit::Control* control : form_.controls())
            if (QWidget* w = game_.program.widget(*control)) controls_.emplace(w, control);
        game_.window()->activateWindow();
    }

    Move next(const Snapshot& s) {
        if (hold_) return continueHold();
        // Now and then the person clicks while the computer thinks; mostly the computer moves.
        if (s.computerToMove && chance(0.8)) return computerMove();
        switch (choose(s.inPlay())) {
        case Choice::Drop:
            return aimAt(form_.lblDrop(pick(kColumns)));
        case Choice::Begin:
            return aimAt(form_.cmdBegin);
        case Choice::Restart:
            return aimAt(form_.cmdRestart);
        case Choice::Help:
            return aimAt(form_.cmdHelp);
        case Choice::First:
            return aimAt(form_.optFirst(pick(2)));
        case Choice::Shape:
            return aimAt(form_.optShape(pick(2)));
        case Choice::Infinite:
            return aimAt(form_.chkInfinite);
        case Choice::Arrow:
            return aimAtArrow(spinner(), chance(0.5));
        case Choice::Hold:
            return startHold(spinner(), chance(0.5));
        case Choice::Anywhere:
            return anywhere();
        case Choice::Key:
            return pressKey(s);
        case Choice::Opponent:
            return opponent();
        }
        return anywhere();
    }

    void perform(const Move& move) {
        switch (move.gesture) {
        case Move::Gesture::Click:
            QTest::mouseClick(game_.window()->windowHandle(), Qt::LeftButton, {}, move.at);
            break;
        case Move::Gesture::Press:
            QTest::mousePress(held(), Qt::LeftButton, {}, move.at);
            break;
        case Move::Gesture::Tick: {
            QTimerEvent tick(held()->repeatTimer().timerId());
            QCoreApplication::sendEvent(&held()->repeatTimer(), &tick);
            break;
        }
        case Move::Gesture::SlideOff:
        case Move::Gesture::SlideBack:
            QTest::mouseMove(held(), move.at);
            break;
        case Move::Gesture::Release:
            QTest::mouseRelease(held(), Qt::LeftButton, {}, move.at);
            heldWidget_ = nullptr;
            break;
        case Move::Gesture::Key:
            QTest::keyClick(game_.window()->windowHandle(), move.key, move.modifiers);
            break;
        case Move::Gesture::Menu: {
            game_.program.menuChoices.push_back(menuItem_);
            QContextMenuEvent event(QContextMenuEvent::Mouse, move.at, game_.window()->mapToGlobal(move.at));
            QCoreApplication::sendEvent(game_.window(), &event);
            break;
        }
        case Move::Gesture::Computer: {
            // The pause passes at once; the answer comes from the computer's thread.
            const Snapshot before = capture(form_);
            if (std::ranges::count(game_.program.timers, &form_.tmrComputer) == 0) break;
            game_.program.fire(form_.tmrComputer);
            // A computer that never moves is told by the board staying as it was.
            static_cast<void>(QTest::qWaitFor([&] { return capture(form_).cells != before.cells || !form_.ComputerToMove(); }));
            break;
        }
        }
    }

    // The column where the computer's piece landed, from the boards before and after its move.
    static std::optional<toolkit::Index> landedIn(const Snapshot& before, const Snapshot& after) {
        for (toolkit::Index i = 0; i < kCells; ++i)
            if (before.cells[std::size_t(i)] == kBlack && after.cells[std::size_t(i)] != kBlack)
                return toolkit::Index(i % kColumns);
        return std::nullopt;
    }

    // Any box is answered, but never so as to end the program: Yes or the escape answer at
    // "Play Again?", OK or Cancel at "Restart Game", OK where OK is all there is.
    toolkit::Answer answer(const toolkit::MsgBox& box) {
        switch (box.buttons) {
        case toolkit::Buttons::YesNo:
            return chance(0.5) ? toolkit::Answer::Yes : toolkit::escapeAnswer(toolkit::Buttons::YesNo);
        case toolkit::Buttons::OkCancel:
            return chance(0.5) ? toolkit::Answer::Ok : toolkit::Answer::Cancel;
        case toolkit::Buttons::Ok:
            break;
        }
        return toolkit::Answer::Ok;
    }

private:
    enum class Choice { Drop, Begin, Restart, Help, First, Shape, Infinite, Arrow, Hold, Anywhere, Key, Opponent };

    // Weights in the order of Choice. In play nearly every event is a drop, by click or key, so
    // that games run to wins and draws; between games the settings move and Begin comes soon.
    // The menu's choices are greyed out in play, where the player tries them now and then all
    // the same.
    static constexpr std::array<double, 12> kInPlay{78, 1, 1.2, 0.5, 0.5, 1.5, 0.5, 1, 0.5, 3, 12, 0.3};
    static constexpr std::array<double, 12> kInSetup{6, 14, 2, 2, 6, 3, 3, 16, 6, 6, 16, 3};

    struct KeyChoice {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // Column keys weigh most in play; the rest move the focus and press what it is on.
    static constexpr std::array<KeyChoice, 14> kKeys{{{Qt::Key_Left, {}, "Left"},
                                                      {Qt::Key_Right, {}, "Right"},
                                                      {Qt::Key_Down, {}, "Down"},
                                                      {Qt::Key_Up, {}, "Up"},
                                                      {Qt::Key_1, {}, "a digit"},
                                                      {Qt::Key_Tab, {}, "Tab"},
                                                      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                                                      {Qt::Key_Space, {}, "Space"},
                                                      {Qt::Key_Return, {}, "Enter"},
                                                      {Qt::Key_Escape, {}, "Escape"},
                                                      {Qt::Key_F1, {}, "F1"},
                                                      {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
                                                      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                                                      {Qt::Key_H, {}, "H"}}};
    static constexpr std::array<double, 14> kKeysInPlay{10, 10, 20, 2, 20, 4, 2, 2, 2, 1, 0.3, 0.3, 3, 2};
    static constexpr std::array<double, 14> kKeysInSetup{3, 3, 3, 4, 2, 12, 4, 6, 6, 1, 0.5, 1, 0.5, 0.5};

    struct Hold {
        const toolkit::UpDown* spinner;
        bool up;
        QPoint onArrow;
        QPoint offArrow;
        bool on = true;
        int ticksLeft;
    };

    Choice choose(bool inPlay) {
        const auto& weights = inPlay ? kInPlay : kInSetup;
        std::discrete_distribution<int> choice(weights.begin(), weights.end());
        return Choice(choice(random_));
    }
    toolkit::Index pick(toolkit::Index count) {
        return toolkit::Index(std::uniform_int_distribution<int>(0, count - 1)(random_));
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    QPoint pointIn(const QRect& r) {
        if (r.isEmpty()) return r.center();
        return {std::uniform_int_distribution<int>(r.left(), r.right())(random_),
                std::uniform_int_distribution<int>(r.top(), r.bottom())(random_)};
    }
    const toolkit::UpDown& spinner() { return chance(0.5) ? form_.UDPieces : form_.UDConnect; }
    toolkit::qt::SpinnerWidget* spinnerWidget(const toolkit::UpDown& s) const {
        return static_cast<toolkit::qt::SpinnerWidget*>(game_.program.widget(s));
    }
    toolkit::qt::SpinnerWidget* held() const { return heldWidget_; }

    // Two pixels in from the edges: a drop label shares its edge pixel with its neighbour.
    Move aimAt(const toolkit::Control& control) {
        return clickAt(pointIn(game_.program.pixelRect(control).adjusted(2, 2, -2, -2)), &control);
    }

    Move aimAtArrow(const toolkit::UpDown& s, bool up) {
        const toolkit::qt::SpinnerWidget* w = spinnerWidget(s);
        const QRect arrow =
            w->arrowRect(up ? toolkit::qt::SpinnerWidget::Arrow::Up : toolkit::qt::SpinnerWidget::Arrow::Down);
        const QPoint at = pointIn(arrow.adjusted(2, 1, -2, -1));
        return clickAt(w->mapTo(game_.window(), at), &s);
    }

    Move anywhere() {
        for (;;) {
            const QPoint at = pointIn(game_.window()->rect());
            int labels = 0;
            for (toolkit::Index c = 0; c < kColumns; ++c)
                labels += game_.program.pixelRect(form_.lblDrop(c)).contains(at);
            if (labels <= 1) return clickAt(at, nullptr);
        }
    }

    Move clickAt(QPoint at, const toolkit::Control* aimedAt) {
        Move move;
        move.at = at;
        move.aimedAt = aimedAt;
        move.hit = controlAt(at);
        move.intent = intentAt(move.hit, at);
        move.description =
            "click (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ") on " + controlName(move.hit);
        return move;
    }

    // A right-click on the window's background, choosing an opponent or a level from its menu.
    Move opponent() {
        const bool level = chance(0.4);
        const toolkit::Index i = pick(3);
        menuItem_ = level ? &form_.mnuLevel[std::size_t(i)] : &form_.mnuOpponent[std::size_t(i)];
        Move move;
        move.gesture = Move::Gesture::Menu;
        move.at = {4, 4};
        move.intent.kind = Intent::Kind::Opponent;
        move.description = "menu: " + menuItem_->caption();
        return move;
    }

    Move computerMove() {
        Move move;
        move.gesture = Move::Gesture::Computer;
        move.intent.kind = Intent::Kind::Computer;
        move.description = "the computer's move";
        return move;
    }

    // A disabled spinner takes no press; the player just clicks it.
    Move startHold(const toolkit::UpDown& s, bool up) {
        if (!s.isEnabled()) return aimAtArrow(s, up);
        toolkit::qt::SpinnerWidget* w = spinnerWidget(s);
        const auto arrow = up ? toolkit::qt::SpinnerWidget::Arrow::Up : toolkit::qt::SpinnerWidget::Arrow::Down;
        const auto other = up ? toolkit::qt::SpinnerWidget::Arrow::Down : toolkit::qt::SpinnerWidget::Arrow::Up;
        const QPoint off = chance(0.5) ? w->arrowRect(other).center() : QPoint(-w->width(), w->height() / 2);
        hold_ =
            Hold{&s, up, w->arrowRect(arrow).center(), off, true, std::uniform_int_distribution<int>(0, 6)(random_)};
        heldWidget_ = w;
        Move move = gesture(Move::Gesture::Press, hold_->onArrow, "press");
        move.intent = step(s, up);
        return move;
    }

    // Ticks only while the repeat timer runs: a box shown by a step lets go of the arrow.
    Move continueHold() {
        Hold& h = *hold_;
        if (h.ticksLeft > 0 && held()->repeatTimer().isActive()) {
            if (chance(0.2)) {
                h.on = !h.on;
                return h.on ? gesture(Move::Gesture::SlideBack, h.onArrow, "slide back onto")
                            : gesture(Move::Gesture::SlideOff, h.offArrow, "slide off");
            }
            --h.ticksLeft;
            Move move = gesture(Move::Gesture::Tick, {}, "repeat");
            if (h.on) move.intent = step(*h.spinner, h.up);
            return move;
        }
        Move move = gesture(Move::Gesture::Release, h.on ? h.onArrow : h.offArrow, "release");
        hold_.reset();
        return move;
    }

    Move gesture(Move::Gesture g, QPoint at, const char* what) {
        Move move;
        move.gesture = g;
        move.at = at;
        move.hit = hold_->spinner;
        move.description = std::string(what) + ' ' + controlName(hold_->spinner) + (hold_->up ? " up" : " down");
        return move;
    }

    static Intent step(const toolkit::UpDown& s, bool up) {
        Intent intent;
        intent.kind = Intent::Kind::Step;
        intent.spinner = &s;
        intent.up = up;
        return intent;
    }

    // The windowed control under a point of the window, as Qt finds it; else the drop label
    // there, if any.
    const toolkit::Control* controlAt(QPoint at) const {
        QWidget* window = game_.window();
        for (QWidget* w = window->childAt(at); w && w != window; w = w->parentWidget())
            if (const auto it = controls_.find(w); it != controls_.end()) return it->second;
        for (toolkit::Index c = 0; c < kColumns; ++c)
            if (game_.program.pixelRect(form_.lblDrop(c)).contains(at)) return &form_.lblDrop(c);
        return nullptr;
    }

    Intent intentAt(const toolkit::Control* hit, QPoint at) const {
        Intent intent;
        if (!hit) return intent;
        intent.index = std::max<toolkit::Index>(hit->index(), 0);
        if (hit == &form_.UDPieces || hit == &form_.UDConnect) {
            const auto* w = spinnerWidget(*static_cast<const toolkit::UpDown*>(hit));
            const QPoint local = w->mapFrom(game_.window(), at);
            return step(*static_cast<const toolkit::UpDown*>(hit),
                        w->arrowRect(toolkit::qt::SpinnerWidget::Arrow::Up).contains(local));
        }
        using K = Intent::Kind;
        if (hit->name() == "lblDrop")
            intent.kind = K::Drop;
        else if (hit == &form_.cmdBegin)
            intent.kind = K::Begin;
        else if (hit == &form_.cmdRestart)
            intent.kind = K::Restart;
        else if (hit == &form_.cmdHelp)
            intent.kind = K::Help;
        else if (hit == &form_.chkInfinite)
            intent.kind = K::Infinite;
        else if (hit->name() == "optFirst")
            intent.kind = K::First;
        else if (hit->name() == "optShape")
            intent.kind = K::Shape;
        return intent;
    }

    // A key press, and what it stands for: the column keys drop or move the cursor in play, and
    // otherwise the key goes to the focused control as a player's key would.
    Move pressKey(const Snapshot& s) {
        const auto& weights = s.inPlay() ? kKeysInPlay : kKeysInSetup;
        std::discrete_distribution<int> which(weights.begin(), weights.end());
        KeyChoice chosen = kKeys[std::size_t(which(random_))];
        toolkit::Index digitColumn = 0;
        if (chosen.key == Qt::Key_1) {
            digitColumn = pick(10);
            chosen.key = Qt::Key(digitColumn == 9 ? Qt::Key_0 : Qt::Key_1 + digitColumn);
        }
        const toolkit::Control* focused = focusedControl();
        Move move;
        move.gesture = Move::Gesture::Key;
        move.key = chosen.key;
        move.modifiers = chosen.modifiers;
        move.hit = focused;
        move.intent = keyIntent(chosen.key, chosen.modifiers, digitColumn, focused, s);
        move.description = std::string("key ") +
                           (chosen.key == Qt::Key_0 || (chosen.key > Qt::Key_0 && chosen.key <= Qt::Key_9)
                                ? std::to_string(chosen.key == Qt::Key_0 ? 0 : chosen.key - Qt::Key_0)
                                : chosen.name) +
                           " on " + controlName(focused);
        return move;
    }

    const toolkit::Control* focusedControl() const {
        const auto it = controls_.find(game_.window()->focusWidget());
        return it == controls_.end() ? nullptr : it->second;
    }

    Intent keyIntent(Qt::Key key, Qt::KeyboardModifiers modifiers, toolkit::Index digitColumn,
                     const toolkit::Control* focused, const Snapshot& s) const {
        using K = Intent::Kind;
        Intent intent;
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        const bool onOption = focused && focused->kind() == toolkit::Kind::OptionButton;
        const bool onSpinner = focused && focused->kind() == toolkit::Kind::UpDown;
        const bool onButton = focused && focused->kind() == toolkit::Kind::CommandButton;
        if (s.inPlay() && (digit || key == Qt::Key_Down)) {
            intent.kind = K::Drop;
            intent.index = digit ? digitColumn : form_.intCursor;
            return intent;
        }
        if (s.inPlay() && (key == Qt::Key_Left || key == Qt::Key_Right)) return intent;
        if (key == Qt::Key_F1) {
            intent.kind = K::Help;
            return intent;
        }
        if (key == Qt::Key_N && modifiers == Qt::ControlModifier) {
            intent.kind = s.beginEnabled ? K::Begin : K::Restart;
            return intent;
        }
        if (s.inPlay() && key == Qt::Key_Z && modifiers == Qt::ControlModifier) {
            intent.kind = K::Undo;
            return intent;
        }
        if (s.inPlay() && key == Qt::Key_H) {
            intent.kind = K::Hint;
            return intent;
        }
        if (onSpinner && (key == Qt::Key_Up || key == Qt::Key_Down))
            return step(*static_cast<const toolkit::UpDown*>(focused), key == Qt::Key_Up);
        // A number box steps its spinner by the same keys, as a spin box does.
        const bool onBox = focused && focused->kind() == toolkit::Kind::TextBox;
        const toolkit::UpDown* boxSpinner = onBox ? static_cast<const toolkit::TextBox*>(focused)->spinner() : nullptr;
        if (boxSpinner && (key == Qt::Key_Up || key == Qt::Key_Down)) return step(*boxSpinner, key == Qt::Key_Up);
        if (onOption && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
            const int direction = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1;
            const toolkit::OptionButton* next =
                static_cast<const toolkit::OptionButton*>(focused)->neighbour(direction);
            return next ? intentAt(next, {}) : intent;
        }
        if ((key == Qt::Key_Space && focused && focused->kind() != toolkit::Kind::TextBox &&
             focused->kind() != toolkit::Kind::UpDown) ||
            (key == Qt::Key_Return && onButton))
            return intentAt(focused, {});
        return intent;
    }

    GameWindow& game_;
    frmDotrune& form_;
    std::mt19937_64 random_;
    std::unordered_map<const QWidget*, toolkit::Control*> controls_;
    std::optional<Hold> hold_;
    toolkit::qt::SpinnerWidget* heldWidget_ = nullptr;
    toolkit::MenuItem* menuItem_ = nullptr;
};

}  // namespace soak
