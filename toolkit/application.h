#pragma once

#include <functional>

#include "toolkit/commandline.h"
#include "toolkit/program.h"

namespace toolkit {

// Run the program on the desktop. The command line is read first: --help and --version print
// and return 0, and anything the program does not accept prints one line of error and the usage
// and returns 2, all before any window opens; nothing on it reaches the platform's own parsing.
// Then start loads and shows the start-up form, and the event loop runs until the program ends.
// Returns the exit status.
int run(int argc, char** argv, const CommandLine& commandLine, const std::function<void(Program&)>& start);

}  // namespace toolkit
