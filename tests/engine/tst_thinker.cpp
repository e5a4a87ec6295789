#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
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
// Long enough for any machine to end a search that has been told to stop.
constexpr int kStoppedWithinMs = 30'000;

// A clock that never moves and holds each read from the search's first poll on until the test
// lets it go: the search is surely under way while it is held, and a read after the last one let
// go is a poll of a search that was not stopped.
class HeldClock {
public:
    // The first read starts the search's time; the second is its first poll.
    static constexpr int kFirstPoll = 2;

    engine::Clock clock() {
        return [state = state_] {
            std::unique_lock lock(state->mutex);
            const int read = ++state->reads;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return read < kFirstPoll || state->letGo >= read; });
            return std::chrono::nanoseconds(0);
        };
    }
    // Whether the clock had been read this often within the wait.
    bool waitForRead(int read) {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::milliseconds(kStoppedWithinMs),
                                        [&] { return state_->reads >= read; });
    }
    // Let every read up to this one go.
    void letGo(int through) {
        const std::lock_guard lock(state_->mutex);
        state_->letGo = through;
        state_->changed.notify_all();
    }
    int reads() const {
        const std::lock_guard lock(state_->mutex);
        return state_->reads;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int reads = 0;
        int letGo = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Lets every read of the held clock go, before the thinker that waits for its search is
// destroyed, whatever the test's outcome.
struct LetAllGo {
    HeldClock& clock;
    ~LetAllGo() { clock.letGo(std::numeric_limits<int>::max()); }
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

// Hard, held at a poll in the middle of its search of an empty board, is cancelled there. Let go,
// it stops at its next poll: it never reads the clock again, its thought is let go without an
// answer, and the next thought follows it.
void ThinkerTest::cancellingARunningThoughtStopsItWithoutAnAnswer() {
    HeldClock held;
    Answer cancelled;
    Answer next;
    // Owned by the cancelled thought alone: gone once the thinker has let it go.
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> thought = token;
    engine::Thinker thinker(held.clock());
    const LetAllGo letAllGo{held};
    thinker.start(situationOf(kEmpty, Player::Green), Level::Hard, 1,
                  [token, done = cancelled.done()](int column) { done(column); });
    token.reset();
    QVERIFY(held.waitForRead(HeldClock::kFirstPoll));
    QVERIFY(thinker.isThinking());
    thinker.cancel();
    held.letGo(HeldClock::kFirstPoll);

    // Either it ends, or it polls again and is held there.
    QTRY_VERIFY_WITH_TIMEOUT(thought.expired() || held.reads() > HeldClock::kFirstPoll, kStoppedWithinMs);
    QCOMPARE(held.reads(), HeldClock::kFirstPoll);
    QVERIFY(thought.expired());
    QCOMPARE(cancelled.calls.load(), 0);
    QVERIFY(!thinker.isThinking());

    // Easy reads no clock.
    thinker.start(situationOf(kGreenWinsInFour, Player::Green), Level::Easy, 1, next.done());
    QTRY_COMPARE_WITH_TIMEOUT(next.calls.load(), 1, kStoppedWithinMs);
    QCOMPARE(next.column.load(), 4);
    QCOMPARE(cancelled.calls.load(), 0);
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
