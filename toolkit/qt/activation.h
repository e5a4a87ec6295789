#pragma once

class QWidget;

namespace toolkit::qt {

// Activate a window of this program because of a key pressed in another process's window, as of
// that key's time (the platform's timestamp of it): the window takes the keyboard back, with the
// control in it that had it. Where the windowing system weighs a request by its time, one sent
// as of this program's own last event, older than the other window's focus, would be ignored.
void activateAfterKey(QWidget& window, unsigned long keyTime);

}  // namespace toolkit::qt
