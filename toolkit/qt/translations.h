#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <mutex>
#include <string>

namespace toolkit::qt {

// What the environment holds for a variable's name; empty when it is unset.
using Environment = std::function<QByteArray(const char* name)>;
QByteArray processEnvironment(const char* name);

// The languages that the user's locale asks for, most wanted first, each before its general form
// ("pt_BR", "pt"): from LANGUAGE, a list of locales parted by colons, else from the first of
// LC_ALL, LC_MESSAGES and LANG that is set. Empty for the C, POSIX and English locales, whose
// texts are the program's own; a locale named after an English one ends the list. A value that
// does not read as language[_TERRITORY][.codeset][@modifier] names no language and is passed over.
QStringList wantedLanguages(const Environment& environment = processEnvironment);

// Qt's own catalogue of a language, read when Qt first asks it for one of its texts, as a message
// box's buttons do: a start that shows Qt's texts nowhere reads none of it.
class QtCatalogue : public QTranslator {
public:
    void setFile(const QString& name, const QString& folder);
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return name_.isEmpty(); }

private:
    QString name_;
    QString folder_;
    mutable std::once_flag read_;
    mutable QTranslator file_;
};

// The program's catalogue for the first wanted language that has one, from the folder's
// "translations", and Qt's own catalogue of the same language for its standard texts (the message
// boxes' buttons). A catalogue that is missing, empty or cannot be read counts as none; with none,
// nothing is loaded and every text stays English.
class Translations {
public:
    explicit Translations(const QString& programFolder, const Environment& environment = processEnvironment);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language loaded, or empty.
    const QString& language() const { return language_; }
    // Lend the catalogues to the running application, which asks them for every text.
    void install();
    // A text of the program's in the language loaded, asked of its catalogue directly, so that it
    // answers also where no application can: before one exists, or when none can start. The text
    // itself when no language is loaded or the catalogue does not translate it.
    QString translate(const char* context, const char* sourceText) const;

private:
    QTranslator program_;
    QtCatalogue qt_;
    QString language_;
};

// Where the program's catalogues lie beside it.
QString translationsFolder(const QString& programFolder);

// The help file in the user's language: the file beside the English one that has the language
// before its extension (DotruneHelp.pt_BR.hlp), for the first wanted language that has one; else
// the English file itself. Names are the operating system's own bytes.
std::string localizedHelpFile(const std::string& file, const QStringList& languages = wantedLanguages());

}  // namespace toolkit::qt
