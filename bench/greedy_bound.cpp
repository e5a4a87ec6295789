// The best that any player can do against the engine benchmark's greedy player, found exactly by
// expectimax over every game: our best move at each turn, and each of the greedy player's moves
// weighed by its chance (it takes a win, else blocks our winning cell in the lowest column, else
// drops in any open column alike). It bounds what a level can score against that player. With
// --random the other side is the benchmark's random player, which drops in any open column alike
// whatever the board shows. With --helping it is the other way round: the most that the greedy
// player can win against a player who does all it can to lose to it, which bounds how often any
// level can be beaten by it.
//
//   dotrune_greedy_bound [--line L] [--pieces N] [--not-losing] [--random] [--helping] [--moves M]
//
// Without --not-losing it prints the chance of winning; with it, the chance of not losing, which
// counts a draw as well. Every position is kept in memory: the default, line 4 with 5 pieces each,
// takes some 40 s and 700 MB, and much more than that is out of reach (line 3 with 20 pieces each
// passes 12 GB). With --moves a game still undecided after the other side's M-th move counts as
// ours, which makes the figure an upper bound that tightens as M grows, and brings games of many
// pieces within reach when most of them are decided early. With --helping such a game counts as
// the greedy player's.

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/position.h"
#include "engine/search.h"

namespace {

using engine::Bitboard;
using engine::lowestBit;
using engine::Position;

class Bound {
public:
    Bound(int ourSide, bool notLosing, bool random, bool helping, int moves)
        : ourSide_(ourSide), drawValue_(notLosing ? 1.0 : 0.0), random_(random), helping_(helping), movesLeft_(moves) {}

    // The chance for us from a position still in play; when we help, the greedy player's.
    double value(Position& position) {
        // The same position with fewer of the other side's moves to go is another question.
        const std::uint64_t key = position.key() + static_cast<std::uint64_t>(movesLeft_) * 0x9E3779B97F4A7C15ULL;
        if (const auto known = memo_.find(key); known != memo_.end()) return known->second;
        double chance = 0.0;
        if (helping_) {
            chance = helpedValue(position);
        } else if (drawValue_ > 0 && safe(position)) {
            chance = 1.0;
        } else if (position.toMove() == ourSide_) {
            chance = ourMove(position);
        } else if (movesLeft_ == 0) {
            chance = 1.0;
        } else {
            --movesLeft_;
            chance = random_ ? randomMove(position) : greedyMove(position);
            ++movesLeft_;
        }
        memo_.emplace(key, static_cast<float>(chance));
        return chance;
    }

    std::size_t positions() const { return memo_.size(); }

private:
    double ourMove(Position& position) {
        const Bitboard playable = position.playable();
        if ((position.threats(ourSide_) & playable) != 0) return 1.0;
        double best = 0.0;
        for (Bitboard options = playable; options != 0 && best < 1.0; options &= options - 1)
            best = std::max(best, after(position, lowestBit(options)));
        return best;
    }

    double greedyMove(Position& position) {
        const Bitboard playable = position.playable();
        if ((position.threats(position.toMove()) & playable) != 0) return 0.0;
        if (const Bitboard blocks = position.threats(ourSide_) & playable; blocks != 0) {
            // Two cells to block: we win with the other one, if we have a piece left for it.
            if ((blocks & (blocks - 1)) != 0) return position.remaining() >= 2 ? 1.0 : drawValue_;
            return after(position, lowestBit(blocks));
        }
        double sum = 0.0;
        for (Bitboard options = playable; options != 0; options &= options - 1)
            sum += after(position, lowestBit(options));
        return sum / engine::popcount(playable);
    }

    double helpedValue(Position& position) {
        if (!greedyMayWin(position)) return 0.0;
        if (position.toMove() == ourSide_) return helpingMove(position);
        if (movesLeft_ == 0) return 1.0;
        --movesLeft_;
        const double chance = helpedGreedyMove(position);
        ++movesLeft_;
        return chance;
    }

    // Our move that leaves the greedy player the best chance; a line of ours ends its chances.
    double helpingMove(Position& position) {
        const Bitboard ourWins = position.threats(ourSide_);
        double best = 0.0;
        for (Bitboard options = position.playable() & ~ourWins; options != 0 && best < 1.0; options &= options - 1)
            best = std::max(best, after(position, lowestBit(options)));
        return best;
    }

    // As greedyMove(), but its win is the chance we count, and of two cells of ours to block
    // it blocks one as ever, which we then leave alone.
    double helpedGreedyMove(Position& position) {
        const Bitboard playable = position.playable();
        if ((position.threats(position.toMove()) & playable) != 0) return 1.0;
        if (const Bitboard blocks = position.threats(ourSide_) & playable; blocks != 0)
            return after(position, lowestBit(blocks));
        double sum = 0.0;
        for (Bitboard options = playable; options != 0; options &= options - 1)
            sum += after(position, lowestBit(options));
        return sum / engine::popcount(playable);
    }

    // Whether a window without our pieces has no more empty cells than the greedy player has
    // pieces left: otherwise it can make no line, however we play.
    bool greedyMayWin(const Position& position) const {
        const engine::Geometry& geometry = position.geometry();
        const int greedy = ourSide_ ^ 1;
        const int left = (position.remaining() + (position.toMove() == greedy ? 1 : 0)) / 2;
        for (int window = 0; window < geometry.windowCount(); ++window) {
            const Bitboard cells = geometry.windowCells(window);
            if ((cells & position.pieces(ourSide_)) == 0 && engine::popcount(cells & ~position.pieces(greedy)) <= left)
                return true;
        }
        return false;
    }

    // A line the random player makes by chance is its win; it blocks ours only by chance too.
    double randomMove(Position& position) {
        const Bitboard playable = position.playable();
        const Bitboard itsWins = position.threats(position.toMove());
        double sum = 0.0;
        for (Bitboard options = playable; options != 0; options &= options - 1) {
            const int cell = lowestBit(options);
            if ((itsWins & engine::bit(cell)) == 0) sum += after(position, cell);
        }
        return sum / engine::popcount(playable);
    }

    // After a move that makes no line (a line is taken before it is ever searched).
    double after(Position& position, int cell) {
        position.play(cell);
        const double chance = position.remaining() == 0 ? drawValue_ : value(position);
        position.undo(cell);
        return chance;
    }

    // Not lost against the best play: then not lost against the greedy player either.
    bool safe(Position& position) {
        const int score = solver_.solve(position);
        return position.toMove() == ourSide_ ? score > -engine::kProven : score < engine::kProven;
    }

    int ourSide_;
    double drawValue_;
    bool random_;
    bool helping_;
    int movesLeft_;  // the other side's moves still to look at
    engine::Search solver_{engine::steadyClock()};
    std::unordered_map<std::uint64_t, float> memo_;
};

}  // namespace

int main(int argc, char** argv) {
    int line = 4;
    int pieces = 5;
    bool notLosing = false;
    bool random = false;
    bool helping = false;
    int moves = engine::kCells;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--line" && i + 1 < argc) {
            line = std::atoi(argv[++i]);
        } else if (arg == "--pieces" && i + 1 < argc) {
            pieces = std::atoi(argv[++i]);
        } else if (arg == "--not-losing") {
            notLosing = true;
        } else if (arg == "--random") {
            random = true;
        } else if (arg == "--helping") {
            helping = true;
        } else if (arg == "--moves" && i + 1 < argc) {
            moves = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--line L] [--pieces N] [--not-losing] [--random] [--helping] [--moves M]\n",
                         argv[0]);
            return 2;
        }
    }
    if (line < 3 || line > engine::Geometry::kMaxLine || pieces < 1 || pieces > engine::kCells / 2 || moves < 0) {
        std::fprintf(stderr, "a line of 3 to %d, 1 to %d pieces each, and 0 moves or more\n",
                     engine::Geometry::kMaxLine, engine::kCells / 2);
        return 2;
    }
    if (helping && (notLosing || random)) {
        std::fprintf(stderr, "--helping counts the greedy player's wins: neither --not-losing nor --random\n");
        return 2;
    }

    const engine::Geometry geometry(engine::kColumns, engine::kRows, line);
    if (helping) {
        std::printf("The greedy player against one who helps it, line %d, %d pieces each: its best chance to win\n",
                    line, pieces);
    } else {
        std::printf("Against the %s player, line %d, %d pieces each: the best chance %s\n",
                    random ? "random" : "greedy", line, pieces, notLosing ? "not to lose" : "to win");
    }
    if (moves < engine::kCells)
        std::printf("  at most: a game undecided after its move %d counts as %s\n", moves,
                    helping ? "the greedy player's" : "ours");
    double total = 0.0;
    for (const int ourSide : {0, 1}) {
        Position position(geometry);
        position.setRemaining(2 * pieces);
        Bound bound(ourSide, notLosing, random, helping, moves);
        const double chance = bound.value(position);
        std::printf("  %s %s: %6.2f%%  (%zu positions)\n", helping ? "the helper moving" : "moving",
                    ourSide == 0 ? "first " : "second", 100.0 * chance, bound.positions());
        std::fflush(stdout);
        total += chance;
    }
    std::printf("  colours alternated: %6.2f%%\n", 100.0 * total / 2);
    return 0;
}
