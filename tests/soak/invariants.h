#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/board.h"
#include "tests/ui/gamewindow.h"

// The referee of the soak: it reads the whole window before and after each input event, works
// out from the state before and the input alone what the window must show after, and names the
// first difference. It keeps no board across events: every expectation starts from the real
// controls.
namespace soak {

using Cells = std::array<toolkit::Colour, kCells>;

inline constexpr std::int32_t kFewestPieces = 1;
inline constexpr std::int32_t kMostPieces = 50;
inline constexpr std::int32_t kShortestLine = 3;
inline constexpr std::int32_t kLongestLine = 8;
inline constexpr std::int16_t kHelpContents = 15;

// Everything of the window that a player can change.
struct Snapshot {
    Cells cells{};
    std::array<toolkit::ShapeKind, kCells> shapes{};
    toolkit::Colour turn = 0;
    std::string green;
    std::string red;
    std::array<bool, kColumns> dropEnabled{};
    bool beginEnabled = false;
    bool restartEnabled = false;
    bool helpEnabled = false;
    bool piecesEnabled = false;
    bool connectEnabled = false;
    bool infiniteEnabled = false;
    std::array<bool, 2> firstEnabled{};
    std::array<bool, 2> firstSelected{};
    std::array<bool, 2> shapeEnabled{};
    std::array<bool, 2> shapeSelected{};
    int infinite = 0;
    std::int32_t pieces = 0;
    std::int32_t connect = 0;
    std::string piecesText;
    std::string connectText;
    std::int16_t winLength = 0;
    // Whether the computer plays, and is to move now: then the board is not the person's.
    bool computerPlays = false;
    bool computerToMove = false;

    // The state is nothing but the enabled flags; Restart is enabled exactly in play.
    bool inPlay() const { return restartEnabled; }
};

inline Snapshot capture(frmDotrune& f) {
    Snapshot s;
    for (toolkit::Index i = 0; i < kCells; ++i) {
        s.cells[std::size_t(i)] = f.shpDot(i).fillColor();
        s.shapes[std::size_t(i)] = f.shpDot(i).shape();
    }
    s.turn = f.shpTurn.backColor();
    s.green = f.lblGreen.caption();
    s.red = f.lblRed.caption();
    for (toolkit::Index c = 0; c < kColumns; ++c) s.dropEnabled[std::size_t(c)] = f.lblDrop(c).isEnabled();
    s.beginEnabled = f.cmdBegin.isEnabled();
    s.restartEnabled = f.cmdRestart.isEnabled();
    s.helpEnabled = f.cmdHelp.isEnabled();
    s.piecesEnabled = f.UDPieces.isEnabled();
    s.connectEnabled = f.UDConnect.isEnabled();
    s.infiniteEnabled = f.chkInfinite.isEnabled();
    for (toolkit::Index i = 0; i < 2; ++i) {
        s.firstEnabled[std::size_t(i)] = f.optFirst(i).isEnabled();
        s.firstSelected[std::size_t(i)] = f.optFirst(i).isSelected();
        s.shapeEnabled[std::size_t(i)] = f.optShape(i).isEnabled();
        s.shapeSelected[std::size_t(i)] = f.optShape(i).isSelected();
    }
    s.infinite = f.chkInfinite.value();
    s.pieces = f.UDPieces.value();
    s.connect = f.UDConnect.value();
    s.piecesText = f.txtPieces.text();
    s.connectText = f.txtConnect.text();
    s.winLength = f.intWinLength;
    s.computerPlays = f.ComputerColour().has_value();
    s.computerToMove = f.ComputerToMove();
    return s;
}

// ---- Describing values and differences ----

inline std::string describe(const std::string& s) { return '"' + s + '"'; }
inline std::string describe(bool b) { return b ? "true" : "false"; }
inline std::string describe(std::int32_t n) { return std::to_string(n); }
inline std::string describe(std::int16_t n) { return std::to_string(n); }
inline std::string describe(toolkit::ShapeKind k) { return std::to_string(int(k)); }
inline std::string describe(toolkit::Colour c) {
    switch (c) {
    case kBlack:
        return "black";
    case kGreen:
        return "green";
    case kRed:
        return "red";
    case kBlue:
        return "blue";
    default:
        break;
    }
    char hex[16];
    const auto end = std::to_chars(hex, hex + sizeof hex, c, 16);
    return "0x" + std::string(hex, end.ptr);
}

// Collects "name: expected X, got Y" for every field that differs, and every broken fact.
class Differences {
public:
    template <class T>
    void field(const char* name, const T& expected, const T& actual) {
        if (!(expected == actual)) add(name, describe(expected), describe(actual));
    }
    template <class T, std::size_t N>
    void field(const char* name, const std::array<T, N>& expected, const std::array<T, N>& actual) {
        for (std::size_t i = 0; i < N; ++i)
            if (!(expected[i] == actual[i]))
                add((std::string(name) + '(' + std::to_string(i) + ')').c_str(), describe(expected[i]),
                    describe(actual[i]));
    }
    // A fact that must hold, named by what it means when it does not.
    void require(bool holds, const std::string& broken) {
        if (holds) return;
        if (!text_.empty()) text_ += "; ";
        text_ += broken;
    }
    const std::string& text() const { return text_; }

private:
    void add(const char* name, const std::string& expected, const std::string& actual) {
        if (!text_.empty()) text_ += "; ";
        text_ += std::string(name) + ": expected " + expected + ", got " + actual;
    }
    std::string text_;
};

inline std::string differences(const Snapshot& e, const Snapshot& a) {
    Differences d;
    d.field("shpDot fill", e.cells, a.cells);
    d.field("shpDot shape", e.shapes, a.shapes);
    d.field("turn", e.turn, a.turn);
    d.field("lblGreen", e.green, a.green);
    d.field("lblRed", e.red, a.red);
    d.field("lblDrop enabled", e.dropEnabled, a.dropEnabled);
    d.field("cmdBegin enabled", e.beginEnabled, a.beginEnabled);
    d.field("cmdRestart enabled", e.restartEnabled, a.restartEnabled);
    d.field("cmdHelp enabled", e.helpEnabled, a.helpEnabled);
    d.field("UDPieces enabled", e.piecesEnabled, a.piecesEnabled);
    d.field("UDConnect enabled", e.connectEnabled, a.connectEnabled);
    d.field("chkInfinite enabled", e.infiniteEnabled, a.infiniteEnabled);
    d.field("optFirst enabled", e.firstEnabled, a.firstEnabled);
    d.field("optFirst selected", e.firstSelected, a.firstSelected);
    d.field("optShape enabled", e.shapeEnabled, a.shapeEnabled);
    d.field("optShape selected", e.shapeSelected, a.shapeSelected);
    d.field("chkInfinite", std::int32_t(e.infinite), std::int32_t(a.infinite));
    d.field("UDPieces", e.pieces, a.pieces);
    d.field("UDConnect", e.connect, a.connect);
    d.field("txtPieces", e.piecesText, a.piecesText);
    d.field("txtConnect", e.connectText, a.connectText);
    d.field("intWinLength", e.winLength, a.winLength);
    return d.text();
}

// ---- The board, walked by row and column ----

constexpr int rowOf(int cell) { return cell / kColumns; }
constexpr int columnOf(int cell) { return cell % kColumns; }
constexpr bool onBoard(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }
constexpr std::size_t cellAt(int row, int column) { return std::size_t(row * kColumns + column); }

// The four straight directions, each pointing the way the game's own search walks that line.
struct Direction {
    int dRow;
    int dColumn;
};
inline constexpr std::array<Direction, 4> kDirections{{{0, 1}, {1, 0}, {1, 1}, {-1, 1}}};

inline bool isFull(const Cells& cells) {
    for (toolkit::Colour c : cells)
        if (c == kBlack) return false;
    return true;
}

// The lowest empty cell of a column, if any.
inline std::optional<int> landingCell(const Cells& cells, int column) {
    for (int row = kRows - 1; row >= 0; --row)
        if (cells[cellAt(row, column)] == kBlack) return int(cellAt(row, column));
    return std::nullopt;
}

// The longest straight run of blue cells anywhere on the board.
inline int longestBlueLine(const Cells& cells) {
    int longest = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            for (const Direction& d : kDirections) {
                int run = 0;
                for (int r = row, c = column; onBoard(r, c) && cells[cellAt(r, c)] == kBlue;
                     r += d.dRow, c += d.dColumn)
                    ++run;
                longest = std::max(longest, run);
            }
    return longest;
}

// Paints, in each direction, the first `length` cells in walking order of the mover's run through
// the new piece, when that run is long enough (a blue cell counts as the mover's). Only a line
// through the new piece can be new: every earlier move was searched for its own lines.
inline bool paintLinesThrough(Cells& cells, int dropped, toolkit::Colour mover, int length) {
    const auto matches = [&](int r, int c) {
        return onBoard(r, c) && (cells[cellAt(r, c)] == mover || cells[cellAt(r, c)] == kBlue);
    };
    bool won = false;
    for (const Direction& d : kDirections) {
        int row = rowOf(dropped);
        int column = columnOf(dropped);
        while (matches(row - d.dRow, column - d.dColumn)) {
            row -= d.dRow;
            column -= d.dColumn;
        }
        int run = 0;
        while (matches(row + run * d.dRow, column + run * d.dColumn)) ++run;
        if (run < length) continue;
        for (int k = 0; k < length; ++k) cells[cellAt(row + k * d.dRow, column + k * d.dColumn)] = kBlue;
        won = true;
    }
    return won;
}

inline std::optional<int> counterValue(const std::string& caption) {
    int value = 0;
    const auto [end, error] = std::from_chars(caption.data(), caption.data() + caption.size(), value);
    if (error != std::errc() || end != caption.data() + caption.size()) return std::nullopt;
    return value;
}

// ---- What a player's input is aimed at ----

inline std::string controlName(const toolkit::Control* control) {
    if (!control) return "the window";
    if (control->index() < 0) return control->name();
    return control->name() + '(' + std::to_string(control->index()) + ')';
}

struct Intent {
    enum class Kind { Nothing, Drop, Begin, Restart, Help, First, Shape, Infinite, Step, Opponent, Computer, Undo, Hint };
    Kind kind = Kind::Nothing;
    toolkit::Index index = 0;
    const toolkit::UpDown* spinner = nullptr;
    bool up = false;
};

// A message box as the player saw it: its answer, and the window behind it at that moment.
struct Shown {
    toolkit::MsgBox box;
    toolkit::Answer answer;
    Snapshot behind;
};

inline const toolkit::MsgBox kPlayAgain{"Play Again?", "Game Over", toolkit::Buttons::YesNo};
inline const toolkit::MsgBox kRestartQuestion{"Do you want to begin a new game?", "Restart Game",
                                              toolkit::Buttons::OkCancel};
inline const toolkit::MsgBox kTooLong{"More than number of pieces", "Error", toolkit::Buttons::Ok};
inline const toolkit::MsgBox kTooFew{"Less than Connect", "Error", toolkit::Buttons::Ok};

inline std::string describe(const toolkit::MsgBox& box) { return '"' + box.text + "\" (" + box.title + ')'; }
inline std::string describe(const std::vector<toolkit::MsgBox>& boxes) {
    std::string all = "[";
    for (const toolkit::MsgBox& box : boxes) all += (all.size() > 1 ? ", " : "") + describe(box);
    return all + ']';
}

// How a game ended in one move.
enum class Outcome { None, Win, Draw };

// What the window must show after one input event.
struct Expected {
    Snapshot after;
    std::vector<toolkit::MsgBox> boxes;
    std::size_t helpRequests = 0;
    bool moved = false;
    Outcome outcome = Outcome::None;
    // Must hold behind each box while it is up; empty when nothing is required.
    std::optional<Snapshot> behindBoxes;
};

inline void enterSetup(Snapshot& s) {
    s.dropEnabled.fill(false);
    s.piecesEnabled = s.connectEnabled = s.infiniteEnabled = true;
    s.firstEnabled.fill(true);
    s.beginEnabled = true;
    s.restartEnabled = false;
}

inline void enterPlay(Snapshot& s) {
    s.dropEnabled.fill(true);
    s.piecesEnabled = s.connectEnabled = s.infiniteEnabled = false;
    s.firstEnabled.fill(false);
    s.cells.fill(kBlack);
    s.beginEnabled = false;
    s.restartEnabled = true;
    s.green = s.red = s.piecesText;
}

inline toolkit::Colour otherColour(toolkit::Colour c) { return c == kGreen ? kRed : kGreen; }

inline void expectMove(Expected& e, const Snapshot& before, int column) {
    Snapshot& s = e.after;
    const std::optional<int> cell = landingCell(before.cells, column);
    if (!cell) return;
    const toolkit::Colour mover = before.turn;
    s.cells[std::size_t(*cell)] = mover;
    std::string& counter = mover == kGreen ? s.green : s.red;
    if (before.infinite == 0)
        if (const std::optional<int> left = counterValue(counter)) counter = std::to_string(*left - 1);
    if (rowOf(*cell) == 0) s.dropEnabled[std::size_t(column)] = false;
    e.moved = true;

    if (paintLinesThrough(s.cells, *cell, mover, before.winLength))
        e.outcome = Outcome::Win;
    else if (isFull(s.cells) || (counterValue(s.green) == 0 && counterValue(s.red) == 0))
        e.outcome = Outcome::Draw;
    if (e.outcome != Outcome::None) {
        const std::string text = e.outcome == Outcome::Draw ? "Draw" : mover == kGreen ? "Green Won" : "Red Won";
        e.boxes = {{text, "Game Over", toolkit::Buttons::Ok}, kPlayAgain};
        e.behindBoxes = s;
        enterSetup(s);
    }
    s.turn = otherColour(mover);
}

// One step of a spinner's arrow, with the correction that keeps the line no longer than the
// pieces: one message and one step back.
inline void expectStep(Expected& e, const Snapshot& before, bool pieces, bool up) {
    Snapshot& s = e.after;
    if (pieces) {
        const std::int32_t stepped = std::clamp(before.pieces + (up ? 1 : -1), kFewestPieces, kMostPieces);
        if (stepped == before.pieces) return;
        if (stepped < before.connect) {
            // While the box is up the spinner holds the step, its text box the value before it.
            e.boxes = {kTooFew};
            e.behindBoxes = before;
            e.behindBoxes->pieces = stepped;
        } else {
            s.pieces = stepped;
        }
        s.piecesText = std::to_string(s.pieces);
        if (s.piecesText != before.piecesText) s.green = s.red = s.piecesText;
    } else {
        const std::int32_t stepped = std::clamp(before.connect + (up ? 1 : -1), kShortestLine, kLongestLine);
        if (stepped == before.connect) return;
        if (stepped > before.pieces) {
            e.boxes = {kTooLong};
            e.behindBoxes = before;
            e.behindBoxes->connect = stepped;
        } else {
            s.connect = stepped;
        }
        s.connectText = std::to_string(s.connect);
        s.winLength = std::int16_t(s.connect);
    }
}

// `shown` supplies the answers the player gave; `after` settles what the game may choose.
inline Expected expect(const frmDotrune& f, const Snapshot& before, const Snapshot& after, const Intent& intent,
                       const std::vector<Shown>& shown) {
    Expected e{before, {}, 0, false, Outcome::None, std::nullopt};
    Snapshot& s = e.after;
    const std::size_t i = std::size_t(intent.index);
    switch (intent.kind) {
    case Intent::Kind::Nothing:
        break;
    case Intent::Kind::Drop:
        if (before.inPlay() && before.dropEnabled[i] && !before.computerToMove) expectMove(e, before, intent.index);
        break;
    case Intent::Kind::Computer:
        expectMove(e, before, intent.index);
        break;
    case Intent::Kind::Opponent:
    case Intent::Kind::Undo:
    case Intent::Kind::Hint:
        break;
    case Intent::Kind::Begin:
        if (before.beginEnabled) enterPlay(s);
        break;
    case Intent::Kind::Restart:
        if (!before.restartEnabled) break;
        e.boxes = {kRestartQuestion};
        e.behindBoxes = before;
        if (!shown.empty() && shown.front().answer == toolkit::Answer::Ok) enterSetup(s);
        break;
    case Intent::Kind::Help:
        if (before.helpEnabled) e.helpRequests = 1;
        break;
    case Intent::Kind::First:
        if (!before.firstEnabled[i]) break;
        s.firstSelected = {intent.index == 0, intent.index == 1};
        // Clicking the button already selected may or may not set the turn again.
        if (!before.firstSelected[i] || after.turn != before.turn) s.turn = intent.index == 0 ? kGreen : kRed;
        break;
    case Intent::Kind::Shape:
        if (!before.shapeEnabled[i]) break;
        s.shapeSelected = {intent.index == 0, intent.index == 1};
        s.shapes.fill(intent.index == 0 ? toolkit::ShapeKind::Circle : toolkit::ShapeKind::Square);
        break;
    case Intent::Kind::Infinite:
        if (before.infiniteEnabled) s.infinite = before.infinite == 0 ? 1 : 0;
        break;
    case Intent::Kind::Step: {
        const bool pieces = intent.spinner == &f.UDPieces;
        if (pieces ? before.piecesEnabled : before.connectEnabled) expectStep(e, before, pieces, intent.up);
        break;
    }
    }
    return e;
}

// ---- Undo ----

// The game in play as it stood before each of its moves, oldest first.
using Played = std::vector<Snapshot>;

// How far an undo goes back: to before the last move; against the computer, to before the last
// move that a person made, so that it is a person's turn again. Nothing outside a game in play,
// nor before its first move, nor when the computer's first move is all there is.
inline std::optional<std::size_t> undoneTo(const Snapshot& before, const Played& played) {
    if (!before.inPlay() || played.empty()) return std::nullopt;
    if (!before.computerPlays || before.computerToMove) return played.size() - 1;
    for (std::size_t i = played.size(); i-- > 0;)
        if (!played[i].computerToMove) return i;
    return std::nullopt;
}

// The board, the counters and the turn as they were before the undone move; the rest as it is.
inline Snapshot restored(const Snapshot& before, const Snapshot& then) {
    Snapshot s = before;
    s.cells = then.cells;
    s.green = then.green;
    s.red = then.red;
    s.turn = then.turn;
    s.dropEnabled = then.dropEnabled;
    return s;
}

// ---- What must hold after every event, whatever it was ----

// The counters of the game in play, counted from its Begin.
struct GameTally {
    std::string pieces;
    bool infinite = false;
    int greenMoves = 0;
    int redMoves = 0;

    void begin(const Snapshot& s) {
        pieces = s.piecesText;
        infinite = s.infinite != 0;
        greenMoves = redMoves = 0;
    }
    void moved(toolkit::Colour mover) { ++(mover == kGreen ? greenMoves : redMoves); }
    void undone(toolkit::Colour mover) { --(mover == kGreen ? greenMoves : redMoves); }
    std::string left(int moves) const {
        if (infinite) return pieces;
        const std::optional<int> start = counterValue(pieces);
        return start ? std::to_string(*start - moves) : pieces;
    }
};

inline std::string stateFaults(const Snapshot& s, const GameTally& tally) {
    Differences d;
    const bool play = s.inPlay();
    d.field("cmdBegin enabled", !play, s.beginEnabled);
    d.field("UDPieces enabled", !play, s.piecesEnabled);
    d.field("UDConnect enabled", !play, s.connectEnabled);
    d.field("chkInfinite enabled", !play, s.infiniteEnabled);
    d.field("optFirst enabled", std::array<bool, 2>{!play, !play}, s.firstEnabled);
    d.field("optShape enabled", std::array<bool, 2>{true, true}, s.shapeEnabled);
    d.field("cmdHelp enabled", true, s.helpEnabled);
    std::array<bool, kColumns> open{};
    for (int c = 0; c < kColumns; ++c) open[std::size_t(c)] = play && s.cells[std::size_t(c)] == kBlack;
    d.field("lblDrop enabled (open columns in play)", open, s.dropEnabled);

    d.require(s.connect <= s.pieces, "the line is longer than the pieces");
    d.require(s.pieces >= kFewestPieces && s.pieces <= kMostPieces, "UDPieces is out of its range");
    d.require(s.connect >= kShortestLine && s.connect <= kLongestLine, "UDConnect is out of its range");
    d.field("txtPieces", std::to_string(s.pieces), s.piecesText);
    d.field("txtConnect", std::to_string(s.connect), s.connectText);
    d.field("intWinLength", std::int16_t(s.connect), s.winLength);
    d.require(s.turn == kGreen || s.turn == kRed, "the turn is " + describe(s.turn));
    d.require(s.firstSelected[0] != s.firstSelected[1], "not exactly one first player is selected");
    d.require(s.shapeSelected[0] != s.shapeSelected[1], "not exactly one shape is selected");
    const toolkit::ShapeKind shape = s.shapeSelected[1] ? toolkit::ShapeKind::Square : toolkit::ShapeKind::Circle;
    std::array<toolkit::ShapeKind, kCells> shapes{};
    shapes.fill(shape);
    d.field("shpDot shape (the selected shape)", shapes, s.shapes);

    // A win ends the game, so blue is only ever seen between games.
    for (int i = 0; i < kCells; ++i) {
        const toolkit::Colour c = s.cells[std::size_t(i)];
        const std::string cell = "cell " + std::to_string(i);
        d.require(c == kBlack || c == kGreen || c == kRed || c == kBlue, cell + " is " + describe(c));
        d.require(c == kBlack || i + kColumns >= kCells || s.cells[std::size_t(i + kColumns)] != kBlack,
                  cell + " floats above an empty cell");
        d.require(!play || c != kBlue, cell + " is blue in play");
    }
    if (play) {
        d.field("lblGreen (pieces less Green's moves since Begin)", tally.left(tally.greenMoves), s.green);
        d.field("lblRed (pieces less Red's moves since Begin)", tally.left(tally.redMoves), s.red);
    }
    return d.text();
}

// The widgets show what the model holds, and no box is left open.
// The column cursor: at most one drop label carries its mark, the cursor's own, and none outside a
// game; the mark leaves the label's caption and colours as they are.
inline std::string cursorFaults(const frmDotrune& f) {
    int marked = 0;
    for (toolkit::Index c = 0; c < kColumns; ++c) {
        const toolkit::Label& drop = f.lblDrop(c);
        if (!drop.hasFocusMark()) continue;
        ++marked;
        if (c != f.intCursor) return "the mark stands on column " + std::to_string(c + 1) + ", not the cursor's";
        if (drop.caption() != "Drop" || drop.backColor() != 0x000040 || drop.foreColor() != 0x00FFFF)
            return "the marked label's caption or colours changed";
    }
    if (marked > 1) return std::to_string(marked) + " labels marked";
    if (marked && !f.InPlay()) return "the cursor's mark is shown outside a game";
    return {};
}

inline std::string viewFaults(GameWindow& game) {
    Differences d;
    for (toolkit::Control* control : game.form.controls()) {
        const QWidget* w = game.program.widget(*control);
        if (!w) continue;
        const std::string name = controlName(control);
        d.field((name + " widget enabled").c_str(), control->isEnabled(), w->isEnabled());
        if (control->kind() == toolkit::Kind::OptionButton)
            d.field((name + " widget checked").c_str(), static_cast<toolkit::OptionButton*>(control)->isSelected(),
                    static_cast<const QAbstractButton*>(w)->isChecked());
        if (control->kind() == toolkit::Kind::CheckBox)
            d.field((name + " widget checked").c_str(), static_cast<toolkit::CheckBox*>(control)->value() != 0,
                    static_cast<const QAbstractButton*>(w)->isChecked());
        if (control->kind() == toolkit::Kind::TextBox)
            d.field((name + " widget text").c_str(), static_cast<toolkit::TextBox*>(control)->text(),
                    static_cast<const QLineEdit*>(w)->text().toStdString());
    }
    d.field("a modal box is open", false, QApplication::activeModalWidget() != nullptr);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const bool allowed = w == game.window() || w->windowType() == Qt::ToolTip;
        d.require(allowed || !w->isVisible(),
                  std::string("a window besides the main window is open: ") + w->metaObject()->className());
    }
    d.field("the program has ended", false, game.program.hasEnded());
    d.field("the main window is shown", true, game.window() != nullptr && game.window()->isVisible());
    return d.text();
}

// What the screen shows once the window has painted: every dot in its fill colour and the turn
// indicator in the turn colour. The offscreen platform's screen is the window's backing store, so
// a change that the window failed to repaint shows here.
inline std::string screenFaults(GameWindow& game) {
    QWidget* window = game.window();
    const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
    const auto shown = [&](const toolkit::Control& control) {
        const toolkit::Rect r = control.geometry();
        return game.pixelAt(screen, r.left + r.width / 2, r.top + r.height / 2);
    };
    Differences d;
    for (toolkit::Index i = 0; i < kCells; ++i) {
        const toolkit::Shape& dot = game.form.shpDot(i);
        d.require(shown(dot) == GameWindow::rgb(dot.fillColor()), "cell " + std::to_string(i) + " is " +
                                                                      describe(dot.fillColor()) + " but shows " +
                                                                      shown(dot).name().toStdString());
    }
    d.require(shown(game.form.shpTurn) == GameWindow::rgb(game.form.shpTurn.backColor()),
              "the turn indicator shows " + shown(game.form.shpTurn).name().toStdString());
    return d.text();
}

}  // namespace soak
