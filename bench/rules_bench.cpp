#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "tests/support/fakeprogram.h"
#include "ui/frmDotrune.h"

namespace {

using toolkit::Index;

// A board on which neither colour ever has three in a line: pairs along each row, each row
// shifted by two, so columns alternate and diagonals hold at most two alike in a row.
toolkit::Colour lineFreeColour(int row, int column) { return (column + 2 * row) % 4 < 2 ? kGreen : kRed; }

Index cell(int row, int column) { return static_cast<Index>(row * kColumns + column); }

bool scanAll(frmDotrune& form) {
    const bool inRow = form.chkRow();
    const bool inColumn = form.chkCol();
    const bool inDownDiagonal = form.chklDiag();
    const bool inUpDiagonal = form.chkRDiag();
    return inRow || inColumn || inDownDiagonal || inUpDiagonal;
}

// One move's work on a board half full of the line-free pattern: a drop into the next column,
// then the four scans, which find nothing. The dropped piece is taken back so that every
// iteration meets the same mid-game board.
void BM_DropAndScans(benchmark::State& state) {
    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    form.GameEnable();
    constexpr int kFirstFilledRow = kRows / 2;
    for (int row = kFirstFilledRow; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            form.shpDot(cell(row, column)).setFillColor(lineFreeColour(row, column));

    Index column = 0;
    bool lineFound = false;
    for (auto _ : state) {
        form.Drop(column);
        lineFound |= scanAll(form);
        form.shpDot(cell(kFirstFilledRow - 1, column)).setFillColor(kBlack);
        column = static_cast<Index>(column + 1 == kColumns ? 0 : column + 1);
    }
    if (lineFound) state.SkipWithError("a drop made a line on the mid-game board");
}
BENCHMARK(BM_DropAndScans);

// Green begins, and each mover takes the first column where its piece lands on a cell of its
// own colour in the line-free pattern: 88 moves, none of them making a line.
std::vector<Index> lineFreeGame() {
    std::vector<Index> order;
    std::array<int, kColumns> height{};
    toolkit::Colour turn = kGreen;
    while (order.size() < static_cast<std::size_t>(kCells)) {
        for (int column = 0; column < kColumns; ++column) {
            const int row = kRows - 1 - height[static_cast<std::size_t>(column)];
            if (row < 0 || lineFreeColour(row, column) != turn) continue;
            order.push_back(static_cast<Index>(column));
            ++height[static_cast<std::size_t>(column)];
            break;
        }
        turn = turn == kGreen ? kRed : kGreen;
    }
    return order;
}

// A whole game: the board is cleared, then 88 drops, each followed by the four scans and the
// full-board test, with the turn passing between moves.
void BM_FullGame(benchmark::State& state) {
    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    const std::vector<Index> order = lineFreeGame();

    bool lineFound = false;
    for (auto _ : state) {
        form.GameEnable();
        form.shpTurn.setBackColor(kGreen);
        for (Index column : order) {
            form.Drop(column);
            lineFound |= scanAll(form);
            benchmark::DoNotOptimize(form.IsFilled());
            form.shpTurn.setBackColor(form.shpTurn.backColor() == kGreen ? kRed : kGreen);
        }
    }
    if (lineFound || !form.IsFilled()) state.SkipWithError("the game did not end in a full, line-free board");
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_FullGame);

}  // namespace
