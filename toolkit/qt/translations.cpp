#include "toolkit/qt/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <filesystem>

namespace toolkit::qt {

namespace {

const char* const kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
const char* const kCatalogue = "dotrune_";
const char* const kQtCatalogue = "qtbase_";
const char* const kCatalogueSuffix = ".qm";
const char* const kDirectionContext = "QGuiApplication";
const char* const kDirection = "QT_LAYOUT_DIRECTION";

// language, _TERRITORY, .codeset and @modifier; the codeset and modifier do not choose a catalogue.
const QRegularExpression& localePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^([a-z]{2,3})(_[A-Z]{2}|_[0-9]{3})?(\\.[A-Za-z0-9_-]+)?(@[A-Za-z0-9]+)?$"));
    return pattern;
}

bool isPlain(const QString& locale) {
    return locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX");
}

bool isEnglishOrPlain(const QString& locale) {
    return isPlain(locale) || locale == QLatin1String("en") || locale.startsWith(QLatin1String("en_")) ||
           locale.startsWith(QLatin1String("en.")) || locale.startsWith(QLatin1String("en@"));
}

}  // namespace

QByteArray processEnvironment(const char* name) { return qgetenv(name); }

// As gettext has it, a locale set to C or POSIX asks for the untranslated texts whatever
// LANGUAGE lists: "LC_ALL=C dotrune" shows English also on a desktop that sets LANGUAGE.
QStringList wantedLanguages(const Environment& environment) {
    QByteArray chosen;
    for (const char* name : kLocaleVariables) {
        chosen = environment(name);
        if (!chosen.isEmpty()) break;
    }
    if (isPlain(QString::fromLatin1(chosen))) return {};
    QByteArray value = environment("LANGUAGE");
    if (value.isEmpty()) value = chosen;
    QStringList wanted;
    for (const QString& locale : QString::fromLatin1(value).split(u':', Qt::SkipEmptyParts)) {
        if (isEnglishOrPlain(locale)) break;
        const QRegularExpressionMatch match = localePattern().match(locale);
        if (!match.hasMatch()) continue;
        const QString language = match.captured(1);
        const QString territory = match.captured(2);
        if (!territory.isEmpty() && !wanted.contains(language + territory)) wanted << language + territory;
        if (!wanted.contains(language)) wanted << language;
    }
    return wanted;
}

QString translationsFolder(const QString& programFolder) { return programFolder + QStringLiteral("/translations"); }

std::string localizedHelpFile(const std::string& file, const QStringList& languages) {
    const std::filesystem::path english(file);
    // Without the program's folder there is no folder to look in: the working one is another's.
    if (!english.is_absolute()) return file;
    for (const QString& language : languages) {
        std::filesystem::path translated = english;
        translated.replace_filename(english.stem().string() + '.' + language.toStdString() +
                                    english.extension().string());
        std::error_code error;
        if (std::filesystem::is_regular_file(translated, error)) return translated.string();
    }
    return file;
}

Translations::Translations(const QString& programFolder, const Environment& environment) {
    if (programFolder.isEmpty()) return;
    const QString folder = translationsFolder(programFolder);
    for (const QString& language : wantedLanguages(environment)) {
        const QString file = folder + u'/' + QLatin1String(kCatalogue) + language + QLatin1String(kCatalogueSuffix);
        // Only the file itself: the translator's own search would go on to shorter names.
        if (!QFileInfo(file).isFile() || !program_.load(file) || program_.isEmpty()) continue;
        language_ = language;
        break;
    }
    if (language_.isEmpty()) return;
    qt_.setFile(QLatin1String(kQtCatalogue) + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The application asks the translator lent last first: the program's own answers for its texts,
// and only Qt's are asked of Qt's catalogue.
void Translations::install() {
    if (language_.isEmpty()) return;
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
}

QString Translations::translate(const char* context, const char* sourceText) const {
    const QString text = language_.isEmpty() ? QString() : program_.translate(context, sourceText);
    return text.isNull() ? QString::fromUtf8(sourceText) : text;
}

void QtCatalogue::setFile(const QString& name, const QString& folder) {
    name_ = name;
    folder_ = folder;
}

// Qt's search goes on from pt_BR to pt. Without its catalogue the standard buttons stay English.
// Qt asks every catalogue lent to it for the layout's direction; the window's layout is fixed left
// to right, so that question alone reads nothing.
QString QtCatalogue::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const {
    if (qstrcmp(context, kDirectionContext) == 0 && qstrcmp(sourceText, kDirection) == 0) return {};
    std::call_once(read_, [this] { static_cast<void>(file_.load(name_, folder_)); });
    return file_.translate(context, sourceText, disambiguation, n);
}

}  // namespace toolkit::qt
