#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/position.h"

namespace engine {

// Scores are from the side to move's point of view. A won game scores kWin less the plies to
// the win from the root, so that a nearer win is worth more and a later loss less.
inline constexpr int kWin = 1 << 24;
inline constexpr int kMaxPly = 128;
inline constexpr int kProven = kWin - kMaxPly;
inline bool isProven(int score) { return score >= kProven || score <= -kProven; }

// Whether think() searches the whole rest of the game exactly, known from the position alone: from
// any such position, however it was searched before, the search ends well within Hard's budget,
// and the same position gets the same answer.
bool exactlySolvable(const Position& position);
// The least budget with which think() searches the whole rest of the game where it may: a few
// times the most that the search took from those positions, from a table that holds nothing. A
// search with less, which could not be sure to end it, searches within its budget instead.
inline constexpr std::uint64_t kExactShare = 3'000'000;

// Positions searched before, by their key: a fixed-size table of buckets of two entries, one
// kept for the deepest search of the positions that share it, one for the newest. Entries of an
// earlier search are told apart by their age, so that clearing the table costs nothing but once
// every 255 searches.
class TranspositionTable {
public:
    enum class Bound : std::uint8_t { None, Exact, Lower, Upper };
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t score = 0;
        std::int8_t depth = 0;
        Bound bound = Bound::None;
        std::int8_t cell = -1;
        std::uint8_t age = 0;  // the search that stored it
    };
    struct Bucket {
        Entry deepest;
        Entry newest;
    };
    // Small enough that the program with the computer playing stays within one and a half times
    // the memory of a bare window; at twice the size Hard gains only a few games in a hundred.
    static constexpr std::size_t kBytes = std::size_t{2} << 20;
    static constexpr std::size_t kBuckets = kBytes / sizeof(Bucket);

    TranspositionTable();
    // Forgets every entry: each search starts afresh, so that the same position always gets the
    // same answer.
    void clear();
    // Inline, defined in search.cpp, their only caller: the search looks up a position and each
    // of its moves' and stores it, and a call each time costs more than the look-up itself.
    inline const Entry* find(std::uint64_t key) const;
    inline void store(std::uint64_t key, int score, int depth, Bound bound, int cell);

private:
    std::vector<Bucket> buckets_;
    std::uint8_t age_ = 1;
};

// Bounds on the game's value of positions searched to the end of the game, kept from one search
// to the next. A position's value is a fact of the game, not of what was searched before, so
// what is kept changes no answer, only the work to find it. A position is known by everything
// its value depends on, not by a hash that two positions may share: the cells of the side to
// move and of the other, the moves left, the line length and the board's size. Scores are kept
// from the position's own point of view, a win or a loss that many plies from it.
class EndgameTable {
public:
    struct Entry {
        Bitboard code = 0;  // 0 for none: a board has its bottom cells in the code
        std::int32_t lower = 0;
        std::int32_t upper = 0;
    };
    struct Bucket {
        Entry largest;  // the position with the most moves left of those that share the bucket
        Entry newest;
    };
    // A quarter of a mebibyte: with the computer playing, the program must get by with little
    // more than its window needs, and the endgames searched whole are small.
    static constexpr std::size_t kBytes = std::size_t{1} << 18;
    static constexpr std::size_t kBuckets = kBytes / sizeof(Bucket);

    EndgameTable();
    static Bitboard codeOf(const Position& position);
    const Entry* find(Bitboard code) const;
    // Narrows what is known of the position by the bounds of a search of it.
    void store(Bitboard code, int lower, int upper);

private:
    static std::size_t indexOf(Bitboard code);
    std::vector<Bucket> buckets_;
};

// The node budget, the clock and the stop flag are read once every this many positions (a power
// of two): a few hundred microseconds apart at full speed, and at the same positions on every
// machine.
inline constexpr std::uint64_t kPollPositions = std::uint64_t{1} << 12;

// A search is bounded by its work, counted in positions, which is the same on every machine; a
// clock bounds it only for safety, on a machine far slower than any it is meant for.
struct Limits {
    int depth = kMaxPly;  // plies; the search never goes past the end of the game
    std::chrono::nanoseconds soft = std::chrono::nanoseconds::max();      // no new iteration after
    std::chrono::nanoseconds hard = std::chrono::nanoseconds::max();      // the iteration is abandoned
    std::uint64_t softNodes = std::numeric_limits<std::uint64_t>::max();  // no new iteration after
    std::uint64_t nodes = std::numeric_limits<std::uint64_t>::max();      // the iteration is abandoned
    // The share of the budget that solving the rest of the game may take before deepening; the
    // soft budget counts from the end of it.
    std::uint64_t solveNodes = std::numeric_limits<std::uint64_t>::max();
    // The most that searching the whole rest of the game near its end may take; beyond it the
    // budgeted search decides, as if that had not been tried.
    std::uint64_t exactNodes = std::numeric_limits<std::uint64_t>::max();
};

struct RootResult {
    int cell = -1;
    int score = 0;
    int depth = 0;
    bool exact = false;  // searched to the end of the game: the score is the game's value
    // The moves as good as cell by what the search found, cell among them, in the order tried:
    // a caller chooses among them by its seed.
    std::vector<int> equals;
};

// Negamax with alpha-beta over a principal variation, a transposition table, killer moves and a
// history of good moves, deepened one ply at a time.
class Search {
public:
    explicit Search(Clock clock);

    // The best move by iterative deepening, and its score. The root's moves are tried in the
    // order given first (the rest of the ordering breaks ties the same way every time).
    RootResult think(Position& position, const Limits& limits, const std::atomic<bool>& stop,
                     const std::vector<int>& rootOrder);
    // The whole rest of the game searched exactly, as think() searches it near the end, whatever
    // the moves left.
    RootResult solveRest(Position& position, const Limits& limits, const std::atomic<bool>& stop,
                         const std::vector<int>& rootOrder);
    // Each of the root's moves (as think() would choose among them) with its score at this depth,
    // for a caller that chooses by more than the score. A search cut short by its limits or the
    // stop flag returns the moves it finished, and at least one.
    std::vector<std::pair<int, int>> scoreMoves(Position& position, int depth, const Limits& limits,
                                                const std::atomic<bool>& stop, const std::vector<int>& rootOrder);
    // The game's value for the side to move, searched to the end: kWin - plies for a win, 0 for
    // a draw, -(kWin - plies) for a loss.
    int solve(Position& position);
    // The score of a fixed-depth search, for the benchmark's fixed positions.
    int searchDepth(Position& position, int depth);

    std::uint64_t nodes() const { return nodes_; }

private:
    // Whether a search writes what it finds at the end of the game into the endgame table, and
    // whether it also reads it: only a search whose every answer is the game's value reads it,
    // since there it saves work and changes nothing else.
    enum class Endgame : std::uint8_t { Off, Record, Consult };
    int negamax(Position& position, int depth, int alpha, int beta);
    // One more position searched; false once the search is abandoned. This and leaf() are inline,
    // defined in search.cpp, their only caller, as each costs a call in every position.
    inline bool visit();
    // negamax() at depth 0 of the position after this move, without playing it: a leaf's score
    // is the same whatever the window, and playing and undoing the move cost more than looking.
    inline int leaf(const Position& position, int cell);
    std::vector<int> rootMoves(const Position& position, const std::vector<int>& rootOrder) const;
    // The score of one of the root's moves, searched to depth within (alpha, beta).
    int searchChild(Position& position, int cell, int depth, int alpha, int beta);
    // Of the root's moves, which all lose equally late against the best defence, the one that
    // gives the other side the least chance to find its win if it sees no further than its next
    // move; the first of them when they are even.
    int mostChances(Position& position, const std::vector<int>& cells, int depth);
    // The root's moves that win, or failing them those that draw, when the rest of the game is
    // solved by null windows about a draw within the solve budget; false when it is not, or when
    // every move loses (deepening then finds the one that loses latest).
    bool solveRoot(Position& position, const std::vector<int>& cells, std::uint64_t budget, RootResult& result);
    // Of the root's moves, those that win and, when none does, those that draw, searched to the
    // end of the game by null windows about a draw.
    void winsAndDraws(Position& position, const std::vector<int>& cells, std::vector<int>& wins,
                      std::vector<int>& draws);
    // think() and solveRest(): the rest of the game searched exactly when `exact` says so, else
    // by the budgeted search.
    RootResult searchRoot(Position& position, const Limits& limits, const std::atomic<bool>& stop,
                          const std::vector<int>& rootOrder, bool exact);
    // The whole rest of the game searched within limits.exactNodes, with the endgame table: the
    // moves that win, or those that draw, or those that lose latest, each a fact of the game
    // whatever was searched before; then, within the soft budget, of the draws those with the most
    // traps, or of the losses the one with the most chances. False when it is over exactNodes.
    bool solveExactly(Position& position, std::vector<int>& cells, const Limits& limits, RootResult& result);
    // One iteration of deepening over the root's moves: the best so far into result, the best
    // of this iteration first among the cells. False once the search is abandoned. With a guess
    // at the best move's score, that move is searched first in a window about it, and again
    // beyond it only if its score falls outside.
    bool iterate(Position& position, std::vector<int>& cells, int depth, RootResult& result,
                 std::optional<int> guess = std::nullopt);
    // The score of one of the root's moves within (alpha, beta) when it lies there; otherwise
    // searched again on the side where it lies, so that the score returned is the move's own.
    int searchAbout(Position& position, int cell, int depth, int alpha, int beta);
    // Whether the side to move loses by force within depth plies.
    bool lost(Position& position, int depth);
    // The chance that the other side wins, when it takes its wins and blocks our threats but
    // otherwise plays at random: from a lost position with us to move (lossChance, after our
    // best move) or with it to move (replyChance), over its next `moves` moves, after which a
    // position still lost counts as lost. Once a chance is known to be at least `bound`, it
    // returns a value no less than that.
    double lossChance(Position& position, int moves, int depth);
    double replyChance(Position& position, int moves, int depth, double bound);
    // When the game is drawn against the best defence: of the root's moves that keep the draw,
    // those that give the other side the most chances to lose if it sees no further than its
    // next move; none when none gives any.
    std::vector<int> mostTraps(Position& position, const std::vector<int>& cells);
    // Whether the side to move wins by force, searched to the end of the game.
    bool wins(Position& position);
    // The chance that we win, when the other side plays as above: from a drawn position with it
    // to move (trapChance) or with us to move (bestTrapChance, after our best move that keeps
    // the draw), over its next `moves` moves.
    double trapChance(Position& position, int moves);
    double bestTrapChance(Position& position, int moves);
    // Each move's key for ordering by killers and history (see takeBest()), the best first; the
    // number of moves.
    int rankMoves(const Position& position, Bitboard moves, std::array<std::uint64_t, 16>& keys) const;
    // The move that rankMoves() would put first, found without making every key.
    int firstMove(const Position& position, Bitboard moves) const;
    // No killers, and no history: each cell's key holds only its nearness to the centre and itself.
    void forgetMoves(const Geometry& geometry);
    void prepare(const Geometry& geometry, const std::atomic<bool>* stop, const Limits& limits);
    bool outOfTime();

    Clock clock_;
    TranspositionTable table_;
    EndgameTable endgame_;
    Endgame endgameUse_ = Endgame::Off;
    std::uint64_t nodes_ = 0;
    const std::atomic<bool>* stop_ = nullptr;
    std::chrono::nanoseconds start_{};
    std::chrono::nanoseconds hardLimit_{};
    std::uint64_t nodeLimit_ = 0;
    bool aborted_ = false;
    std::array<std::array<int, 2>, kMaxPly> killers_{};
    // Each side's history of good moves by cell, kept as the move's key (see takeBest()) is made of
    // it, with the cell's nearness to the centre and the cell below it.
    std::array<std::array<std::uint64_t, 128>, 2> history_{};
};

}  // namespace engine
