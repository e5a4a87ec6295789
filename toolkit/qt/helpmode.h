#pragma once

#include <QString>

namespace toolkit::qt {

class Translations;

// Whether the program was started as its own help viewer.
bool isHelpViewerMode();

// The help viewer's process: it reads requests from its standard input, shows each in its one
// viewer window, and ends when the window closes, when its input ends (the program has gone), or
// when the limits it sets itself on memory and processor time are reached. The platform name is
// the program's, so that desktops group the viewer's window with the game's; the program's name
// and its translations are those its own messages take. Returns the exit status.
int runHelpViewer(const char* platformName, const QString& program, Translations& translations);

}  // namespace toolkit::qt
