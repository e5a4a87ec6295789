#include "toolkit/qt/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <filesystem>
#include <optional>

namespace toolkit::qt {

namespace {

const char* const kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
const char* const kCatalogue = "dotrune_";
const char* const kQtCatalogue = "qtbase_";
const char* const kCatalogueSuffix = ".qm";
const char* const kDirectionContext = "QGuiApplication";
const char* const kDirection = "QT_LAYOUT_DIRECTION";

constexpr qsizetype kShortestLanguage = 2;
constexpr qsizetype kLongestLanguage = 3;
constexpr qsizetype kTerritoryLetters = 2;
constexpr qsizetype kTerritoryDigits = 3;

bool isLower(QChar c) { return c >= u'a' && c <= u'z'; }
bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isAlnum(QChar c) { return isLower(c) || isUpper(c) || isDigit(c); }

// The length of the run of characters from `at` that `belongs` accepts.
qsizetype runOf(QStringView text, qsizetype at, bool (*belongs)(QChar)) {
    qsizetype end = at;
    while (end < text.size() && belongs(text[end])) ++end;
    return end - at;
}

struct LocaleName {
    QString language;
    QString territory;
};

// A locale's language and _TERRITORY, read as language[_TERRITORY][.codeset][@modifier] (the
// codeset and modifier do not choose a catalogue); nothing when it does not read so. Read by hand:
// a regular expression would bring its library of a third of a megabyte into memory at every
// start in another language.
std::optional<LocaleName> readLocale(QStringView locale) {
    const qsizetype language = runOf(locale, 0, isLower);
    if (language < kShortestLanguage || language > kLongestLanguage) return std::nullopt;
    qsizetype at = language;
    qsizetype territory = 0;
    if (at < locale.size() && locale[at] == u'_') {
        const qsizetype letters = runOf(locale, at + 1, isUpper);
        const qsizetype digits = runOf(locale, at + 1, isDigit);
        if (letters == kTerritoryLetters)
            territory = 1 + letters;
        else if (digits == kTerritoryDigits)
            territory = 1 + digits;
        else
            return std::nullopt;
        at += territory;
    }
    if (at < locale.size() && locale[at] == u'.') {
        const qsizetype codeset = runOf(locale, at + 1, [](QChar c) { return isAlnum(c) || c == u'_' || c == u'-'; });
        if (codeset == 0) return std::nullopt;
        at += 1 + codeset;
    }
    if (at < locale.size() && locale[at] == u'@') {
        const qsizetype modifier = runOf(locale, at + 1, isAlnum);
        if (modifier == 0) return std::nullopt;
        at += 1 + modifier;
    }
    if (at != locale.size()) return std::nullopt;
    return LocaleName{locale.first(language).toString(), locale.sliced(language, territory).toString()};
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
        const std::optional<LocaleName> name = readLocale(locale);
        if (!name) continue;
        const QString& language = name->language;
        const QString& territory = name->territory;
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
