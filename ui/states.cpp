#include <string>

#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/frmDotrune.h"

using toolkit::Index;

namespace {
const char* const kHelpFileName = "DotruneHelp.hlp";
constexpr std::int16_t kStartLength = 4;

std::int32_t toInt32(const std::string& text) { return std::stoi(text); }

// Exactly one platform separator between the program's folder and the help file's name. Joined by
// hand: the standard library's path joins in its shared code, which it would bring into memory at
// every start for this one name.
std::string helpFileIn(const std::string& folder) {
    const bool separated = folder.empty() || folder.back() == '/';
    return folder + (separated ? "" : "/") + kHelpFileName;
}
}  // namespace

void frmDotrune::Form_Load() {
    program().setHelpFile(helpFileIn(program().path()));
    shpTurn.setBackColor(kGreen);
    intWinLength = kStartLength;
    // The pieces first, so that the line-length check compares with the real number of pieces.
    UDPieces.setValue(toInt32(txtPieces.text()));
    UDConnect.setValue(toInt32(txtConnect.text()));
    GameDisable();
}

void frmDotrune::GameDisable() {
    for (Index c = 0; c < kColumns; ++c) lblDrop(c).setEnabled(false);
    UDPieces.setEnabled(true);
    chkInfinite.setEnabled(true);
    UDConnect.setEnabled(true);
    optFirst(0).setEnabled(true);
    optFirst(1).setEnabled(true);
    cmdBegin.setEnabled(true);
    cmdRestart.setEnabled(false);
}

void frmDotrune::GameEnable() {
    for (Index c = 0; c < kColumns; ++c) lblDrop(c).setEnabled(true);
    UDPieces.setEnabled(false);
    chkInfinite.setEnabled(false);
    UDConnect.setEnabled(false);
    optFirst(0).setEnabled(false);
    optFirst(1).setEnabled(false);
    for (Index i = 0; i < kCells; ++i) shpDot(i).setFillColor(kBlack);
    cmdBegin.setEnabled(false);
    cmdRestart.setEnabled(true);
    txtPieces_Change();
}

void frmDotrune::cmdBegin_Click() { GameEnable(); }

void frmDotrune::cmdRestart_Click() {
    const toolkit::Answer answer =
        program().msgBox(toolkit::translate("frmDotrune", "Do you want to begin a new game?"),
                         toolkit::Buttons::OkCancel, toolkit::translate("frmDotrune", "Restart Game"));
    if (answer == toolkit::Answer::Ok) GameDisable();
}
