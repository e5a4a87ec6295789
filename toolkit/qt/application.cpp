#include "toolkit/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/helpmode.h"
#include "toolkit/qt/languagefont.h"
#include "toolkit/qt/platform.h"
#include "toolkit/qt/qtprogram.h"
#include "toolkit/qt/translations.h"

namespace toolkit {

namespace {

// The command line's texts, in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A text of the options' table, which marks it for translation.
QString translated(std::string_view text) { return Texts::tr(std::string(text).c_str()); }

// "a, b or c"
QString either(const QStringList& names) {
    if (names.size() < 2) return names.join("");
    return Texts::tr("%1 or %2").arg(names.mid(0, names.size() - 1).join(", "), names.back());
}

QStringList valuesOf(const Option& option) {
    QStringList names;
    for (const OptionValue& value : option.values)
        if (!value.name.empty()) names << fromView(value.name);
    return names;
}

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The command line read before the application exists, so that the platform's own options
// (-reverse, -style, -qwindowtitle, ...) are this program's unknown options, not the platform's.
// The options given, or the exit status when the program is not to start.
struct Parsed {
    Arguments arguments;
    std::optional<int> status;
};

// The options as they are when none is given.
Arguments fallbacks(const CommandLine& commandLine) {
    Arguments arguments;
    for (const Option& option : commandLine.options)
        if (!option.fallback.empty()) arguments.emplace(option.name, option.fallback);
    return arguments;
}

Parsed parse(int argc, char** argv, const CommandLine& commandLine, qt::Translations& translations) {
    // Nothing to read: the parser, which costs start-up memory, is not made.
    if (argc <= 1) return {fallbacks(commandLine), std::nullopt};
    // The parser's own texts ask the application for their translation; for a language other
    // than English a plain one answers while the command line is read, and goes before the
    // platform starts. The usage names the program as it does without one.
    std::string readerName(commandLine.program);
    int readerArgc = 1;
    char* readerArgv[] = {readerName.data(), nullptr};
    std::optional<QCoreApplication> reader;
    if (!translations.language().isEmpty()) {
        reader.emplace(readerArgc, readerArgv);
        translations.install();
    }
    QStringList words;
    for (int i = 0; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(translated(commandLine.summary));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not the parser's own --help, whose --help-all would offer the platform's options.
    const QCommandLineOption help({"h", "help"}, Texts::tr("Show this help and exit."));
    const QCommandLineOption version({"v", "version"}, Texts::tr("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    std::vector<QCommandLineOption> declared;
    for (const Option& option : commandLine.options) {
        const QString valueName = translated(option.valueName);
        const QString values = either(valuesOf(option));
        const QString description =
            option.fallback.empty()
                ? Texts::tr("%1 %2: %3.").arg(translated(option.description), valueName, values)
                : Texts::tr("%1 %2: %3 (%4 when not given).")
                      .arg(translated(option.description), valueName, values, fromView(option.fallback));
        declared.emplace_back(fromView(option.name), description, valueName);
        parser.addOption(declared.back());
    }

    // Written only when asked for. Without an application yet the parser cannot know the
    // program's name.
    const auto usage = [&] { return parser.helpText().replace("<executable_name>", fromView(commandLine.program)); };
    const auto refuse = [&](const QString& error) {
        print(stderr, fromView(commandLine.program) + ": " + error + "\n" + usage());
        return Parsed{{}, 2};
    };
    if (!parser.parse(words)) return refuse(parser.errorText());
    if (parser.isSet(help)) {
        print(stdout, usage());
        return {{}, 0};
    }
    if (parser.isSet(version)) {
        print(stdout, fromView(commandLine.program) + " " + fromView(commandLine.version) + "\n");
        return {{}, 0};
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(Texts::tr("unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    Parsed parsed{fallbacks(commandLine), std::nullopt};
    for (std::size_t i = 0; i < declared.size(); ++i) {
        const Option& option = commandLine.options[i];
        const QString name = fromView(option.name);
        if (parser.values(declared[i]).size() > 1) return refuse(Texts::tr("--%1 is given more than once.").arg(name));
        if (!parser.isSet(declared[i])) continue;
        const QString value = parser.value(declared[i]);
        if (!valuesOf(option).contains(value))
            return refuse(
                Texts::tr("'%1' is no value of --%2: it takes %3.").arg(value, name, either(valuesOf(option))));
        parsed.arguments.insert_or_assign(std::string(option.name), value.toStdString());
    }
    return parsed;
}

}  // namespace

int run(int argc, char** argv, const CommandLine& commandLine, const std::function<void(Program&)>& start) {
    qt::Translations translations(QString::fromLocal8Bit(executableFolder()));
    // Started again by the program to show its help: none of the command line is the players'.
    if (qt::isHelpViewerMode() && argc > 1)
        return qt::runHelpViewer(argv[1], fromView(commandLine.program), translations);
    Parsed parsed = parse(argc, argv, commandLine, translations);
    if (parsed.status) return *parsed.status;
    const QString name = fromView(commandLine.program);
    if (const std::optional<QString> lacking = qt::shortage(translations)) {
        print(stderr, name + ": " + *lacking + "\n");
        return EXIT_FAILURE;
    }
    qt::endWhenOutOfMemory(name, translations);

    // The platform sees the program's name alone.
    int platformArgc = 1;
    char* platformArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    const std::unique_ptr<QApplication> application = qt::startPlatform(platformArgc, platformArgv, name, translations);
    translations.install();
    qt::LanguageFont languageFont(QString::fromLocal8Bit(executableFolder()), translations.language());
    // Desktops tie the program's windows to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(DOTRUNE_APP_ID));
    // Text laid out before its widget takes the form's font, as a line edit does with its empty
    // text when it is made, uses the application's: the same font, so no other family is loaded.
    QApplication::setFont(qt::defaultFont());
    // The program ends only through Program::end, which closing the main window also calls; a
    // moment with no window shown, between the splash and the main window, is not an end.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::QtProgram program;
    program.showHelpApart(QString::fromLocal8Bit(platformArgv[0]));
    program.setArguments(std::move(parsed.arguments));
    program.dispatch([&] { start(program); });
    // The first window, the splash, draws no text: the language's font is added once it is up.
    QTimer::singleShot(0, [&languageFont] { languageFont.load(); });
    return program.hasEnded() ? 0 : QApplication::exec();
}

}  // namespace toolkit
