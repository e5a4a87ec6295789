#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <string>

namespace toolkit::qt {

// The help viewer: a window of its own beside the program's, not modal, that shows a help file
// (HTML, or Markdown when it does not start with a tag) with its headings and links working.
// A file that cannot be shown is named, with the reason, instead. Escape and Ctrl+W close it.
class HelpViewer : public QTextBrowser {
public:
    // Larger files are refused rather than read: no help file comes near this.
    static constexpr qint64 kMaxFileSize = 1 << 20;

    HelpViewer();

    // The file by the operating system's own name for it, its bytes as they are: a folder's name
    // need not be UTF-8. A relative name is refused, never looked for in the working folder: the
    // program names its help file from its own folder, and a relative one means that folder was
    // not found.
    void showFile(const std::string& nativePath);
    void showFile(const QString& path);
    // Place the viewer beside a window, on the side where it fits the screen.
    void placeBeside(const QWidget* window);

    // Where the viewer's frame goes beside a window's frame, within a screen's available area,
    // given the margins that the window manager's frame adds around the viewer's contents.
    static QRect placement(const QRect& area, const QRect& window, const QMargins& frame);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followLink(const QUrl& url);
    void showProblem(const QString& reason);

    std::string path_;
};

}  // namespace toolkit::qt
