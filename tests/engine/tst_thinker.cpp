#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/thinker.h"
#include "tests/engine/situationtext.h"

using engine::Level;
using engine::Player;
using situationtext::situationOf;

namespace {

const QStringList kEmpty{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "...........",
};
// Green wins in column 4 and nowhere else.
const QStringList kGreenWinsInFour{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "RGGG.RR..R.",
};
constexpr int kNone = -2;
// Long enough for any machine to end a search that has been told to stop; a search that goes
// on unstopped ends by its work within this too, and then fails by what it did meanwhile.
constexpr int kStoppedWithinMs = 30'000;

// A clock that never moves and holds the search at its first poll until the test lets it go:
// the search is then surely under way, and each read after that is a poll of a search not
// stopped.
class HeldClock {
public:
    engine::Clock clock() {
        return [state = state_] {
            std::unique_lock lock(state->mutex);
            if (++state->reads == kHeldRead) {
                state->changed.notify_all();
                state->changed.wait(lock, [&] { return state->released; });
            }
            return std::chrono::nanoseconds(0);
        };
    }
    // Whether the search reached its first poll within the wait.
    bool waitUntilHeld() {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::milliseconds(kStoppedWithinMs),
                                        [&] { return state_->reads >= kHeldRead; });
    }
    void release() {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }
    int readsSinceHeld() const {
        const std::lock_guard lock(state_->mutex);
        return state_->reads - kHeldRead;
    }

private:
    // The first read starts the search's time; the second is its first poll.
    static constexpr int kHeldRead = 2;
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int reads = 0;
        bool released = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Lets the held search go, before the thinker that waits for it is destroyed, whatever the test's
// outcome.
struct Release {
    HeldClock& clock;
    ~Release() { clock.release(); }
};

// What a thought answered, as seen from the test's thread.
struct Answer {
    std::atomic<int> column = kNone;
    std::atomic<int> calls = 0;
    std::function<void(int)> done() {
        return [this](int answered) {
            column = answered;
            ++calls;
        };
    }
};

}  // namespace

class ThinkerTest : public QObject {
    Q_OBJECT

private slots:
    void doneIsCalledWithTheColumn();
    void aCancelledThoughtNeverAnswers();
    void cancellingARunningThoughtStopsItWithoutAnAnswer();
    void aNewerStartReplacesTheThought();
    void destroyedWhileThinkingReturns();
};

void ThinkerTest::doneIsCalledWithTheColumn() {
    Answer answer;
    engine::Thinker thinker(situationtext::stoppedClock());
    thinker.start(situationOf(kGreenWinsInFour, Player::Green), Level::Medium, 1, answer.done());
    QTRY_COMPARE(answer.calls.load(), 1);
    QCOMPARE(answer.column.load(), 4);
    QTRY_VERIFY(!thinker.isThinking());
}

// Under a clock that never moves, Hard on an empty board thinks until it is told to stop.
void ThinkerTest::aCancelledThoughtNeverAnswers() {
    Answer endless;
    Answer next;
    engine::Thinker thinker(situationtext::stoppedClock());
    thinker.start(situationOf(kEmpty, Player::Green), Level::Hard, 1, endless.done());
    QVERIFY(thinker.isThinking());
    thinker.cancel();
    QVERIFY(!thinker.isThinking());

    // A thought started after the cancel answers; the cancelled one, which ended before it
    // began, never did.
    thinker.start(situationOf(kGreenWinsInFour, Player::Green), Level::Easy, 1, next.done());
    QTRY_COMPARE(next.calls.load(), 1);
    QCOMPARE(endless.calls.load(), 0);
}

// Hard, held in the middle of its search of an empty board, is cancelled there: it stops at its
// next poll and never answers, and the next thought follows it.
void ThinkerTest::cancellingARunningThoughtStopsItWithoutAnAnswer() {
    HeldClock held;
    Answer cancelled;
    Answer next;
    engine::Thinker thinker(held.clock());
    const Release release{held};
    thinker.start(situationOf(kEmpty, Player::Green), Level::Hard, 1, cancelled.done());
    QVERIFY(held.waitUntilHeld());
    QVERIFY(thinker.isThinking());
    thinker.cancel();
    held.release();
    QTRY_VERIFY_WITH_TIMEOUT(!thinker.isThinking(), kStoppedWithinMs);
    QCOMPARE(cancelled.calls.load(), 0);

    // Easy reads no clock: every read from here on is the cancelled search's.
    thinker.start(situationOf(kGreenWinsInFour, Player::Green), Level::Easy, 1, next.done());
    QTRY_COMPARE_WITH_TIMEOUT(next.calls.load(), 1, kStoppedWithinMs);
    QCOMPARE(next.column.load(), 4);
    QCOMPARE(cancelled.calls.load(), 0);
    QCOMPARE(held.readsSinceHeld(), 0);
}

void ThinkerTest::aNewerStartReplacesTheThought() {
    Answer older;
    Answer newer;
    engine::Thinker thinker(situationtext::stoppedClock());
    thinker.start(situationOf(kEmpty, Player::Green), Level::Hard, 1, older.done());
    thinker.start(situationOf(kGreenWinsInFour, Player::Green), Level::Medium, 2, newer.done());
    QTRY_COMPARE(newer.calls.load(), 1);
    QCOMPARE(newer.column.load(), 4);
    QCOMPARE(older.calls.load(), 0);
    QTRY_VERIFY(!thinker.isThinking());
}

void ThinkerTest::destroyedWhileThinkingReturns() {
    Answer endless;
    {
        engine::Thinker thinker(situationtext::stoppedClock());
        thinker.start(situationOf(kEmpty, Player::Red), Level::Hard, 1, endless.done());
        QVERIFY(thinker.isThinking());
    }
    QCOMPARE(endless.calls.load(), 0);
}

QTEST_GUILESS_MAIN(ThinkerTest)
#include "tst_thinker.moc"
