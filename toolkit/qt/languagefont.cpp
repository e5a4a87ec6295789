#include "toolkit/qt/languagefont.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

#include "toolkit/qt/translations.h"

namespace toolkit::qt {

namespace {
const char* const kFontPrefix = "dotrune_";
const char* const kFontSuffix = ".ttf";
const char* const kFamilyPrefix = "Dotrune ";

QString& lentFamily() {
    static QString family;
    return family;
}
}  // namespace

const QString& languageFontFamily() { return lentFamily(); }

QFont withLanguageFont(QFont font) {
    if (lentFamily().isEmpty()) return font;
    QStringList families = font.families();
    families << lentFamily();
    font.setFamilies(families);
    return font;
}

LanguageFont::LanguageFont(const QString& programFolder, const QString& language) {
    if (programFolder.isEmpty() || language.isEmpty()) return;
    const QString file =
        translationsFolder(programFolder) + u'/' + QLatin1String(kFontPrefix) + language + QLatin1String(kFontSuffix);
    if (!QFileInfo(file).isFile()) return;
    file_ = file;
    lentFamily() = QLatin1String(kFamilyPrefix) + language;
}

LanguageFont::~LanguageFont() {
    if (file_.isEmpty()) return;
    lentFamily().clear();
    if (id_ >= 0) QFontDatabase::removeApplicationFont(id_);
}

// Added by its file's name, not its bytes: the font engine then maps the file and reads only the
// pages of the glyphs it draws. A file that is no font adds nothing, and the platform's fallback
// fonts draw the script instead.
bool LanguageFont::load() {
    if (file_.isEmpty()) return false;
    if (id_ < 0) id_ = QFontDatabase::addApplicationFont(file_);
    return id_ >= 0;
}

}  // namespace toolkit::qt
