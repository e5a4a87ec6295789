/*
 * Builds the filled-in text by scanning the source once and appending either a value or the
 * character itself.
 */
#include "toolkit/translate.h"

#include <vector>

namespace toolkit {

std::string substitute(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> given(values);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // given.size() means no value, so plain characters and markers beyond the list are both
        // copied: with two values, "%3" stays.
        const std::size_t number = marker ? static_cast<std::size_t>(text[i + 1] - '1') : given.size();
        if (number < given.size()) {
            result += given[number];
            // Moves onto the digit, which the loop's own increment then passes.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace toolkit
