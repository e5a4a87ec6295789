#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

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
    // never calls it. done must return quickly and must not call the thinker: it runs while the
    // thinker holds its lock, which is what lets cancel() promise that no older answer follows.
    void start(const Situation& situation, Level level, std::uint64_t seed, std::function<void(int column)> done);
    // Stop the running thought, if any.
    void cancel();
    bool isThinking() const;

private:
    struct Job {
        Situation situation;
        Level level = Level::Medium;
        std::uint64_t seed = 0;
        std::function<void(int column)> done;
    };
    void run();

    Engine engine_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> stop_ = false;
    // Every start and cancel makes a new generation; a thought answers only if its generation
    // is still the newest when it is done.
    std::uint64_t generation_ = 0;
    std::uint64_t running_ = 0;  // the generation being thought about, 0 when idle
    bool pending_ = false;
    bool quitting_ = false;
    Job job_;
    std::thread thread_;  // last, so that it starts after everything it uses
};

}  // namespace engine
