#include "engine/engine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/book.h"
#include "engine/position.h"
#include "engine/search.h"
#include "engine/situation.h"

namespace engine {

namespace {

using namespace std::chrono_literals;

// Easy is a beginner who sees a win or a threat most of the time, and otherwise plays where its
// pieces look good, give or take some noise, and looks no further. It misses two threats in five,
// which is what lets a player who only blocks and takes wins beat it two games in five.
constexpr int kEasyTakesWinPercent = 90;
constexpr int kEasyBlocksPercent = 60;
constexpr int kEasyNoiseWindows = 30;  // the noise's range, in windows of two pieces' worth
// A line of three is plain to see, and comes even to a player who drops at random: a beginner
// blocks four threats in five and plays its own lines with less noise, or it would lose one game
// in twenty to that player.
constexpr int kShortLineLength = 3;
constexpr int kEasyShortLineBlocksPercent = 80;
constexpr int kEasyShortLineNoiseWindows = 15;
// With a line of three and few pieces, whoever makes two threats first wins within a few moves,
// and a beginner who went straight for its line won four games in five against a player who only
// blocks: it plays where its pieces look good, as with many pieces, and blocks three threats in
// ten.
constexpr int kEasyShortGameBlocksPercent = 30;
// Where lines come easily, the lines it could still make count no more than its pieces' worth;
// where a line takes most of a player's pieces, or is too long to come by chance, a beginner
// goes straight for one and wastes no piece.
constexpr int kEasyPlanWeight = 1;
constexpr int kEasyScarcePlanWeight = 64;
constexpr int kScarceLineLength = 6;
// From this length on, a beginner looks at its own lines only, and notices the other's threat
// only a little more often than not: a long line is slow to come, and so is the fear of one.
// It builds towers, the line it sees best: a player who drops at random seldom spoils one, one
// who blocks stops it with a single piece on top, and with its pieces in a few columns it leaves
// the other's lines alone. It begins them at either edge, as a beginner who keeps to the side
// does, which leaves the middle of the board to the other player: begun in the middle, its towers
// stood in the way of the lines that a player who only blocks makes by chance, and at a line of
// seven that player won one game in eight.
constexpr int kLongLineLength = 5;
constexpr int kEasyLongLineBlocksPercent = 55;
constexpr int kEasyTowerWeight = 64;
// From a line of six it does not see the other side's threats at all: a line that long comes so
// seldom to a player who only blocks that, blocking one threat in ten, it lost fewer than one game
// in four to that player.
constexpr int kEasyBlindLineLength = 6;
// A line as long as a column is high is made down a whole column or along a row of eight of the
// eleven, and neither comes by chance: with 20 pieces a player who only blocks won one game in
// nine, since the pieces that Easy dropped in the middle once its towers were stopped broke the
// rows that player was filling. There a beginner keeps to the two columns at the edge it began
// at, as long as they have room, and leaves the rest of the board to the other player, who then
// wins one game in two.
constexpr int kEasySideLineLength = kRows;
constexpr int kEasySideColumns = 2;
// With a line of four and few pieces, a line comes seldom to anyone who does not plan it: a
// player who only blocks won one game in seven against one who drops at random, and against Easy
// playing its own game one in twenty-five. There a beginner watches the other's pieces rather
// than its own: it weighs the board as the other side would, plays beneath the lines the other
// has begun, as one who does not see that its piece gives the other the cell above, and blocks
// nothing. A player who only blocks then wins three games in ten. (From a line of five, with so
// few pieces, that player can hardly make a line whoever helps it.)
constexpr int kEasyForOtherBlocksPercent = 0;
// Medium looks a few plies ahead: far enough to make two threats at once and to see the other
// side's (when it looks: see below), not far enough to see a threat that forces a block and
// leads to two. At an odd depth the last move it foresees is its own, which keeps it bold
// against a player who only blocks. With few pieces the game is short, and it looks to the end
// of most of it. A line of three is won within a few moves by whoever moves first, and it looks
// as far there: a player who only blocks stumbles on that win less often against a defence that
// sees it coming. Hard looks as far as its work allows (see below).
constexpr int kMediumDepth = 3;
constexpr int kMediumShortGameDepth = 5;
// Medium is bold: it prizes its own lines the nearer they are to made, and minds the other
// side's only once its search sees them win. It presses its attack, which a player who only
// blocks cannot stop, and lets a patient one build lines in its shadow. (With few pieces it
// weighs windows as the others do, and its plan weight decides.)
constexpr int kMediumOwnGrowth = kMaxWeightGrowth;
constexpr int kMediumTheirGrowth = 2;
constexpr int kMediumNoiseWindows = 2;  // the noise's range, in windows of two pieces' worth
// Medium sees the other side's combinations (a reply that makes two threats at once, or forces
// its way to them) only half the time. When it misses them, a move that its search shows lost
// that way is worth to it what it is worth one move deep. It still blocks a line one piece
// short and still plays its own combinations, so it is as strong as before against a player
// who only blocks, and open to one who plans two threats at once. With few pieces, where its
// search sees most of what is left of the game, it misses nothing.
constexpr int kMediumSeesCombinationsPercent = 50;
// With few pieces, most of Medium's moves come out even against the best defence, since the
// pieces run out first; of those it plays the one that keeps most lines within its pieces' reach.
// (With a long line that would only make it easy to block: there it does not.)
constexpr int kMediumScarcePlanWeight = 8;
// A line of three is won by whoever moves first, however it begins, but for a start at either
// edge: there one reply, two columns in, turns the game. Medium begins there three times in
// four, or it would win every game it begins: a player who knows that reply can beat it, and
// one who only blocks seldom comes upon it.
constexpr int kMediumEdgeOpeningPercent = 75;
constexpr auto kMediumLimit = 40ms;
// From a line of five, with pieces enough, games are long and are won as the board fills, by
// threats laid far ahead that a search of a few plies never sees come due: Medium lost three games
// in five to a player two plies deep there. It searches as Hard does, deepening to the end of the
// game where it can, on a fiftieth of Hard's work, some 10 ms at the most on a 2 GHz core. At a
// line of five it stays bold: weighing both sides alike, it was Hard's match there. From a line
// of six it weighs both sides alike: bold, it lost three games in four to that player.
constexpr std::uint64_t kMediumSoftNodes = 30'000;
constexpr std::uint64_t kMediumNodes = 90'000;
constexpr std::uint64_t kMediumSolveNodes = 30'000;
constexpr int kMediumAlikeLineLength = 6;
// At a line of six, where the pieces fill the board, a player two plies deep and Medium played the
// same game from the empty board whatever their seeds, the middle column filled first, and Medium
// drew it every time, though from other openings it won five games for each it lost. There its
// first piece goes into one of the three middle columns, chosen by the seed, and the games vary as
// they do between people.
constexpr int kMediumVariedLineLength = 6;
constexpr int kMediumOpeningColumns = 3;

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    bool percent(int chance) { return below(100) < chance; }

private:
    std::uint64_t state_;
};

// The moves a window still needs: its empty cells, and the empty cells below them that must be
// filled before a piece can land there.
int movesNeeded(const Position& position, Bitboard window) {
    const Geometry& geometry = position.geometry();
    const Bitboard empty = geometry.board() & ~position.occupied();
    Bitboard needed = 0;
    for (int column = 0; column < geometry.width(); ++column) {
        const Bitboard gaps = window & empty & geometry.columnMask(column);
        if (gaps == 0) continue;
        needed |= empty & geometry.columnMask(column) & ((bit(highestBit(gaps)) << 1) - 1);
    }
    return popcount(needed);
}

bool inOneColumn(const Geometry& geometry, Bitboard cells) {
    return (cells & ~geometry.columnMask(geometry.columnOf(lowestBit(cells)))) == 0;
}

// What a beginner sees in a position: the lines it could still make with the moves it has left,
// the nearer to made the more, and a line down one column the tower weight times more. Focused,
// it sees only those that take fewer moves than a line's length, the ones it has begun low enough
// to reach, and finishes one before it starts another.
int planValue(const Position& position, int side, int movesLeft, bool focused, int towerWeight) {
    const Geometry& geometry = position.geometry();
    const Bitboard theirs = position.pieces(side ^ 1);
    int value = 0;
    for (int window = 0; window < geometry.windowCount(); ++window) {
        const Bitboard cells = geometry.windowCells(window);
        if ((cells & theirs) != 0) continue;
        const int needed = movesNeeded(position, cells);
        if (needed > movesLeft) continue;
        const int made = geometry.winLength() - needed;
        if (focused && made <= 0) continue;
        value += (inOneColumn(geometry, cells) ? towerWeight : 1) * geometry.windowWeight(std::max(1, made));
    }
    return value;
}

// Whether the side to move's pieces, all told, are fewer than two lines' worth.
bool piecesAreScarce(const Situation& situation) {
    if (situation.unlimited) return false;
    const Cell own = situation.toMove == Player::Green ? Cell::Green : Cell::Red;
    const int left = situation.toMove == Player::Green ? situation.greenLeft : situation.redLeft;
    const auto played = std::count(situation.cells.begin(), situation.cells.end(), own);
    return played + left < 2 * situation.winLength;
}

// How Easy weighs its moves at a setting.
struct EasyStyle {
    bool focused = false;  // only the lines it has begun, one finished before the next
    bool ownOnly = false;  // its own lines only, not the other side's
    int planWeight = kEasyPlanWeight;
    int towerWeight = 1;
    int blocksPercent = kEasyBlocksPercent;
    int noiseWindows = kEasyNoiseWindows;
    bool edgeStart = false;    // its first piece at either edge
    bool keepsToSide = false;  // its pieces in the columns at the edge it began at
    bool forOther = false;     // the board weighed as the other side would weigh it
};

EasyStyle easyStyle(const Situation& situation) {
    EasyStyle style;
    if (situation.winLength <= kShortLineLength) {
        style.blocksPercent = kEasyShortLineBlocksPercent;
        style.noiseWindows = kEasyShortLineNoiseWindows;
    }
    // Making a line takes most of what it has: a long line, or few pieces for its length.
    const bool scarce = piecesAreScarce(situation);
    if (scarce && situation.winLength <= kShortLineLength) {
        style.blocksPercent = kEasyShortGameBlocksPercent;
    } else if (situation.winLength >= kScarceLineLength || scarce) {
        style.focused = true;
        style.planWeight = kEasyScarcePlanWeight;
    }
    if (situation.winLength >= kLongLineLength) {
        style.focused = true;
        style.ownOnly = true;
        style.blocksPercent = kEasyLongLineBlocksPercent;
        style.towerWeight = kEasyTowerWeight;
        style.edgeStart = true;
    }
    if (situation.winLength >= kEasyBlindLineLength) style.blocksPercent = 0;
    if (situation.winLength >= kEasySideLineLength) style.keepsToSide = true;
    if (scarce && situation.winLength > kShortLineLength && situation.winLength < kLongLineLength) {
        style.forOther = true;
        style.blocksPercent = kEasyForOtherBlocksPercent;
    }

    return style;
}

// The columns at the edge where most of the side's pieces are, or every column when those are
// full or the side has no piece yet.
Bitboard sideColumns(const Position& position, int side) {
    const Geometry& geometry = position.geometry();
    Bitboard left = 0;
    Bitboard right = 0;
    for (int column = 0; column < kEasySideColumns; ++column) {
        left |= geometry.columnMask(column);
        right |= geometry.columnMask(geometry.width() - 1 - column);
    }
    const Bitboard own = position.pieces(side);
    const Bitboard edge = popcount(own & left) >= popcount(own & right) ? left : right;
    return own != 0 && (position.playable() & edge) != 0 ? edge : geometry.board();
}

// What Easy sees in the position its move has made, before the noise that blurs it. The mover's
// own moves left come every other move from here, the other's from the next.
int easyWorth(const Position& position, const EasyStyle& style) {
    if (style.forOther) {
        const int otherMoves = (position.remaining() + 1) / 2;
        return style.planWeight * (position.balance() + planValue(position, position.toMove(), otherMoves, false, 1));
    }
    const int ownMoves = position.remaining() / 2;
    return (style.ownOnly ? 0 : -position.balance()) +
           style.planWeight * planValue(position, position.toMove() ^ 1, ownMoves, style.focused, style.towerWeight);
}

int easyMove(Position& position, const EasyStyle& style, Random& random) {
    const Geometry& geometry = position.geometry();
    const Bitboard playable = position.playable();
    const Bitboard wins = position.threats(position.toMove()) & playable;
    if (wins != 0 && random.percent(kEasyTakesWinPercent)) return lowestBit(wins);
    const Bitboard blocks = position.threats(position.toMove() ^ 1) & playable;
    if (blocks != 0 && random.percent(style.blocksPercent)) return lowestBit(blocks);

    if (style.edgeStart && position.pieces(position.toMove()) == 0) {
        const int edge = position.landingCell(random.below(2) == 0 ? 0 : geometry.width() - 1);
        if (edge >= 0) return edge;
    }
    const int noise = style.noiseWindows * geometry.windowWeight(2) + 1;
    const Bitboard allowed = style.keepsToSide ? sideColumns(position, position.toMove()) : geometry.board();
    int best = -1;
    int bestValue = 0;
    for (const int column : geometry.centreFirst()) {
        const int cell = position.landingCell(column);
        if (cell < 0 || (allowed & bit(cell)) == 0) continue;
        position.play(cell);
        const int value = easyWorth(position, style) + random.below(noise);
        position.undo(cell);
        if (best < 0 || value > bestValue) {
            best = cell;
            bestValue = value;
        }
    }
    return best;
}

// The moves lost to the other side's combination scored as a player who does not see it scores
// them: as one move deep, unless they lose even there.
void overlookCombinations(std::vector<std::pair<int, int>>& scores, const std::vector<std::pair<int, int>>& shallow) {
    for (auto& [cell, score] : scores) {
        if (score > -kProven) continue;
        const auto seen =
            std::find_if(shallow.begin(), shallow.end(), [cell](const auto& s) { return s.first == cell; });
        if (seen != shallow.end() && !isProven(seen->second)) score = seen->second;
    }
}

// Medium plays the best move it sees, but sees the worth of a move that neither wins nor loses
// by force only roughly; a plan weight above 0 adds the lines each move keeps within reach.
int mediumMove(Position& position, const std::vector<std::pair<int, int>>& scores, int planWeight, Random& random) {
    const Geometry& geometry = position.geometry();
    const int noise = kMediumNoiseWindows * geometry.windowWeight(2) + 1;
    int best = -1;
    int bestValue = 0;
    for (const auto& [cell, score] : scores) {
        int plan = 0;
        if (planWeight != 0) {
            position.play(cell);
            plan = planWeight * planValue(position, position.toMove() ^ 1, position.remaining() / 2, false, 1);
            position.undo(cell);
        }
        const int value = isProven(score) ? score : score + plan + random.below(noise);
        if (best < 0 || value > bestValue) {
            best = cell;
            bestValue = value;
        }
    }
    return best;
}

// Where Medium varies its first piece: at that line on a board that the pieces fill, before its
// first piece, with at most the other side's first on the board; -1 elsewhere.
int variedOpening(const Position& position, const Situation& situation, Random& random) {
    if (situation.winLength != kMediumVariedLineLength || position.remaining() < position.empty() ||
        popcount(position.occupied()) > 1 || position.pieces(position.toMove()) != 0)
        return -1;
    const std::vector<int>& columns = position.geometry().centreFirst();
    return position.landingCell(columns[static_cast<std::size_t>(random.below(kMediumOpeningColumns))]);
}

// The seed chooses among the moves that are equally good.
int equalMove(const RootResult& result, Random& random) {
    const auto equals = static_cast<int>(result.equals.size());
    return equals > 0 ? result.equals[static_cast<std::size_t>(random.below(equals))] : -1;
}

}  // namespace

Clock steadyClock() {
    return [] { return std::chrono::steady_clock::now().time_since_epoch(); };
}

Engine::Engine(Clock clock) : search_(std::make_unique<Search>(std::move(clock))) {}

Engine::~Engine() = default;

Thought Engine::choose(const Situation& situation, Level level, std::uint64_t seed, const std::atomic<bool>& stop) {
    const bool scarce = piecesAreScarce(situation);
    const bool longGame = !scarce && situation.winLength >= kLongLineLength;
    Weighing weighing;
    if (level == Level::Medium && !scarce && situation.winLength < kMediumAlikeLineLength)
        weighing = {static_cast<int>(situation.toMove), kMediumOwnGrowth, kMediumTheirGrowth};
    const Geometry geometry(kColumns, kRows, situation.winLength, weighing);
    Position position = positionOf(situation, geometry);
    Thought thought;
    if (isOver(position)) return thought;

    Random random(seed ^ position.key());
    int cell = -1;
    switch (level) {
    case Level::Easy:
        cell = easyMove(position, easyStyle(situation), random);
        thought.depth = 1;
        thought.nodes = static_cast<std::uint64_t>(geometry.width());
        break;
    case Level::Medium: {
        if (situation.winLength <= kShortLineLength && position.occupied() == 0 &&
            random.percent(kMediumEdgeOpeningPercent)) {
            cell = position.landingCell(random.below(2) == 0 ? 0 : geometry.width() - 1);
            thought.depth = 1;
            break;
        }
        if (longGame) {
            if (cell = variedOpening(position, situation, random); cell >= 0) {
                thought.depth = 1;
                break;
            }
            const Limits limits{kMaxPly,      std::chrono::nanoseconds::max(),
                                kMediumLimit, kMediumSoftNodes,
                                kMediumNodes, kMediumSolveNodes};
            const RootResult result = search_->think(position, limits, stop, geometry.centreFirst());
            cell = equalMove(result, random);
            thought.depth = result.depth;
            thought.nodes = search_->nodes();
            break;
        }
        const int depth = scarce || situation.winLength <= kShortLineLength ? kMediumShortGameDepth : kMediumDepth;
        auto scores = search_->scoreMoves(position, depth, Limits{depth, kMediumLimit, kMediumLimit}, stop,
                                          geometry.centreFirst());
        thought.nodes = search_->nodes();
        if (!scarce && !random.percent(kMediumSeesCombinationsPercent)) {
            // One move deep is a position per move: far inside any limit.
            overlookCombinations(scores, search_->scoreMoves(position, 1, Limits{1, kMediumLimit, kMediumLimit}, stop,
                                                             geometry.centreFirst()));
            thought.nodes += search_->nodes();
        }
        cell = mediumMove(position, scores, scarce ? kMediumScarcePlanWeight : 0, random);
        thought.depth = depth;
        break;
    }
    case Level::Hard: {
        // The first moves come from the book, as its search chose them with more work than Hard's.
        BookMoves moves = bookMoves(position);
        if (moves.cells.empty()) {
            RootResult result = search_->think(position, hardLimits(), stop, geometry.centreFirst());
            moves = {std::move(result.equals), result.depth};
            thought.nodes = search_->nodes();
        }
        // The seed chooses among the moves that are equally good.
        const auto equals = static_cast<int>(moves.cells.size());
        if (equals > 0) cell = moves.cells[static_cast<std::size_t>(random.below(equals))];
        thought.depth = moves.depth;
        break;
    }
    }
    thought.column = cell < 0 ? -1 : geometry.columnOf(cell);
    return thought;
}

}  // namespace engine
