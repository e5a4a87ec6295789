#include "toolkit/qt/helpmode.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/helprequest.h"
#include "toolkit/qt/helpviewer.h"
#include "toolkit/qt/images.h"
#include "toolkit/qt/platform.h"
#include "toolkit/qt/translations.h"

namespace toolkit::qt {

namespace {

// A help file that still overwhelms the layout ends the viewer at these limits, not the machine.
constexpr rlim_t kAddressSpace = rlim_t{4} << 30;
constexpr rlim_t kProcessorSeconds = 30;
// The program's requests are short lines; anything longer is not one of them.
constexpr qsizetype kMaxRequest = 64 << 10;
constexpr std::size_t kReadChunk = 4096;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer reserves terabytes of address space for its own bookkeeping.
constexpr bool kAddressSpaceLimited = false;
#else
constexpr bool kAddressSpaceLimited = true;
#endif

void limitResources() {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (kAddressSpaceLimited) {
        rlimit space{};
        ::getrlimit(RLIMIT_AS, &space);
        space.rlim_cur = std::min(space.rlim_max, kAddressSpace);
        ::setrlimit(RLIMIT_AS, &space);
    }
}

// Each request has the processor for a while of its own: the file it shows is laid out anew.
void allowProcessorTime() {
    rusage used{};
    ::getrusage(RUSAGE_SELF, &used);
    rlimit time{};
    ::getrlimit(RLIMIT_CPU, &time);
    time.rlim_cur =
        std::min(time.rlim_max, static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + kProcessorSeconds);
    ::setrlimit(RLIMIT_CPU, &time);
}

class ViewerHost : public QObject {
public:
    ViewerHost() : input_(STDIN_FILENO, QSocketNotifier::Read) {
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        connect(&input_, &QSocketNotifier::activated, this, [this] { readRequests(); });
    }

private:
    void readRequests() {
        std::array<char, kReadChunk> chunk{};
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && errno == EAGAIN) break;
            // The program has gone, or closed the viewer.
            if (got <= 0) return QCoreApplication::quit();
            pending_.append(chunk.data(), got);
        }
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            const std::optional<HelpRequest> request = decodeRequest(QByteArrayView(pending_).first(end));
            pending_.remove(0, end + 1);
            if (request) show(*request);
        }
        if (pending_.size() > kMaxRequest) QCoreApplication::quit();
    }

    void show(const HelpRequest& request) {
        allowProcessorTime();
        if (!viewer_) {
            viewer_ = new HelpViewer;
            viewer_->setAttribute(Qt::WA_DeleteOnClose);
            if (!request.icon.isEmpty()) viewer_->setWindowIcon(readIcon(request.icon));
            const QScreen* screen =
                request.window.isEmpty() ? nullptr : QGuiApplication::screenAt(request.window.center());
            viewer_->placeBeside(request.window, request.frame, screen);
            viewer_->closedByKey = [](unsigned long keyTime) {
                const QByteArray reply = encodeClosedByKey(keyTime);
                // A program that has gone reads no reply.
                [[maybe_unused]] const ssize_t written =
                    ::write(STDOUT_FILENO, reply.data(), static_cast<std::size_t>(reply.size()));
            };
        }
        viewer_->showFile(request.file);
        viewer_->present();
    }

    QSocketNotifier input_;
    QByteArray pending_;
    QPointer<HelpViewer> viewer_;
};

}  // namespace

bool isHelpViewerMode() { return qEnvironmentVariableIsSet(kHelpModeVariable); }

int runHelpViewer(const char* platformName, const QString& program, Translations& translations) {
    // Nothing the viewer starts, such as a browser for a link, is a viewer.
    ::unsetenv(kHelpModeVariable);
    limitResources();
    int platformArgc = 1;
    char* platformArgv[] = {const_cast<char*>(platformName), nullptr};
    const std::unique_ptr<QApplication> application = startPlatform(platformArgc, platformArgv, program, translations);
    translations.install();
    QGuiApplication::setDesktopFileName(QStringLiteral(DOTRUNE_APP_ID));
    QApplication::setFont(defaultFont());
    installAccessibility();
    ViewerHost host;
    return QApplication::exec();
}

}  // namespace toolkit::qt
