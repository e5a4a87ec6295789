#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// The computer's opponent: a search over bitboards that knows nothing of the window. It is given
// what the window shows and answers with a column.
namespace engine {

inline constexpr int kColumns = 11;
inline constexpr int kRows = 8;
inline constexpr int kCells = kColumns * kRows;

enum class Cell : std::uint8_t { Empty, Green, Red };
enum class Player : std::uint8_t { Green, Red };
enum class Level : std::uint8_t { Easy, Medium, Hard };

// A game as the window holds it: the cells by index row * kColumns + column, row 0 at the top;
// the player to move; the line length; and the pieces each player has left, which count only
// when pieces are limited. The game is drawn once both players are out of pieces or the board
// is full, and won by the first line of winLength cells of one colour.
struct Situation {
    std::array<Cell, kCells> cells{};
    Player toMove = Player::Green;
    int winLength = 4;
    bool unlimited = false;
    int greenLeft = 20;
    int redLeft = 20;
    friend bool operator==(const Situation&, const Situation&) = default;
};

// A monotonic clock that the search reads its time budget from; tests drive their own.
using Clock = std::function<std::chrono::nanoseconds()>;
Clock steadyClock();

struct Thought {
    int column = -1;          // 0..kColumns - 1, or -1 when the player to move has no move
    std::uint64_t nodes = 0;  // positions searched
    int depth = 0;            // the deepest iteration completed
};

class Search;

// The search with its transposition table, of a fixed size, allocated when the engine is made, and
// the values of endgames it has solved, which it keeps from one move to the next: they save work
// and change no answer, so that an engine that has played a game chooses as a fresh one does.
class Engine {
public:
    explicit Engine(Clock clock = steadyClock());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The column for the player to move at this level. The same situation, level and seed give
    // the same column on any machine and under any load: the search is bounded by its work, not
    // by the clock, which only stops it for safety; the seed chooses among moves equally good.
    // When stop becomes true the search returns at once with its best so far.
    Thought choose(const Situation& situation, Level level, std::uint64_t seed, const std::atomic<bool>& stop);

private:
    std::unique_ptr<Search> search_;
};

}  // namespace engine
