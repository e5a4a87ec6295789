#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/buttons.h"
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/helplauncher.h"
#include "toolkit/keys.h"
#include "toolkit/label.h"
#include "toolkit/shapes.h"
#include "toolkit/textbox.h"
#include "toolkit/updown.h"
#include "rules/board.h"

// The main window. All game state lives in its controls: a cell is the fill colour of
// shpDot(i), the player to move is the back colour of shpTurn, the remaining pieces are the
// captions of lblGreen and lblRed, and the settings are the values of the settings panel.
class frmDotrune : public toolkit::Form {
public:
    explicit frmDotrune(toolkit::Program& program);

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
    // After Begin or Restart: where the focus and the cursor go once the state has changed.
    void SettleAfter(const toolkit::CommandButton& pressed);
    void SetUpSpokenNames();
    void clickLabel(toolkit::Label& label) override;
    // Click a drop label and, when a piece fell and the game goes on, tell where it landed.
    void PlayColumn(toolkit::Index column);
    // Tell the move just made in a column: the mover, where its piece landed, who moves next.
    void AnnounceMove(toolkit::Index column, toolkit::Colour mover);
    void AnnounceColumnCursor();
    // The column of the cursor: in the middle when a game begins, kept between moves.
    toolkit::Index intCursor = kColumns / 2;
};
