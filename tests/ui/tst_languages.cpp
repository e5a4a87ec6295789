/*
 * Plays the game, reads its help and builds its window title in several languages, and compares
 * what a user would see with the exact words expected. Each test builds a Translations object from
 * a pretended LANGUAGE setting and installs it before any text is looked up. Message boxes are
 * modal, so a Players object polls from a timer, notes what a box shows and clicks the planned
 * answer while the test is still inside the call that opened the box. Translations and help are
 * looked for in the directory of the test executable.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <deque>

#include "tests/ui/computerwindow.h"
#include "toolkit/qt/qtprogram.h"
#include "toolkit/qt/translations.h"
#include "ui/frmDotrune.h"
#include "ui/keyboard.h"

namespace {

// One message box as the players saw it: its title, its text and its buttons' captions, with
// their mnemonic marks.
struct SeenBox {
    QString title;
    QString text;
    // Order counts, since lists are compared element by element.
    QStringList buttons;
    friend bool operator==(const SeenBox&, const SeenBox&) = default;
};

// QCOMPARE finds this through the namespace of its argument, so it must stay beside SeenBox.
// QTest::toString allocates the buffer and QCOMPARE frees it.
char* toString(const SeenBox& box) {
    return QTest::toString(box.title + " | " + box.text + " | " + box.buttons.join(", "));
}

// The real program's real message boxes, each answered as it comes up by a click on the button
// of the next role given.
class Players {
public:
    // An interval of zero fires the timer on each pass of whichever event loop is running, a modal
    // box's own included. The callback holds this, so the object must stay where it was built.
    explicit Players(std::deque<QMessageBox::StandardButton> replies) : replies_(std::move(replies)) {
        watcher_.setInterval(0);
        watcher_.callOnTimeout([this] { reply(); });
        watcher_.start();
    }
    QList<SeenBox> seen;
    bool done() const { return replies_.empty(); }

private:
    void reply() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box that comes up after the last reply is left open, so the replies must cover every
        // box the test brings up.
        if (!box || replies_.empty()) return;
        // Copied before the click, because the box may be gone once it is answered.
        SeenBox shown{box->windowTitle(), box->text(), {}};
        for (QAbstractButton* button : box->buttons()) shown.buttons << button->text();
        seen << shown;
        QAbstractButton* chosen = box->button(replies_.front());
        // The reply is spent even if the box has no such button. That box then stays up, and the
        // next tick records it a second time and tries the next reply on it.
        replies_.pop_front();
        if (chosen) chosen->click();
    }
    std::deque<QMessageBox::StandardButton> replies_;
    // Declared last and so destroyed first, before the replies its callback uses.
    QTimer watcher_;
};

// The user's locale, as the environment gives it.
toolkit::qt::Environment locale(const QByteArray& language) {
    // Every variable but LANGUAGE reads as empty, which keeps the locale of the machine running
    // the test out of the result. The language is captured by value, so the returned function may
    // outlive the argument.
    return [language](const char* name) { return QByteArray(name) == "LANGUAGE" ? language : QByteArray(); };
}

// The words of a help file, as its viewer shows them.
QString helpText(const QString& name) {
    QFile file(QCoreApplication::applicationDirPath() + u'/' + name);
    // An empty string stands for a file that could not be opened, and the caller must check for
    // it.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    // Each run of white space becomes one space, so a phrase is found even where the page breaks
    // it across lines.
    return document.toPlainText().simplified();
}

// Clicks the window itself at the label's middle, so the label must lie directly on the window and
// not in a frame. For lblDrop(0), at 360, 720 and 495 by 255 twips, the middle is 607, 847, which
// at 15 twips to the pixel is pixel 40, 56.
void click(toolkit::qt::QtProgram& program, frmDotrune& form, const toolkit::Label& label) {
    const toolkit::Rect r = label.geometry();
    const QPoint centre((r.left + r.width / 2) / toolkit::kTwipsPerPixel,
                        (r.top + r.height / 2) / toolkit::kTwipsPerPixel);
    QTest::mouseClick(program.window(form), Qt::LeftButton, {}, centre);
}

}  // namespace

// Lets a test table hold SeenBox values, which it stores as variants.
Q_DECLARE_METATYPE(SeenBox)

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void gamePlayedToItsMessageBoxes_data();
    void gamePlayedToItsMessageBoxes();
    void helpNamesEveryKeyAsTheManualPageDoes_data();
    void helpNamesEveryKeyAsTheManualPageDoes();
    void titleNamesTheComputersColourInFull_data();
    void titleNamesTheComputersColourInFull();
};

void LanguagesTest::gamePlayedToItsMessageBoxes_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<SeenBox>("won");
    QTest::addColumn<SeenBox>("again");
    QTest::addColumn<SeenBox>("restart");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QString("Beginnen")
                            << SeenBox{"Spielende", "Grün hat gewonnen", {"OK"}}
                            << SeenBox{"Spielende", "Noch eine Partie?", {"&Ja", "&Nein"}}
                            << SeenBox{"Neue Partie", "Möchten Sie eine neue Partie beginnen?", {"OK", "Abbrechen"}};
    // The space before a French question mark is a no-break one, escaped because it looks like a
    // plain space here but does not compare equal to it.
    QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << QString("Commencer")
                            << SeenBox{"Partie terminée", "Vert a gagné", {"OK"}}
                            << SeenBox{"Partie terminée", "Rejouer\u00a0?", {"&Oui", "&Non"}}
                            << SeenBox{"Relancer la partie",
                                       "Voulez-vous commencer une nouvelle partie\u00a0?",
                                       {"OK", "Annuler"}};
    QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << QString("Empezar")
                             << SeenBox{"Fin de la partida", "Ha ganado Verde", {"Aceptar"}}
                             << SeenBox{"Fin de la partida", "¿Otra partida?", {"&Sí", "&No"}}
                             << SeenBox{"Reiniciar la partida",
                                        "¿Quieres empezar una partida nueva?",
                                        {"Aceptar", "Cancelar"}};
    QTest::newRow("Brazilian Portuguese")
        << QByteArray("pt_BR.UTF-8") << QString("Começar") << SeenBox{"Fim de jogo", "Verde venceu", {"OK"}}
        << SeenBox{"Fim de jogo", "Jogar de novo?", {"&Sim", "&Não"}}
        << SeenBox{"Reiniciar a partida", "Deseja começar uma nova partida?", {"OK", "Cancelar"}};
    QTest::newRow("Russian") << QByteArray("ru_RU.UTF-8") << QString("Начать")
                             << SeenBox{"Игра окончена", "Победил Зелёный", {"OK"}}
                             << SeenBox{"Игра окончена", "Сыграть ещё раз?", {"&Да", "&Нет"}}
                             << SeenBox{"Новая партия", "Вы хотите начать новую партию?", {"OK", "Отмена"}};
    QTest::newRow("Japanese") << QByteArray("ja_JP.UTF-8") << QString("開始")
                              << SeenBox{"ゲーム終了", "緑の勝ち", {"OK"}}
                              << SeenBox{"ゲーム終了", "もう一度遊びますか？", {"はい(&Y)", "いいえ(&N)"}}
                              << SeenBox{"ゲームのやり直し", "新しいゲームを始めますか？", {"OK", "キャンセル"}};
}

// Green wins in the first column and the players play on; in the next game they think better
// of a restart. Every box speaks the players' language, Qt's own buttons too, and the window
// keeps its title.
void LanguagesTest::gamePlayedToItsMessageBoxes() {
    QFETCH(QByteArray, language);
    QFETCH(QString, begin);
    QFETCH(SeenBox, won);
    QFETCH(SeenBox, again);
    QFETCH(SeenBox, restart);
    // Declared before the program, so that it outlives the form and the boxes that use its words.
    toolkit::qt::Translations translations(QCoreApplication::applicationDirPath(), locale(language));
    QVERIFY(!translations.language().isEmpty());
    translations.install();
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    QCOMPARE(program.window(form)->windowTitle(), QString("Dotrune 2.0"));
    QCOMPARE(QString::fromStdString(form.cmdBegin.caption()), begin);

    // One reply for each box in the order they come: the winner, the offer of another game, the
    // restart question.
    Players players({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Cancel});
    form.cmdBegin.click();
    // Green moves first and so has moves 1, 3, 5 and 7, all in column 0, while the other player
    // fills column 1. The seventh click makes four in a column and brings up the first two boxes.
    for (int c : {0, 1, 0, 1, 0, 1, 0}) click(program, form, form.lblDrop(static_cast<toolkit::Index>(c)));
    QVERIFY(form.cmdBegin.isEnabled());
    form.cmdBegin.click();
    // One move puts the second game under way before the restart is asked for.
    click(program, form, form.lblDrop(5));
    form.cmdRestart.click();

    QVERIFY(players.done());
    // Must come before the list is indexed: a failed QCOMPARE returns from the test.
    QCOMPARE(players.seen.size(), 3);
    QCOMPARE(players.seen[0], won);
    QCOMPARE(players.seen[1], again);
    QCOMPARE(players.seen[2], restart);
    QVERIFY(!program.hasEnded());
    // After Cancel the second game goes on, so it can still be restarted.
    QVERIFY(form.cmdRestart.isEnabled());
}

// Each code serves as the LANGUAGE setting, as the language expected to be chosen and as part of
// the help file's name, so it must match all three exactly.
void LanguagesTest::helpNamesEveryKeyAsTheManualPageDoes_data() {
    QTest::addColumn<QByteArray>("language");
    for (const char* language : {"de", "fr", "es", "pt_BR", "ru", "ja"})
        QTest::newRow(language) << QByteArray(language);
}

// The translated help's Keyboard section names each key, and what it does, in the words of the
// translated table that the manual page is made from.
void LanguagesTest::helpNamesEveryKeyAsTheManualPageDoes() {
    QFETCH(QByteArray, language);
    toolkit::qt::Translations translations(QCoreApplication::applicationDirPath(), locale(language));
    QCOMPARE(translations.language(), QString::fromLatin1(language));
    translations.install();
    const QString help = helpText(QStringLiteral("DotruneHelp.%1.hlp").arg(QString::fromLatin1(language)));
    QVERIFY(!help.isEmpty());
    for (const KeyBinding& binding : keyBindings()) {
        for (const char* words : {binding.keys, binding.action}) {
            // With no translation to hand, translate() returns the source text, so a missing entry
            // is searched for, and reported, in its untranslated words.
            const QString translated = QCoreApplication::translate("Keyboard", words);
            QVERIFY2(help.contains(translated), qPrintable(translated));
        }
    }
}

void LanguagesTest::titleNamesTheComputersColourInFull_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << QByteArray("de") << QString("Dotrune 2.0 — Rot: Computer, schwer");
    QTest::newRow("Brazilian Portuguese, whose option button shortens the colour")
        << QByteArray("pt_BR") << QString("Dotrune 2.0 — Vermelho: computador, difícil");
    QTest::newRow("Japanese") << QByteArray("ja") << QString("Dotrune 2.0 — 赤：コンピューター、むずかしい");
}

// The title names the computer's colour as the players are named, not as a cramped option button
// may have to.
void LanguagesTest::titleNamesTheComputersColourInFull() {
    QFETCH(QByteArray, language);
    QFETCH(QString, title);
    toolkit::qt::Translations translations(QCoreApplication::applicationDirPath(), locale(language));
    translations.install();
    // Built after the translations are installed, since its title is compared as it first stands.
    // The 2 shows in the expected titles as the hard level.
    ComputerWindow game(kComputerRed, 2);
    QCOMPARE(game.window()->windowTitle(), title);
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
