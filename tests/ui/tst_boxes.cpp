/*
 * Plays in a real Qt window and answers the message boxes by key or by closing them, to check that
 * dismissing a box loses nothing. A test loads the form into a QtProgram, begins a game, drops
 * pieces with mouse clicks and then compares the form's state. A modal box holds up the click that
 * raised it, so a KeyboardPlayers object must exist before that click.
 */
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>

#include "toolkit/qt/qtprogram.h"
#include "ui/frmDotrune.h"

namespace {

enum class Reply { Enter, Escape, Close };

// The real program with its real message boxes, answered from the keyboard as they come up.
class KeyboardPlayers {
public:
    explicit KeyboardPlayers(std::deque<Reply> replies) : replies_(std::move(replies)) {
        // An interval of zero fires whenever the event loop is idle. A modal box runs such a loop,
        // so the reply comes while the test is still inside its click.
        watcher_.setInterval(0);
        watcher_.callOnTimeout([this] { reply(); });
        watcher_.start();
    }
    QStringList seen;
    bool done() const { return replies_.empty(); }

private:
    void reply() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || replies_.empty()) return;
        seen << box->text();
        const Reply next = replies_.front();
        // Taken off before the key is sent, so that the same reply cannot serve twice if closing
        // the box lets the timer run again.
        replies_.pop_front();
        if (next == Reply::Enter) QTest::keyClick(box, Qt::Key_Return);
        if (next == Reply::Escape) QTest::keyClick(box, Qt::Key_Escape);
        if (next == Reply::Close) box->close();
    }
    std::deque<Reply> replies_;
    QTimer watcher_;
};

void click(toolkit::qt::QtProgram& program, frmDotrune& form, const toolkit::Label& label) {
    // The label's place is in twips: its centre is found there, then divided into the window's
    // pixels.
    const toolkit::Rect r = label.geometry();
    const QPoint centre((r.left + r.width / 2) / toolkit::kTwipsPerPixel, (r.top + r.height / 2) / toolkit::kTwipsPerPixel);
    QTest::mouseClick(program.window(form), Qt::LeftButton, {}, centre);
}

}  // namespace

Q_DECLARE_METATYPE(Reply)

class BoxesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyNoAtPlayAgainEndsTheProgram_data();
    void onlyNoAtPlayAgainEndsTheProgram();
    void escapeAtRestartKeepsTheGame();
};

void BoxesTest::onlyNoAtPlayAgainEndsTheProgram_data() {
    QTest::addColumn<Reply>("reply");
    QTest::newRow("Escape") << Reply::Escape;
    QTest::newRow("closed") << Reply::Close;
    QTest::newRow("Enter, the default Yes") << Reply::Enter;
}

// A stray key or a closed box must not throw away the players' session.
void BoxesTest::onlyNoAtPlayAgainEndsTheProgram() {
    QFETCH(Reply, reply);
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    form.cmdBegin.click();
    KeyboardPlayers players({Reply::Enter, reply});
    // The colours alternate from Green, so Green gets columns 0, 1, 2 and 3, a row of four that
    // wins at the seventh drop.
    for (int c : {0, 0, 1, 1, 2, 2, 3}) click(program, form, form.lblDrop(static_cast<toolkit::Index>(c)));

    QVERIFY(players.done());
    QCOMPARE(players.seen, (QStringList{"Green Won", "Play Again?"}));
    QVERIFY(!program.hasEnded());
    QVERIFY(program.window(form)->isVisible());
    QVERIFY(form.cmdBegin.isEnabled());
    QCOMPARE(form.shpTurn.backColor(), kRed);
}

void BoxesTest::escapeAtRestartKeepsTheGame() {
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    form.cmdBegin.click();
    click(program, form, form.lblDrop(5));
    KeyboardPlayers players({Reply::Escape});
    form.cmdRestart.click();

    QCOMPARE(players.seen, QStringList{"Do you want to begin a new game?"});
    QVERIFY(form.cmdRestart.isEnabled());
    QVERIFY(form.lblDrop(5).isEnabled());
    QCOMPARE(form.shpDot(82).fillColor(), kGreen);
}

QTEST_MAIN(BoxesTest)
#include "tst_boxes.moc"
