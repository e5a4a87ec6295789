#pragma once

#include <string>

// Marks a text of a table for the translation tools; the text is translated where it is shown.
// Qt defines the same macro; where its headers are absent this one stands in for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace toolkit {

// The text in the user's language, in UTF-8: the translation loaded for the locale, or the English
// source itself, byte for byte, where there is none. The context names the concern that shows the
// text ("frmDotrune", "Speech", "CommandLine"); the disambiguation tells apart two uses of the same
// English text in one context.
std::string translate(const char* context, const char* sourceText, const char* disambiguation = nullptr);

}  // namespace toolkit
