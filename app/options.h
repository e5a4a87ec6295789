#pragma once

#include <array>
#include <string_view>

// The program's command-line options, declared once: the parser, its --help text and the
// manual page are all made from this table.
namespace options {

struct Value {
    std::string_view name;
    std::string_view meaning;
};

struct Option {
    std::string_view name;         // the long name, without its dashes
    std::string_view valueName;    // what the value is called in the usage
    std::string_view description;  // one sentence
    std::array<Value, 3> values;   // the values it takes; an empty name ends the list
    std::string_view fallback;     // the value when the option is not given, or empty
};

inline constexpr std::array<Option, 2> kOptions{{
    {"computer", "colour", "The computer plays this colour, and a person the other.",
     {{{"red", "the computer plays Red"}, {"green", "the computer plays Green"}, {}}},
     ""},
    {"level", "level", "How strongly the computer plays.",
     {{{"easy", "like a beginner"}, {"medium", "a few moves ahead"}, {"hard", "as far ahead as it can see in its time"}}},
     "medium"},
}};

}  // namespace options
