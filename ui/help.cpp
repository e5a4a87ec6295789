#include "toolkit/program.h"
#include "ui/frmDotrune.h"

namespace {
// Show the contents of the help file.
constexpr std::int16_t kHelpContents = 15;
}  // namespace

void frmDotrune::cmdHelp_Click() {
    CommonDialog.setHelpCommand(kHelpContents);
    CommonDialog.setHelpFile(program().helpFile());
    CommonDialog.showHelp();
}
