#include "engine/search.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/evaluate.h"

namespace engine {

namespace {

constexpr int kInfinity = kWin + 1;
static_assert(std::has_single_bit(kPollPositions), "polled by a mask");
constexpr std::uint64_t kPollMask = kPollPositions - 1;
constexpr int kKillerRank = 1 << 29;
// The most moves a position has: one a column.
constexpr int kMaxMoves = Geometry::kMaxWidth;
// What a move that did not cut the search short loses of its history, in units of what the one
// that did gains: twice searched 10% fewer positions to the same depth than once in the bench,
// and fourfold or more lost again.
constexpr std::uint64_t kMissedDebit = 2;
// A move that makes a threat comes before the killers: threats decide games.
constexpr int kThreatRank = 1 << 30;
// A move's key when ordering: its rank, above its column's nearness to the centre, above its
// cell; so that one comparison orders by rank and breaks ties centre first.
constexpr int kCellBits = 7;
constexpr int kCentreBits = 4;
constexpr int kRankShift = kCentreBits + kCellBits;
constexpr std::uint64_t kTieMask = (std::uint64_t{1} << kRankShift) - 1;
constexpr std::uint64_t kCellMask = (std::uint64_t{1} << kCellBits) - 1;
// The most that a cell's history ranks, below the killers' rank.
constexpr std::uint64_t kMostHistory = static_cast<std::uint64_t>(kKillerRank - 1) << kRankShift;
constexpr int kHalfBits = 64;
// From this depth on, a position looks up the positions its moves lead to before it searches any
// (see negamax()): nearer the leaves the look-ups cost more than the positions they save.
constexpr int kLookAheadDepth = 3;

// The cell of the i-th best key, for i from 0 on in turn. The first is the best already, as
// rankMoves() makes them; a position that wants a second most often wants them all, so that the
// rest are then sorted at once, which takes fewer comparisons than seeking the best of them time
// after time.
int takeBest(std::array<std::uint64_t, 16>& keys, int count, int i) {
    if (i == 1) {
        const auto begin = keys.begin() + 1;
        const auto end = keys.begin() + count;
        for (auto next = begin + 1; next < end; ++next) {
            const std::uint64_t key = *next;
            auto slot = next;
            for (; slot != begin && *(slot - 1) < key; --slot) *slot = *(slot - 1);
            *slot = key;
        }
    }
    return static_cast<int>(keys[static_cast<std::size_t>(i)] & kCellMask);
}

// What the winning cells decide for the side to move before any search: the score, when the
// game is over, won or lost by force next move or drawn with the last move; otherwise the moves
// worth searching. It never lets the other side win next move: it blocks its one winning cell
// (two cannot both be blocked), and never plays just below a cell where it would win.
struct Verdict {
    bool decided = false;
    int score = 0;
    Bitboard moves = 0;
};

Verdict judge(int remaining, int ply, Bitboard playable, Bitboard ownWins, Bitboard theirWins) {
    if (remaining == 0) return {true, 0};
    if ((ownWins & playable) != 0) return {true, kWin - (ply + 1)};
    if (remaining == 1) return {true, 0};
    Bitboard moves = playable;
    if (const Bitboard forced = theirWins & playable; forced != 0) {
        if ((forced & (forced - 1)) != 0) return {true, -(kWin - (ply + 2))};
        moves = forced;
    }
    moves &= ~(theirWins >> 1);
    if (moves == 0) return {true, -(kWin - (ply + 2))};
    return {false, 0, moves};
}

// Half the window about the score of the iteration two plies shallower in which deepening
// searches the best move first, in the evaluation's units: the score of an iteration whose last
// ply is the same side's moves little from one to the next, where the plies between swing it
// by more. Nearly every search stays within it, and a narrower window fails more often than it
// saves.
constexpr int kAspiration = 16;
// Deepening guesses a score from this depth on: before it, the iteration two plies shallower
// is too shallow to say much.
constexpr int kFirstGuessedDepth = 3;

// The most moves left in a game that the search tries to solve before deepening: beyond them a
// solve seldom ends within its budget.
constexpr int kSolvableMoves = 32;
// Where think() solves the rest of the game exactly, by the line length from the shortest: the
// most moves left on an open board, and the most empty cells on one that fills up before the
// pieces run out, where a solve ends sooner. Measured by `dotrune_engine_bench exact`, which
// solves the positions of games of an outside alpha-beta player against itself from random first
// moves, from a table that holds nothing: within these bounds no solve took more than 0.9 M
// positions (line 4, 14 moves left), a third of kExactShare; a move or a cell more took 1.0 M to
// 2.0 M. The work grows two or three times with each move more. At a line of 3 no game lasted
// long enough to be measured; the bounds are those of a line of 4, where wins are farther off.
struct ExactReach {
    int openMoves;
    int fillingCells;
};
constexpr int kShortestLine = 3;
constexpr std::array kExactReach{ExactReach{14, 30}, ExactReach{14, 30}, ExactReach{12, 22},
                                 ExactReach{12, 19}, ExactReach{12, 20}, ExactReach{12, 19}};
// The fewest moves left in a position that the endgame table keeps: the table is small, and an
// endgame shorter than this is searched again in less than it would take the room of a longer.
constexpr int kEndgameMoves = 8;

// Where the endgame table's code keeps what besides the cells a position's value depends on.
// The cells take one bit more than the board's, at most 11 columns of 9 bits.
constexpr int kMovesShift = 100;
constexpr int kLineShift = kMovesShift + 7;
constexpr int kWidthShift = kLineShift + 4;
constexpr int kCellsShift = kWidthShift + 4;
constexpr int kFieldBits = 7;

int movesOf(Bitboard code) { return static_cast<int>(code >> kMovesShift) & ((1 << kFieldBits) - 1); }

bool isWinOrLoss(int score) { return isProven(score) && score >= -kWin && score <= kWin; }

// A score from the root's point of view as the position's own, a win or a loss counted in plies
// from the position, and back.
int fromRoot(int score, int ply) {
    if (!isWinOrLoss(score)) return score;
    return score > 0 ? score + ply : score - ply;
}
int toRoot(int score, int ply) {
    if (!isWinOrLoss(score)) return score;
    return score > 0 ? score - ply : score + ply;
}

// How many of the other side's moves a lost position's defence looks at: each more is some ten
// times the work, and a third finds hardly a better defence than two against a player who
// plays at random but for wins and blocks.
constexpr int kChanceMoves = 2;

// The equal moves with their mirrors, each after its own, for a position that is its own mirror.
RootResult withMirrors(RootResult result, const Geometry& geometry) {
    std::vector<int> equals;
    for (const int cell : result.equals) {
        equals.push_back(cell);
        if (const int mirror = geometry.mirroredCell(cell); mirror != cell) equals.push_back(mirror);
    }
    result.equals = std::move(equals);
    return result;
}

}  // namespace

static_assert(sizeof(TranspositionTable::Bucket) == 32, "two buckets to a cache line");
static_assert(std::has_single_bit(TranspositionTable::kBuckets), "a bucket found by a mask, not a division");

TranspositionTable::TranspositionTable() : buckets_(kBuckets) {}

void TranspositionTable::clear() {
    if (++age_ != 0) return;
    std::fill(buckets_.begin(), buckets_.end(), Bucket{});
    age_ = 1;
}

inline const TranspositionTable::Entry* TranspositionTable::find(std::uint64_t key) const {
    const Bucket& bucket = buckets_[key & (kBuckets - 1)];
    if (bucket.deepest.age == age_ && bucket.deepest.key == key) return &bucket.deepest;
    if (bucket.newest.age == age_ && bucket.newest.key == key) return &bucket.newest;
    return nullptr;
}

inline void TranspositionTable::store(std::uint64_t key, int score, int depth, Bound bound, int cell) {
    Bucket& bucket = buckets_[key & (kBuckets - 1)];
    const Entry entry{key, score, static_cast<std::int8_t>(depth), bound, static_cast<std::int8_t>(cell), age_};
    Entry& deepest = bucket.deepest;
    if (deepest.age != age_ || deepest.key == key || depth >= deepest.depth) {
        // A deeper search of another position moves down to the newest's place.
        if (deepest.age == age_ && deepest.key != key) bucket.newest = deepest;
        deepest = entry;
    } else {
        bucket.newest = entry;
    }
}

static_assert(sizeof(EndgameTable::Bucket) == 64, "a bucket to a cache line");
static_assert(std::has_single_bit(EndgameTable::kBuckets), "a bucket found by a mask, not a division");
static_assert(Geometry::kMaxWidth * (Geometry::kMaxHeight + 1) <= kMovesShift, "the cells below the moves left");
static_assert(Geometry::kMaxWidth * Geometry::kMaxHeight < (1 << kFieldBits), "the moves left and the cells fit");
static_assert(kCellsShift + kFieldBits <= 128, "the code fits a bitboard");

EndgameTable::EndgameTable() : buckets_(kBuckets) {}

Bitboard EndgameTable::codeOf(const Position& position) {
    const Geometry& geometry = position.geometry();
    // Above each column's pieces one bit marks where they end, so that it and the side to move's
    // pieces tell every cell.
    const Bitboard cells = position.pieces(position.toMove()) + position.occupied() + geometry.bottom();
    return cells | (Bitboard(static_cast<unsigned>(position.remaining())) << kMovesShift) |
           (Bitboard(static_cast<unsigned>(geometry.winLength())) << kLineShift) |
           (Bitboard(static_cast<unsigned>(geometry.width())) << kWidthShift) |
           (Bitboard(static_cast<unsigned>(geometry.cells())) << kCellsShift);
}

std::size_t EndgameTable::indexOf(Bitboard code) {
    std::uint64_t mixed =
        static_cast<std::uint64_t>(code) ^ (static_cast<std::uint64_t>(code >> 64) * 0x9E3779B97F4A7C15ULL);
    mixed = (mixed ^ (mixed >> 31)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(mixed ^ (mixed >> 29)) & (kBuckets - 1);
}

const EndgameTable::Entry* EndgameTable::find(Bitboard code) const {
    const Bucket& bucket = buckets_[indexOf(code)];
    if (bucket.largest.code == code) return &bucket.largest;
    if (bucket.newest.code == code) return &bucket.newest;
    return nullptr;
}

void EndgameTable::store(Bitboard code, int lower, int upper) {
    Bucket& bucket = buckets_[indexOf(code)];
    for (Entry* known : {&bucket.largest, &bucket.newest}) {
        if (known->code != code) continue;
        known->lower = std::max<std::int32_t>(known->lower, lower);
        known->upper = std::min<std::int32_t>(known->upper, upper);
        return;
    }
    const Entry entry{code, lower, upper};
    if (movesOf(code) >= movesOf(bucket.largest.code)) {
        bucket.newest = bucket.largest;
        bucket.largest = entry;
    } else {
        bucket.newest = entry;
    }
}

Search::Search(Clock clock) : clock_(std::move(clock)) {}

void Search::forgetMoves(const Geometry& geometry) {
    killers_ = {};
    for (auto& side : history_) {
        for (std::size_t cell = 0; cell < side.size(); ++cell)
            side[cell] = (static_cast<std::uint64_t>(geometry.centreRank(static_cast<int>(cell))) << kCellBits) | cell;
    }
}

void Search::prepare(const Geometry& geometry, const std::atomic<bool>* stop, const Limits& limits) {
    table_.clear();
    nodes_ = 0;
    stop_ = stop;
    aborted_ = false;
    forgetMoves(geometry);
    endgameUse_ = Endgame::Off;
    start_ = clock_();
    hardLimit_ = limits.hard;
    nodeLimit_ = limits.nodes;
}

bool Search::outOfTime() {
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return true;
    return hardLimit_ != std::chrono::nanoseconds::max() && clock_() - start_ >= hardLimit_;
}

// Every position passes here: kept small enough to be inlined into the search.
inline bool Search::visit() {
    ++nodes_;
    if ((nodes_ & kPollMask) == 0 && (nodes_ >= nodeLimit_ || outOfTime())) aborted_ = true;
    return !aborted_;
}

int Search::rankMoves(const Position& position, Bitboard moves, std::array<std::uint64_t, 16>& keys) const {
    const auto& killers = killers_[static_cast<std::size_t>(position.ply())];
    const auto& history = history_[static_cast<std::size_t>(position.toMove())];
    const Bitboard making = position.makings(position.toMove());
    std::uint64_t* key = keys.data();
    // The best kept track of as the keys are made, which costs less than seeking it after.
    std::uint64_t* best = key;
    std::uint64_t bestKey = 0;
    const auto put = [&](std::uint64_t made) {
        if (made > bestKey) {
            bestKey = made;
            best = key;
        }
        *key++ = made;
    };
    const std::uint64_t threat = static_cast<std::uint64_t>(kThreatRank) << kRankShift;
    // The killers first, each ranked as a killer in place of its history, so that the loops over
    // the rest take each move's key as it is kept. The keys are distinct by their cells, so that
    // the order they are made in changes nothing of the order they are taken in.
    const Bitboard killerCells = bit(killers[0]) | bit(killers[1]);
    if (const Bitboard killing = moves & killerCells; killing != 0) {
        // The first killer ranks above the second; before any cut-off both are the same cell.
        const auto addKiller = [&](int killer, int rank) {
            const std::uint64_t ranked = (static_cast<std::uint64_t>(rank) << kRankShift) |
                                         (history[static_cast<std::size_t>(killer)] & kTieMask);
            put((making & bit(killer)) != 0 ? ranked + threat : ranked);
        };
        if ((killing & bit(killers[0])) != 0) addKiller(killers[0], kKillerRank + 1);
        if ((killing & bit(killers[1])) != 0 && killers[1] != killers[0]) addKiller(killers[1], kKillerRank);
        moves &= ~killerCells;
    }
    // Half a bitboard at a time: a step over 64 bits costs a fraction of one over 128.
    const auto rankHalf = [&](std::uint64_t cells, int base, std::uint64_t bonus) {
        for (; cells != 0; cells &= cells - 1)
            put(history[static_cast<std::size_t>(base + std::countr_zero(cells))] + bonus);
    };
    const auto low = [](Bitboard cells) { return static_cast<std::uint64_t>(cells); };
    const auto high = [](Bitboard cells) { return static_cast<std::uint64_t>(cells >> kHalfBits); };
    // The moves that make a threat apart from the rest, as they are few.
    rankHalf(low(moves & making), 0, threat);
    rankHalf(high(moves & making), kHalfBits, threat);
    rankHalf(low(moves & ~making), 0, 0);
    rankHalf(high(moves & ~making), kHalfBits, 0);
    if (best != keys.data()) std::swap(*best, keys[0]);
    return static_cast<int>(key - keys.data());
}

int Search::firstMove(const Position& position, Bitboard moves) const {
    const auto& killers = killers_[static_cast<std::size_t>(position.ply())];
    const auto& history = history_[static_cast<std::size_t>(position.toMove())];
    // A move that makes a threat ranks above any that does not; among either, the killers above
    // any history, the first killer above the second.
    const Bitboard threatening = moves & position.makings(position.toMove());
    const Bitboard candidates = threatening != 0 ? threatening : moves;
    if ((candidates & bit(killers[0])) != 0) return killers[0];
    if ((candidates & bit(killers[1])) != 0) return killers[1];
    std::uint64_t best = 0;
    const auto bestOfHalf = [&](std::uint64_t cells, int base) {
        for (; cells != 0; cells &= cells - 1)
            best = std::max(best, history[static_cast<std::size_t>(base + std::countr_zero(cells))]);
    };
    bestOfHalf(static_cast<std::uint64_t>(candidates), 0);
    bestOfHalf(static_cast<std::uint64_t>(candidates >> kHalfBits), kHalfBits);
    return static_cast<int>(best & kCellMask);
}

int Search::negamax(Position& position, int depth, int alpha, int beta) {
    if (!visit()) return 0;
    const int ply = position.ply();
    const Bitboard ownWins = position.threats(position.toMove());
    const Bitboard theirWins = position.threats(position.toMove() ^ 1);
    const Verdict verdict = judge(position.remaining(), ply, position.playable(), ownWins, theirWins);
    if (verdict.decided) return verdict.score;
    if (depth <= 0) {
        return evaluate(position.geometry(), {position.toMove(), position.pieces(position.toMove()),
                                              position.pieces(position.toMove() ^ 1), position.balance(), ownWins,
                                              theirWins, position.playable(), position.empty(), position.remaining()});
    }
    Bitboard moves = verdict.moves;

    // No win can come sooner than the mover's next move but one.
    if (const int best = kWin - (ply + 3); beta > best) {
        beta = best;
        if (alpha >= beta) return beta;
    }

    // At the end of the game the endgame table may know the value, or bounds on it.
    const bool endgame =
        endgameUse_ != Endgame::Off && depth >= position.remaining() && position.remaining() >= kEndgameMoves;
    if (endgame && endgameUse_ == Endgame::Consult) {
        if (const auto* known = endgame_.find(EndgameTable::codeOf(position)); known != nullptr) {
            const int lower = toRoot(known->lower, ply);
            const int upper = toRoot(known->upper, ply);
            if (lower == upper || lower >= beta) return lower;
            if (upper <= alpha) return upper;
            alpha = std::max(alpha, lower);
            beta = std::min(beta, upper);
        }
    }

    const int alphaIn = alpha;
    int ttCell = -1;
    if (const auto* entry = table_.find(position.key()); entry != nullptr) {
        ttCell = entry->cell;
        if (entry->depth >= depth) {
            if (entry->bound == TranspositionTable::Bound::Exact) return entry->score;
            if (entry->bound == TranspositionTable::Bound::Lower) alpha = std::max(alpha, entry->score);
            if (entry->bound == TranspositionTable::Bound::Upper) beta = std::min(beta, entry->score);
            if (alpha >= beta) return entry->score;
        }
    }

    // A move and its mirror image are as good in a position that is its own mirror image.
    if (position.isSymmetric()) moves &= position.geometry().leftHalf();

    // A move that leads to a position the table already knows to be bad enough for the other side
    // to refute this one cuts its search short at once: the position was reached through another
    // order of the same moves, which searching the table's move first would not find.
    if (depth >= kLookAheadDepth) {
        const std::uint64_t key = position.key();
        const int side = position.toMove();
        const auto refuted = [&](int cell, int& score) {
            const auto* child = table_.find(key ^ position.geometry().zobrist(side, cell));
            if (child == nullptr || child->depth < depth - 1) return false;
            score = -child->score;
            return child->bound != TranspositionTable::Bound::Lower && score >= beta;
        };
        // Half a bitboard at a time, as in rankMoves().
        int score = 0;
        for (auto half = static_cast<std::uint64_t>(moves); half != 0; half &= half - 1)
            if (refuted(std::countr_zero(half), score)) return score;
        for (auto half = static_cast<std::uint64_t>(moves >> kHalfBits); half != 0; half &= half - 1)
            if (refuted(kHalfBits + std::countr_zero(half), score)) return score;
    }
    // The table's move first; the others ranked only if it does not cut the search short, as it
    // most often does, and each taken only when it is wanted, for the same reason: ranking is a
    // good part of a position's cost.
    const int alphaSearched = alpha;
    const int betaSearched = beta;
    const bool tableMove = ttCell != -1 && (moves & bit(ttCell)) != 0;
    if (tableMove) moves &= ~bit(ttCell);
    std::array<std::uint64_t, 16> keys;
    // The moves searched before the one that cuts the search short, which then count against
    // their history as it counts for the cutting one.
    std::array<int, kMaxMoves> failed;
    int failures = 0;
    int ranked = -1;
    int best = -kInfinity;
    int bestCell = -1;
    for (int i = 0;; ++i) {
        int cell = ttCell;
        if (i > 0 || !tableMove) {
            // Where the moves lead to leaves, the first of them found alone, as it cuts the search
            // short as often as not, and the rest ranked only if it does not. Higher up, the
            // search of the first changes the history that ranks the rest, so all are ranked
            // before it.
            const int next = tableMove ? i - 1 : i;
            if (depth == 1 && next == 0) {
                if (moves == 0) break;
                cell = firstMove(position, moves);
                moves &= ~bit(cell);
            } else {
                const int taken = depth == 1 ? 1 : 0;
                if (ranked < 0) ranked = rankMoves(position, moves, keys);
                if (next - taken == ranked) break;
                cell = takeBest(keys, ranked, next - taken);
            }
        }
        int score = 0;
        if (depth == 1) {
            score = -leaf(position, cell);
        } else {
            position.play(cell);
            if (i == 0) {
                score = -negamax(position, depth - 1, -beta, -alpha);
            } else {
                score = -negamax(position, depth - 1, -alpha - 1, -alpha);
                if (score > alpha && score < beta) score = -negamax(position, depth - 1, -beta, -alpha);
            }
            position.undo(cell);
        }
        if (aborted_) return 0;
        if (score > best) {
            best = score;
            bestCell = cell;
        }
        if (score > alpha) alpha = score;
        if (alpha >= beta) {
            auto& killers = killers_[static_cast<std::size_t>(ply)];
            if (killers[0] != cell) killers = {cell, killers[0]};
            // Kept below the killers' rank here rather than where it is read, which is far more often.
            auto& history = history_[static_cast<std::size_t>(position.toMove())];
            const std::uint64_t credit = static_cast<std::uint64_t>(depth * depth) << kRankShift;
            auto& cut = history[static_cast<std::size_t>(cell)];
            cut = std::min(cut + credit, kMostHistory | (cut & kTieMask));
            // A move tried before the one that cut the search short is tried later next time, by
            // more than the cutting one gains: it failed where that one was found.
            const std::uint64_t debit = kMissedDebit * credit;
            for (int tried = 0; tried < failures; ++tried) {
                auto& missed = history[static_cast<std::size_t>(failed[static_cast<std::size_t>(tried)])];
                missed -= std::min(missed & ~kTieMask, debit);
            }
            break;
        }
        failed[static_cast<std::size_t>(failures++)] = cell;
    }

    const auto bound = best <= alphaIn ? TranspositionTable::Bound::Upper
                       : best >= beta  ? TranspositionTable::Bound::Lower
                                       : TranspositionTable::Bound::Exact;
    table_.store(position.key(), best, depth, bound, bestCell);
    if (endgame) {
        // The position is as it was when the search of it began: its code is worked out again
        // rather than kept across the search of its moves.
        endgame_.store(EndgameTable::codeOf(position), best <= alphaSearched ? -kInfinity : fromRoot(best, ply),
                       best >= betaSearched ? kInfinity : fromRoot(best, ply));
    }
    return best;
}

inline int Search::leaf(const Position& position, int cell) {
    if (!visit()) return 0;
    const Position::Reply after = position.reply(cell);
    const Verdict verdict =
        judge(position.remaining() - 1, position.ply() + 1, after.playable, after.ownWins, after.theirWins);
    if (verdict.decided) return verdict.score;
    const int side = position.toMove() ^ 1;
    return evaluate(position.geometry(),
                    {side, position.pieces(side), position.pieces(side ^ 1) | bit(cell), after.balance, after.ownWins,
                     after.theirWins, after.playable, position.empty() - 1, position.remaining() - 1});
}

std::vector<int> Search::rootMoves(const Position& position, const std::vector<int>& rootOrder) const {
    const Geometry& geometry = position.geometry();
    const Bitboard playable = position.playable();
    Bitboard moves = playable;
    // A win first; else the moves that do not hand the other side a win next move, if there are
    // any; all of them otherwise.
    if (const Bitboard wins = position.threats(position.toMove()) & playable; wins != 0) {
        moves = wins;
    } else {
        const Bitboard theirWins = position.threats(position.toMove() ^ 1);
        if (const Bitboard forced = theirWins & playable; forced != 0) moves = forced;
        if (position.remaining() > 1 && (moves & ~(theirWins >> 1)) != 0) moves &= ~(theirWins >> 1);
    }
    std::vector<int> cells;
    if (position.remaining() == 0) return cells;
    for (const int column : rootOrder) {
        const Bitboard cell = moves & geometry.columnMask(column);
        if (cell != 0) cells.push_back(lowestBit(cell));
    }
    return cells;
}

int Search::searchChild(Position& position, int cell, int depth, int alpha, int beta) {
    if ((position.threats(position.toMove()) & bit(cell)) != 0) return kWin - (position.ply() + 1);
    position.play(cell);
    const int score = -negamax(position, depth - 1, -beta, -alpha);
    position.undo(cell);
    return score;
}

bool exactlySolvable(const Position& position) {
    const auto line = static_cast<std::size_t>(position.geometry().winLength() - kShortestLine);
    if (line >= kExactReach.size()) return false;
    const ExactReach& reach = kExactReach[line];
    return position.remaining() <= reach.openMoves || position.empty() <= reach.fillingCells;
}

RootResult Search::think(Position& position, const Limits& limits, const std::atomic<bool>& stop,
                         const std::vector<int>& rootOrder) {
    const bool exact = limits.depth >= position.remaining() && limits.nodes >= kExactShare && exactlySolvable(position);
    return searchRoot(position, limits, stop, rootOrder, exact);
}

RootResult Search::solveRest(Position& position, const Limits& limits, const std::atomic<bool>& stop,
                             const std::vector<int>& rootOrder) {
    return searchRoot(position, limits, stop, rootOrder, true);
}

RootResult Search::searchRoot(Position& position, const Limits& limits, const std::atomic<bool>& stop,
                              const std::vector<int>& rootOrder, bool exact) {
    prepare(position.geometry(), &stop, limits);
    RootResult result;
    std::vector<int> cells = rootMoves(position, rootOrder);
    if (cells.empty()) return result;
    result.cell = cells.front();
    result.equals = {result.cell};
    if (cells.size() == 1) return result;
    // In a position that is its own mirror image, a move to the right of the centre is as good as
    // its mirror to the left, and need not be searched.
    const Geometry& geometry = position.geometry();
    const bool symmetric = position.isSymmetric();
    if (symmetric) {
        std::erase_if(cells, [&geometry](int cell) { return geometry.mirroredCell(cell) < cell; });
        result.cell = cells.front();
        result.equals = {result.cell};
        if (cells.size() == 1) return withMirrors(result, geometry);
    }

    // Near the end the rest of the game is searched whole, every move perfectly.
    if (exact && (solveExactly(position, cells, limits, result) || aborted_)) {
        result.cell = result.equals.front();
        return symmetric ? withMirrors(result, geometry) : result;
    }

    // Where the rest of the game may be within reach, it is solved first: a game won or drawn is
    // then played perfectly. What the solve finds is kept for the moves to come, but not read:
    // whether it ends within its budget must not depend on what was searched before.
    endgameUse_ = Endgame::Record;
    if (limits.depth >= position.remaining() && position.remaining() <= kSolvableMoves &&
        solveRoot(position, cells, limits.solveNodes, result)) {
        if (result.score == 0) {
            std::vector<int> traps = mostTraps(position, result.equals);
            if (!aborted_ && !traps.empty()) result.equals = std::move(traps);
        }
        result.cell = result.equals.front();
        return symmetric ? withMirrors(result, geometry) : result;
    }
    const std::uint64_t deepening = nodes_;

    const int deepest = std::min(limits.depth, position.remaining());
    // The best score of each iteration, by its depth: the guess two plies deeper.
    std::vector<int> scores(static_cast<std::size_t>(deepest) + 1);
    for (int depth = 1; depth <= deepest; ++depth) {
        std::optional<int> guess;
        if (const int earlier = scores[static_cast<std::size_t>(std::max(depth - 2, 0))];
            depth >= kFirstGuessedDepth && !isProven(earlier))
            guess = earlier;
        if (!iterate(position, cells, depth, result, guess)) break;
        scores[static_cast<std::size_t>(depth)] = result.score;
        result.exact = depth == position.remaining() || isProven(result.score);
        if (result.exact || nodes_ - deepening >= limits.softNodes) break;
        if (limits.soft != std::chrono::nanoseconds::max() && clock_() - start_ >= limits.soft) break;
    }
    // A lost game is lost as late as it can be: the equals are the moves that lose latest.
    if (!aborted_ && result.score <= -kProven && result.equals.size() > 1) {
        const int cell = mostChances(position, result.equals, result.depth);
        if (!aborted_) result.equals = {cell};
    } else if (!aborted_ && result.exact && result.score == 0) {
        std::vector<int> traps = mostTraps(position, result.equals);
        if (!aborted_ && !traps.empty()) result.equals = std::move(traps);
    }
    result.cell = result.equals.front();
    return symmetric ? withMirrors(result, geometry) : result;
}

int Search::searchAbout(Position& position, int cell, int depth, int alpha, int beta) {
    const int score = searchChild(position, cell, depth, alpha, beta);
    if (aborted_ || (score > alpha && score < beta)) return score;
    // Outside the window its score is only a bound, on the side it fell.
    return score <= alpha ? searchChild(position, cell, depth, -kInfinity, score + 1)
                          : searchChild(position, cell, depth, score - 1, kInfinity);
}

bool Search::iterate(Position& position, std::vector<int>& cells, int depth, RootResult& result,
                     std::optional<int> guess) {
    int alpha = -kInfinity;
    std::vector<int> equals;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int score = 0;
        if (i == 0) {
            score = guess ? searchAbout(position, cells[i], depth, *guess - kAspiration, *guess + kAspiration)
                          : searchChild(position, cells[i], depth, alpha, kInfinity);
        } else {
            // A null window just below the best so far, so that a move as good as it is found as
            // well as a better one.
            score = searchChild(position, cells[i], depth, alpha - 1, alpha);
            if (score >= alpha && !aborted_) score = searchChild(position, cells[i], depth, alpha - 1, kInfinity);
        }
        if (aborted_) break;
        if (score > alpha) {
            alpha = score;
            equals = {cells[i]};
        } else if (score == alpha) {
            equals.push_back(cells[i]);
        }
    }
    // An iteration cut short still counts for the moves it finished: the first of them is the
    // best of the last iteration, so what it found is no worse.
    if (!equals.empty()) {
        result.cell = equals.front();
        result.score = alpha;
        result.equals = equals;
        if (!aborted_) result.depth = depth;
        const auto best = std::find(cells.begin(), cells.end(), result.cell);
        std::rotate(cells.begin(), best, best + 1);
    }
    return !aborted_;
}

void Search::winsAndDraws(Position& position, const std::vector<int>& cells, std::vector<int>& wins,
                          std::vector<int>& draws) {
    const int depth = position.remaining();
    for (const int cell : cells) {
        if (searchChild(position, cell, depth, 0, 1) > 0)
            wins.push_back(cell);
        else if (!aborted_ && wins.empty() && searchChild(position, cell, depth, -1, 0) >= 0)
            draws.push_back(cell);
        if (aborted_) break;
    }
}

bool Search::solveExactly(Position& position, std::vector<int>& cells, const Limits& limits, RootResult& result) {
    nodeLimit_ = limits.exactNodes;
    endgameUse_ = Endgame::Consult;
    std::vector<int> wins;
    std::vector<int> draws;
    winsAndDraws(position, cells, wins, draws);
    const int depth = position.remaining();
    if (!aborted_) {
        if (!wins.empty()) {
            result.equals = wins;
            result.score = kProven;
        } else if (!draws.empty()) {
            result.equals = draws;
            result.score = 0;
        } else {
            // Every move loses: the equals are those that lose latest.
            iterate(position, cells, depth, result);
        }
    }
    if (aborted_) {
        // Stopped, or out of time: no search goes on.
        if (nodes_ < limits.exactNodes) return false;
        // Over its share: the budgeted search decides, from where a fresh one would start it and
        // with as much of the budget left, as the share ends at a poll. Whether a solve comes
        // here must not depend on what the endgame table holds: the table only saves work, and
        // exactlySolvable() keeps a solve from an empty table to a third of the share, so that
        // none comes here at all. A position that took more than the share from an empty table
        // and less from a fuller one would be played apart: the margin is there against it.
        table_.clear();
        forgetMoves(position.geometry());
        aborted_ = false;
        nodeLimit_ = limits.nodes;
        endgameUse_ = Endgame::Record;
        return false;
    }
    result.depth = depth;
    result.exact = true;
    if (!wins.empty() || result.equals.size() == 1) return true;

    // Which of the moves equally good gives the other side the most chances to go wrong is no
    // fact of the game but of a search within a budget, so it is searched as if nothing had been
    // searched before: with the table cleared and its positions counted from nought, so that it is
    // abandoned at the same position however long the solve took.
    table_.clear();
    forgetMoves(position.geometry());
    endgameUse_ = Endgame::Record;
    const std::uint64_t solved = nodes_;
    nodes_ = 0;
    nodeLimit_ = limits.softNodes;
    if (result.score == 0) {
        std::vector<int> traps = mostTraps(position, result.equals);
        if (!aborted_ && !traps.empty()) result.equals = std::move(traps);
    } else {
        const int cell = mostChances(position, result.equals, depth);
        if (!aborted_) result.equals = {cell};
    }
    nodes_ += solved;
    return true;
}

bool Search::solveRoot(Position& position, const std::vector<int>& cells, std::uint64_t budget, RootResult& result) {
    const std::uint64_t limit = nodeLimit_;
    nodeLimit_ = budget < limit - nodes_ ? nodes_ + budget : limit;
    const int depth = position.remaining();
    std::vector<int> wins;
    std::vector<int> draws;
    winsAndDraws(position, cells, wins, draws);
    nodeLimit_ = limit;
    if (aborted_) {
        // Out of the solve budget: deepening goes on, unless the search was told to stop.
        aborted_ = outOfTime() || nodes_ >= limit;
        return false;
    }
    if (wins.empty() && draws.empty()) return false;
    result.equals = wins.empty() ? draws : wins;
    result.score = wins.empty() ? 0 : kProven;
    result.depth = depth;
    result.exact = true;
    return true;
}

int Search::mostChances(Position& position, const std::vector<int>& cells, int depth) {
    int chosen = cells.front();
    double least = 1.0;
    for (const int cell : cells) {
        position.play(cell);
        const double chance = replyChance(position, kChanceMoves, depth, least);
        position.undo(cell);
        if (aborted_) break;
        if (chance < least || cell == cells.front()) {
            least = chance;
            chosen = cell;
        }
    }
    return chosen;
}

bool Search::lost(Position& position, int depth) {
    if ((position.threats(position.toMove()) & position.playable()) != 0) return false;
    // A null window at the edge of the proven losses: below it means lost by force.
    return negamax(position, depth, -kProven, -kProven + 1) <= -kProven;
}

double Search::lossChance(Position& position, int moves, int depth) {
    double least = 1.0;
    for (Bitboard options = position.playable(); options != 0 && !aborted_; options &= options - 1) {
        const int option = lowestBit(options);
        position.play(option);
        least = std::min(least, replyChance(position, moves, depth, least));
        position.undo(option);
    }
    return least;
}

double Search::replyChance(Position& position, int moves, int depth, double bound) {
    const Bitboard playable = position.playable();
    if ((position.threats(position.toMove()) & playable) != 0) return 1.0;
    // After its move, our chance of losing yet: certain at the end of the horizon.
    auto after = [&](int reply) {
        position.play(reply);
        double chance = 0.0;
        if (lost(position, depth)) chance = moves > 1 ? lossChance(position, moves - 1, depth) : 1.0;
        position.undo(reply);
        return chance;
    };
    if (const Bitboard blocks = position.threats(position.toMove() ^ 1) & playable; blocks != 0) {
        return (blocks & (blocks - 1)) != 0 ? 0.0 : after(lowestBit(blocks));
    }
    const int replies = popcount(playable);
    double sum = 0.0;
    for (Bitboard options = playable; options != 0 && !aborted_; options &= options - 1) {
        sum += after(lowestBit(options));
        if (sum >= bound * replies) break;
    }
    return sum / replies;
}

std::vector<int> Search::mostTraps(Position& position, const std::vector<int>& cells) {
    std::vector<int> chosen;
    double most = 0.0;
    for (const int cell : cells) {
        position.play(cell);
        const double chance = trapChance(position, kChanceMoves);
        position.undo(cell);
        if (aborted_) break;
        if (chance > most) {
            most = chance;
            chosen = {cell};
        } else if (chance == most && most > 0.0) {
            chosen.push_back(cell);
        }
    }
    return chosen;
}

bool Search::wins(Position& position) {
    if (position.remaining() == 0) return false;
    if ((position.threats(position.toMove()) & position.playable()) != 0) return true;
    return negamax(position, position.remaining(), kProven - 1, kProven) >= kProven;
}

double Search::trapChance(Position& position, int moves) {
    const Bitboard playable = position.playable();
    if (position.remaining() == 0 || (position.threats(position.toMove()) & playable) != 0) return 0.0;
    auto after = [&](int reply) {
        position.play(reply);
        double chance = 0.0;
        if (wins(position))
            chance = 1.0;
        else if (moves > 1)
            chance = bestTrapChance(position, moves - 1);
        position.undo(reply);
        return chance;
    };
    // Our two winning cells: it blocks one, and we win with the other if a move is left for it.
    if (const Bitboard ours = position.threats(position.toMove() ^ 1) & playable; ours != 0) {
        if ((ours & (ours - 1)) != 0) return position.remaining() >= 2 ? 1.0 : 0.0;
        return after(lowestBit(ours));
    }
    double sum = 0.0;
    for (Bitboard options = playable; options != 0 && !aborted_; options &= options - 1)
        sum += after(lowestBit(options));
    return sum / popcount(playable);
}

double Search::bestTrapChance(Position& position, int moves) {
    double best = 0.0;
    for (Bitboard options = position.playable(); options != 0 && !aborted_ && best < 1.0; options &= options - 1) {
        const int option = lowestBit(options);
        position.play(option);
        if (!wins(position)) best = std::max(best, trapChance(position, moves));
        position.undo(option);
    }
    return best;
}

std::vector<std::pair<int, int>> Search::scoreMoves(Position& position, int depth, const Limits& limits,
                                                    const std::atomic<bool>& stop, const std::vector<int>& rootOrder) {
    prepare(position.geometry(), &stop, limits);
    std::vector<std::pair<int, int>> scores;
    const int deepest = std::min(depth, position.remaining());
    const std::vector<int> cells = rootMoves(position, rootOrder);
    for (const int cell : cells) {
        const int score = searchChild(position, cell, deepest, -kInfinity, kInfinity);
        if (aborted_) break;
        scores.emplace_back(cell, score);
    }
    // Stopped before the first move was done: that move, unscored, is still a move.
    if (scores.empty() && !cells.empty()) scores.emplace_back(cells.front(), 0);
    return scores;
}

int Search::solve(Position& position) { return searchDepth(position, position.remaining()); }

int Search::searchDepth(Position& position, int depth) {
    prepare(position.geometry(), nullptr, Limits{});
    return negamax(position, depth, -kInfinity, kInfinity);
}

}  // namespace engine
