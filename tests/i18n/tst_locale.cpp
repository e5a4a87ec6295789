/*
 * Checks how the program picks its language from the locale variables, loads a translation
 * catalogue for it and finds the help file in that language. Variables come from a map in place of
 * the process's own environment, so the machine's locale decides nothing in these tests.
 * Catalogues and help files are laid out in temporary folders, except where a test reads the
 * catalogues built beside its own program; those must have been built first. Most tests are
 * tables: a data slot fills the rows and the slot of the same name runs once for each.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>

#include "toolkit/qt/translations.h"

using toolkit::qt::Environment;
using toolkit::qt::Translations;
using toolkit::qt::wantedLanguages;

namespace {

using Variables = std::map<std::string, QByteArray>;

// The returned function holds its own copy of the map, so it may outlive a map passed as a
// temporary. A variable that is not in the map reads as a null array, while one set to "" is found
// and reads as an empty one.
Environment environmentOf(const Variables& variables) {
    return [variables](const char* name) {
        const auto found = variables.find(name);
        return found == variables.end() ? QByteArray() : found->second;
    };
}

// The pseudo-locale's catalogue, built beside the tests' program as the program's are beside it.
QString builtCatalogue() {
    return toolkit::qt::translationsFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("/dotrune_qps.qm");
}

// What stands at the catalogue's path: nothing, a file of no bytes, a file of wrong bytes, the
// first half of a real catalogue, a folder of that name, or the whole catalogue.
enum class Content { Missing, Empty, Garbage, Truncated, Folder, Sound };

}  // namespace

// The macro has to stand outside the unnamed namespace. The alias also hides the comma in the
// map's type, which the macro would take for the start of a second argument.
Q_DECLARE_METATYPE(Variables)
Q_DECLARE_METATYPE(Content)

class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void languagesFollowTheLocaleVariables_data();
    void languagesFollowTheLocaleVariables();
    void onlyASoundCatalogueIsLoaded_data();
    void onlyASoundCatalogueIsLoaded();
    void theMostWantedLanguageWithACatalogueIsLoaded();
    void withoutTheProgramsFolderNothingIsLoaded();
    void aTextIsTranslatedWithoutTheApplication_data();
    void aTextIsTranslatedWithoutTheApplication();
    void helpIsShownInTheLanguageWhereItIsTranslated_data();
    void helpIsShownInTheLanguageWhereItIsTranslated();
    void helpWithoutTheProgramsFolderIsTheSettingsOwn();
};

void LocaleTest::languagesFollowTheLocaleVariables_data() {
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("nothing set") << Variables{} << QStringList{};
    QTest::newRow("LANG") << Variables{{"LANG", "de_DE.UTF-8"}} << QStringList{"de_DE", "de"};
    QTest::newRow("LC_MESSAGES before LANG")
        << Variables{{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}} << QStringList{"fr_FR", "fr"};
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << Variables{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}} << QStringList{"es_ES", "es"};
    QTest::newRow("LANGUAGE before LC_ALL") << Variables{{"LANGUAGE", "ru"}, {"LC_ALL", "es_ES"}} << QStringList{"ru"};
    // A name with a region is followed by its bare language, so pt_BR gives pt_BR and pt; ja and
    // de have no region and give one entry each.
    QTest::newRow("LANGUAGE's list in order")
        << Variables{{"LANGUAGE", "pt_BR:ja:de"}} << QStringList{"pt_BR", "pt", "ja", "de"};
    QTest::newRow("an empty LANGUAGE is unset")
        << Variables{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}} << QStringList{"ja_JP", "ja"};
    QTest::newRow("C") << Variables{{"LANG", "C"}} << QStringList{};
    QTest::newRow("C.UTF-8") << Variables{{"LANG", "C.UTF-8"}} << QStringList{};
    QTest::newRow("POSIX") << Variables{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}} << QStringList{};
    // A C or POSIX locale switches translation off, and LANGUAGE cannot switch it on again. The
    // rows below check the same with the locale taken from LANG and from LC_MESSAGES.
    QTest::newRow("C before LANGUAGE") << Variables{{"LANGUAGE", "de"}, {"LC_ALL", "C"}} << QStringList{};
    QTest::newRow("C.UTF-8 before LANGUAGE") << Variables{{"LANGUAGE", "fr:ja"}, {"LANG", "C.UTF-8"}} << QStringList{};
    QTest::newRow("POSIX messages before LANGUAGE")
        << Variables{{"LANGUAGE", "ja"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE"}} << QStringList{};
    // The texts in the source are English already, so English asks for no catalogue and the list
    // stays empty.
    QTest::newRow("English") << Variables{{"LANG", "en_GB.UTF-8"}} << QStringList{};
    QTest::newRow("LANGUAGE before English")
        << Variables{{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}} << QStringList{"de"};
    // English needs no catalogue, so the list stops there: de comes after en and is never wanted.
    QTest::newRow("English ends the list") << Variables{{"LANGUAGE", "fr:en:de"}} << QStringList{"fr"};
    QTest::newRow("codeset and modifier")
        << Variables{{"LANG", "de_DE.ISO-8859-15@euro"}} << QStringList{"de_DE", "de"};
    QTest::newRow("a region by number") << Variables{{"LANG", "es_419.UTF-8"}} << QStringList{"es_419", "es"};
    QTest::newRow("a modifier without a codeset")
        << Variables{{"LANG", "ca_ES@valencia"}} << QStringList{"ca_ES", "ca"};
    QTest::newRow("a three-letter language") << Variables{{"LANG", "ast_ES.UTF-8"}} << QStringList{"ast_ES", "ast"};
    // A malformed entry is dropped whole, not cut back to its language: de_ lacks a region, fr. a
    // codeset and es@ a modifier, pt_B has a region of one letter and ru_RUS one of three letters.
    // Only ja is left.
    QTest::newRow("separators without their parts")
        << Variables{{"LANGUAGE", "de_:fr.:es@:pt_B:ru_RUS:ja"}} << QStringList{"ja"};
    QTest::newRow("a language too long") << Variables{{"LANG", "deut_DE"}} << QStringList{};
    QTest::newRow("a path") << Variables{{"LANG", "../../etc/passwd"}} << QStringList{};
    // The entry holding a path is skipped by itself, and the list goes on to fr.
    QTest::newRow("a path in the list") << Variables{{"LANGUAGE", "de/../x:fr"}} << QStringList{"fr"};
    QTest::newRow("upper-case language") << Variables{{"LANG", "DE_de"}} << QStringList{};
    QTest::newRow("letters outside ASCII") << Variables{{"LANG", "d\xC3\xA9_DE"}} << QStringList{};
    // Unlike an empty LANGUAGE, one of colons alone counts as set: it names no language, and
    // LANG's ru_RU is not used in its place.
    QTest::newRow("only colons") << Variables{{"LANGUAGE", ":::"}, {"LANG", "ru_RU"}} << QStringList{};
}

void LocaleTest::languagesFollowTheLocaleVariables() {
    QFETCH(Variables, variables);
    QFETCH(QStringList, wanted);
    QCOMPARE(wantedLanguages(environmentOf(variables)), wanted);
}

void LocaleTest::onlyASoundCatalogueIsLoaded_data() {
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("missing") << Content::Missing << QString();
    QTest::newRow("empty") << Content::Empty << QString();
    QTest::newRow("garbage") << Content::Garbage << QString();
    QTest::newRow("cut short") << Content::Truncated << QString();
    QTest::newRow("a folder") << Content::Folder << QString();
    QTest::newRow("sound") << Content::Sound << QStringLiteral("de");
}

// A catalogue that cannot be read leaves every text English, without a word.
void LocaleTest::onlyASoundCatalogueIsLoaded() {
    QFETCH(Content, content);
    QFETCH(QString, loaded);
    QFile built(builtCatalogue());
    QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
    const QByteArray sound = built.readAll();
    // Makes sure that the half written for the truncated case is neither empty nor the whole
    // catalogue.
    QVERIFY(sound.size() > 2);

    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("translations")));
    const QString file = toolkit::qt::translationsFolder(program.path()) + QStringLiteral("/dotrune_de.qm");
    QFile catalogue(file);
    switch (content) {
    case Content::Missing:
        break;
    case Content::Folder:
        // A folder under the catalogue's own name: the path exists, but there is no file to read.
        QVERIFY(QDir().mkpath(file));
        break;
    // The empty case writes nothing, but opening for writing still creates the file, which sets it
    // apart from the missing one.
    default:
        QVERIFY(catalogue.open(QIODevice::WriteOnly));
        // As long as the sound catalogue, so its size alone does not give it away.
        if (content == Content::Garbage) catalogue.write(QByteArray(sound.size(), '\x5A'));
        if (content == Content::Truncated) catalogue.write(sound.left(sound.size() / 2));
        if (content == Content::Sound) catalogue.write(sound);
        // Closing writes out what is still buffered; the catalogue is read back through its path
        // just below.
        catalogue.close();
    }
    // The variable asks for de_DE and then de. Only a file for de can be there, so a sound one is
    // reported as "de".
    Translations translations(program.path(), environmentOf({{"LANG", "de_DE.UTF-8"}}));
    QCOMPARE(translations.language(), loaded);
    translations.install();
    const QString shown = QCoreApplication::translate("frmDotrune", "Begin");
    // The file holds the pseudo-locale's texts under a German name, so no exact wording is
    // expected: the text must differ from the English exactly when a catalogue was loaded.
    QCOMPARE(shown == QStringLiteral("Begin"), loaded.isEmpty());
}

// The first language asked for that has a catalogue is the only one loaded: one catalogue's
// memory, whatever the list.
void LocaleTest::theMostWantedLanguageWithACatalogueIsLoaded() {
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("translations")));
    for (const char* language : {"fr", "ja"})
        QVERIFY(QFile::copy(builtCatalogue(), toolkit::qt::translationsFolder(program.path()) +
                                                  QStringLiteral("/dotrune_%1.qm").arg(language)));
    // The list becomes pt_BR, pt, fr_CA, fr, ja. The first three have no file, fr has one, and ja,
    // which has one too, is not reached.
    const Translations translations(program.path(), environmentOf({{"LANGUAGE", "pt_BR:fr_CA:ja"}}));
    QCOMPARE(translations.language(), QStringLiteral("fr"));
}

void LocaleTest::withoutTheProgramsFolderNothingIsLoaded() {
    // A catalogue for qps does lie beside the test's program, so falling back to that folder would
    // load it and fail the test.
    const Translations translations(QString(), environmentOf({{"LANG", "qps"}}));
    QVERIFY(translations.language().isEmpty());
}

void LocaleTest::aTextIsTranslatedWithoutTheApplication_data() {
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    const QString english = QStringLiteral("out of memory");
    QTest::newRow("German") << Variables{{"LANG", "de_DE.UTF-8"}} << english
                            << QStringLiteral("kein Speicher mehr frei");
    QTest::newRow("C") << Variables{{"LANGUAGE", "de"}, {"LANG", "C"}} << english << english;
    QTest::newRow("English") << Variables{{"LANG", "en_GB.UTF-8"}} << english << english;
    QTest::newRow("a text the catalogue lacks")
        << Variables{{"LANG", "de_DE.UTF-8"}} << QStringLiteral("no such text") << QStringLiteral("no such text");
}

// The lines of a start that fails are printed before the application exists, or where none can
// start: the catalogue answers them itself, lent to no application.
void LocaleTest::aTextIsTranslatedWithoutTheApplication() {
    QFETCH(Variables, variables);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    const Translations translations(QCoreApplication::applicationDirPath(), environmentOf(variables));
    const QByteArray text = source.toUtf8();
    QCOMPARE(translations.translate("Platform", text.constData()), shown);
    // The catalogue was not installed, so the application's own lookup must still give back the
    // source text.
    QCOMPARE(QCoreApplication::translate("Platform", text.constData()), source);
}

void LocaleTest::helpIsShownInTheLanguageWhereItIsTranslated_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("shown");
    // The English file is in none of the rows' files: where it is expected, the setting comes back
    // as it was, whether or not the file exists.
    const QStringList all{"DotruneHelp.de.hlp", "DotruneHelp.pt_BR.hlp", "DotruneHelp.pt.hlp"};
    QTest::newRow("English") << QStringList{} << all << QStringList{} << QStringLiteral("DotruneHelp.hlp");
    QTest::newRow("German") << QStringList{"de_AT", "de"} << all << QStringList{}
                            << QStringLiteral("DotruneHelp.de.hlp");
    QTest::newRow("Brazilian before Portuguese")
        << QStringList{"pt_BR", "pt"} << all << QStringList{} << QStringLiteral("DotruneHelp.pt_BR.hlp");
    QTest::newRow("Portuguese where Brazilian is missing")
        << QStringList{"pt_BR", "pt"} << QStringList{"DotruneHelp.pt.hlp"} << QStringList{}
        << QStringLiteral("DotruneHelp.pt.hlp");
    QTest::newRow("the next language asked for")
        << QStringList{"ja", "de"} << all << QStringList{} << QStringLiteral("DotruneHelp.de.hlp");
    QTest::newRow("missing") << QStringList{"ja"} << all << QStringList{} << QStringLiteral("DotruneHelp.hlp");
    QTest::newRow("a folder") << QStringList{"ru"} << QStringList{} << QStringList{"DotruneHelp.ru.hlp"}
                              << QStringLiteral("DotruneHelp.hlp");
}

// The help-file setting stays the English file's; the viewer is handed the translated one.
void LocaleTest::helpIsShownInTheLanguageWhereItIsTranslated() {
    QFETCH(QStringList, languages);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, shown);
    QTemporaryDir program;
    for (const QString& name : files) {
        QFile file(program.filePath(name));
        // Opening for writing creates the file, and an empty one is enough, since only its path is
        // compared.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const QString& name : folders) QVERIFY(QDir(program.path()).mkpath(name));
    const std::string setting = program.filePath(QStringLiteral("DotruneHelp.hlp")).toStdString();
    QCOMPARE(QString::fromStdString(toolkit::qt::localizedHelpFile(setting, languages)), program.filePath(shown));
}

// Without the program's folder the setting names no folder, and the working folder is none of
// the program's.
void LocaleTest::helpWithoutTheProgramsFolderIsTheSettingsOwn() {
    QTemporaryDir working;
    QFile translated(working.filePath(QStringLiteral("DotruneHelp.de.hlp")));
    // The German file really lies in the working folder, so a lookup relative to that folder would
    // find it and change the answer.
    QVERIFY(translated.open(QIODevice::WriteOnly));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    const std::string shown = toolkit::qt::localizedHelpFile("DotruneHelp.hlp", {QStringLiteral("de")});
    // The old folder is restored before the comparison: a failed comparison returns at once and
    // would leave later tests in a temporary folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(shown, std::string("DotruneHelp.hlp"));
}

// The tests need a core application, for the program's folder and for the application's own
// translate, but no window system.
QTEST_GUILESS_MAIN(LocaleTest)
#include "tst_locale.moc"
