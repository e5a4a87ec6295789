#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

class Program;

// The help-launching component: it hands a help file and a help command to the help viewer.
class HelpLauncher {
public:
    explicit HelpLauncher(Program& program) : program_(program) {}

    std::int16_t helpCommand() const { return helpCommand_; }
    void setHelpCommand(std::int16_t command) { helpCommand_ = command; }
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string file) { helpFile_ = std::move(file); }

    void showHelp();

private:
    Program& program_;
    std::int16_t helpCommand_ = 0;
    std::string helpFile_;
};

}  // namespace toolkit
