#include "toolkit/translate.h"

#include <QCoreApplication>

namespace toolkit {

std::string translate(const char* context, const char* sourceText, const char* disambiguation) {
    return QCoreApplication::translate(context, sourceText, disambiguation).toStdString();
}

}  // namespace toolkit
