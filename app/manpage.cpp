// Writes the manual page from its template, with the synopsis and the options made from the
// table of options and the keys from the table of key bindings, so that the tables stay their one
// source. Plain C++: it runs during the build. Given a catalogue, it writes the page of that
// language from the template in it, with the tables' texts as the program shows them there.
//
//   dotrune_manpage TEMPLATE OUTPUT VERSION [CATALOGUE]

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "toolkit/catalogue.h"
#include "toolkit/translate.h"
#include "ui/keyboard.h"
#include "ui/options.h"

namespace {

using toolkit::substitute;
using toolkit::translate;

constexpr int kArguments = 4;
constexpr int kArgumentsWithCatalogue = 5;

// Text as roff shows it literally: a backslash and a hyphen escaped, and no line that starts
// with a control character.
std::string roff(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
    }
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\'')) escaped.insert(0, "\\&");
    return escaped;
}

// A text of the tables as the program shows it, in roff.
std::string shown(const char* context, std::string_view text) {
    return roff(translate(context, std::string(text).c_str()));
}

std::string synopsis() {
    std::string text;
    for (const toolkit::Option& option : options::kOptions)
        text += "[\\fB\\-\\-" + roff(option.name) + "\\fR \\fI" + shown("CommandLine", option.valueName) + "\\fR]\n";
    text.pop_back();
    return text;
}

std::string optionList() {
    std::string text;
    for (const toolkit::Option& option : options::kOptions) {
        const std::string valueName = shown("CommandLine", option.valueName);
        text += ".TP\n\\fB\\-\\-" + roff(option.name) + "\\fR \\fI" + valueName + "\\fR\n";
        text += shown("CommandLine", option.description) + "\n";
        text += substitute(roff(translate("ManualPage", "The %1 is one of:")), {valueName}) + "\n.RS\n";
        for (const toolkit::OptionValue& value : option.values) {
            if (value.name.empty()) break;
            text += ".TP 8\n.B " + roff(value.name) + "\n" + shown("CommandLine", value.meaning) + ".\n";
        }
        text += ".RE\n";
        if (!option.fallback.empty())
            text += ".IP\n" +
                    substitute(roff(translate("ManualPage", "Without this option, %1.")),
                               {"\\fB" + roff(option.fallback) + "\\fR"}) +
                    "\n";
    }
    text.pop_back();
    return text;
}

std::string keyList() {
    std::string text;
    for (const KeyBinding& binding : keyBindings())
        text += ".TP\n.B " + shown("Keyboard", binding.keys) + "\n" + shown("Keyboard", binding.action) + ".\n";
    text.pop_back();
    return text;
}

void replace(std::string& page, std::string_view marker, const std::string& text) {
    for (auto at = page.find(marker); at != std::string::npos; at = page.find(marker, at + text.size()))
        page.replace(at, marker.size(), text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != kArguments && argc != kArgumentsWithCatalogue) {
        std::cerr << "usage: " << argv[0] << " TEMPLATE OUTPUT VERSION [CATALOGUE]\n";
        return 2;
    }
    std::optional<toolkit::Catalogue> catalogue;
    if (argc == kArgumentsWithCatalogue && !catalogue.emplace(argv[4]).loaded()) {
        std::cerr << "cannot read the catalogue " << argv[4] << "\n";
        return 1;
    }
    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string text = page.str();
    replace(text, "@VERSION@", argv[3]);
    replace(text, "@SYNOPSIS@", synopsis());
    replace(text, "@OPTIONS@", optionList());
    replace(text, "@KEYS@", keyList());
    std::ofstream out(argv[2]);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
