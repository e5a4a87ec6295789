#pragma once

#include <functional>

#include "toolkit/program.h"

namespace toolkit {

// Run the program on the desktop: start loads and shows the start-up form, then the event loop
// runs until the program ends. Returns the exit status.
int run(int argc, char** argv, const std::function<void(Program&)>& start);

}  // namespace toolkit
