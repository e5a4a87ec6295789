#include "toolkit/qt/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QMessageLogContext>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "toolkit/qt/translations.h"

namespace toolkit::qt {

namespace {

// A whole game with the computer thinking and the help open holds some 16 descriptors at its
// peak (the display's connection, the event loops' wake-ups, the fonts, pictures and help being
// read); below twice that, the event loop's own library stops the program with a trap once one
// more cannot be had.
constexpr rlim_t kDescriptorsNeeded = 32;

// The address space a game takes from here on, the computer's included: the platform and the main
// window some 27 MiB at the usual screen density and 47 MiB at twice that, the computer's thread
// and table 10 MiB, and a thread the platform starts later 8 MiB. With less, one of the platform's
// own threads or picture buffers cannot be had, which the platform does not survive: it hangs or
// crashes. The computer's thread and table are the program's own: when they cannot be had, as
// under a limit lowered during the game, they end it with the out-of-memory line.
constexpr rlim_t kAddressSpaceNeeded = rlim_t{80} << 20;
constexpr rlim_t kMebibyte = rlim_t{1} << 20;
// Each thread that allocates beside the main one may reserve an arena of 64 MiB of address space,
// whenever the reservation happens to fit and to be aligned: under a limit that chance decided
// whether the window could still be made. Under a limit every thread allocates from the one arena.
constexpr int kArenasUnderALimit = 1;

void printLine(const QString& line) {
    const QByteArray bytes = (line + "\n").toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// The descriptors open below the limit, which are those the program cannot have; nothing when
// the process's descriptors cannot be listed. Listed with the system's own calls: the standard
// library's file system code would be brought into memory at every start for this one folder.
std::optional<rlim_t> descriptorsOpen(rlim_t limit) {
    DIR* listing = opendir("/proc/self/fd");
    if (!listing) return errno == EMFILE ? std::optional<rlim_t>(limit) : std::nullopt;
    // The listing holds a descriptor of its own while it is read.
    rlim_t open = 0;
    bool listed = true;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(listing);
        if (!entry) {
            listed = errno == 0;
            break;
        }
        const std::string_view name(entry->d_name);
        rlim_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error == std::errc() && end == name.data() + name.size() && number < limit) ++open;
    }
    closedir(listing);
    if (!listed) return std::nullopt;
    return open > 0 ? open - 1 : 0;
}

// Whether the address space has the room under its limit: a reservation that neither commits
// nor touches memory, let go at once.
bool hasRoom(rlim_t bytes) {
    void* room = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, bytes);
    return true;
}

std::optional<QString> tooFewDescriptors(const Translations& translations) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::nullopt;
    if (limit.rlim_cur < kDescriptorsNeeded && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min(limit.rlim_max, kDescriptorsNeeded);
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
    }
    const std::optional<rlim_t> open = descriptorsOpen(limit.rlim_cur);
    if (!open) return std::nullopt;
    const rlim_t free = limit.rlim_cur > *open ? limit.rlim_cur - *open : 0;
    if (free >= kDescriptorsNeeded) return std::nullopt;
    return translations
        .translate("Platform", "too few file descriptors: %1 free, %2 needed (raise the limit with ulimit -n)")
        .arg(free)
        .arg(kDescriptorsNeeded);
}

std::optional<QString> tooLittleMemory(const Translations& translations) {
    if (hasRoom(kAddressSpaceNeeded)) return std::nullopt;
    // The room there is, in whole MiB, found by halving.
    rlim_t free = 0;
    for (rlim_t step = kAddressSpaceNeeded / kMebibyte / 2; step > 0; step /= 2)
        if (hasRoom((free + step) * kMebibyte)) free += step;
    return translations
        .translate("Platform", "too little memory: %1 MiB free, %2 MiB needed (raise the limit with ulimit -v)")
        .arg(free)
        .arg(kAddressSpaceNeeded / kMebibyte);
}

QString displayName(const Translations& translations) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const char* variable = platform.startsWith("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QString display = qEnvironmentVariable(variable);
    return display.isEmpty() ? translations.translate("Platform", "(none: %1 is not set)").arg(variable) : display;
}

// While the platform starts, what it writes to stderr (Qt's log, and the X libraries' own lines)
// is held back: when the start fails, that and Qt's fatal abort give way to one line of ours;
// when it succeeds, it is written out as it came.
class HeldBack {
public:
    HeldBack() {
        std::fflush(stderr);
        held_ = memfd_create("dotrune-start", MFD_CLOEXEC);
        saved_ = held_ < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) restore();
    }
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;
    ~HeldBack() {
        if (!restore()) return;
        std::array<char, kCopyBlock> block{};
        for (off_t at = 0;;) {
            const ssize_t got = pread(held_, block.data(), block.size(), at);
            if (got <= 0) break;
            at += got;
            for (ssize_t written = 0; written < got;) {
                const ssize_t put = write(STDERR_FILENO, block.data() + written, size_t(got - written));
                if (put <= 0) break;
                written += put;
            }
        }
        close(held_);
    }
    // Gives stderr back; true when it was held.
    bool restore() {
        std::fflush(stderr);
        const bool holding = saved_ >= 0;
        if (holding) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        } else if (held_ >= 0) {
            close(held_);
            held_ = -1;
        }
        return holding;
    }

private:
    static constexpr std::size_t kCopyBlock = 4096;
    int held_ = -1;
    int saved_ = -1;
};

struct Starting {
    QString program;
    const Translations* translations = nullptr;
    HeldBack* output = nullptr;
    bool refused = false;
};

// Another thread of the platform's may log while the start ends.
std::mutex startingMutex;
Starting* starting = nullptr;
QtMessageHandler logged = nullptr;

[[noreturn]] void platformFailed() {
    starting->output->restore();
    const Translations& translations = *starting->translations;
    const QString display = displayName(translations);
    printLine(
        starting->program + ": " +
        (starting->refused
             ? translations.translate("Platform", "cannot connect to the display %1").arg(display)
             : translations.translate("Platform", "cannot start the desktop platform on the display %1").arg(display)));
    std::_Exit(EXIT_FAILURE);
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(startingMutex);
        if (starting) {
            if (type == QtFatalMsg) platformFailed();
            if (context.category && std::string_view(context.category).starts_with("qt.qpa") &&
                text.contains("connect"))
                starting->refused = true;
        }
    }
    logged(type, context, text);
}

// Made beforehand: with no memory left, nothing more can be made.
QByteArray outOfMemoryLine;

[[noreturn]] void outOfMemory() {
    // stderr has no buffer to allocate.
    std::fputs(outOfMemoryLine.constData(), stderr);
    std::_Exit(EXIT_FAILURE);
}

std::terminate_handler terminating = nullptr;

// A thread that cannot be started for want of memory, such as the computer's, throws where no
// handler of ours can end the program: it ends here, as an allocation that fails does. Anything
// else goes on to the usual end.
[[noreturn]] void uncaught() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::resource_unavailable_try_again) outOfMemory();
        } catch (...) {
        }
    }
    terminating();
    std::abort();
}

}  // namespace

std::optional<QString> shortage(const Translations& translations) {
    if (std::optional<QString> descriptors = tooFewDescriptors(translations)) return descriptors;
    return tooLittleMemory(translations);
}

void endWhenOutOfMemory(const QString& name, const Translations& translations) {
    outOfMemoryLine = (name + ": " + translations.translate("Platform", "out of memory") + "\n").toLocal8Bit();
    std::set_new_handler(outOfMemory);
    terminating = std::set_terminate(uncaught);
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) mallopt(M_ARENA_MAX, kArenasUnderALimit);
}

std::unique_ptr<QApplication> startPlatform(int& argc, char** argv, const QString& name,
                                            const Translations& translations) {
    HeldBack output;
    Starting start{name, &translations, &output};
    {
        const std::lock_guard lock(startingMutex);
        starting = &start;
        logged = qInstallMessageHandler(watch);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(logged);
    const std::lock_guard lock(startingMutex);
    starting = nullptr;
    return application;
}

}  // namespace toolkit::qt
