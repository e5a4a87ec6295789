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
constexpr std::array<Index, 80> kLineFreeMoves{
    0, 0, 1, 1, 2, 2, 4, 3, 4, 4, 5, 5, 6, 6, 8, 7, 8, 8, 9, 9, 10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7,
    7, 8, 8, 9, 9, 10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 0, 0, 1, 1, 2, 2, 3, 3,
    4, 5, 5, 7, 6, 6};

// Adds up the pixels that the window repaints.
class PaintMeter : public QObject {
public:
    long long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += qint64(r.width()) * r.height();
        return QObject::eventFilter(watched, event);
    }
};

QPoint centreOf(const toolkit::Rect& r) {
    return {(r.left + r.width / 2) / toolkit::kTwipsPerPixel, (r.top + r.height / 2) / toolkit::kTwipsPerPixel};
}

// One player's move as the window meets it: the press and release on a drop label, the move
// that the click runs, and the repaint of what it changed, flushed to the screen.
void BM_MoveFromClickToRepaint(benchmark::State& state) {
    ScriptedProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    QWidget* window = program.window(form);
    if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("the window was never shown");
    form.chkInfinite.setValue(1);
    form.cmdBegin.click();
    QCoreApplication::processEvents();
    PaintMeter meter;
    window->installEventFilter(&meter);

    std::size_t next = 0;
    long long moves = 0;
    for (auto _ : state) {
        if (next == kLineFreeMoves.size()) {
            state.PauseTiming();
            form.GameEnable();
            QCoreApplication::processEvents();
            next = 0;
            state.ResumeTiming();
        }
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(form.lblDrop(kLineFreeMoves[next++]).geometry()));
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        ++moves;
    }
    window->removeEventFilter(&meter);
    if (!program.shown.empty()) state.SkipWithError("a move ended the game");
    state.counters["pixels_repainted_per_move"] = double(meter.pixels) / double(moves);
    state.counters["window_pixels"] = double(window->width()) * window->height();
}
BENCHMARK(BM_MoveFromClickToRepaint);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
