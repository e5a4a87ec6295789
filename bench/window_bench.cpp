#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <array>

#include "tests/support/scriptedprogram.h"
#include "ui/frmDotrune.h"

namespace {

using toolkit::Index;

// The first 80 moves of a game in which nobody makes four in a line, Green moving first.
constexpr std::array<Index, 80> kLineFreeMoves{0,  0,  1,  1,  2,  2,  4, 3, 4, 4, 5, 5, 6, 6, 8, 7, 8, 8, 9, 9,
                                               10, 10, 0,  0,  1,  1,  2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8,
                                               9,  9,  10, 10, 0,  0,  1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
                                               8,  8,  9,  9,  10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 7, 6, 6};

// Enough pieces that neither player runs out within the moves above, so that every move also
// counts its mover's pieces down, as in a game with the default settings.
constexpr int kPieces = 50;

// Adds up the paint events that the window gets and the pixels they repaint.
class PaintMeter : public QObject {
public:
    long long events = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += qint64(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

QPoint centreOf(const toolkit::Rect& r) {
    return {(r.left + r.width / 2) / toolkit::kTwipsPerPixel, (r.top + r.height / 2) / toolkit::kTwipsPerPixel};
}

int filledCells(frmDotrune& form) {
    int filled = 0;
    for (Index i = 0; i < kCells; ++i) filled += form.shpDot(i).fillColor() != kBlack;
    return filled;
}

// The main window shown on the offscreen platform and in play, every pending event handled.
class ShownGame {
public:
    ScriptedProgram program;
    frmDotrune& form;
    QWidget* window;
    bool exposed;

    ShownGame() : form(program.load<frmDotrune>()) {
        form.show();
        window = program.window(form);
        exposed = QTest::qWaitForWindowExposed(window);
        form.UDPieces.setValue(kPieces);
        form.cmdBegin.click();
        QCoreApplication::processEvents();
    }
};

// One player's move as the window meets it: the press and release on a drop label, the move
// that the click runs, and the repaint of what it changed, flushed to the screen. Every 80
// moves, outside the timing, the board is cleared for a new game.
void BM_MoveFromClickToRepaint(benchmark::State& state) {
    ShownGame game;
    if (!game.exposed) return state.SkipWithError("the window was never shown");
    PaintMeter meter;
    game.window->installEventFilter(&meter);

    std::size_t next = 0;
    long long moves = 0;
    bool everyClickMoved = true;
    for (auto _ : state) {
        if (next == kLineFreeMoves.size()) {
            state.PauseTiming();
            everyClickMoved &= filledCells(game.form) == int(next);
            game.window->removeEventFilter(&meter);
            game.form.GameEnable();
            QCoreApplication::processEvents();
            game.window->installEventFilter(&meter);
            next = 0;
            state.ResumeTiming();
        }
        QTest::mouseClick(game.window, Qt::LeftButton, {},
                          centreOf(game.form.lblDrop(kLineFreeMoves[next++]).geometry()));
        QCoreApplication::sendPostedEvents(game.window, QEvent::UpdateRequest);
        ++moves;
    }
    game.window->removeEventFilter(&meter);
    if (!game.program.shown.empty()) state.SkipWithError("a move ended the game");
    if (!everyClickMoved || filledCells(game.form) != int(next)) state.SkipWithError("a click made no move");
    const double windowPixels = double(game.window->width()) * game.window->height();
    state.counters["paints_per_move"] = double(meter.events) / double(moves);
    state.counters["pixels_per_move"] = double(meter.pixels) / double(moves);
    state.counters["window_pixels"] = windowPixels;
    state.counters["repainted_%"] = 100 * double(meter.pixels) / double(moves) / windowPixels;
}
BENCHMARK(BM_MoveFromClickToRepaint);

// The whole window repainted and flushed, on a board half full: what a move would cost if it
// repainted everything.
void BM_WholeWindowRepaint(benchmark::State& state) {
    ShownGame game;
    if (!game.exposed) return state.SkipWithError("the window was never shown");
    for (std::size_t i = 0; i < kLineFreeMoves.size() / 2; ++i)
        QTest::mouseClick(game.window, Qt::LeftButton, {}, centreOf(game.form.lblDrop(kLineFreeMoves[i]).geometry()));
    QCoreApplication::processEvents();
    for (auto _ : state) game.window->repaint();
}
BENCHMARK(BM_WholeWindowRepaint);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
