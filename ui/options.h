/*
 * Describes the command line as constant data. The form's opponent setup looks options up by the
 * index constants and turns a value's place in its list into a menu choice, so the order of
 * options and values carries meaning.
 */
#pragma once

#include <array>

#include "toolkit/commandline.h"
#include "toolkit/translate.h"

// The program's command-line options, declared once: the parser, its --help text and the
// manual page are all made from this table.
namespace options {

// These indices must follow the order of the entries in kOptions.
inline constexpr std::size_t kComputer = 0;
inline constexpr std::size_t kLevel = 1;
// Red at place 0 becomes opponent entry 1, since entry 0 is another player; the levels match the
// menu's places directly.
inline constexpr std::array<toolkit::Option, 2> kOptions{{
    {"computer",
     QT_TRANSLATE_NOOP("CommandLine", "colour"),
     QT_TRANSLATE_NOOP("CommandLine", "The computer plays this colour, and a person the other."),
     {{{"red", QT_TRANSLATE_NOOP("CommandLine", "the computer plays Red")},
       {"green", QT_TRANSLATE_NOOP("CommandLine", "the computer plays Green")},
       {}}},
     ""},
    {"level",
     QT_TRANSLATE_NOOP("CommandLine", "level"),
     QT_TRANSLATE_NOOP("CommandLine", "How strongly the computer plays."),
     {{{"easy", QT_TRANSLATE_NOOP("CommandLine", "like a beginner")},
       {"medium", QT_TRANSLATE_NOOP("CommandLine", "a few moves ahead")},
       {"hard", QT_TRANSLATE_NOOP("CommandLine", "as far ahead as it can see in its time")}}},
     "medium"},
}};

inline constexpr toolkit::CommandLine kCommandLine{
    "dotrune", "2.0", QT_TRANSLATE_NOOP("CommandLine", "A game of lines for two players"), kOptions};

}  // namespace options
