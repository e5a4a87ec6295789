#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMargins>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

namespace toolkit::qt {

// What the program asks of the help viewer in its own process: the file to show, by its native
// name, and what the viewer needs to look as it would beside the program's window.
struct HelpRequest {
    std::string file;
    // The window's icon file, or empty.
    QString icon;
    // The window's frame, empty when no window is shown, and the margins the frame adds.
    QRect window;
    QMargins frame;

    bool operator==(const HelpRequest&) const = default;
};

// A request as one line of text, and back. Anything but a line that encode wrote reads as
// nothing.
QByteArray encodeRequest(const HelpRequest& request);
std::optional<HelpRequest> decodeRequest(QByteArrayView line);

// Set in the viewer's environment, and only there: the command line stays the players' own.
inline constexpr char kHelpModeVariable[] = "DOTRUNE_HELP_VIEWER";

// What the viewer tells the program: that a key closed it at the time given, so the program's
// window takes the keyboard back.
QByteArray encodeClosedByKey(unsigned long keyTime);
std::optional<unsigned long> decodeClosedByKey(QByteArrayView line);

}  // namespace toolkit::qt
