#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

struct OptionValue {
    std::string_view name;
    std::string_view meaning;
};

// One long option that takes a value from a fixed list.
struct Option {
    std::string_view name;              // the long name, without its dashes
    std::string_view valueName;         // what the value is called in the usage
    std::string_view description;       // one sentence
    std::array<OptionValue, 3> values;  // the values it takes; an empty name ends the list
    std::string_view fallback;          // the value when the option is not given, or empty
};

// What the program accepts on its command line, besides --help and --version.
struct CommandLine {
    std::string_view program;  // the executable's name, as the usage shows it
    std::string_view version;
    std::string_view summary;  // one line: what the program is
    std::span<const Option> options;
};

// The options given, by name, each with its value; an option not given has its fallback, or is
// absent when it has none.
using Arguments = std::map<std::string, std::string, std::less<>>;

}  // namespace toolkit
