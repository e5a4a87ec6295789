#pragma once

// The hand-off of a handler from another thread to the user-interface thread through Qt's event
// queue, told to the thread sanitizer: Qt's queue is guarded by Qt's own lock, which the
// sanitizer does not see in a Qt built without it. Without the sanitizer these do nothing.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>

extern "C" void AnnotateIgnoreReadsBegin(const char* file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char* file, int line);
extern "C" void AnnotateIgnoreWritesBegin(const char* file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char* file, int line);
#endif

namespace toolkit::qt {

// On the posting thread, around the call that queues the handler: what it wrote before comes
// before the handler's run, and Qt's queue itself is not watched.
class HandOff {
public:
    explicit HandOff(void* token) {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(token);
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
        AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
#else
        static_cast<void>(token);
#endif
    }
    ~HandOff() {
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
#endif
    }
    HandOff(const HandOff&) = delete;
    HandOff& operator=(const HandOff&) = delete;
};

// On the user-interface thread, as the handler begins.
inline void takeOver(void* token) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#else
    static_cast<void>(token);
#endif
}

}  // namespace toolkit::qt
