#include "toolkit/qt/helpviewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStringDecoder>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "toolkit/qt/accessibletext.h"
#include "toolkit/qt/htmlscan.h"

namespace toolkit::qt {

namespace {

constexpr int kWidth = 480;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 400;
// A name that a message quotes is cut short beyond this many characters.
constexpr qsizetype kQuotedLength = 80;

bool isHtml(const QByteArray& bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    return text.trimmed().startsWith('<');
}

QString decodeHtml(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::encodingForHtml(bytes).value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}

// A native name as the viewer shows it; bytes that are not UTF-8 show as replacement characters.
QString shown(const std::string& nativePath) { return QFile::decodeName(QByteArray::fromStdString(nativePath)); }

QString quoted(const QString& name) {
    return name.size() <= kQuotedLength ? name : name.left(kQuotedLength - 1) + QChar(0x2026);
}

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }
    bool isRegularFile() const {
        struct stat status {};
        return descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    }

private:
    int descriptor_;
};

// Opening without blocking: a pipe or a device put where a file was, even after a check of the
// name, opens at once and then shows for what it is on the opened descriptor.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Up to limit + 1 bytes, so that a larger file shows as larger.
QByteArray readUpTo(const Descriptor& file, qint64 limit) {
    QByteArray bytes;
    const qint64 wanted = limit + 1;
    bytes.resize(wanted);
    qint64 filled = 0;
    while (filled < wanted) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, static_cast<std::size_t>(wanted - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

HelpViewer::HelpViewer() {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { followLink(url); });
    resize(kWidth, kMinimumHeight);
}

void HelpViewer::showFile(const QString& path) { showFile(QFile::encodeName(path).toStdString()); }

void HelpViewer::showFile(const std::string& nativePath) {
    path_ = nativePath;
    resources_.clear();
    const std::filesystem::path file(nativePath);
    if (!file.is_absolute())
        return showProblem(
            QCoreApplication::translate("HelpViewer", "cannot be found: the program's own folder is not known"));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return showProblem(QCoreApplication::translate("HelpViewer", "does not exist"));
    // Only a regular file: opening a pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(status))
        return showProblem(QCoreApplication::translate("HelpViewer", "is not a file"));
    const Descriptor reader(::open(nativePath.c_str(), kOpenFlags));
    if (reader.get() < 0) return showProblem(QCoreApplication::translate("HelpViewer", "cannot be read"));
    // What was checked by name may have been replaced since.
    if (!reader.isRegularFile()) return showProblem(QCoreApplication::translate("HelpViewer", "is not a file"));
    const QByteArray bytes = readUpTo(reader, kMaxFileSize);
    if (bytes.size() > kMaxFileSize)
        return showProblem(QCoreApplication::translate("HelpViewer", "is too large to show"));
    if (bytes.trimmed().isEmpty()) return showProblem(QCoreApplication::translate("HelpViewer", "is empty"));
    if (bytes.contains('\0')) return showProblem(QCoreApplication::translate("HelpViewer", "is not a text file"));
    if (!isHtml(bytes)) return showProblem(QCoreApplication::translate("HelpViewer", "is not an HTML file"));
    const QString html = decodeHtml(bytes);

    // Pictures and links by a relative name are resolved from the file's folder.
    document()->setBaseUrl(QUrl::fromLocalFile(shown(nativePath)));
    if (const std::optional<QString> reason = refusal(html)) return showProblem(*reason);
    setHtml(html);
    setWindowTitle(documentTitle().isEmpty() ? shown(file.filename().string()) : documentTitle());
}

std::optional<QString> HelpViewer::refusal(const QString& html) {
    const HtmlDemands demands = scanHtml(html.toStdString(), kMaxDepth);
    if (demands.depth > kMaxDepth || demands.tableDepth > kMaxTableDepth)
        return QCoreApplication::translate("HelpViewer", "is nested too deeply to show");
    if (demands.elements > kMaxElements || demands.longestWord > kMaxWordLength)
        return QCoreApplication::translate("HelpViewer", "is too complex to show");
    return readResources(demands.resources);
}

std::optional<QString> HelpViewer::readResources(const std::vector<std::string>& names) {
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    qint64 total = 0;
    for (const std::string& written : names) {
        const QString name = QString::fromStdString(written);
        const std::optional<QString> inFolder = nameInFolder(document()->baseUrl().resolved(QUrl(name)));
        const QString notAFile =
            QCoreApplication::translate("HelpViewer", "refers to %1, which is not a file in its own folder")
                .arg(quoted(name));
        if (!inFolder) return notAFile;
        // Not through a link, which could lead anywhere.
        const Descriptor resource(
            ::openat(directory.get(), QFile::encodeName(*inFolder).constData(), kOpenFlags | O_NOFOLLOW));
        // A picture that is missing or cannot be read is left out, as the layout would.
        if (resource.get() < 0 && errno != ELOOP) continue;
        if (!resource.isRegularFile()) return notAFile;
        QByteArray bytes = readUpTo(resource, kMaxResourceSize);
        total += bytes.size();
        if (bytes.size() > kMaxResourceSize || total > kMaxResourcesSize)
            return QCoreApplication::translate("HelpViewer", "refers to %1, which is too large to show")
                .arg(quoted(name));
        resources_.emplace(*inFolder, std::move(bytes));
    }
    return std::nullopt;
}

std::optional<QString> HelpViewer::nameInFolder(const QUrl& url) const {
    const QUrl folder = document()->baseUrl().adjusted(QUrl::RemoveFilename);
    const bool inFolder = url.isLocalFile() && !url.hasQuery() && url.adjusted(QUrl::RemoveFilename) == folder;
    if (!inFolder || url.fileName().isEmpty()) return std::nullopt;
    return url.fileName();
}

QVariant HelpViewer::loadResource(int, const QUrl& name) {
    const std::optional<QString> inFolder =
        nameInFolder(document()->baseUrl().resolved(name.adjusted(QUrl::RemoveFragment)));
    const auto read = inFolder ? resources_.find(*inFolder) : resources_.end();
    // Empty rather than null: for a null answer the document would open the file itself.
    return read != resources_.end() ? read->second : QByteArray();
}

// A viewer the player minimised comes back as it was before, maximised or not: show() alone
// would leave it on the task bar, and F1 would seem to do nothing.
void HelpViewer::present() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

// After the window's own focus event, which the platform sends once this returns: a reader
// follows the last one.
void HelpViewer::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) helpTextFocused(*this);
        },
        Qt::QueuedConnection);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    const bool closing = (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
                         (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier);
    if (!closing) return QTextBrowser::keyPressEvent(event);
    close();
    if (closedByKey) closedByKey(event->timestamp());
}

void HelpViewer::showProblem(const QString& reason) {
    resources_.clear();
    setPlainText(QCoreApplication::translate("HelpViewer", "The help file %1 %2.").arg(shown(path_), reason));
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Help"));
}

// A link to a place in the file scrolls there; a link to another local file shows that file,
// named from this file's own folder by its native name; any other link goes to the desktop's own
// handler.
void HelpViewer::followLink(const QUrl& url) {
    const QUrl target = document()->baseUrl().resolved(url);
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return;
    }
    const std::filesystem::path current(path_);
    const std::filesystem::path linked =
        url.isRelative() ? current.parent_path() / QFile::encodeName(url.path(QUrl::FullyDecoded)).toStdString()
                         : std::filesystem::path(QFile::encodeName(target.toLocalFile()).toStdString());
    if (!url.path().isEmpty() && linked.lexically_normal() != current.lexically_normal()) showFile(linked.string());
    if (target.hasFragment()) scrollToAnchor(target.fragment());
}

QRect HelpViewer::placement(const QRect& area, const QRect& window, const QMargins& frame) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // The side with more room takes the viewer, narrowed to fit when it can stay readable; on a
    // screen too small for that it overlaps the window as little as it can.
    const int roomRight = area.right() - window.right() - frameWidth;
    const int roomLeft = window.left() - area.left() - frameWidth;
    const bool right = roomRight >= roomLeft;
    const int room = std::max(roomRight, roomLeft);
    const int width = std::min({kWidth, std::max(room, kMinimumWidth), area.width() - frameWidth});
    const int height = std::min(std::max(window.height() - frameHeight, kMinimumHeight), area.height() - frameHeight);

    const QSize outer(width + frameWidth, height + frameHeight);
    const int beside = right ? window.right() + 1 : window.left() - outer.width();
    const int left = std::clamp(beside, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int top = std::clamp(window.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    return {QPoint(left, top), outer};
}

// The viewer's own frame is not known before it is first shown; the window's, drawn by the same
// window manager, stands in for it.
void HelpViewer::placeBeside(const QWidget* window) {
    const QMargins windowFrame = window && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    placeBeside(window ? window->frameGeometry() : QRect(), windowFrame, window ? window->screen() : nullptr);
}

void HelpViewer::placeBeside(const QRect& window, const QMargins& windowFrame, const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect game = window.isEmpty() ? QRect(area.center(), QSize()) : window;
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame = windowFrame;
    const QRect outer = placement(area, game, frame);
    resize(outer.size().shrunkBy(frame));
    move(outer.topLeft());
}

}  // namespace toolkit::qt
