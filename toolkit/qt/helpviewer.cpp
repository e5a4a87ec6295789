#include "toolkit/qt/helpviewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStringDecoder>
#include <QWindow>
#include <algorithm>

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

}  // namespace

HelpViewer::HelpViewer() {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { followLink(url); });
    resize(kWidth, kMinimumHeight);
}

void HelpViewer::showFile(const QString& path) {
    path_ = path;
    const QFileInfo info(path);
    if (!info.exists()) return showProblem(path, QStringLiteral("does not exist"));
    // Only a regular file: opening a pipe or a device could wait for ever.
    if (!info.isFile()) return showProblem(path, QStringLiteral("is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return showProblem(path, QStringLiteral("cannot be read"));
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) return showProblem(path, QStringLiteral("is too large to show"));
    if (bytes.trimmed().isEmpty()) return showProblem(path, QStringLiteral("is empty"));
    if (bytes.contains('\0')) return showProblem(path, QStringLiteral("is not a text file (HTML or Markdown)"));

    setSearchPaths({info.absolutePath()});
    document()->setBaseUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (isHtml(bytes))
        setHtml(decodeHtml(bytes));
    else
        setMarkdown(QString::fromUtf8(bytes));
    setWindowTitle(documentTitle().isEmpty() ? info.fileName() : documentTitle());
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    const bool closing = (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
                         (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier);
    if (closing)
        close();
    else
        QTextBrowser::keyPressEvent(event);
}

void HelpViewer::showProblem(const QString& path, const QString& reason) {
    setPlainText(QStringLiteral("The help file %1 %2.").arg(path, reason));
    setWindowTitle(QStringLiteral("Help"));
}

// A link to a place in the file scrolls there; a link to another local file shows that file;
// any other link goes to the desktop's own handler.
void HelpViewer::followLink(const QUrl& url) {
    const QUrl target = document()->baseUrl().resolved(url);
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return;
    }
    if (QFileInfo(target.toLocalFile()) != QFileInfo(path_)) showFile(target.toLocalFile());
    if (target.hasFragment()) scrollToAnchor(target.fragment());
}

// The side with more room takes the viewer, narrowed to fit when it can stay readable; on a
// screen too small for that it overlaps the window as little as it can.
void HelpViewer::placeBeside(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect game = window ? window->frameGeometry() : QRect(area.center(), QSize());
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int roomRight = area.right() - game.right() - frame.left() - frame.right();
    const int roomLeft = game.left() - area.left() - frame.left() - frame.right();
    const bool right = roomRight >= roomLeft;
    const int room = std::max(roomRight, roomLeft);
    const int width = std::min(kWidth, std::max(room, kMinimumWidth));
    const int height = std::clamp(game.height() - frame.top() - frame.bottom(), kMinimumHeight, area.height());
    resize(width, height);

    const int outerWidth = width + frame.left() + frame.right();
    const int left = right ? std::min(game.right() + 1, area.right() + 1 - outerWidth)
                           : std::max(game.left() - outerWidth, area.left());
    const int top = std::clamp(game.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
    move(left, top);
}

}  // namespace toolkit::qt
