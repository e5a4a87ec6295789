/*
 * Turns key presses into game commands. Form_KeyDown searches the table from keyBindings for the
 * stroke and calls the bound member function with the stroke's place in its binding. The commands
 * mostly take the mouse's route: they click a drop label or a button, so the enabled states and
 * handlers of those controls still decide what happens. The column cursor, kept in intCursor, is
 * shared by the arrow keys, the digit keys and the hint.
 */
#include "ui/keyboard.h"

#include <algorithm>

#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/frmDotrune.h"

using toolkit::Index;
using toolkit::Key;
using toolkit::KeyStroke;

namespace {

// Zero-based: with 11 columns, 11 / 2 gives 5, the sixth column, with five on either side.
constexpr Index kMiddleColumn = kColumns / 2;

constexpr KeyStroke plain(Key key) { return {key}; }
constexpr KeyStroke withControl(Key key) { return {key, true}; }

// The digit keys in the order of the columns they drop in: 1 to 9, then 0 for column 10.
std::vector<KeyStroke> columnDigits() {
    std::vector<KeyStroke> digits;
    // Counts on the digit keys having consecutive values from Digit0. Key 1 is stored at place 0,
    // so a key's place is the zero-based column that KeyDropInColumn plays.
    for (int d = 1; d <= 9; ++d) digits.push_back(plain(static_cast<Key>(static_cast<int>(Key::Digit0) + d)));
    digits.push_back(plain(Key::Digit0));
    return digits;
}

}  // namespace

const std::vector<KeyBinding>& keyBindings() {
    // Built on the first call and kept, so the returned reference stays valid. The order inside
    // strokes matters, because a command receives only the place of its key.
    static const std::vector<KeyBinding> bindings{
        {QT_TRANSLATE_NOOP("Keyboard", "Left arrow, Right arrow"),
         QT_TRANSLATE_NOOP("Keyboard", "move the column cursor one column to the left or right"),
         {plain(Key::Left), plain(Key::Right)},
         &frmDotrune::KeyMoveColumnCursor,
         true,
         true},
        {QT_TRANSLATE_NOOP("Keyboard", "Down arrow"),
         QT_TRANSLATE_NOOP("Keyboard", "drops a piece in the cursor's column"),
         {plain(Key::Down)},
         &frmDotrune::KeyDropAtColumnCursor,
         true,
         false},
        {QT_TRANSLATE_NOOP("Keyboard", "1 to 9, 0"),
         QT_TRANSLATE_NOOP("Keyboard", "drop a piece in columns 1 to 9 (0 in column 10)"), columnDigits(),
         &frmDotrune::KeyDropInColumn, true, false},
        {QT_TRANSLATE_NOOP("Keyboard", "F1"),
         QT_TRANSLATE_NOOP("Keyboard", "opens the help, as the ? button does"),
         {plain(Key::F1)},
         &frmDotrune::KeyHelp,
         false,
         false},
        {QT_TRANSLATE_NOOP("Keyboard", "Ctrl+N"),
         QT_TRANSLATE_NOOP("Keyboard",
                           "begins a game, as Begin does; during a game it restarts, as Restart does, after asking"),
         {withControl(Key::N)},
         &frmDotrune::KeyNewGame,
         false,
         false},
        {QT_TRANSLATE_NOOP("Keyboard", "Ctrl+Q"),
         QT_TRANSLATE_NOOP("Keyboard", "closes the window and ends the program, as its close button does"),
         {withControl(Key::Q)},
         &frmDotrune::KeyQuit,
         false,
         false},
        {QT_TRANSLATE_NOOP("Keyboard", "Ctrl+Z"),
         QT_TRANSLATE_NOOP("Keyboard", "takes the last move back, and against the computer its reply with it"),
         {withControl(Key::Z)},
         &frmDotrune::KeyUndo,
         true,
         false},
        {QT_TRANSLATE_NOOP("Keyboard", "H"),
         QT_TRANSLATE_NOOP("Keyboard", "shows a hint: the column cursor moves to the column to play"),
         {plain(Key::H)},
         &frmDotrune::KeyHint,
         true,
         false},
    };
    return bindings;
}

void frmDotrune::Form_KeyDown(toolkit::KeyPress& press) {
    for (const KeyBinding& binding : keyBindings()) {
        const auto stroke =
            std::ranges::find_if(binding.strokes, [&](const KeyStroke& bound) { return bound.sameKeys(press.stroke); });
        if (stroke == binding.strokes.end()) continue;
        // Returns with handled still unset, so that in the setup state an arrow key can work the
        // focused control.
        if (binding.inPlayOnly && !InPlay()) return;
        // Set before the repeat test: a held Down key drops one piece, and its repeats are used up
        // here instead of going on to the focused control.
        press.handled = true;
        if (press.stroke.repeat && !binding.repeats) return;
        (this->*binding.command)(static_cast<std::size_t>(stroke - binding.strokes.begin()));
        return;
    }
}

// The Restart button's enabled state is the record of play; there is no separate flag.
bool frmDotrune::InPlay() const { return cmdRestart.isEnabled(); }

// The mark leaves the old label before intCursor changes, or two labels would show it. Left from
// column 0 asks for -1 and is held at 0. Calling this with the current column shows a hidden
// cursor again.
void frmDotrune::ColumnCursorTo(Index column) {
    lblDrop(intCursor).setFocusMark(false);
    intCursor = std::clamp<Index>(column, 0, kColumns - 1);
    lblDrop(intCursor).setFocusMark(true);
}

// Only the mark goes; intCursor keeps its column, and the next arrow key moves on from there.
void frmDotrune::HideColumnCursor() { lblDrop(intCursor).setFocusMark(false); }

void frmDotrune::KeyMoveColumnCursor(std::size_t which) {
    ColumnCursorTo(static_cast<Index>(intCursor + (which == 0 ? -1 : 1)));
    AnnounceColumnCursor();
}

// Shows the cursor first, since a mouse press may have hidden it, so that the player sees which
// column is used.
void frmDotrune::KeyDropAtColumnCursor(std::size_t) {
    ColumnCursorTo(intCursor);
    PlayColumn(intCursor);
}

void frmDotrune::KeyDropInColumn(std::size_t which) {
    ColumnCursorTo(static_cast<Index>(which));
    PlayColumn(intCursor);
}

void frmDotrune::KeyHelp(std::size_t) { cmdHelp.click(); }

// Exactly the button that fits the state is clicked, so the question before a restart is asked
// here too.
void frmDotrune::KeyNewGame(std::size_t) {
    if (cmdBegin.isEnabled())
        cmdBegin.click();
    else
        cmdRestart.click();
}

void frmDotrune::KeyQuit(std::size_t) { program().end(); }

void frmDotrune::KeyUndo(std::size_t) { UndoMove(); }

void frmDotrune::KeyHint(std::size_t) { ShowHint(); }

// Begin and an accepted Restart leave the focus on the selected shape: enabled in both states, and
// there Space and Enter change nothing, so that neither starts nor ends a game. A new game's
// cursor starts in the middle, hidden until a column key is used.
void frmDotrune::SettleAfter(const toolkit::CommandButton& pressed) {
    // A button still enabled after its click changed nothing, as when a restart is declined;
    // cursor and focus then stay as they are.
    if (pressed.isEnabled()) return;
    // Must come before intCursor is set, because it clears the mark of the label that intCursor
    // names.
    HideColumnCursor();
    intCursor = kMiddleColumn;
    (optShape(0).isSelected() ? optShape(0) : optShape(1)).setFocus();
}
