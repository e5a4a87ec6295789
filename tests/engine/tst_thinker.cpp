#include <QtTest>
#include <atomic>
#include <memory>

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
