#include "toolkit/qt/helpviewer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStringDecoder>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace toolkit::qt {

namespace {

constexpr int kWidth = 480;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 400;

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

}  // namespace

HelpViewer::HelpViewer() {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { followLink(url); });
    resize(kWidth, kMinimumHeight);
}

void HelpViewer::showFile(const QString& path) { showFile(QFile::encodeName(path).toStdString()); }

void HelpViewer::showFile(const std::string& nativePath) {
    path_ = nativePath;
    const std::filesystem::path file(nativePath);
    if (!file.is_absolute())
        return showProblem(QStringLiteral("cannot be found: the program's own folder is not known"));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return showProblem(QStringLiteral("does not exist"));
    // Only a regular file: opening a pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(status)) return showProblem(QStringLiteral("is not a file"));
    const int descriptor = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return showProblem(QStringLiteral("cannot be read"));
    QFile reader;
    if (!reader.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return showProblem(QStringLiteral("cannot be read"));
    }
    const QByteArray bytes = reader.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) return showProblem(QStringLiteral("is too large to show"));
    if (bytes.trimmed().isEmpty()) return showProblem(QStringLiteral("is empty"));
    if (bytes.contains('\0')) return showProblem(QStringLiteral("is not a text file (HTML or Markdown)"));

    // Pictures and links by a relative name are resolved from the file's folder.
    setSearchPaths({shown(file.parent_path().string())});
    document()->setBaseUrl(QUrl::fromLocalFile(shown(nativePath)));
    if (isHtml(bytes))
        setHtml(decodeHtml(bytes));
    else
        setMarkdown(QString::fromUtf8(bytes));
    setWindowTitle(documentTitle().isEmpty() ? shown(file.filename().string()) : documentTitle());
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    const bool closing = (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
                         (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier);
    if (closing)
        close();
    else
        QTextBrowser::keyPressEvent(event);
}

void HelpViewer::showProblem(const QString& reason) {
    setPlainText(QStringLiteral("The help file %1 %2.").arg(shown(path_), reason));
    setWindowTitle(QStringLiteral("Help"));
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
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect game = window ? window->frameGeometry() : QRect(area.center(), QSize());
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && window && window->windowHandle()) frame = window->windowHandle()->frameMargins();
    const QRect outer = placement(area, game, frame);
    resize(outer.size().shrunkBy(frame));
    move(outer.topLeft());
}

}  // namespace toolkit::qt
