#include "toolkit/qt/helpprocess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <utility>

namespace toolkit::qt {

namespace {

// The program's own executable, whatever its name's bytes and wherever a link to it lies.
constexpr char kOwnExecutable[] = "/proc/self/exe";
// A killed viewer is gone within this; it is not waited for longer even at the program's end.
constexpr int kReapMilliseconds = 100;
// The viewer's replies are short lines; anything longer is not one of them.
constexpr qsizetype kMaxReply = 256;

}  // namespace

HelpProcess::HelpProcess(QString platformName) : platformName_(std::move(platformName)) {}

HelpProcess::~HelpProcess() {
    end();
    if (process_) process_->waitForFinished(kReapMilliseconds);
}

bool HelpProcess::isRunning() const { return process_ && process_->state() != QProcess::NotRunning; }

void HelpProcess::show(const HelpRequest& request) {
    if (!isRunning()) {
        delete process_;
        replies_.clear();
        process_ = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHelpModeVariable), QStringLiteral("1"));
        process_->setProcessEnvironment(environment);
        process_->setProgram(QString::fromLatin1(kOwnExecutable));
        process_->setArguments({platformName_});
        // Its errors, and a sanitizer's reports, go where the program's go.
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Killed with the program, also when the program dies; a program that died before this
        // line ran has no viewer to wait for it.
        process_->setChildProcessModifier([parent = ::getpid()] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(1);
        });
        connect(process_, &QProcess::readyReadStandardOutput, this, [this] { readReplies(); });
        // Reaped from the event loop, never waited for.
        connect(process_, &QProcess::finished, process_, &QObject::deleteLater);
        process_->start();
    }
    process_->write(encodeRequest(request));
}

void HelpProcess::end() {
    if (!isRunning()) return;
    process_->closeWriteChannel();
    process_->kill();
}

void HelpProcess::readReplies() {
    replies_ += process_->readAllStandardOutput();
    for (qsizetype end = replies_.indexOf('\n'); end >= 0; end = replies_.indexOf('\n')) {
        const std::optional<unsigned long> keyTime = decodeClosedByKey(QByteArrayView(replies_).first(end));
        replies_.remove(0, end + 1);
        if (keyTime && closedByKey) closedByKey(*keyTime);
    }
    if (replies_.size() > kMaxReply) replies_.clear();
}

}  // namespace toolkit::qt
