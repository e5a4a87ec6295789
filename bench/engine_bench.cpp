// The computer's opponent measured: seeded matches between its levels and two simple players at
// several settings, with each level's time per move, and a fixed-depth search of fixed positions
// whose node count changes whenever the search does.
//
//   dotrune_engine_bench [--games N] [--threads N] [--quick]   the matches (--quick: 20 games)
//   dotrune_engine_bench bench                                 the fixed positions only
//   dotrune_engine_bench ladder [--games N] [--threads N]      the levels at every setting
//                        [--line L] [--pieces N]                 (N 0 for unlimited pieces)
//   dotrune_engine_bench endgame [--games N] [--threads N]     the table kept between moves
//   dotrune_engine_bench polls [--games N]                      the longest gap between stop checks
//   dotrune_engine_bench exact [--games N] [--threads N]       the work of solving the rest of a game
//                        [--line L] [--pieces N]                 exactly, by the moves left
//   dotrune_engine_bench instructions                          the fixed positions' instructions
//                                                                a position, under callgrind
//   dotrune_engine_bench spread [--games N] [--threads N]      Hard against ab:8 at lines 4 to 8
//                        [--line L] [--pieces N] [--two-ply]     (N games in all, 1000 unless given;
//                        [--show-losses]                         --two-ply: against ab:2; --show-losses:
//                                                                 each lost game's moves)
// --setting I and --pairing I play only the I-th setting or pairing, counted from 0 in the order
// printed.

#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/outside_player.h"
#include "engine/book.h"
#include "engine/engine.h"
#include "engine/position.h"
#include "engine/search.h"
#include "engine/situation.h"

namespace {

using engine::Cell;
using engine::kColumns;
using engine::kRows;
using engine::Level;
using engine::Player;
using engine::Situation;
using Clock = std::chrono::steady_clock;

struct Setting {
    const char* name;
    int winLength;
    int pieces;  // each, or 0 for unlimited
};
constexpr int kUnlimited = 0;
constexpr std::array kSettings{Setting{"default (line 4, 20 pieces)", 4, 20},
                               Setting{"line 3", 3, 20},
                               Setting{"line 5", 5, 20},
                               Setting{"line 8", 8, 20},
                               Setting{"5 pieces each", 4, 5},
                               Setting{"line 6", 6, 20},
                               Setting{"line 7", 7, 20},
                               Setting{"50 pieces each", 4, 50},
                               Setting{"unlimited pieces", 4, kUnlimited},
                               Setting{"line 5, unlimited pieces", 5, kUnlimited}};

// The empty board of a setting, Green to move.
Situation opening(const Setting& setting) {
    Situation s;
    s.winLength = setting.winLength;
    s.unlimited = setting.pieces == kUnlimited;
    s.greenLeft = s.redLeft = s.unlimited ? 0 : setting.pieces;
    return s;
}

enum class Kind { Random, Greedy, Easy, Medium, Hard, AlphaBeta, TwoPly };
constexpr std::array kKindNames{"Random", "Greedy", "Easy", "Medium", "Hard", "ab:8", "ab:2"};
// The outside player's depths: the strong one, and one that looks a move of each side ahead.
constexpr int kAlphaBetaDepth = 8;
constexpr int kTwoPlyDepth = 2;
const char* nameOf(Kind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

struct Pairing {
    Kind first;
    Kind second;
};
// The last pairing is no level's: what the greedy player wins against one who never defends, more
// than it can hope to win against Easy, which blocks most of the time.
constexpr std::array kPairings{Pairing{Kind::Easy, Kind::Random},   Pairing{Kind::Greedy, Kind::Easy},
                               Pairing{Kind::Medium, Kind::Greedy}, Pairing{Kind::Hard, Kind::Medium},
                               Pairing{Kind::Hard, Kind::Greedy},   Pairing{Kind::Greedy, Kind::Random},
                               Pairing{Kind::Hard, Kind::AlphaBeta}};

std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The referee, written apart from the engine: a drop, a line through the dropped piece, a draw.
Cell cellOf(Player player) { return player == Player::Green ? Cell::Green : Cell::Red; }
Cell& at(Situation& s, int row, int column) { return s.cells[static_cast<std::size_t>(row * kColumns + column)]; }
Cell at(const Situation& s, int row, int column) { return s.cells[static_cast<std::size_t>(row * kColumns + column)]; }

int landingRow(const Situation& s, int column) {
    for (int row = kRows - 1; row >= 0; --row)
        if (at(s, row, column) == Cell::Empty) return row;
    return -1;
}

bool makesLine(const Situation& s, int row, int column) {
    const Cell mine = at(s, row, column);
    constexpr std::array<std::array<int, 2>, 4> steps{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
    for (const auto& [dr, dc] : steps) {
        int run = 1;
        for (const int sign : {1, -1}) {
            for (int r = row + sign * dr, c = column + sign * dc;
                 r >= 0 && r < kRows && c >= 0 && c < kColumns && at(s, r, c) == mine; r += sign * dr, c += sign * dc)
                ++run;
        }
        if (run >= s.winLength) return true;
    }
    return false;
}

enum class Outcome { Going, Won, Drawn };

Outcome play(Situation& s, int column) {
    const int row = landingRow(s, column);
    if (row < 0) {
        std::fprintf(stderr, "a move into the full column %d\n", column);
        std::exit(1);
    }
    at(s, row, column) = cellOf(s.toMove);
    if (!s.unlimited) --(s.toMove == Player::Green ? s.greenLeft : s.redLeft);
    if (makesLine(s, row, column)) return Outcome::Won;
    const bool full = std::none_of(s.cells.begin(), s.cells.end(), [](Cell c) { return c == Cell::Empty; });
    if (full || (!s.unlimited && s.greenLeft == 0 && s.redLeft == 0)) return Outcome::Drawn;
    s.toMove = s.toMove == Player::Green ? Player::Red : Player::Green;
    return Outcome::Going;
}

std::vector<int> openColumns(const Situation& s) {
    std::vector<int> columns;
    for (int column = 0; column < kColumns; ++column)
        if (landingRow(s, column) >= 0) columns.push_back(column);
    return columns;
}

// A column where the given player would make a line now, or -1.
int winningColumn(const Situation& s, Player player) {
    for (const int column : openColumns(s)) {
        Situation trial = s;
        const int row = landingRow(trial, column);
        at(trial, row, column) = cellOf(player);
        if (makesLine(trial, row, column)) return column;
    }
    return -1;
}

int randomColumn(const Situation& s, std::uint64_t& random) {
    const auto columns = openColumns(s);
    random = mix(random);
    return columns[random % columns.size()];
}

int greedyColumn(const Situation& s, std::uint64_t& random) {
    if (const int win = winningColumn(s, s.toMove); win >= 0) return win;
    if (const int block = winningColumn(s, s.toMove == Player::Green ? Player::Red : Player::Green); block >= 0)
        return block;
    return randomColumn(s, random);
}

// The processor time that the calling thread has used.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Each move's time, and its work: the positions searched and the deepest iteration completed,
// which are the same on every machine.
struct Times {
    std::vector<double> seconds;
    std::vector<double> threadSeconds;  // of the processor, which other processes cannot lengthen
    std::vector<double> moveNodes;
    std::vector<double> depths;
    std::uint64_t nodes = 0;
    void add(const Times& other) {
        seconds.insert(seconds.end(), other.seconds.begin(), other.seconds.end());
        threadSeconds.insert(threadSeconds.end(), other.threadSeconds.begin(), other.threadSeconds.end());
        moveNodes.insert(moveNodes.end(), other.moveNodes.begin(), other.moveNodes.end());
        depths.insert(depths.end(), other.depths.begin(), other.depths.end());
        nodes += other.nodes;
    }
};

struct Score {
    int wins = 0;  // of the pairing's first player
    int draws = 0;
    int losses = 0;
    int begun = 0;  // the games that the first player began, and of those it won
    int begunWins = 0;
};

// Columns as the book writes them: 0 to 9, then a for 10.
constexpr int kFirstLetterColumn = 10;
char columnLetter(int column) {
    return static_cast<char>(column < kFirstLetterColumn ? '0' + column : 'a' + column - kFirstLetterColumn);
}

// One game, its moves written to `moves` a column each; returns 1 when `first` won, 0 for a
// draw, -1 when it lost.
int playGame(const Setting& setting, const Pairing& pairing, bool firstIsGreen, std::uint64_t seed,
             engine::Engine& engine, std::array<Times, kKindNames.size()>& times, std::string& moves) {
    Situation s = opening(setting);
    std::uint64_t random = seed;
    const std::atomic<bool> stop = false;
    for (;;) {
        const bool firstToMove = (s.toMove == Player::Green) == firstIsGreen;
        const Kind kind = firstToMove ? pairing.first : pairing.second;
        int column = -1;
        if (kind == Kind::Random) {
            column = randomColumn(s, random);
        } else if (kind == Kind::Greedy) {
            column = greedyColumn(s, random);
        } else if (kind == Kind::AlphaBeta || kind == Kind::TwoPly) {
            random = mix(random);
            column = outside::alphaBetaColumn(s, kind == Kind::AlphaBeta ? kAlphaBetaDepth : kTwoPlyDepth, random);
        } else {
            const Level level = kind == Kind::Easy ? Level::Easy : kind == Kind::Medium ? Level::Medium : Level::Hard;
            random = mix(random);
            const auto begun = Clock::now();
            const double threadBegun = threadSeconds();
            const engine::Thought thought = engine.choose(s, level, random, stop);
            const std::chrono::duration<double> spent = Clock::now() - begun;
            auto& t = times[static_cast<std::size_t>(kind)];
            t.seconds.push_back(spent.count());
            t.threadSeconds.push_back(threadSeconds() - threadBegun);
            t.moveNodes.push_back(static_cast<double>(thought.nodes));
            t.depths.push_back(thought.depth);
            t.nodes += thought.nodes;
            column = thought.column;
        }
        moves += columnLetter(column);
        switch (play(s, column)) {
        case Outcome::Going:
            break;
        case Outcome::Drawn:
            return 0;
        case Outcome::Won:
            return firstToMove ? 1 : -1;
        }
    }
}

// Hard's moves played from its book: no position searched, yet an iteration's depth, the book's.
std::size_t bookMoves(const Times& times) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < times.moveNodes.size(); ++i)
        if (times.moveNodes[i] == 0 && times.depths[i] > 0) ++count;
    return count;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// A pairing's games over the threads, each thread with an engine of its own; the salt makes the
// seeds of one pairing at one setting. With showLosses, each game the first player lost is
// printed with its moves, to be replayed.
Score playPairing(const Setting& setting, const Pairing& pairing, int games, int threads, std::uint64_t salt,
                  std::array<Times, kKindNames.size()>& allTimes, bool showLosses = false) {
    std::atomic<int> next = 0;
    std::mutex mutex;
    Score score;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            engine::Engine engine;
            std::array<Times, kKindNames.size()> times;
            Score local;
            for (int game = next++; game < games; game = next++) {
                const std::uint64_t seed = mix(salt ^ static_cast<std::uint64_t>(game));
                const bool begins = game % 2 == 0;
                std::string moves;
                const int result = playGame(setting, pairing, begins, seed, engine, times, moves);
                if (showLosses && result < 0) {
                    const std::lock_guard lock(mutex);
                    std::printf("  lost game %d, %s began: %s\n", game, nameOf(begins ? pairing.first : pairing.second),
                                moves.c_str());
                }
                (result > 0 ? local.wins : result < 0 ? local.losses : local.draws)++;
                if (begins) {
                    ++local.begun;
                    if (result > 0) ++local.begunWins;
                }
            }
            const std::lock_guard lock(mutex);
            score.wins += local.wins;
            score.draws += local.draws;
            score.losses += local.losses;
            score.begun += local.begun;
            score.begunWins += local.begunWins;
            for (std::size_t k = 0; k < times.size(); ++k) allTimes[k].add(times[k]);
        });
    }
    for (auto& worker : workers) worker.join();
    return score;
}

void runMatches(int games, int threads, int onlySetting, int onlyPairing) {
    std::printf("Matches: %d games per pairing, colours alternated, %d threads\n", games, threads);
    double hardSeconds = 0;
    std::uint64_t hardNodes = 0;
    for (std::size_t si = 0; si < kSettings.size(); ++si) {
        if (onlySetting >= 0 && static_cast<int>(si) != onlySetting) continue;
        const Setting& setting = kSettings[si];
        std::printf("\n%s\n", setting.name);
        std::array<Times, kKindNames.size()> settingTimes;
        for (std::size_t pi = 0; pi < kPairings.size(); ++pi) {
            if (onlyPairing >= 0 && static_cast<int>(pi) != onlyPairing) continue;
            const Pairing& pairing = kPairings[pi];
            const Score score = playPairing(setting, pairing, games, threads, (si << 40) ^ (pi << 32), settingTimes);
            std::printf("  %-6s vs %-6s  %4d won %4d drawn %4d lost  (%5.1f%% won)\n", nameOf(pairing.first),
                        nameOf(pairing.second), score.wins, score.draws, score.losses, 100.0 * score.wins / games);
            std::fflush(stdout);
        }
        for (const Kind kind : {Kind::Easy, Kind::Medium, Kind::Hard}) {
            const Times& t = settingTimes[static_cast<std::size_t>(kind)];
            double total = 0;
            for (const double s : t.seconds) total += s;
            std::printf("  %-6s time per move: median %7.2f ms, max %7.2f ms over %zu moves; %6.2f M positions/s\n",
                        nameOf(kind), 1e3 * percentile(t.seconds, 0.5), 1e3 * percentile(t.seconds, 1.0),
                        t.seconds.size(), total > 0 ? static_cast<double>(t.nodes) / total / 1e6 : 0.0);
            std::printf("  %-6s work per move: median %9.0f positions, max %9.0f; median depth %4.1f\n", nameOf(kind),
                        percentile(t.moveNodes, 0.5), percentile(t.moveNodes, 1.0), percentile(t.depths, 0.5));
            if (kind == Kind::Hard) {
                std::printf("  %-6s from the book: %zu of %zu moves\n", nameOf(kind), bookMoves(t), t.moveNodes.size());
                hardSeconds += total;
                hardNodes += t.nodes;
            }
        }
    }
    std::printf("\nHard's search speed over all settings: %.2f M positions/s\n",
                hardSeconds > 0 ? static_cast<double>(hardNodes) / hardSeconds / 1e6 : 0.0);
}

// The ladder's goals at every setting: the greedy player beats Easy in a quarter of the games at
// least, Medium beats the player two plies deep more often than it loses, Hard beats Medium more
// often than it loses, and Easy and Medium answer within 50 ms.
constexpr int kEasyBeatenPercent = 25;
constexpr double kLevelAnswerSeconds = 0.050;
constexpr int kPercent = 100;

// The most that the greedy player can win against a player who does all it can to lose to it,
// in percent of the games, colours alternated, where that is below the goal: found by
// `dotrune_greedy_bound --helping --line L --pieces N`. No level can be beaten more often.
struct HelpedBound {
    int winLength;
    int pieces;
    double percent;
};
constexpr std::array kHelpedBounds{HelpedBound{5, 5, 5.38}};

// Settings whose whole game the exact solver settles from the empty board within moments.
constexpr int kSolvedPieces = 5;

enum class Verdict { Pass, Fail, Proved, Drawn };
constexpr std::array kVerdictNames{"pass", "FAIL", "proved", "drawn"};
const char* nameOf(Verdict verdict) { return kVerdictNames[static_cast<std::size_t>(verdict)]; }

// What the ladder knows of a setting before a game is played: whether a line can be made at all,
// and the game's value when the solver settles it (1 for a win of the first player, 0 for a draw,
// -1 for a loss).
struct Facts {
    bool noLine = false;
    bool solved = false;
    int value = 0;
    const HelpedBound* helped = nullptr;
};

Facts factsOf(const Setting& setting) {
    Facts facts;
    facts.noLine = setting.pieces != kUnlimited && setting.pieces < setting.winLength;
    for (const HelpedBound& bound : kHelpedBounds)
        if (bound.winLength == setting.winLength && bound.pieces == setting.pieces) facts.helped = &bound;
    if (!facts.noLine && setting.pieces != kUnlimited && setting.pieces <= kSolvedPieces) {
        const engine::Geometry geometry(kColumns, kRows, setting.winLength);
        engine::Position position(geometry);
        position.setRemaining(2 * setting.pieces);
        engine::Search solver(engine::steadyClock());
        const int score = solver.solve(position);
        facts.solved = true;
        facts.value = score >= engine::kProven ? 1 : score <= -engine::kProven ? -1 : 0;
    }
    return facts;
}

// Proved: no line can be made, or the bound is below the goal, so that no level could do better.
// Drawn: the game is a draw against the best defence, solved or never won by Hard against itself,
// and the stronger side loses none.
Verdict easyVerdict(const Score& score, int games, const Facts& facts) {
    if (kPercent * score.wins >= kEasyBeatenPercent * games) return Verdict::Pass;
    if (facts.noLine) return Verdict::Proved;
    if (facts.helped != nullptr && facts.helped->percent < kEasyBeatenPercent) return Verdict::Proved;
    return Verdict::Fail;
}

Verdict strongerVerdict(const Score& score, const Facts& facts, const Score* selfPlay) {
    if (score.wins > score.losses) return Verdict::Pass;
    if (facts.noLine) return Verdict::Proved;
    if (score.losses == 0 &&
        ((facts.solved && facts.value == 0) || (selfPlay != nullptr && selfPlay->wins == 0 && selfPlay->losses == 0)))
        return Verdict::Drawn;
    return Verdict::Fail;
}

std::string figure(const Score& score) {
    return std::to_string(score.wins) + "-" + std::to_string(score.draws) + "-" + std::to_string(score.losses);
}

// The ladder's table: each column as wide as its figures, so that its heading stands over them.
constexpr auto kLadderWidths = std::to_array<std::size_t>({11, 13, 22, 18, 18, 20, 20});
constexpr std::size_t kCellBytes = 64;
using LadderRow = std::array<std::string, kLadderWidths.size()>;

// A cell of the table as printf would write it.
[[gnu::format(printf, 1, 2)]] std::string cellOf(const char* format, ...) {
    std::array<char, kCellBytes> text{};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    return text.data();
}

void printRow(const LadderRow& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += " | ";
        line += cells[i];
        if (i + 1 < cells.size()) line.append(kLadderWidths[i] - std::min(kLadderWidths[i], cells[i].size()), ' ');
    }
    std::printf("%s\n", line.c_str());
}

// The ladder at every line length and number of pieces: the greedy player against the random
// player (what it can win against one who never defends), against Easy, Medium against a player
// two plies deep, and Hard against Medium, each as won-drawn-lost for the first named with its
// verdict; and the longest move of Easy and Medium. Where Medium or Hard does not win more than it
// loses, Hard plays itself: a game that neither side ever wins at full strength is taken for a
// forced draw.
void runLadder(int games, int threads, int onlyLine, int onlyPieces) {
    constexpr std::array kLines{3, 4, 5, 6, 7, 8};
    constexpr std::array kPieces{5, 20, 50, kUnlimited};
    constexpr Pairing kGreedyRandom{Kind::Greedy, Kind::Random};
    constexpr Pairing kGreedyEasy{Kind::Greedy, Kind::Easy};
    constexpr Pairing kMediumTwoPly{Kind::Medium, Kind::TwoPly};
    constexpr Pairing kHardMedium{Kind::Hard, Kind::Medium};
    constexpr Pairing kHardHard{Kind::Hard, Kind::Hard};
    std::printf("Ladder: %d games per pairing, colours alternated, %d threads\n", games, threads);
    printRow({"line pieces", "Greedy-Random", "Greedy-Easy", "Medium-ab:2", "Hard-Medium", "Easy's longest ms",
              "Medium's longest ms"});
    printRow({"", "", "", "", "", "thread   wall", "thread   wall"});
    int failures = 0;
    for (const int line : kLines) {
        if (onlyLine >= 0 && line != onlyLine) continue;
        for (const int pieces : kPieces) {
            if (onlyPieces >= 0 && pieces != onlyPieces) continue;
            const Setting setting{"", line, pieces};
            const Facts facts = factsOf(setting);
            std::array<Times, kKindNames.size()> times;
            const auto salt = [&](std::uint64_t rung) {
                return (static_cast<std::uint64_t>(line) << 48) ^ (static_cast<std::uint64_t>(pieces) << 40) ^
                       (rung << 32);
            };
            const Score random = playPairing(setting, kGreedyRandom, games, threads, salt(0), times);
            const Score easy = playPairing(setting, kGreedyEasy, games, threads, salt(1), times);
            const Score medium = playPairing(setting, kMediumTwoPly, games, threads, salt(2), times);
            const Score hard = playPairing(setting, kHardMedium, games, threads, salt(3), times);
            Score self;
            const bool selfPlayed =
                (medium.wins <= medium.losses || hard.wins <= hard.losses) && !facts.noLine && !facts.solved;
            if (selfPlayed) {
                std::array<Times, kKindNames.size()> selfTimes;
                self = playPairing(setting, kHardHard, games, threads, salt(4), selfTimes);
            }
            const Verdict easyV = easyVerdict(easy, games, facts);
            const Verdict mediumV = strongerVerdict(medium, facts, selfPlayed ? &self : nullptr);
            const Verdict hardV = strongerVerdict(hard, facts, selfPlayed ? &self : nullptr);
            const Times& easyTimes = times[static_cast<std::size_t>(Kind::Easy)];
            const Times& mediumTimes = times[static_cast<std::size_t>(Kind::Medium)];
            // Judged by the processor's time: on a shared machine the wall clock also counts the
            // time that other processes took.
            const double easySeconds = percentile(easyTimes.threadSeconds, 1.0);
            const double mediumSeconds = percentile(mediumTimes.threadSeconds, 1.0);
            const Verdict easyTimeV = easySeconds <= kLevelAnswerSeconds ? Verdict::Pass : Verdict::Fail;
            const Verdict mediumTimeV = mediumSeconds <= kLevelAnswerSeconds ? Verdict::Pass : Verdict::Fail;
            printRow({cellOf("%4d %6s", line, pieces == kUnlimited ? "unl." : std::to_string(pieces).c_str()),
                      cellOf("%13s", figure(random).c_str()),
                      cellOf("%10s %3d%% %s", figure(easy).c_str(), kPercent * easy.wins / games, nameOf(easyV)),
                      cellOf("%11s %s", figure(medium).c_str(), nameOf(mediumV)),
                      cellOf("%11s %s", figure(hard).c_str(), nameOf(hardV)),
                      cellOf("%6.2f %6.2f %s", 1e3 * easySeconds, 1e3 * percentile(easyTimes.seconds, 1.0),
                             nameOf(easyTimeV)),
                      cellOf("%6.2f %6.2f %s", 1e3 * mediumSeconds, 1e3 * percentile(mediumTimes.seconds, 1.0),
                             nameOf(mediumTimeV))});
            if (selfPlayed) std::printf("            Hard against itself: %s\n", figure(self).c_str());
            if (facts.noLine) std::printf("            no line of %d can be made with %d pieces\n", line, pieces);
            if (facts.solved)
                std::printf("            solved from the empty board: %s\n", facts.value > 0 ? "the first player wins"
                                                                             : facts.value < 0
                                                                                 ? "the second player wins"
                                                                                 : "a draw");
            if (facts.helped != nullptr)
                std::printf("            the greedy player wins at most %.2f%% against any player\n",
                            facts.helped->percent);
            std::fflush(stdout);
            for (const Verdict v : {easyV, mediumV, hardV, easyTimeV, mediumTimeV})
                if (v == Verdict::Fail) ++failures;
        }
    }
    std::printf("%d %s\n", failures, failures == 1 ? "goal missed" : "goals missed");
}

// Hard against the outside player eight plies deep (or two, with --two-ply) over the settings
// where games are long enough to lose: lines 4 to 8 (or the line given) with 5, 20, 50 and
// unlimited pieces, the games shared out evenly, colours alternated, each setting's seeds its
// own. It prints Hard's losses at each setting and in all, how many of the games it began it
// won, and its work and time a move over every game; with --show-losses, each lost game's moves.
void runSpread(int games, int threads, int onlyLine, int onlyPieces, Kind opponent, bool showLosses) {
    constexpr std::array kSpreadLines{4, 5, 6, 7, 8};
    constexpr std::array kPieces{5, 20, 50, kUnlimited};
    const Pairing pairing{Kind::Hard, opponent};
    const int settings = static_cast<int>(kSpreadLines.size() * kPieces.size());
    const int perSetting = std::max(1, games / settings);
    std::vector<int> lines(kSpreadLines.begin(), kSpreadLines.end());
    if (onlyLine >= 0) lines = {onlyLine};
    std::printf("Spread: Hard against %s, %d games a setting, colours alternated, %d threads\n", nameOf(opponent),
                perSetting, threads);
    std::printf("line pieces | won-drawn-lost | lost | won of those it began\n");
    std::array<Times, kKindNames.size()> times;
    Score total;
    for (const int line : lines) {
        for (const int pieces : kPieces) {
            if (onlyPieces >= 0 && pieces != onlyPieces) continue;
            const Setting setting{"", line, pieces};
            const std::uint64_t salt = (static_cast<std::uint64_t>(line) << 48) ^
                                       (static_cast<std::uint64_t>(pieces) << 40) ^ (std::uint64_t{5} << 32);
            const Score score = playPairing(setting, pairing, perSetting, threads, salt, times, showLosses);
            std::printf("%4d %6s | %14s | %4d | %d of %d\n", line,
                        pieces == kUnlimited ? "unl." : std::to_string(pieces).c_str(), figure(score).c_str(),
                        score.losses, score.begunWins, score.begun);
            std::fflush(stdout);
            total.wins += score.wins;
            total.draws += score.draws;
            total.losses += score.losses;
            total.begun += score.begun;
            total.begunWins += score.begunWins;
        }
    }
    const Times& hard = times[static_cast<std::size_t>(Kind::Hard)];
    std::printf("all         | %14s | %4d lost in %d games | %d of %d\n", figure(total).c_str(), total.losses,
                total.wins + total.draws + total.losses, total.begunWins, total.begun);
    std::printf("Hard: %zu moves; positions a move median %.0f, max %.0f; median depth %.1f\n", hard.moveNodes.size(),
                percentile(hard.moveNodes, 0.5), percentile(hard.moveNodes, 1.0), percentile(hard.depths, 0.5));
    std::printf("Hard: processor time a move median %.1f ms, max %.1f ms\n", 1e3 * percentile(hard.threadSeconds, 0.5),
                1e3 * percentile(hard.threadSeconds, 1.0));
    std::printf("Hard: %zu moves from the book\n", bookMoves(hard));
}

// How long a search can go without looking at its stop flag, which is how long a cancelled
// thought, or a program closed while the computer thinks, may have to wait for it. The engine
// reads its clock at every look at the flag while the flag is down, at the levels with a time limit;
// the watch times the processor work between two reads, from the start of a choice to its first
// read, and from its last read to the answer, so that other processes cannot lengthen a gap.
class PollWatch {
public:
    engine::Clock clock() {
        return [this] {
            lap();
            return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
        };
    }
    void begin() { last_ = threadSeconds(); }
    void end() { lap(); }
    void lap() {
        const double now = threadSeconds();
        gaps_.push_back(now - last_);
        last_ = now;
    }
    const std::vector<double>& gaps() const { return gaps_; }

private:
    double last_ = 0;
    std::vector<double> gaps_;
};

std::vector<double> pollGame(const Setting& setting, Level level, bool levelIsGreen, std::uint64_t seed) {
    Situation s = opening(setting);
    std::uint64_t random = seed;
    const std::atomic<bool> stop = false;
    PollWatch watch;
    engine::Engine engine(watch.clock());
    for (;;) {
        random = mix(random);
        int column = -1;
        if ((s.toMove == Player::Green) == levelIsGreen) {
            watch.begin();
            column = engine.choose(s, level, random, stop).column;
            watch.end();
        } else {
            column = greedyColumn(s, random);
        }
        if (play(s, column) != Outcome::Going) return watch.gaps();
    }
}

void runPolls(int games) {
    std::printf(
        "Polls: Medium and Hard against Greedy, %d games a setting, one thread; processor time between "
        "two looks at the stop flag\n",
        games);
    constexpr double kMicroseconds = 1e6;
    for (const Level level : {Level::Medium, Level::Hard}) {
        std::vector<double> all;
        double longest = 0;
        const char* where = "";
        for (const Setting& setting : kSettings) {
            for (int game = 0; game < games; ++game) {
                const std::vector<double> gaps =
                    pollGame(setting, level, game % 2 == 0, mix(static_cast<std::uint64_t>(game) << 24));
                for (const double gap : gaps) {
                    if (gap > longest) {
                        longest = gap;
                        where = setting.name;
                    }
                }
                all.insert(all.end(), gaps.begin(), gaps.end());
            }
        }
        std::printf("  %-6s %10zu gaps: median %7.1f us, 99.9th percentile %7.1f us, longest %7.1f us (%s)\n",
                    level == Level::Hard ? "Hard" : "Medium", all.size(), kMicroseconds * percentile(all, 0.5),
                    kMicroseconds * percentile(all, 0.999), kMicroseconds * longest, where);
    }
}

// The work that the endgame table kept between moves saves: Hard plays ab:8, and at each of its
// moves near enough to the end to be searched whole, an engine that has searched nothing before
// chooses as well, which must be the same column.
struct EndgameWork {
    int moves = 0;
    int differing = 0;
    std::uint64_t warmed = 0;  // positions searched by the engine that played the game
    std::uint64_t fresh = 0;
};

EndgameWork endgameGame(const Setting& setting, bool hardIsGreen, std::uint64_t seed) {
    Situation s = opening(setting);
    std::uint64_t random = seed;
    const std::atomic<bool> stop = false;
    engine::Engine warmed;
    EndgameWork work;
    for (;;) {
        random = mix(random);
        int column = -1;
        if ((s.toMove == Player::Green) == hardIsGreen) {
            const engine::Thought thought = warmed.choose(s, Level::Hard, random, stop);
            column = thought.column;
            const engine::Geometry geometry(kColumns, kRows, s.winLength);
            const engine::Position position = engine::positionOf(s, geometry);
            if (engine::exactlySolvable(position)) {
                engine::Engine fresh;
                const engine::Thought again = fresh.choose(s, Level::Hard, random, stop);
                ++work.moves;
                if (again.column != column) ++work.differing;
                work.warmed += thought.nodes;
                work.fresh += again.nodes;
            }
        } else {
            column = outside::alphaBetaColumn(s, kAlphaBetaDepth, random);
        }
        if (play(s, column) != Outcome::Going) return work;
    }
}

void runEndgame(int games, int threads) {
    std::printf("Endgame: Hard against ab:8, %d games a setting, %d threads; Hard's moves solved exactly\n", games,
                threads);
    constexpr std::array kEndgameSettings{Setting{"default (line 4, 20 pieces)", 4, 20},
                                          Setting{"unlimited pieces", 4, kUnlimited}};
    for (const Setting& setting : kEndgameSettings) {
        std::atomic<int> next = 0;
        std::mutex mutex;
        EndgameWork total;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (int game = next++; game < games; game = next++) {
                    const EndgameWork work =
                        endgameGame(setting, game % 2 == 0, mix(static_cast<std::uint64_t>(game) << 20));
                    const std::lock_guard lock(mutex);
                    total.moves += work.moves;
                    total.differing += work.differing;
                    total.warmed += work.warmed;
                    total.fresh += work.fresh;
                }
            });
        }
        for (auto& worker : workers) worker.join();
        std::printf(
            "  %-28s %5d moves, %d chosen otherwise by a fresh engine; positions %12llu kept, %12llu fresh "
            "(%.1f%% saved)\n",
            setting.name, total.moves, total.differing, static_cast<unsigned long long>(total.warmed),
            static_cast<unsigned long long>(total.fresh),
            total.fresh > 0 ? 100.0 * (1.0 - static_cast<double>(total.warmed) / static_cast<double>(total.fresh))
                            : 0.0);
    }
}

// The work of solving the rest of a game exactly, as Hard does near its end, from a table that
// holds nothing: ab:8 plays itself from random first moves at every line length and number of
// pieces, and every position
// of its games with between kFewestExactMoves and kMostExactMoves moves left is solved by a fresh
// search (choosing among equal moves, within the soft budget, is left out). The most positions that a solve
// took, by the line length and the moves left, tell how many moves left Hard can solve within its
// budget wherever the game went. A solve is given up at kExactCap positions.
// The outside player chooses alike from alike positions: the first moves are random, so that the
// games go their own ways.
constexpr int kExactRandomPlies = 6;
constexpr int kFewestExactMoves = 10;
constexpr int kMostExactMoves = 30;
constexpr std::uint64_t kExactCap = 20'000'000;
constexpr std::array kExactLines{3, 4, 5, 6, 7, 8};
constexpr std::array kExactPieces{5, 20, 50, kUnlimited};
constexpr int kExactMoveCount = kMostExactMoves - kFewestExactMoves + 1;
using ExactRow = std::array<std::uint64_t, kExactMoveCount>;  // the most positions by the moves left

ExactRow exactGame(const Setting& setting, std::uint64_t seed) {
    Situation s = opening(setting);
    std::uint64_t random = seed;
    const std::atomic<bool> stop = false;
    ExactRow most{};
    engine::Limits limits = engine::hardLimits();
    limits.hard = std::chrono::nanoseconds::max();
    limits.exactNodes = kExactCap;
    // Choosing among equal moves has its own budget; it is not counted.
    limits.softNodes = 0;
    limits.nodes = kExactCap;
    const engine::Geometry geometry(kColumns, kRows, setting.winLength);
    std::vector<Situation> positions;
    for (int ply = 0;; ++ply) {
        const int moves = engine::positionOf(s, geometry).remaining();
        if (moves >= kFewestExactMoves && moves <= kMostExactMoves) positions.push_back(s);
        random = mix(random);
        const int column =
            ply < kExactRandomPlies ? randomColumn(s, random) : outside::alphaBetaColumn(s, kAlphaBetaDepth, random);
        if (play(s, column) != Outcome::Going) break;
    }
    // The nearest the end first: once one is over the cap, those further from it would be too.
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
        engine::Position position = engine::positionOf(*p, geometry);
        engine::Search fresh(engine::steadyClock());
        fresh.solveRest(position, limits, stop, geometry.centreFirst());
        auto& cell = most[static_cast<std::size_t>(position.remaining() - kFewestExactMoves)];
        cell = std::max(cell, fresh.nodes());
        if (fresh.nodes() >= kExactCap) break;
    }
    return most;
}

void runExact(int games, int threads, int onlyLine, int onlyPieces) {
    std::printf(
        "Exact: ab:8 against itself from random first moves, %d games a setting, %d threads; the most positions "
        "(thousands) that a fresh "
        "search took to solve the rest of the game, by the moves left (\">cap\": over %llu)\n",
        games, threads, static_cast<unsigned long long>(kExactCap));
    std::string heading = "line pieces |";
    for (int moves = kFewestExactMoves; moves <= kMostExactMoves; ++moves) heading += cellOf(" %6d", moves);
    std::printf("%s\n", heading.c_str());
    const auto printLine = [](const std::string& label, const ExactRow& row) {
        std::string line = label + " |";
        for (const std::uint64_t nodes : row)
            line += nodes == 0           ? std::string("      -")
                    : nodes >= kExactCap ? std::string("   >cap")
                                         : cellOf(" %6llu", static_cast<unsigned long long>(nodes / 1000));
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    for (const int line : kExactLines) {
        if (onlyLine >= 0 && line != onlyLine) continue;
        ExactRow lineMost{};
        for (const int pieces : kExactPieces) {
            if (onlyPieces >= 0 && pieces != onlyPieces) continue;
            const Setting setting{"", line, pieces};
            std::atomic<int> next = 0;
            std::mutex mutex;
            ExactRow most{};
            std::vector<std::thread> workers;
            for (int t = 0; t < threads; ++t) {
                workers.emplace_back([&] {
                    for (int game = next++; game < games; game = next++) {
                        const std::uint64_t seed =
                            mix((static_cast<std::uint64_t>(line) << 48) ^ (static_cast<std::uint64_t>(pieces) << 40) ^
                                static_cast<std::uint64_t>(game));
                        const ExactRow row = exactGame(setting, seed);
                        const std::lock_guard lock(mutex);
                        for (std::size_t i = 0; i < row.size(); ++i) most[i] = std::max(most[i], row[i]);
                    }
                });
            }
            for (auto& worker : workers) worker.join();
            printLine(cellOf("%4d %6s", line, pieces == kUnlimited ? "unl." : std::to_string(pieces).c_str()), most);
            for (std::size_t i = 0; i < most.size(); ++i) lineMost[i] = std::max(lineMost[i], most[i]);
        }
        printLine(cellOf("%4d %6s", line, "all"), lineMost);
    }
}

// Fixed positions, given as the moves that lead to them from an empty board, with the line
// length and the depth each is searched to.
struct BenchPosition {
    int winLength;
    const char* moves;  // columns, one character each
    int depth;
};
constexpr std::array kBenchPositions{
    BenchPosition{4, "", 12},      BenchPosition{4, "5545", 12},
    BenchPosition{4, "5657", 12},  BenchPosition{4, "5656443", 12},
    BenchPosition{3, "55", 12},    BenchPosition{5, "545434", 11},
    BenchPosition{8, "55443", 10}, BenchPosition{4, "a0a0519283746", 12},
};

// Returns the positions searched.
std::uint64_t runBench() {
    std::printf("Bench: fixed positions searched to a fixed depth\n");
    engine::Search search(engine::steadyClock());
    std::uint64_t nodes = 0;
    double seconds = 0;
    for (const BenchPosition& b : kBenchPositions) {
        const engine::Geometry geometry(kColumns, kRows, b.winLength);
        engine::Position position(geometry);
        for (const char* c = b.moves; *c != '\0'; ++c) {
            const int column = *c >= 'a' ? *c - 'a' + 10 : *c - '0';
            position.play(position.landingCell(column));
        }
        // Under callgrind only the searches count, not the program's start or its printing.
        const auto begun = Clock::now();
        CALLGRIND_TOGGLE_COLLECT;
        const int score = search.searchDepth(position, b.depth);
        CALLGRIND_TOGGLE_COLLECT;
        const std::chrono::duration<double> spent = Clock::now() - begun;
        std::printf("  line %d, moves \"%s\", depth %2d: score %8d, %12llu positions, %7.1f ms\n", b.winLength, b.moves,
                    b.depth, score, static_cast<unsigned long long>(search.nodes()), 1e3 * spent.count());
        nodes += search.nodes();
        seconds += spent.count();
    }
    std::printf("Total: %llu positions in %.3f s, %.2f M positions/s\n", static_cast<unsigned long long>(nodes),
                seconds, static_cast<double>(nodes) / seconds / 1e6);
    return nodes;
}

// The instructions of the totals line of a callgrind output file, or -1.
long long callgrindTotal(const std::filesystem::path& path) {
    std::ifstream file(path);
    const std::string_view label = "totals:";
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(label)) return std::atoll(line.c_str() + label.size());
    return -1;
}

// The fixed positions' instructions a position, counted by callgrind in this same program run
// again under it with the argument bench: a figure that neither the machine's speed nor its load
// moves, as the positions searched are the same on every machine.
int runInstructions() {
    const std::uint64_t nodes = runBench();
    std::error_code error;
    const std::filesystem::path output =
        std::filesystem::temp_directory_path(error) / ("dotrune_engine_bench." + std::to_string(getpid()) + ".out");
    const std::string outputOption = "--callgrind-out-file=" + output.string();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // Quiet: the fixed positions are printed once, above.
        if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(1);
        execlp("valgrind", "valgrind", "--tool=callgrind", "--quiet", "--collect-atstart=no", outputOption.c_str(),
               self.c_str(), "bench", static_cast<char*>(nullptr));
        _exit(1);
    }
    int status = 0;
    const bool ran = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const long long instructions = ran ? callgrindTotal(output) : -1;
    std::filesystem::remove(output, error);
    if (instructions < 0) {
        std::fprintf(stderr, "the fixed positions under valgrind's callgrind failed: is valgrind installed?\n");
        return 1;
    }
    std::printf("Instructions: %lld under callgrind, %.0f a position\n", instructions,
                static_cast<double>(instructions) / static_cast<double>(nodes));
    return 0;
}

// Each of Hard's games takes some seconds on one thread.
constexpr int kPollGames = 10;
// Enough games at each setting that the hardest endgames show, in a few minutes on three threads.
constexpr int kExactGames = 8;
// Enough games that a loss in one in a few hundred shows.
constexpr int kSpreadGames = 1000;

}  // namespace

int main(int argc, char** argv) {
    int games = 200;
    int threads = 6;
    bool benchOnly = false;
    bool ladder = false;
    bool endgame = false;
    bool polls = false;
    bool exact = false;
    bool instructions = false;
    bool spread = false;
    bool twoPly = false;
    bool showLosses = false;
    bool gamesGiven = false;
    int onlySetting = -1;
    int onlyPairing = -1;
    int onlyLine = -1;
    int onlyPieces = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "bench") {
            benchOnly = true;
        } else if (arg == "ladder") {
            ladder = true;
        } else if (arg == "endgame") {
            endgame = true;
        } else if (arg == "polls") {
            polls = true;
        } else if (arg == "exact") {
            exact = true;
        } else if (arg == "instructions") {
            instructions = true;
        } else if (arg == "spread") {
            spread = true;
        } else if (arg == "--two-ply") {
            twoPly = true;
        } else if (arg == "--show-losses") {
            showLosses = true;
        } else if (arg == "--quick") {
            games = 20;
            gamesGiven = true;
        } else if (arg == "--games" && i + 1 < argc) {
            games = std::max(1, std::atoi(argv[++i]));
            gamesGiven = true;
        } else if (arg == "--setting" && i + 1 < argc) {
            onlySetting = std::atoi(argv[++i]);
        } else if (arg == "--pairing" && i + 1 < argc) {
            onlyPairing = std::atoi(argv[++i]);
        } else if (arg == "--line" && i + 1 < argc) {
            onlyLine = std::atoi(argv[++i]);
        } else if (arg == "--pieces" && i + 1 < argc) {
            onlyPieces = std::atoi(argv[++i]);
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr,
                         "usage: %s [bench | ladder | endgame | polls | exact | instructions | spread] [--games N] "
                         "[--threads N] [--quick] [--setting I] [--pairing I] [--line L] [--pieces N] [--two-ply] "
                         "[--show-losses]\n",
                         argv[0]);
            return 2;
        }
    }
    if (ladder) {
        runLadder(games, threads, onlyLine, onlyPieces);
        return 0;
    }
    if (spread) {
        runSpread(gamesGiven ? games : kSpreadGames, threads, onlyLine, onlyPieces,
                  twoPly ? Kind::TwoPly : Kind::AlphaBeta, showLosses);
        return 0;
    }
    if (endgame) {
        runEndgame(games, threads);
        return 0;
    }
    if (polls) {
        runPolls(gamesGiven ? games : kPollGames);
        return 0;
    }
    if (exact) {
        runExact(gamesGiven ? games : kExactGames, threads, onlyLine, onlyPieces);
        return 0;
    }
    if (instructions) return runInstructions();
    runBench();
    if (!benchOnly) {
        std::printf("\n");
        runMatches(games, threads, onlySetting, onlyPairing);
    }
    return 0;
}
