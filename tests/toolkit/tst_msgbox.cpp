/*
 * Opens real modal message boxes through QtProgram::msgBox and checks their contents, their
 * answers and their width. Since msgBox returns only once the box is answered, each test that
 * opens one first queues a zero timer, whose handler runs inside the box's own event loop. That
 * handler finds the active modal box, notes what it needs in local variables and ends the box; the
 * comparisons follow after msgBox has returned.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "toolkit/msgbox.h"
#include "toolkit/qt/qtprogram.h"

using toolkit::Answer;
using toolkit::Buttons;

namespace {

enum class Action { Escape, Enter, Close, ClickSecond };

struct Seen {
    // Starts as an icon that the test does not accept, so a Seen that was never filled in fails
    // the comparison with NoIcon. The zero buttons fail in the same way.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString text;
    QString title;
    int buttons = 0;
    bool firstIsDefault = false;
};

QMessageBox::StandardButton firstOf(Buttons buttons) {
    return buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
}
// Meaningful only for the sets with two buttons. For Buttons::Ok it names Cancel, which such a box
// lacks, so no row combines Ok with ClickSecond.
QMessageBox::StandardButton secondOf(Buttons buttons) {
    return buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Cancel;
}

}  // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Buttons)
Q_DECLARE_METATYPE(Answer)

class MsgBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxIsPlainModalAndAnswersAsPressed_data();
    void boxIsPlainModalAndAnswersAsPressed();
    void boxIsWideEnoughForItsWholeTitle_data();
    void boxIsWideEnoughForItsWholeTitle();
    void titleBarWidthFollowsTheTitleFont();
};

// Escape and closing give the same answer: Cancel where there is a Cancel button, otherwise the
// first button, so a Yes/No box answers Yes. Enter presses the first button, and No is reached
// only by clicking it. The count is the number of buttons.
void MsgBoxTest::boxIsPlainModalAndAnswersAsPressed_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("count");
    QTest::newRow("OK, Escape") << Buttons::Ok << Action::Escape << Answer::Ok << 1;
    QTest::newRow("OK/Cancel, Escape") << Buttons::OkCancel << Action::Escape << Answer::Cancel << 2;
    QTest::newRow("Yes/No, Escape") << Buttons::YesNo << Action::Escape << Answer::Yes << 2;
    QTest::newRow("OK/Cancel, closed") << Buttons::OkCancel << Action::Close << Answer::Cancel << 2;
    QTest::newRow("Yes/No, closed") << Buttons::YesNo << Action::Close << Answer::Yes << 2;
    QTest::newRow("OK/Cancel, Enter") << Buttons::OkCancel << Action::Enter << Answer::Ok << 2;
    QTest::newRow("Yes/No, Enter") << Buttons::YesNo << Action::Enter << Answer::Yes << 2;
    QTest::newRow("OK/Cancel, Cancel") << Buttons::OkCancel << Action::ClickSecond << Answer::Cancel << 2;
    QTest::newRow("Yes/No, No") << Buttons::YesNo << Action::ClickSecond << Answer::No << 2;
}

// The box is answered from inside its own modal loop, the way a person would answer it.
void MsgBoxTest::boxIsPlainModalAndAnswersAsPressed() {
    QFETCH(Buttons, buttons);
    QFETCH(Action, action);
    QFETCH(Answer, answer);
    QFETCH(int, count);
    toolkit::qt::QtProgram program;
    Seen seen;
    // Queued before the call to msgBox, which blocks until this handler has answered. Capturing by
    // reference works because the handler runs while this function is still waiting.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Read before the action, because the action ends the box.
        seen = {box->icon(), box->text(), box->windowTitle(), static_cast<int>(box->buttons().size()),
                box->defaultButton() == box->button(firstOf(buttons))};
        switch (action) {
        case Action::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Action::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Action::Close:
            box->close();
            break;
        case Action::ClickSecond:
            QTest::mouseClick(box->button(secondOf(buttons)), Qt::LeftButton);
            break;
        }
    });

    const Answer given = program.msgBox("Play Again?", buttons, "Game over");

    QCOMPARE(given, answer);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.text, "Play Again?");
    QCOMPARE(seen.title, "Game over");
    QCOMPARE(seen.buttons, count);
    QVERIFY(seen.firstIsDefault);
}

void MsgBoxTest::boxIsWideEnoughForItsWholeTitle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("the game's short title") << "Green Won"
                                            << "Game Over";
    // Here the title, not the text, has to decide the width.
    QTest::newRow("a title longer than the text") << "OK?"
                                                  << "A title far longer than the text of its box";
}

// The box is measured while it is shown, once it has taken its size, against its title in the
// title bar's font as the platform reports it.
void MsgBoxTest::boxIsWideEnoughForItsWholeTitle() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    toolkit::qt::QtProgram program;
    int width = 0;
    bool textShown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        width = box->width();
        // A message box can hold several labels, so the right one is found by its text. If none
        // matches, textShown stays false and the test fails; a label narrower than its size hint
        // would cut its text.
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == text) textShown = label->width() >= label->sizeHint().width();
        box->close();
    });

    program.msgBox(text.toStdString(), Buttons::Ok, title.toStdString());

    const QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    const int wanted = toolkit::qt::QtProgram::titleBarWidth(title, titleFont);
    QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 pixels wide, not %2 for its title in %3")
                                             .arg(width)
                                             .arg(wanted)
                                             .arg(titleFont.toString())));
    QVERIFY(textShown);
}

// A larger title font asks for a wider box.
void MsgBoxTest::titleBarWidthFollowsTheTitleFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    const int normal = toolkit::qt::QtProgram::titleBarWidth("Game Over", font);
    font.setPointSizeF(font.pointSizeF() * 2);

    // Half as much again is enough, since parts of the width need not grow with the font. With a
    // normal width of 100, the doubled font must ask for more than 150.
    QVERIFY(toolkit::qt::QtProgram::titleBarWidth("Game Over", font) > normal * 3 / 2);
}

QTEST_MAIN(MsgBoxTest)
#include "tst_msgbox.moc"
