#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "tests/ui/boxanswerer.h"
#include "tests/ui/computerwindow.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/formwindow.h"
#include "toolkit/qt/languagefont.h"
#include "toolkit/qt/translations.h"

using toolkit::Answer;

namespace {

// The tests' pseudo-locale: every text accented, in brackets, and some 30% longer.
const char* const kPseudo = "qps";

// A frame's caption starts after its indent and takes its padding on both sides.
constexpr int kFrameCaptionIndent = 6;
constexpr int kFrameCaptionPadding = 2;
// A command button's caption lies inside its two-pixel bevel.
constexpr int kBevelWidth = 2;

QString translationsFolder() { return toolkit::qt::translationsFolder(QCoreApplication::applicationDirPath()); }

QString catalogue(const QString& language) {
    return translationsFolder() + QStringLiteral("/dotrune_%1.qm").arg(language);
}

// A catalogue lent to the application for as long as it lives.
std::unique_ptr<QTranslator> install(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(catalogue(language))) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

const QRegularExpression& asciiLetter() {
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    return letter;
}

// Qt's own words, which Qt's catalogues translate: what a spinner's arrows are called.
bool isQtsOwn(const QString& text) {
    return text == QCoreApplication::translate("QAccessibleActionInterface", "Increase") ||
           text == QCoreApplication::translate("QAccessibleActionInterface", "Decrease");
}

// Every letter of a pseudo-translated text lies outside ASCII; an English word in it escaped.
void expectTranslated(const QString& text, const QString& where) {
    if (isQtsOwn(text)) return;
    QVERIFY2(!text.contains(asciiLetter()), qPrintable(where + QStringLiteral(": \"") + text + u'"'));
}

void expectTranslated(const std::string& text, const QString& where) {
    expectTranslated(QString::fromStdString(text), where);
}

QString nameOf(const toolkit::Control& control) {
    return QString::fromStdString(control.name()) +
           (control.index() >= 0 ? QStringLiteral("(%1)").arg(control.index()) : QString());
}

// What the window shows in words: its title, each control's caption and tool tip as the model
// holds them and as its widget shows them.
void expectWindowTranslated(GameWindow& game) {
    expectTranslated(game.window()->windowTitle(), QStringLiteral("the title"));
    for (const toolkit::Control* control : game.form.controls()) {
        const QString name = nameOf(*control);
        if (const auto* captioned = dynamic_cast<const toolkit::CaptionedControl*>(control))
            expectTranslated(captioned->caption(), name);
        expectTranslated(control->toolTip(), name + QStringLiteral("'s tool tip"));
        QWidget* widget = game.program.widget(*control);
        if (!widget) continue;
        expectTranslated(widget->toolTip(), name + QStringLiteral("'s widget's tool tip"));
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) expectTranslated(button->text(), name);
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) expectTranslated(frame->title(), name);
    }
}

// What a screen reader reads of the window: every object's name and description, the news of the
// last move among them.
void expectHeardTranslated(QAccessibleInterface* object, const QString& path) {
    if (!object) return;
    expectTranslated(object->text(QAccessible::Name), path + QStringLiteral(" name"));
    expectTranslated(object->text(QAccessible::Description), path + QStringLiteral(" description"));
    for (int i = 0; i < object->childCount(); ++i)
        expectHeardTranslated(object->child(i), path + QStringLiteral("/%1").arg(i));
}

void expectHeardTranslated(GameWindow& game) {
    expectHeardTranslated(QAccessible::queryAccessibleInterface(game.window()), QStringLiteral("window"));
}

// The captions that do not fit their controls' rectangles in their fonts, each named.
QStringList misfits(GameWindow& game) {
    QStringList wrong;
    frmDotrune& f = game.form;
    for (const toolkit::Label* label : {&f.lblTurn, &f.lblPieces, &f.lblConnect, &f.lblDrop(0)}) {
        const QFontMetrics metrics(toolkit::qt::toQFont(label->font()));
        const QRect box = game.program.pixelRect(*label);
        const QString caption = QString::fromStdString(label->caption());
        // Labels draw from their top edge, so the ink of the caption must end inside the label.
        if (metrics.horizontalAdvance(caption) > box.width() ||
            metrics.ascent() + metrics.tightBoundingRect(caption).bottom() >= box.height())
            wrong << nameOf(*label) + QStringLiteral(": ") + caption;
    }
    for (const toolkit::Control* control : f.controls()) {
        QWidget* widget = game.program.widget(*control);
        const QFontMetrics metrics(widget ? widget->font() : QFont());
        int needed = 0;
        int room = widget ? widget->width() : 0;
        QString caption;
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            caption = frame->title();
            needed = kFrameCaptionIndent + metrics.horizontalAdvance(caption) + 2 * kFrameCaptionPadding;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            caption = button->text();
            needed = metrics.horizontalAdvance(caption);
            QStyle* style = button->style();
            if (button->inherits("QCheckBox"))
                needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            else if (button->inherits("QRadioButton"))
                needed += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            else
                room -= 2 * kBevelWidth;
        } else {
            continue;
        }
        if (needed > room || metrics.height() > widget->height())
            wrong << nameOf(*control) + QStringLiteral(": ") + caption;
    }
    return wrong;
}

bool hasJapaneseFont() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

QString programFolder() { return QCoreApplication::applicationDirPath(); }

// Whether the family itself, not another that the platform takes for it, draws the character.
bool drawsItself(const QString& family, char32_t character) {
    QFont single(family);
    single.setStyleStrategy(QFont::NoFontMerging);
    return QFontInfo(single).family() == family && QFontMetrics(single).inFontUcs4(character);
}

// The characters of a text, each once, that neither the font's own family nor the language's font
// draws: the platform would draw each from a fallback font of its own, and load that whole.
QString undrawn(const QString& text, const QFont& font) {
    QFont own(font);
    own.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(own);
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        const QString shown = QString::fromUcs4(&character, 1);
        if (QChar::isSpace(character) || missing.contains(shown) || metrics.inFontUcs4(character)) continue;
        if (toolkit::qt::languageFontFamily().isEmpty() || !drawsItself(toolkit::qt::languageFontFamily(), character))
            missing += shown;
    }
    return missing;
}

// Each text of the window that its fonts do not draw, with the characters missing.
QStringList undrawnTexts(GameWindow& game) {
    QStringList wrong;
    const auto check = [&wrong](const QString& text, const QFont& font, const QString& where) {
        if (const QString missing = undrawn(text, font); !missing.isEmpty())
            wrong << where + QStringLiteral(": \"") + text + QStringLiteral("\" lacks ") + missing;
    };
    const QFont interface = toolkit::qt::defaultFont();
    check(game.window()->windowTitle(), interface, QStringLiteral("the title"));
    for (const toolkit::Control* control : game.form.controls()) {
        const QString name = nameOf(*control);
        QWidget* widget = game.program.widget(*control);
        const auto* label = dynamic_cast<const toolkit::Label*>(control);
        const QFont font = label ? toolkit::qt::toQFont(label->font()) : widget ? widget->font() : interface;
        if (const auto* captioned = dynamic_cast<const toolkit::CaptionedControl*>(control))
            check(QString::fromStdString(captioned->caption()), font, name);
        check(QString::fromStdString(control->toolTip()), interface, name + QStringLiteral("'s tool tip"));
    }
    for (const toolkit::MsgBox& box : game.program.shown) {
        check(QString::fromStdString(box.text), interface, QStringLiteral("a box's text"));
        check(QString::fromStdString(box.title), interface, QStringLiteral("a box's title"));
    }
    for (const char* button : {"OK", "Cancel", "&Yes", "&No"})
        check(QCoreApplication::translate("QPlatformTheme", button), interface, QStringLiteral("a box's button"));
    for (const std::vector<std::string>& menu : game.program.menus)
        for (const std::string& entry : menu)
            check(QString::fromStdString(entry), interface, QStringLiteral("the menu"));
    return wrong;
}

QString dotrune() { return QCoreApplication::applicationDirPath() + QStringLiteral("/dotrune"); }

// What the real program prints for the arguments in the language.
QString printed(const QString& language, const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(environment);
    program.start(dotrune(), arguments);
    if (!program.waitForFinished()) return {};
    return QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextOfTheWindowIsTranslated();
    void everyTextOfTheCommandLineIsTranslated();
    void helpIsPrintedInTheLanguage_data();
    void helpIsPrintedInTheLanguage();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void everyLanguagePlaysAGameToItsBoxes_data();
    void everyLanguagePlaysAGameToItsBoxes();
    void everyTextIsDrawnInTheProgramsOwnFonts_data();
    void everyTextIsDrawnInTheProgramsOwnFonts();
    void aLanguageFontIsNamedAfterEachFontsOwnFamily_data();
    void aLanguageFontIsNamedAfterEachFontsOwnFamily();
    void aLanguageFontThatIsNoFontAddsNothing();
};

// In the pseudo-locale every text the players see or hear is the catalogue's: the window, its
// menu, its boxes and what a screen reader reads, through a whole game to each of its boxes.
void TranslationsTest::everyTextOfTheWindowIsTranslated() {
    const std::unique_ptr<QTranslator> pseudo = install(QString::fromLatin1(kPseudo));
    QVERIFY2(pseudo, qPrintable(catalogue(QString::fromLatin1(kPseudo))));
    // Another player, chosen from the menu, as the menu is first shown.
    ComputerWindow game(kAnotherPlayer);
    expectWindowTranslated(game);
    expectHeardTranslated(game);

    // Both settings' errors, each corrected back.
    game.arrowDown(game.form.UDPieces, 16);
    game.arrowUp(game.form.UDConnect);
    game.arrowDown(game.form.UDPieces);
    game.rightClick();
    game.begin();
    game.key(Qt::Key_Right);
    expectHeardTranslated(game);
    game.drop(0);
    expectWindowTranslated(game);
    expectHeardTranslated(game);
    game.rightClick();

    game.answer({Answer::Cancel});
    game.click(game.form.cmdRestart);
    // Green's fourth piece wins in column 0; Yes to another game, which ends drawn: each side has
    // three pieces, side by side in the bottom row, and neither makes a line of three.
    game.answer({Answer::Ok, Answer::Yes, Answer::Ok, Answer::No});
    game.drops({1, 0, 1, 0, 1, 0});
    game.arrowDown(game.form.UDConnect);
    game.arrowDown(game.form.UDPieces);
    game.begin();
    game.drops({0, 1, 2, 3, 4, 5});
    QVERIFY(game.program.hasEnded());

    const std::vector<std::string> titles{"Error",     "Error",     "Restart Game", "Game Over",
                                          "Game Over", "Game Over", "Game Over"};
    QCOMPARE(game.program.shown.size(), titles.size());
    for (const toolkit::MsgBox& box : game.program.shown) {
        expectTranslated(box.text, QStringLiteral("a box's text"));
        expectTranslated(box.title, QStringLiteral("a box's title"));
    }
    QVERIFY(!game.program.menus.empty());
    for (const std::vector<std::string>& menu : game.program.menus)
        for (const std::string& entry : menu) expectTranslated(entry, QStringLiteral("the menu"));
}

// The usage and the errors, but for what the user types (the options and their values), the
// program's name and Qt's own words, which Qt's catalogues translate.
void TranslationsTest::everyTextOfTheCommandLineIsTranslated() {
    static const QRegularExpression typed(
        QStringLiteral("--?[a-z]+|\\b(red|green|easy|medium|hard|blue|stray|dotrune|Usage|options|Options)\\b"));
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"--computer", "blue"},
                                         QStringList{"--level", "hard", "--level", "easy"}, QStringList{"stray"}}) {
        const QString shown = printed(QString::fromLatin1(kPseudo), arguments);
        QVERIFY2(shown.contains(QStringLiteral("--computer")), qPrintable(shown));
        expectTranslated(QString(shown).remove(typed), arguments.join(u' '));
    }
}

void TranslationsTest::helpIsPrintedInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("usage");
    QTest::newRow("pseudo-locale") << QString::fromLatin1(kPseudo) << QStringLiteral("[Šĥöŵ ţĥîš ĥéĺþ åñď éẋîţ.")
                                   << QStringLiteral("Usage: dotrune");
    QTest::newRow("German") << QStringLiteral("de") << QString() << QStringLiteral("Aufruf: dotrune");
}

// --help speaks the user's language, Qt's own words in it too, where the program has a catalogue.
void TranslationsTest::helpIsPrintedInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, help);
    QFETCH(QString, usage);
    QTranslator translator;
    if (!translator.load(catalogue(language)) || translator.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no texts are translated into %1 yet").arg(language)));
    const QString shown = printed(language, {QStringLiteral("--help")});
    const QString english = translator.translate("CommandLine", "Show this help and exit.");
    QVERIFY2(shown.startsWith(usage), qPrintable(shown));
    QVERIFY2(shown.contains(help.isEmpty() ? english : help), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("Show this help and exit.")), qPrintable(shown));
}

void TranslationsTest::everyCaptionFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    const QStringList files =
        QDir(translationsFolder()).entryList({QStringLiteral("dotrune_*.qm")}, QDir::Files, QDir::Name);
    QVERIFY2(files.contains(QStringLiteral("dotrune_%1.qm").arg(QString::fromLatin1(kPseudo))),
             qPrintable(files.join(u' ')));
    for (const QString& file : files) {
        const QString language = file.mid(int(qstrlen("dotrune_")), file.size() - int(qstrlen("dotrune_.qm")));
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each language's captions fit their controls' rectangles in their fonts, as a native player
// would word them. The pseudo-locale's, longer than any, must not: the check sees a caption that
// is too long.
void TranslationsTest::everyCaptionFitsItsControl() {
    QFETCH(QString, language);
    if (language == QStringLiteral("ja") && !hasJapaneseFont())
        QSKIP("no font with Japanese glyphs is installed (Debian: fonts-ipafont-gothic or fonts-noto-cjk)");
    const std::unique_ptr<QTranslator> translator = install(language);
    QVERIFY2(translator || QFileInfo(catalogue(language)).size() > 0, qPrintable(catalogue(language)));
    toolkit::qt::LanguageFont font(programFolder(), language);
    static_cast<void>(font.load());
    GameWindow game;
    const QStringList wrong = misfits(game);
    if (language == QString::fromLatin1(kPseudo))
        QVERIFY2(!wrong.isEmpty(), "the pseudo-locale's longer captions all fit: the check sees no misfit");
    else
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TranslationsTest::everyLanguagePlaysAGameToItsBoxes_data() { everyCaptionFitsItsControl_data(); }

// The real program's real boxes in each language: the game's words from its catalogue, the
// buttons' from Qt's own where Qt has one for the language.
void TranslationsTest::everyLanguagePlaysAGameToItsBoxes() {
    QFETCH(QString, language);
    toolkit::qt::Translations translations(QCoreApplication::applicationDirPath(), [&language](const char* name) {
        return qstrcmp(name, "LANGUAGE") == 0 ? language.toLatin1() : QByteArray();
    });
    translations.install();
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    auto* window = static_cast<toolkit::qt::FormWindow*>(program.window(form));
    QTest::mouseClick(window->widget(form.cmdBegin), Qt::LeftButton);
    BoxAnswerer answerer;
    for (const int column : {0, 1, 0, 1, 0, 1, 0})
        QTest::mouseClick(window, Qt::LeftButton, {},
                          window->controlRect(form.lblDrop(static_cast<toolkit::Index>(column))).center());
    QTRY_COMPARE(answerer.texts.size(), std::size_t{2});

    auto game = [](const char* text) { return QCoreApplication::translate("frmDotrune", text); };
    auto qt = [](const char* text) { return QCoreApplication::translate("QPlatformTheme", text); };
    QCOMPARE(answerer.texts, (std::vector<QString>{game("Green Won"), game("Play Again?")}));
    QCOMPARE(answerer.titles, (std::vector<QString>{game("Game Over"), game("Game Over")}));
    QCOMPARE(answerer.buttons.front(), QStringList{qt("OK")});
    QCOMPARE(QSet<QString>(answerer.buttons.back().begin(), answerer.buttons.back().end()),
             (QSet<QString>{qt("&Yes"), qt("&No")}));
    QTranslator qtOwn;
    if (!translations.language().isEmpty() &&
        qtOwn.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QVERIFY2(qt("&Yes") != QStringLiteral("&Yes"), "Qt's own catalogue is not lent to the program");
    QVERIFY(form.cmdBegin.isEnabled());
}

void TranslationsTest::everyTextIsDrawnInTheProgramsOwnFonts_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "pt_BR", "ru", "ja"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every text that the window, its boxes and its menu show in a language, Qt's buttons among them,
// is drawn in the interface's fonts or in the language's own, which the build cuts down to the
// characters of the language's catalogues: none takes a fallback font of the platform's, which
// for Japanese is megabytes of memory.
void TranslationsTest::everyTextIsDrawnInTheProgramsOwnFonts() {
    QFETCH(QString, language);
    toolkit::qt::Translations translations(programFolder(), [&language](const char* name) {
        return qstrcmp(name, "LANGUAGE") == 0 ? language.toLatin1() : QByteArray();
    });
    QCOMPARE(translations.language(), language);
    translations.install();
    toolkit::qt::LanguageFont font(programFolder(), language);
    if (language == QStringLiteral("ja")) QVERIFY2(font.load(), "the Japanese font is not beside its catalogue");
    ComputerWindow game(kAnotherPlayer);
    game.rightClick();
    game.begin();
    game.answer({Answer::Ok, Answer::No});
    game.drops({0, 1, 0, 1, 0, 1, 0});
    QVERIFY(game.program.hasEnded());
    const QStringList wrong = undrawnTexts(game);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TranslationsTest::aLanguageFontIsNamedAfterEachFontsOwnFamily_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("families");
    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("Japanese") << programFolder() << QStringLiteral("ja") << QStringList{sans, "Dotrune ja"};
    QTest::newRow("German, drawn in the interface's fonts")
        << programFolder() << QStringLiteral("de") << QStringList{sans};
    QTest::newRow("English") << programFolder() << QString() << QStringList{sans};
    QTest::newRow("no program folder") << QString() << QStringLiteral("ja") << QStringList{sans};
}

// A language with a font of its own names it in every font of the view, next after the font's own
// family; without one, and once it is no longer lent, a font names its family alone.
void TranslationsTest::aLanguageFontIsNamedAfterEachFontsOwnFamily() {
    QFETCH(QString, folder);
    QFETCH(QString, language);
    QFETCH(QStringList, families);
    {
        const toolkit::qt::LanguageFont font(folder, language);
        QCOMPARE(toolkit::qt::defaultFont().families(), families);
        QStringList serif = families;
        serif.replace(0, QStringLiteral("Times New Roman"));
        QCOMPARE(toolkit::qt::toQFont({"Times New Roman", 18}).families(), serif);
    }
    QCOMPARE(toolkit::qt::defaultFont().families(), QStringList{"Liberation Sans"});
}

// A damaged font file beside the catalogue adds no font, and the platform's fallback fonts draw
// the script; nothing fails.
void TranslationsTest::aLanguageFontThatIsNoFontAddsNothing() {
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("translations")));
    QFile damaged(toolkit::qt::translationsFolder(program.path()) + QStringLiteral("/dotrune_ja.ttf"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QVERIFY(damaged.write(QByteArray::fromHex("00010000") + "not a font") > 0);
    damaged.close();
    toolkit::qt::LanguageFont font(program.path(), QStringLiteral("ja"));
    QVERIFY(!font.load());
    QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Dotrune ja")));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
