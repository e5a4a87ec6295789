#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a table for the translation tools; the text is translated where it is shown.
// Qt defines the same macro; where its headers are absent this one stands in for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace toolkit {

// The text in the user's language, in UTF-8: the translation loaded for the locale, or the English
// source itself, byte for byte, where there is none. The context names the concern that shows the
// text ("frmDotrune", "Speech", "CommandLine"); the disambiguation tells apart two uses of the same
// English text in one context. Given a count n, the translation takes the plural form for n, and
// "%n" in it becomes n.
std::string translate(const char* context, const char* sourceText, const char* disambiguation = nullptr, int n = -1);

// The text with "%1" to "%9" replaced by the values given, in one pass: a value that holds a "%1"
// itself stays as it is. A translation may put the values in another order than the English.
std::string substitute(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace toolkit
