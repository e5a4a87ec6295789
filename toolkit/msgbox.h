#pragma once

#include <string>

namespace toolkit {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// A modal message box without an icon; its first button is the default.
struct MsgBox {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    friend bool operator==(const MsgBox&, const MsgBox&) = default;
};

// What Escape or closing the box answers: never a choice that throws work away. At Yes/No that
// is Yes, so that a stray key cannot end the players' session.
constexpr Answer escapeAnswer(Buttons b) {
    switch (b) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::Yes;
    }
    return Answer::Ok;
}

}  // namespace toolkit
