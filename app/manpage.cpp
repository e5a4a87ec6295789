// Writes the manual page from its template, with the synopsis and the options made from the
// table of options and the keys from the table of key bindings, so that the tables stay their one
// source. Plain C++: it runs during the build.
//
//   dotrune_manpage TEMPLATE OUTPUT VERSION

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "ui/keyboard.h"
#include "ui/options.h"

namespace {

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

std::string synopsis() {
    std::string text;
    for (const toolkit::Option& option : options::kOptions)
        text += "[\\fB\\-\\-" + roff(option.name) + "\\fR \\fI" + roff(option.valueName) + "\\fR]\n";
    text.pop_back();
    return text;
}

std::string optionList() {
    std::string text;
    for (const toolkit::Option& option : options::kOptions) {
        text += ".TP\n\\fB\\-\\-" + roff(option.name) + "\\fR \\fI" + roff(option.valueName) + "\\fR\n";
        text += roff(option.description) + "\n";
        text += "The " + roff(option.valueName) + " is one of:\n.RS\n";
        for (const toolkit::OptionValue& value : option.values) {
            if (value.name.empty()) break;
            text += ".TP 8\n.B " + roff(value.name) + "\n" + roff(value.meaning) + ".\n";
        }
        text += ".RE\n";
        if (!option.fallback.empty()) text += ".IP\nWithout this option, \\fB" + roff(option.fallback) + "\\fR.\n";
    }
    text.pop_back();
    return text;
}

std::string keyList() {
    std::string text;
    for (const KeyBinding& binding : keyBindings())
        text += ".TP\n.B " + roff(binding.keys) + "\n" + roff(binding.action) + ".\n";
    text.pop_back();
    return text;
}

void replace(std::string& page, std::string_view marker, const std::string& text) {
    for (auto at = page.find(marker); at != std::string::npos; at = page.find(marker, at + text.size()))
        page.replace(at, marker.size(), text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " TEMPLATE OUTPUT VERSION\n";
        return 2;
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
