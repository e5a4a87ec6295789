// Starts a program on the X display and reports when its top-level windows are mapped, and how
// much memory it has held at its peak once they are.
//
//     mapwatch [-n MAPS] [-s SETTLE_MS] [-t TIMEOUT_MS] [-e END_MS] -- PROGRAM [ARGS...]
//
// The watch on the root window is in place before the program is forked, so no map can be
// missed: the time of each map is taken as the X server's MapNotify arrives, counted from the
// moment just before the fork. After the MAPS-th map (default 1) and SETTLE_MS more (default
// 200), the peak and current resident set and the processor time used are read from /proc, the
// program is ended (asked to end, and killed when it has not within END_MS, default 1000), and one
// line is printed:
//
//     map_ms=41.2,2533.0 map_cpu_ms=30.1,62.5 hwm_kb=40312 rss_kb=39800 cpu_ms=58
//
// map_cpu_ms is the processor time that all the program's threads had used when each map
// arrived, from the scheduler's nanosecond counts: steadier than the wall time to the map.
//
// Exits 1 when the program ends or the timeout (default 10000) passes before the maps.

#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int maps = 1;
    int settleMs = 200;
    int timeoutMs = 10000;
    int endMs = 1000;
    char** program = nullptr;
};

[[noreturn]] void usage() {
    std::fputs("usage: mapwatch [-n MAPS] [-s SETTLE_MS] [-t TIMEOUT_MS] [-e END_MS] -- PROGRAM [ARGS...]\n", stderr);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc) usage();
        const int value = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "-n") == 0)
            options.maps = value;
        else if (std::strcmp(argv[i], "-s") == 0)
            options.settleMs = value;
        else if (std::strcmp(argv[i], "-t") == 0)
            options.timeoutMs = value;
        else if (std::strcmp(argv[i], "-e") == 0)
            options.endMs = value;
        else
            usage();
        ++i;
    }
    if (i + 1 >= argc || options.maps < 1) usage();
    options.program = argv + i + 1;
    return options;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long statusKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

// User and system time, the 14th and 15th fields of /proc/PID/stat, after the parenthesised name.
long cpuMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(all.substr(close + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return (user + system) * 1000 / sysconf(_SC_CLK_TCK);
}

double threadsCpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    double ns = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) ns += onCpu;
    }
    closedir(dir);
    return ns / 1e6;
}

bool exited(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

void end(pid_t pid, int endMs) {
    constexpr int kLookMs = 10;
    kill(pid, SIGTERM);
    for (int waited = 0; waited < endMs; waited += kLookMs) {
        if (exited(pid)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("mapwatch: cannot open the display\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(options.program[0], options.program);
        std::perror("mapwatch: exec");
        _exit(127);
    }

    std::vector<double> maps;
    std::vector<double> mapCpu;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (static_cast<int>(maps.size()) < options.maps) {
        while (XPending(display) && static_cast<int>(maps.size()) < options.maps) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root) continue;
            maps.push_back(msSince(start));
            mapCpu.push_back(threadsCpuMs(pid));
        }
        if (static_cast<int>(maps.size()) >= options.maps) break;
        const bool gone = exited(pid);
        if (gone || msSince(start) > options.timeoutMs) {
            std::fprintf(stderr, "mapwatch: %s mapped %zu of %d windows\n", options.program[0], maps.size(),
                         options.maps);
            if (!gone) end(pid, options.endMs);
            return 1;
        }
        poll(&connection, 1, 10);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long hwm = statusKb(pid, "VmHWM");
    const long rss = statusKb(pid, "VmRSS");
    const long cpu = cpuMs(pid);
    end(pid, options.endMs);

    std::printf("map_ms=");
    for (std::size_t i = 0; i < maps.size(); ++i) std::printf("%s%.2f", i ? "," : "", maps[i]);
    std::printf(" map_cpu_ms=");
    for (std::size_t i = 0; i < mapCpu.size(); ++i) std::printf("%s%.2f", i ? "," : "", mapCpu[i]);
    std::printf(" hwm_kb=%ld rss_kb=%ld cpu_ms=%ld\n", hwm, rss, cpu);
    XCloseDisplay(display);
    return 0;
}
