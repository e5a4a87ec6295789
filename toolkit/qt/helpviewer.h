#pragma once

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QScreen;

namespace toolkit::qt {

// The help viewer: a window of its own beside the program's, not modal, that shows a help file in
// HTML with its headings and links working. A file that cannot be shown, or not shown safely, is
// named, with the reason, instead: one that is no regular file, nests too deeply or asks too
// much of the layout, or draws in anything but a regular file of moderate size in its own folder.
// Escape and Ctrl+W close it.
class HelpViewer : public QTextBrowser {
public:
    // Larger files are refused rather than read: no help file comes near this.
    static constexpr qint64 kMaxFileSize = 1 << 20;
    // Each picture or style sheet that the file draws in, and all of them together.
    static constexpr qint64 kMaxResourceSize = 4 << 20;
    static constexpr qint64 kMaxResourcesSize = 16 << 20;
    // What the layout can do in a moment; the real help file needs a fraction of each.
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxTableDepth = 4;
    static constexpr std::size_t kMaxElements = 4000;
    static constexpr std::size_t kMaxWordLength = 1000;

    // Called with the key's time when a key, not the window's frame, closes the viewer: the
    // window that opened it takes the keyboard back.
    std::function<void(unsigned long keyTime)> closedByKey;

    HelpViewer();

    // The file by the operating system's own name for it, its bytes as they are: a folder's name
    // need not be UTF-8. A relative name is refused, never looked for in the working folder: the
    // program names its help file from its own folder, and a relative one means that folder was
    // not found.
    void showFile(const std::string& nativePath);
    void showFile(const QString& path);
    // Show the viewer and take the keyboard into its text.
    void present();
    // Place the viewer beside a window, on the side where it fits the screen.
    void placeBeside(const QWidget* window);
    // The same for a window known by its frame (empty when there is none), the margins its frame
    // adds to its contents and its screen (the primary one when null).
    void placeBeside(const QRect& window, const QMargins& windowFrame, const QScreen* screen);

    // Where the viewer's frame goes beside a window's frame, within a screen's available area,
    // given the margins that the window manager's frame adds around the viewer's contents.
    static QRect placement(const QRect& area, const QRect& window, const QMargins& frame);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Only what the file's check has read: nothing is opened while the page is laid out.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& url);
    void showProblem(const QString& reason);
    // Why the page cannot be shown, or nothing when it can.
    std::optional<QString> refusal(const QString& html);
    // Reads the files that the page draws in, from the file's own folder.
    std::optional<QString> readResources(const std::vector<std::string>& names);
    // The name of a file in the help file's own folder, or nothing.
    std::optional<QString> nameInFolder(const QUrl& url) const;

    std::string path_;
    std::map<QString, QByteArray> resources_;
};

}  // namespace toolkit::qt
