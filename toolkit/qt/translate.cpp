#include "toolkit/translate.h"

#include <QCoreApplication>

namespace toolkit {

std::string translate(const char* context, const char* sourceText, const char* disambiguation, int n) {
    // Copied here rather than by Qt's own conversion, whose copy runs in the standard library's
    // shared code and brings a stretch of it into memory at every start for this alone.
    const QByteArray text = QCoreApplication::translate(context, sourceText, disambiguation, n).toUtf8();
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}

}  // namespace toolkit
