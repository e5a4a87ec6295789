/*
 * Hands the command line and options table to the toolkit, which starts with the splash window.
 */
#include "app/frmSplash.h"
#include "ui/options.h"
#include "toolkit/application.h"
#include "toolkit/program.h"

int main(int argc, char** argv) {
    return toolkit::run(argc, argv, options::kCommandLine,
                        [](toolkit::Program& program) { program.load<frmSplash>().show(); });
}
