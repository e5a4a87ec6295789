#include "engine/thinker.h"

#include <utility>

namespace engine {

Thinker::Thinker(Clock clock) : engine_(std::move(clock)), thread_([this] { run(); }) {}

Thinker::~Thinker() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        ++generation_;
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Thinker::start(const Situation& situation, Level level, std::uint64_t seed, std::function<void(int column)> done) {
    {
        const std::lock_guard lock(mutex_);
        job_ = Job{situation, level, seed, std::move(done)};
        ++generation_;
        pending_ = true;
        stop_ = true;  // a thought still running is for an older generation
    }
    wake_.notify_one();
}

void Thinker::cancel() {
    const std::lock_guard lock(mutex_);
    ++generation_;
    pending_ = false;
    stop_ = true;
}

bool Thinker::isThinking() const {
    const std::lock_guard lock(mutex_);
    return pending_ || (running_ != 0 && running_ == generation_);
}

void Thinker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || quitting_; });
        if (quitting_) return;
        Job job = std::move(job_);
        pending_ = false;
        running_ = generation_;
        stop_ = false;
        lock.unlock();

        const Thought thought = engine_.choose(job.situation, job.level, job.seed, stop_);

        // Answered under the lock, so that once cancel() or a newer start() has returned, no
        // older thought can answer any more.
        lock.lock();
        if (running_ == generation_) job.done(thought.column);
        running_ = 0;
    }
}

}  // namespace engine
