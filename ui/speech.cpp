#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/frmDotrune.h"

using toolkit::Colour;
using toolkit::Index;

namespace {

using toolkit::substitute;
using toolkit::translate;

std::string playerName(Colour colour) {
    return colour == kGreen ? translate("Speech", "Green") : translate("Speech", "Red");
}

// A counter's caption is a whole number, as the rules write it; the plural follows it in every
// language.
std::string piecesLeft(const std::string& count) {
    int n = 0;
    std::from_chars(count.data(), count.data() + count.size(), n);
    return count == "1" ? translate("Speech", "%n piece left", nullptr, n)
                        : translate("Speech", "%n pieces left", nullptr, n);
}

std::string number(int n) { return std::to_string(n + 1); }

// The directions in which a line can run, as steps of row and column.
struct Step {
    int rows;
    int columns;
};
constexpr std::array<Step, 4> kLineSteps{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

}  // namespace

// Drop labels say which column they drop in; counters say whose pieces they count.
void frmDotrune::SetUpSpokenNames() {
    setGridName(translate("Speech", "Board"));
    for (Index c = 0; c < kColumns; ++c)
        lblDrop(c).setAccessibleName(
            [c] { return substitute(translate("Speech", "Drop in column %1"), {std::to_string(c + 1)}); });
    auto counter = [this](const toolkit::Label& label, Colour player) {
        return [this, &label, player] {
            const bool unlimited = chkInfinite.value() != 0 && InPlay();
            const std::string who =
                ComputerColour() == player
                    ? substitute(translate("Speech", "%1, computer, %2"), {playerName(player), LevelWords()})
                    : playerName(player);
            return substitute(translate("Speech", "%1: %2"),
                              {who,
                               unlimited ? translate("Speech", "unlimited pieces") : piecesLeft(label.caption())});
        };
    };
    lblGreen.setAccessibleName(counter(lblGreen, kGreen));
    lblRed.setAccessibleName(counter(lblRed, kRed));
    setColourMark(kBlue, translate("Speech", "in the winning line"));
    program().messageOpening.connect([this](const toolkit::MsgBox&) { MoveEnding(); });
}

void frmDotrune::clickLabel(toolkit::Label& label) {
    if (lblDrop.at(label.index()) == &label)
        PlayColumn(label.index());
    else
        label.click();
}

// The click goes through the label, which takes it only while enabled and lets it through to
// the move only while the players may move.
void frmDotrune::PlayColumn(Index column) { lblDrop(column).click(); }

std::string frmDotrune::MoveText(const MoveMade& move) const {
    return substitute(translate("Speech", "%1, column %2, row %3."),
                      {playerName(move.mover), number(move.column), number(move.row)});
}

void frmDotrune::AnnounceMove(const MoveMade& move) {
    announce(
        substitute(translate("Speech", "%1, column %2, row %3. %4 to move."),
                   {playerName(move.mover), number(move.column), number(move.row), playerName(shpTurn.backColor())}));
}

// The only box that a move opens is the one that ends its game: the move and how it ended are told
// first, so that the box does not stand alone.
void frmDotrune::MoveEnding() {
    if (!moving_) return;
    const MoveMade move = *std::exchange(moving_, std::nullopt);
    const std::string lines = WinningLines(move);
    if (lines.empty())
        announce(substitute(translate("Speech", "%1 Draw."), {MoveText(move)}));
    else
        announce(substitute(translate("Speech", "%1 %2 wins: %3."), {MoveText(move), playerName(move.mover), lines}));
}

// Every line through the move's cell is marked, and only those: in each direction the marked
// cells beside it are its line, told from end to end.
std::string frmDotrune::WinningLines(const MoveMade& move) const {
    auto marked = [this](int row, int column) {
        return row >= 0 && row < kRows && column >= 0 && column < kColumns &&
               shpDot(static_cast<Index>(row * kColumns + column)).fillColor() == kBlue;
    };
    auto cell = [](int row, int column) {
        return substitute(translate("Speech", "row %1, column %2"), {number(row), number(column)});
    };
    std::string lines;
    for (const Step step : kLineSteps) {
        int fromRow = move.row, fromColumn = move.column, toRow = move.row, toColumn = move.column;
        while (marked(fromRow - step.rows, fromColumn - step.columns)) {
            fromRow -= step.rows;
            fromColumn -= step.columns;
        }
        while (marked(toRow + step.rows, toColumn + step.columns)) {
            toRow += step.rows;
            toColumn += step.columns;
        }
        if (fromRow == toRow && fromColumn == toColumn) continue;
        const std::string line =
            substitute(translate("Speech", "%1 to %2"), {cell(fromRow, fromColumn), cell(toRow, toColumn)});
        lines = lines.empty() ? line : substitute(translate("Speech", "%1; %2"), {lines, line});
    }
    return lines;
}

void frmDotrune::AnnounceUndo(const std::vector<MoveMade>& taken) {
    std::string moves;
    for (const MoveMade& move : taken) {
        if (!moves.empty()) moves += ' ';
        moves += MoveText(move);
    }
    announce(substitute(translate("Speech", "Taken back: %1 %2 to move."), {moves, playerName(shpTurn.backColor())}));
}

void frmDotrune::AnnounceHint() { announce(substitute(translate("Speech", "Hint: column %1."), {number(intCursor)})); }

// Who begins, and where the computer plays, whether it begins or not.
void frmDotrune::AnnounceBegin() {
    const std::string first = playerName(shpTurn.backColor());
    const std::optional<Colour> computer = ComputerColour();
    if (!computer)
        announce(substitute(translate("Speech", "New game. %1 moves first."), {first}));
    else if (*computer == shpTurn.backColor())
        announce(substitute(translate("Speech", "New game. %1 moves first: the computer."), {first}));
    else
        announce(substitute(translate("Speech", "New game. %1 moves first; the computer plays %2."),
                            {first, playerName(*computer)}));
}

// Where the cursor stands, so that a player who cannot see it finds the column, column 11 too.
void frmDotrune::AnnounceColumnCursor() {
    const std::string column = std::to_string(intCursor + 1);
    announce(substitute(
        lblDrop(intCursor).isEnabled() ? translate("Speech", "Column %1") : translate("Speech", "Column %1, full"),
        {column}));
}
