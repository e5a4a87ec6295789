#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"

namespace engine {

// Thinks on a thread of its own, so that the caller's thread goes on answering its user.
class Thinker {
public:
    explicit Thinker(Clock clock = steadyClock());
    // Stops any thought and waits for its thread, which takes no more than a few milliseconds.
    ~Thinker();
    Thinker(const Thinker&) = delete;
    Thinker& operator=(const Thinker&) = delete;

    // Start thinking about a situation. When the thought is done, done is called on the
    // thinker's thread with the column; a thought that was cancelled or replaced by a newer one
    // never calls it.
    void start(const Situation& situation, Level level, std::uint64_t seed, std::function<void(int column)> done);
    // Stop the running thought, if any.
    void cancel();
    bool isThinking() const;
};

}  // namespace engine
