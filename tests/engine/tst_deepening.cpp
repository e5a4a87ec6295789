#include <QtTest>
#include <algorithm>
#include <atomic>
#include <random>
#include <vector>

#include "engine/position.h"
#include "engine/search.h"

using engine::Bitboard;

namespace {

constexpr int kColumns = 11;
constexpr int kRows = 8;
constexpr int kPieces = 20;  // each
constexpr int kSamples = 12;

}  // namespace

class DeepeningTest : public QObject {
    Q_OBJECT

private slots:
    void deepeningScoresAsEachMoveSearchedAlone_data();
    void deepeningScoresAsEachMoveSearchedAlone();
};

void DeepeningTest::deepeningScoresAsEachMoveSearchedAlone_data() {
    QTest::addColumn<int>("winLength");
    QTest::addColumn<int>("depth");

    for (const int winLength : {4, 5})
        for (const int depth : {4, 5, 6, 7}) QTest::addRow("line %d, depth %d", winLength, depth) << winLength << depth;
}

// Deepening searches its best move first in a narrow window about an earlier iteration's score,
// and again beyond it when the score falls outside: in random positions of the middle game, the
// score and the moves as good as the best, at the deepest iteration, must be those that each
// move searched alone to that depth with a full window gives.
void DeepeningTest::deepeningScoresAsEachMoveSearchedAlone() {
    QFETCH(int, winLength);
    QFETCH(int, depth);

    const engine::Geometry geometry(kColumns, kRows, winLength);
    std::mt19937 random(static_cast<unsigned>(winLength * 100 + depth));
    const std::atomic<bool> stop = false;
    engine::Limits limits;
    limits.depth = depth;

    for (int sample = 0; sample < kSamples;) {
        engine::Position position(geometry);
        const int moves = 4 + static_cast<int>(random() % 16);
        for (int move = 0; move < moves; ++move) {
            // Random moves that neither make a line nor leave one to the other side at once.
            const Bitboard safe = position.playable() & ~position.threats(position.toMove()) &
                                  ~(position.threats(position.toMove() ^ 1) >> 1);
            if (safe == 0) break;
            Bitboard cell = 0;
            do cell = safe & geometry.columnMask(static_cast<int>(random() % kColumns));
            while (cell == 0);
            position.play(engine::lowestBit(cell));
        }
        position.setRemaining(2 * kPieces - engine::popcount(position.occupied()));
        if (position.isSymmetric() || (position.threats(position.toMove() ^ 1) & position.playable()) != 0) continue;

        engine::Search search(engine::steadyClock());
        const std::vector<std::pair<int, int>> scores =
            search.scoreMoves(position, depth, engine::Limits{}, stop, geometry.centreFirst());
        int best = scores.front().second;
        for (const auto& [cell, score] : scores) best = std::max(best, score);
        // A win or loss found sooner ends deepening sooner.
        if (scores.size() < 2 || engine::isProven(best)) continue;
        ++sample;
        std::vector<int> equals;
        for (const auto& [cell, score] : scores)
            if (score == best) equals.push_back(cell);

        engine::Search deepening(engine::steadyClock());
        const engine::RootResult result = deepening.think(position, limits, stop, geometry.centreFirst());
        QCOMPARE(result.depth, depth);
        QCOMPARE(result.score, best);
        std::vector<int> found = result.equals;
        std::sort(found.begin(), found.end());
        std::sort(equals.begin(), equals.end());
        QCOMPARE(found, equals);
    }
}

QTEST_APPLESS_MAIN(DeepeningTest)
#include "tst_deepening.moc"
