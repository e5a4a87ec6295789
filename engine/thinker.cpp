#include "engine/thinker.h"

namespace engine {

Thinker::Thinker(Clock) {}
Thinker::~Thinker() = default;

void Thinker::start(const Situation& situation, Level level, std::uint64_t seed, std::function<void(int)> done) {
    Engine engine;
    std::atomic<bool> stop{false};
    done(engine.choose(situation, level, seed, stop).column);
}
void Thinker::cancel() {}
bool Thinker::isThinking() const { return false; }

}  // namespace engine
