/*
 * Plays a game window with a long stream of random events and checks after each one that the game
 * did what a model of it expects. Every event takes the same path: capture the state, let the
 * player choose and perform a move, capture again, then judge the two snapshots. Message boxes
 * come up while a move is being performed, and their handler records the form as it stood behind
 * each. The tally, the earlier positions and the coverage counts carry over between events, so
 * events must be judged once each and in order. The first fault ends the run with a report that
 * says how to replay it.
 */
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tests/soak/invariants.h"
#include "tests/soak/randomplayer.h"

using namespace soak;

namespace {

// A fixed seed keeps the suite's run the same every time; another seed replays another run.
constexpr std::uint64_t kDefaultSeed = 20'240'611;
constexpr std::uint64_t kDefaultEvents = 15'000;
// Allowance per event for the test library's watchdog, far above what one event takes.
constexpr std::uint64_t kMillisecondsPerEvent = 20;
// In milliseconds. The default 15,000 events at 20 ms each come to exactly this, so only longer
// runs raise the limit.
constexpr std::uint64_t kWatchdogFloor = 300'000;
constexpr std::size_t kEventsRecalled = 12;

// An unset variable gives the fallback, but one that is set and does not parse, such as "12x" or
// an empty value, gives nullopt, so a mistyped setting fails the test instead of quietly running
// the default.
std::optional<std::uint64_t> fromEnvironment(const char* name, std::uint64_t fallback) {
    if (!qEnvironmentVariableIsSet(name)) return fallback;
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<std::uint64_t> seedSetting() { return fromEnvironment("DOTRUNE_SOAK_SEED", kDefaultSeed); }
std::optional<std::uint64_t> eventsSetting() { return fromEnvironment("DOTRUNE_SOAK_EVENTS", kDefaultEvents); }

// What the run went through: a run that finishes no game has tested little.
struct Coverage {
    std::uint64_t games = 0;
    std::uint64_t moves = 0;
    std::uint64_t greenWins = 0;
    std::uint64_t redWins = 0;
    std::uint64_t draws = 0;
    std::uint64_t restarts = 0;
    std::uint64_t corrections = 0;
    std::uint64_t repeats = 0;
    std::uint64_t helps = 0;
    // Counted by the event loop, which recognises the computer's move by comparing snapshots, and
    // not by count().
    std::uint64_t computerMoves = 0;
    std::uint64_t againstTheComputer = 0;
    std::uint64_t keys = 0;
    std::uint64_t keyMoves = 0;
    std::uint64_t undos = 0;
    std::uint64_t hints = 0;

    // Each condition adds 0 or 1. A win goes to the side that had the turn before the event, which
    // is why the earlier snapshot is needed.
    void count(const Move& move, const Expected& e, const Snapshot& before) {
        const Intent& intent = move.intent;
        moves += e.moved;
        greenWins += e.outcome == Outcome::Win && before.turn == kGreen;
        redWins += e.outcome == Outcome::Win && before.turn == kRed;
        draws += e.outcome == Outcome::Draw;
        games += intent.kind == Intent::Kind::Begin && before.beginEnabled;
        againstTheComputer += intent.kind == Intent::Kind::Begin && before.beginEnabled && before.computerPlays;
        restarts += intent.kind == Intent::Kind::Restart && before.restartEnabled;
        corrections += intent.kind == Intent::Kind::Step && !e.boxes.empty();
        repeats += move.gesture == Move::Gesture::Tick && intent.kind == Intent::Kind::Step;
        helps += e.helpRequests;
        keys += move.gesture == Move::Gesture::Key;
        keyMoves += move.gesture == Move::Gesture::Key && e.moved;
        hints += intent.kind == Intent::Kind::Hint && before.inPlay() && !before.computerToMove;
    }
    std::string text() const {
        return std::to_string(games) + " games begun, " + std::to_string(moves) + " moves, " +
               std::to_string(greenWins) + " won by Green, " + std::to_string(redWins) + " won by Red, " +
               std::to_string(draws) + " drawn, " + std::to_string(restarts) + " restarts asked, " +
               std::to_string(corrections) + " settings corrected, " + std::to_string(repeats) + " arrow repeats, " +
               std::to_string(helps) + " help requests, " + std::to_string(keys) + " keys pressed, " +
               std::to_string(keyMoves) + " moves by key, " + std::to_string(againstTheComputer) +
               " games against the computer, " + std::to_string(computerMoves) + " moves by the computer, " +
               std::to_string(undos) + " moves undone, " + std::to_string(hints) + " hints asked";
    }
};

// Every finished game's message is followed by the question, and a draw needs a reason.
std::string outcomeFaults(const Expected& e, const Snapshot& after, const std::vector<Shown>& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const toolkit::MsgBox& box = shown[i].box;
        // The question itself is passed over, even if it bears the same title; otherwise it would
        // need another question after it.
        if (box.title != "Game Over" || box == kPlayAgain) continue;
        if (i + 1 == shown.size() || !(shown[i + 1].box == kPlayAgain))
            return describe(box) + " is not followed by \"Play Again?\"";
        // With empty cells left, a draw needs both counters at 0: green 0 and red 3 is a fault.
        if (box.text == "Draw" && !isFull(after.cells) &&
            !(counterValue(after.green) == 0 && counterValue(after.red) == 0))
            return "a draw on a board with empty cells while a counter is above 0";
    }
    // A longer line is accepted too: with a win length of 4, a line of 5 passes.
    if (e.outcome == Outcome::Win && longestBlueLine(after.cells) < after.winLength)
        return "a win without a blue line of " + std::to_string(after.winLength) + " cells";
    return {};
}

// Returns the first fault found, or an empty string. The tally and the earlier positions are
// brought up to date along the way, and later events are judged against them, so a run cannot
// usefully go on after a fault.
std::string judge(GameWindow& game, const Move& move, const Snapshot& before, const Snapshot& after,
                  const std::vector<Shown>& shown, std::size_t helpBefore, GameTally& tally, Played& played,
                  Coverage& coverage) {
    if (move.aimedAt && move.hit != move.aimedAt)
        return "the player aimed at " + controlName(move.aimedAt) + " but the pointer is over " + controlName(move.hit);

    Expected e = expect(game.form, before, after, move.intent, shown);
    if (move.intent.kind == Intent::Kind::Undo)
        if (const std::optional<std::size_t> to = undoneTo(before, played)) {
            // The position an undo returns to is kept in `played`, so the expected state is
            // replaced from there. With 5 entries and *to at 3, entries 3 and 4 leave the tally,
            // each under the side that had the turn, and 3 entries remain. The resize comes last
            // because the steps before it read those entries.
            e.after = restored(before, played[*to]);
            for (std::size_t i = *to; i < played.size(); ++i) tally.undone(played[i].turn);
            played.resize(*to);
            ++coverage.undos;
        }
    coverage.count(move, e, before);
    std::vector<toolkit::MsgBox> boxes;
    for (const Shown& s : shown) boxes.push_back(s.box);
    // Compares number, order and content, so a missing, extra or swapped box is a fault.
    if (boxes != e.boxes) return "message boxes: expected " + describe(e.boxes) + ", got " + describe(boxes);
    if (e.behindBoxes)
        for (const Shown& s : shown)
            if (const std::string d = differences(*e.behindBoxes, s.behind); !d.empty())
                return "behind " + describe(s.box) + ": " + d;

    const std::vector<ScriptedProgram::HelpRequest>& help = game.program.helpRequests;
    if (help.size() - helpBefore != e.helpRequests)
        return std::to_string(help.size() - helpBefore) + " help requests, expected " + std::to_string(e.helpRequests);
    // The counts were found equal above, so when a request is expected the list is not empty and
    // back() is valid.
    if (e.helpRequests && (help.back().file != game.program.helpFile() || help.back().command != kHelpContents))
        return "help asked for \"" + help.back().file + "\" with command " + std::to_string(help.back().command);

    if (const std::string d = differences(e.after, after); !d.empty()) return "after the event: " + d;
    if (const std::string d = outcomeFaults(e, after, shown); !d.empty()) return d;

    // The tally must be updated before stateFaults() compares the new state with it.
    if (move.intent.kind == Intent::Kind::Begin && before.beginEnabled) tally.begin(after);
    if (e.moved) tally.moved(before.turn);
    // The position before the move is stored, as that is what an undo brings back. The next line
    // empties the list when play ends or a new game begins, so an undo never reaches into an
    // earlier game; a winning move is therefore added and dropped at once.
    if (e.moved) played.push_back(before);
    if (!after.inPlay() || (move.intent.kind == Intent::Kind::Begin && before.beginEnabled)) played.clear();
    if (const std::string d = stateFaults(after, tally); !d.empty()) return "state: " + d;
    if (const std::string d = viewFaults(game); !d.empty()) return "view: " + d;
    if (const std::string d = cursorFaults(game.form); !d.empty()) return "cursor: " + d;
    if (move.gesture == Move::Gesture::Click)
        if (const std::string d = screenFaults(game); !d.empty()) return "screen: " + d;
    // Queued answers are used before the answerer is asked, so one left over would answer a box of
    // some later event.
    if (!game.program.answers.empty()) return "a queued answer was left unused";
    return {};
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsEveryInvariant();
};

void SoakTest::randomPlayKeepsEveryInvariant() {
    const std::optional<std::uint64_t> seed = seedSetting();
    const std::optional<std::uint64_t> events = eventsSetting();
    // Tests that both values are present, not that they are nonzero, so a seed of 0 is accepted.
    // On failure the macro returns, which keeps the dereferences below valid.
    QVERIFY2(seed && events, "DOTRUNE_SOAK_SEED and DOTRUNE_SOAK_EVENTS take whole numbers");
    qInfo("seed %llu, %llu events", static_cast<unsigned long long>(*seed), static_cast<unsigned long long>(*events));

    GameWindow game;
    // The computer's clock runs fast, a second a read, so that its hardest level reaches its safety
    // limit within a few reads and answers at once.
    std::atomic<std::int64_t> ticks{0};
    // fetch_add returns the count before adding, so successive reads give 0 s, 1 s, 2 s.
    game.program.setClock([&] { return std::chrono::seconds(1) * ticks.fetch_add(1); });
    // The program and the player both draw from the same seed, so one number is enough to replay a
    // run.
    game.program.setRandomSeed(*seed);
    RandomPlayer player(game, *seed);
    std::vector<Shown> shown;
    // Runs inside player.perform(), before the game receives the answer, so the capture shows the
    // form behind the box and not what the answer leads to.
    game.program.answerer = [&](const toolkit::MsgBox& box) {
        const toolkit::Answer answer = player.answer(box);
        shown.push_back({box, answer, capture(game.form)});
        return answer;
    };
    GameTally tally;
    Played played;
    Coverage coverage;
    std::deque<std::string> recent;

    for (std::uint64_t n = 0; n < *events; ++n) {
        const Snapshot before = capture(game.form);
        Move move = player.next(before);
        shown.clear();
        // The scripted program keeps every box, menu and help request it is shown; each event is
        // judged by its own, so none is kept past it, and the run's memory stays flat however long.
        game.program.shown.clear();
        game.program.menus.clear();
        game.program.helpRequests.clear();
        const std::size_t helpBefore = game.program.helpRequests.size();
        player.perform(move);
        const Snapshot after = capture(game.form);
        std::string fault;
        // The computer picks its own column, so the column is worked out from the two snapshots
        // and put into the intent before judge() uses it.
        if (move.gesture == Move::Gesture::Computer) {
            const std::optional<toolkit::Index> column = RandomPlayer::landedIn(before, after);
            if (column) move.intent.index = *column;
            else fault = "the computer was to move, but did not";
            coverage.computerMoves += column.has_value();
        }

        // Added before judging, so that the failing event is the last line of the report.
        recent.push_back(std::to_string(n) + ": " + move.description);
        if (recent.size() > kEventsRecalled) recent.pop_front();
        if (fault.empty()) fault = judge(game, move, before, after, shown, helpBefore, tally, played, coverage);
        if (fault.empty()) continue;
        std::string report = "seed " + std::to_string(*seed) + ", event " + std::to_string(n) + " (" +
                             move.description + "): " + fault + "\nlast events:";
        for (const std::string& line : recent) report += "\n  " + line;
        // Events are numbered from 0, so a fault at event 41 needs a run of 42.
        report += "\nreplay: DOTRUNE_SOAK_SEED=" + std::to_string(*seed) +
                  " DOTRUNE_SOAK_EVENTS=" + std::to_string(n + 1) + " tst_soak";
        QFAIL(report.c_str());
    }
    qInfo("%s", coverage.text().c_str());
    // Shorter runs are exempt: a replay of 42 events may well finish no game.
    if (*events >= kDefaultEvents)
        QVERIFY2(coverage.greenWins && coverage.redWins && coverage.draws && coverage.computerMoves && coverage.undos &&
                     coverage.hints,
                 "the player finished too few games");
}

// The run is as long as asked, so the test library's watchdog is given time in proportion; and
// a player needs no display, so the offscreen platform is the default.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        // A setting that does not parse counts as the default here, since the test itself reports
        // it. With 50,000 events the limit becomes 1,000,000 ms.
        const std::uint64_t events = eventsSetting().value_or(kDefaultEvents);
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(static_cast<qulonglong>(std::max(kWatchdogFloor, events * kMillisecondsPerEvent))));
    }
    // Has to be set before QApplication is constructed, because the platform is chosen there.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"
