#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/buttons.h"
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/helplauncher.h"
#include "toolkit/keys.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/shapes.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/translate.h"
#include "toolkit/updown.h"
#include "engine/thinker.h"
#include "rules/board.h"

// The main window. All game state lives in its controls: a cell is the fill colour of
// shpDot(i), the player to move is the back colour of shpTurn, the remaining pieces are the
// captions of lblGreen and lblRed, and the settings are the values of the settings panel.
class frmDotrune : public toolkit::Form {
public:
    explicit frmDotrune(toolkit::Program& program);
    ~frmDotrune() override;

    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("frmDotrune", "Dotrune 2.0");

    toolkit::Label lblTurn;
    toolkit::Shape shpTurn;
    toolkit::Label lblGreen;
    toolkit::Label lblRed;
    toolkit::ControlArray<toolkit::Label> lblDrop{kColumns};
    toolkit::ControlArray<toolkit::Shape> shpSquare{kCells};
    toolkit::ControlArray<toolkit::Shape> shpDot{kCells};
    toolkit::Line Line1;
    toolkit::Label lblPieces;
    toolkit::TextBox txtPieces;
    toolkit::UpDown UDPieces;
    toolkit::CheckBox chkInfinite;
    toolkit::Label lblConnect;
    toolkit::TextBox txtConnect;
    toolkit::UpDown UDConnect;
    toolkit::Frame frmTurn;
    toolkit::ControlArray<toolkit::OptionButton> optFirst{2};
    toolkit::Frame frmShape;
    toolkit::ControlArray<toolkit::OptionButton> optShape{2};
    toolkit::CommandButton cmdBegin;
    toolkit::CommandButton cmdRestart;
    toolkit::CommandButton cmdHelp;
    toolkit::HelpLauncher CommonDialog;

    // The line length needed to win.
    std::int16_t intWinLength = 0;

    // Board and piece drop.
    void Drop(std::int16_t intCol);
    bool IsFilled();

    // Line detection: each paints the first line of intWinLength cells of the turn colour it
    // finds blue and returns true, or changes nothing and returns false.
    bool chkRow();
    bool chkCol();
    bool chklDiag();
    bool chkRDiag();

    // The move cycle.
    void lblDrop_Click(toolkit::Index index);
    void Check();
    void GameEnd();

    // Setup and play states.
    void Form_Load();
    void GameDisable();
    void GameEnable();
    void cmdBegin_Click();
    void cmdRestart_Click();

    // Game settings.
    void UDPieces_Change();
    void UDConnect_Change();
    void txtPieces_Change();
    void txtConnect_Change();
    void optFirst_Click(toolkit::Index index);
    void optShape_Click(toolkit::Index index);

    // Help.
    void cmdHelp_Click();

    // Play without a mouse (keyboard.cpp, speech.cpp): the keys, the column cursor, and what
    // people who cannot see the board are told. Every column key and every press on a drop
    // label reaches the game as a click on the label, which takes it only while it is enabled.
    void Form_KeyDown(toolkit::KeyPress& press);
    bool InPlay() const;
    // Move the column cursor to a column, brought within the board, and show its mark there.
    void ColumnCursorTo(toolkit::Index column);
    void HideColumnCursor();
    void KeyMoveColumnCursor(std::size_t which);
    void KeyDropAtColumnCursor(std::size_t which);
    void KeyDropInColumn(std::size_t which);
    void KeyHelp(std::size_t which);
    void KeyNewGame(std::size_t which);
    void KeyQuit(std::size_t which);
    void KeyUndo(std::size_t which);
    void KeyHint(std::size_t which);
    // After Begin or Restart: where the focus and the cursor go once the state has changed.
    void SettleAfter(const toolkit::CommandButton& pressed);
    void SetUpSpokenNames();
    void clickLabel(toolkit::Label& label) override;
    // A column key or a press on a drop label: a click on the label.
    void PlayColumn(toolkit::Index column);
    // A move as it is told: where its piece landed, and whose it was.
    struct MoveMade {
        toolkit::Index column;
        toolkit::Index row;
        toolkit::Colour mover;
    };
    // Tell the move just made: the mover, where its piece landed, who moves next.
    void AnnounceMove(const MoveMade& move);
    void AnnounceColumnCursor();
    // Tell the moves just taken back, newest first, and who is to move now.
    void AnnounceUndo(const std::vector<MoveMade>& taken);
    // Tell the column that the hint's cursor stands in.
    void AnnounceHint();
    // Tell who moves first in the game just begun, and which colour the computer plays.
    void AnnounceBegin();
    // The column of the cursor: in the middle when a game begins, kept between moves.
    toolkit::Index intCursor = kColumns / 2;

    // The computer opponent, chosen in the window's context menu or on the command line. It
    // plays one colour through lblDrop_Click, as a click would, after a pause in which it thinks
    // on a thread of its own; meanwhile clicks on the board do nothing.
    toolkit::Menu mnuContext;
    std::array<toolkit::MenuItem, 3> mnuOpponent;  // another player, the computer plays Red, Green
    std::array<toolkit::MenuItem, 3> mnuLevel;     // Easy, Medium, Hard
    toolkit::Timer tmrComputer;

    toolkit::MenuItem mnuUndo;

    void Form_MenuRequested();
    void mnuOpponent_Click(toolkit::Index index);
    void mnuLevel_Click(toolkit::Index index);
    void tmrComputer_Timer();
    // A click on a Drop label, which is the player's only while the computer is not to move.
    void PlayerDrop(toolkit::Index column);
    // After anything that may hand the move to the computer or take it away: start its turn, go
    // on with it, or call it off.
    void ComputerTurn();
    bool ComputerToMove() const;
    // Whether a search for the computer's move or for a hint is under way and will be answered.
    bool IsThinking() const;
    // The colour the computer plays, if it plays.
    std::optional<toolkit::Colour> ComputerColour() const;
    // The level chosen, in words: "easy", "medium" or "hard".
    std::string LevelWords() const;
    // While the computer plays a colour, the title says which and at what level, and so does
    // the name of that colour's counter.
    void ShowWhoPlays();
    // The game as the engine sees it, read from the controls.
    engine::Situation ReadSituation() const;

    // Undo: the last move taken back, against the computer its reply with it, so that it is a
    // person's turn again. Only in play, and only as far back as the game's first move.
    void UndoMove();
    bool CanUndo() const;

    // Hint: the hardest level's choice for the person to move, shown by the column cursor. It
    // is a place, not a colour, and never a move; it stays until the player moves.
    toolkit::MenuItem mnuHint;
    void ShowHint();
    bool CanHint() const;

private:
    // A move through lblDrop_Click, by a person or the computer: noted in the history and told
    // to people who cannot see the board while the game goes on. A move that ends the game is
    // told by its message boxes.
    void PlayMove(toolkit::Index column);
    // Take the newest move of the history back off the board; what it was.
    MoveMade TakeBack();
    // A box opens: while a move is under way, the one that ends its game.
    void MoveEnding();
    std::string MoveText(const MoveMade& move) const;
    // The winning lines through the move's cell, each from end to end; empty when there is none.
    std::string WinningLines(const MoveMade& move) const;
    // The move under way, until its game-ending box, if any, has been told.
    std::optional<MoveMade> moving_;
    // The moves of the game in play, oldest first: kept only so that they can be taken back.
    struct Played {
        toolkit::Index column;
        toolkit::Index row;
    };
    std::vector<Played> history_;

    void SetUpOpponent();
    void ComputerAnswered(unsigned thought, int column);
    void TryComputerMove();
    void StopComputer();

    void HintAnswered(unsigned hint, int column);
    // The one search for the computer's moves and the hints, which never run at once: the
    // computer thinks on its own turn, a hint on a person's. Made when it is first needed.
    engine::Thinker& ComputerThinker();

    std::unique_ptr<engine::Thinker> thinker_;
    // The hint under way: its number and the game it was asked about.
    unsigned hint_ = 0;
    std::optional<engine::Situation> hintAsked_;
    // The thought under way: its number, the game it was asked about, and its answer once given.
    unsigned thought_ = 0;
    std::optional<engine::Situation> asked_;
    std::optional<int> answer_;
    bool pauseOver_ = false;
};
