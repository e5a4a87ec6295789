#include "toolkit/translate.h"

#include <QCoreApplication>

namespace toolkit {

std::string translate(const char* context, const char* sourceText, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, sourceText, disambiguation, n).toStdString();
}

}  // namespace toolkit
