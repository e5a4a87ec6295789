#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace toolkit::qt {

// The help viewer: a window of its own beside the program's, not modal, that shows a help file
// (HTML, or Markdown when it does not start with a tag) with its headings and links working.
// A file that cannot be shown is named, with the reason, instead. Escape and Ctrl+W close it.
class HelpViewer : public QTextBrowser {
public:
    // Larger files are refused rather than read: no help file comes near this.
    static constexpr qint64 kMaxFileSize = 1 << 20;

    HelpViewer();

    void showFile(const QString& path);
    // Place the viewer beside a window, on the side where it fits the screen.
    void placeBeside(const QWidget* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followLink(const QUrl& url);
    void showProblem(const QString& path, const QString& reason);

    QString path_;
};

}  // namespace toolkit::qt
