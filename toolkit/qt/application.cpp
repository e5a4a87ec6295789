#include "toolkit/application.h"

#include <QApplication>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/qtprogram.h"

namespace toolkit {

int run(int argc, char** argv, const std::function<void(Program&)>& start) {
    QApplication application(argc, argv);
    // Desktops tie the program's windows to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(DOTRUNE_APP_ID));
    // Text laid out before its widget takes the form's font, as a line edit does with its empty
    // text when it is made, uses the application's: the same font, so no other family is loaded.
    QApplication::setFont(qt::defaultFont());
    // The program ends only through Program::end, which closing the main window also calls; a
    // moment with no window shown, between the splash and the main window, is not an end.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::QtProgram program;
    program.dispatch([&] { start(program); });
    return program.hasEnded() ? 0 : QApplication::exec();
}

}  // namespace toolkit
