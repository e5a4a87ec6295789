#include "engine/engine.h"

namespace engine {

class Search {};

Clock steadyClock() {
    return [] { return std::chrono::steady_clock::now().time_since_epoch(); };
}

Engine::Engine(Clock) : search_(std::make_unique<Search>()) {}
Engine::~Engine() = default;

Thought Engine::choose(const Situation& situation, Level, std::uint64_t, const std::atomic<bool>&) {
    for (int c : {5, 4, 6, 3, 7, 2, 8, 1, 9, 0, 10})
        if (situation.cells[static_cast<std::size_t>(c)] == Cell::Empty) return {c, 1, 1};
    return {};
}

}  // namespace engine
