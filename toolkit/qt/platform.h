#pragma once

#include <QString>
#include <memory>
#include <optional>

class QApplication;

namespace toolkit::qt {

class Translations;

// The lines below are printed where no application is there to translate them, before it exists
// or instead of it: each is asked of the user's catalogue itself.

// What this machine lacks for the program to run, in a line for the user, found before the
// platform starts: too few file descriptors free, or too little address space under its limit.
// Nothing when it has what the program needs.
std::optional<QString> shortage(const Translations& translations);

// From here on an allocation that finds no memory, or a thread that cannot be started for want of
// it, ends the program with a line naming the program and a status of 1, not with a signal.
void endWhenOutOfMemory(const QString& program, const Translations& translations);

// The application, with its platform started on the display. A platform that cannot start there
// (no display, or one that refuses the connection) prints one line naming the display and ends
// the process with status 1, where Qt itself would abort.
std::unique_ptr<QApplication> startPlatform(int& argc, char** argv, const QString& program,
                                            const Translations& translations);

}  // namespace toolkit::qt
