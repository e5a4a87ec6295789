#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstring>

#include "tests/support/scriptedprogram.h"
#include "ui/frmDotrune.h"

namespace {

using toolkit::Index;

// The first 80 moves of a game in which nobody makes four in a line, Green moving first.
constexpr std::array<Index, 80> kLineFreeMoves{0,  0,  1,  1,  2,  2,  4, 3, 4, 4, 5, 5, 6, 6, 8, 7, 8, 8, 9, 9,
                                               10, 10, 0,  0,  1,  1,  2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8,
                                               9,  9,  10, 10, 0,  0,  1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
                                               8,  8,  9,  9,  10, 10, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 7, 6, 6};

// The argument that makes the bench the program counted under callgrind.
const char* const kCountMovesArgument = "--count-moves-under-callgrind";
// Callgrind runs the program some fifty times slower, and starting it most of all.
constexpr int kCallgrindTimeoutMs = 600'000;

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
// that the click runs, and the repaint of what it changed, flushed to the screen.
void playMove(ShownGame& game, Index column) {
    QTest::mouseClick(game.window, Qt::LeftButton, {}, centreOf(game.form.lblDrop(column).geometry()));
    QCoreApplication::sendPostedEvents(game.window, QEvent::UpdateRequest);
}

// Every 80 moves, outside the timing, the board is cleared for a new game.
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
        playMove(game, kLineFreeMoves[next++]);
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

// The program that callgrind counts: a game's moves, each from its click to the end of its
// repaint, and nothing else, first moves of the game (and first pictures drawn) included.
int countMovesUnderCallgrind() {
    ShownGame game;
    if (!game.exposed) return 1;
    CALLGRIND_START_INSTRUMENTATION;
    for (const Index column : kLineFreeMoves) {
        CALLGRIND_TOGGLE_COLLECT;
        playMove(game, column);
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return filledCells(game.form) == int(kLineFreeMoves.size()) && game.program.shown.empty() ? 0 : 1;
}

// The instructions of the totals line of a callgrind output file, or -1.
long long callgrindTotal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("totals:"))
            return line.mid(int(std::strlen("totals:"))).trimmed().split(' ')[0].toLongLong();
    }
    return -1;
}

// The instructions that a move costs, counted by callgrind in this same program run again under
// it: the machine's speed and load do not enter the figure.
void BM_MoveInstructionsUnderCallgrind(benchmark::State& state) {
    const QString valgrind = QStandardPaths::findExecutable("valgrind");
    if (valgrind.isEmpty()) return state.SkipWithError("valgrind is not installed");
    QTemporaryDir scratch;
    const QString output = scratch.filePath("callgrind.out");
    long long instructions = -1;
    for (auto _ : state) {
        QProcess counted;
        counted.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        counted.start(valgrind,
                      {"--tool=callgrind", "--quiet", "--instr-atstart=no", "--collect-atstart=no",
                       "--callgrind-out-file=" + output, QCoreApplication::applicationFilePath(), kCountMovesArgument});
        if (!counted.waitForFinished(kCallgrindTimeoutMs) || counted.exitStatus() != QProcess::NormalExit ||
            counted.exitCode() != 0)
            return state.SkipWithError("the moves under callgrind failed");
        instructions = callgrindTotal(output);
    }
    if (instructions < 0) return state.SkipWithError("callgrind wrote no totals");
    state.counters["instructions_per_move"] = double(instructions) / double(kLineFreeMoves.size());
}
BENCHMARK(BM_MoveInstructionsUnderCallgrind)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], kCountMovesArgument) == 0) return countMovesUnderCallgrind();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
