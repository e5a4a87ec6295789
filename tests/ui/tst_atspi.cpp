#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "tests/ui/boxanswerer.h"
#include "tests/ui/computerwindow.h"
#include "toolkit/qt/formwindow.h"
#include "toolkit/qt/qtprogram.h"

using toolkit::Index;

namespace {

const QString kObjectEvents = "org.a11y.atspi.Event.Object";
const QString kAccessible = "org.a11y.atspi.Accessible";
constexpr int kBusWait = 10000;
// Bits of an AT-SPI state set.
constexpr int kStateEditable = 7;
constexpr int kStateReadOnly = 43;

// One AT-SPI event as a screen reader's listener receives it from the bus.
struct Event {
    QString member;
    QString detail;
    int detail1 = 0;
    QString sender;
    QString path;
    // What the event carries: a changed name's new text.
    QVariant value;
};

// A screen reader's ear: a connection of its own to the accessibility bus, registered with the
// registry for the events it wants, as a screen reader registers.
class Ear : public QObject {
    Q_OBJECT

public:
    Ear() : bus_(QDBusConnection::connectToBus(address(), "ear")) {
        for (const char* member : {"StateChanged", "PropertyChange"})
            bus_.connect({}, {}, kObjectEvents, member, this, SLOT(heard(QDBusMessage)));
        for (const char* event : {"object:state-changed:showing", "object:property-change:accessible-name"}) {
            QDBusMessage registration = QDBusMessage::createMethodCall(
                "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "RegisterEvent");
            registration << QString::fromLatin1(event) << QStringList() << QString();
            bus_.call(registration);
        }
    }
    ~Ear() override { QDBusConnection::disconnectFromBus("ear"); }

    bool isConnected() const { return bus_.isConnected(); }
    std::vector<Event> events;

    // A call to an object of the program, answered while the event loop runs.
    QDBusPendingCall ask(const Event& of, const QString& interface, const QString& method,
                         const QVariantList& args = {}) {
        return askAt(of.sender, of.path, interface, method, args);
    }
    QDBusPendingCall askAt(const QString& service, const QString& path, const QString& interface, const QString& method,
                           const QVariantList& args = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(args);
        return bus_.asyncCall(call);
    }
    QVariant property(const Event& of, const QString& interface, const QString& name) {
        QDBusPendingCall pending = ask(of, "org.freedesktop.DBus.Properties", "Get", {interface, name});
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kBusWait) || pending.isError()) return {};
        return pending.reply().arguments().value(0).value<QDBusVariant>().variant();
    }

public slots:
    void heard(const QDBusMessage& message) {
        const QVariantList args = message.arguments();
        events.push_back({message.member(), args.value(0).toString(), args.value(1).toInt(), message.service(),
                          message.path(), args.value(3).value<QDBusVariant>().variant()});
    }

private:
    static QString address() {
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
        const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(call);
        return reply.isValid() ? reply.value() : QString();
    }

    QDBusConnection bus_;
};

QString pathOf(QAccessibleInterface* iface) {
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface));
}

}  // namespace

class AtSpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachMoveIsSpokenAsANotification();
    void winningPressIsAnsweredWhileItsBoxIsOpen();
    void textBoxesAreReadOnlyNotEditable();
    void aReaderThatKeepsNamesSpeaksEachNewsWithItsOwnText();

private:
    // The first showing notification heard since from, waited for.
    const Event* notificationAfter(Ear& ear, std::size_t from);
    bool listening(Ear& ear, QWidget* window);
};

void AtSpiTest::initTestCase() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QSKIP("no accessibility bus: run beside one, as accessibility_bus.sh does");
    QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000));
}

const Event* AtSpiTest::notificationAfter(Ear& ear, std::size_t from) {
    const Event* found = nullptr;
    const bool heard = QTest::qWaitFor(
        [&] {
            for (std::size_t i = from; i < ear.events.size() && !found; ++i)
                if (ear.events[i].detail == "showing" && ear.events[i].detail1 == 1 &&
                    ear.property(ear.events[i], kAccessible, "Name").toString().contains(" to move."))
                    found = &ear.events[i];
            return found != nullptr;
        },
        kBusWait);
    return heard ? found : nullptr;
}

// The program learns of a new listener from the registry, at a time of its own: a probe, shown
// again and again, tells when it has.
bool AtSpiTest::listening(Ear& ear, QWidget* window) {
    QAccessibleInterface* probe = QAccessible::queryAccessibleInterface(window);
    const QString path = pathOf(probe);
    return QTest::qWaitFor(
        [&] {
            QAccessibleEvent shown(probe, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
            for (const Event& e : ear.events)
                if (e.path == path && e.detail == "showing") return true;
            return false;
        },
        kBusWait);
}

void AtSpiTest::eachMoveIsSpokenAsANotification() {
    Ear ear;
    QVERIFY(ear.isConnected());
    GameWindow game;
    QVERIFY(listening(ear, game.window()));
    game.begin();
    game.drop(2);
    const Event* spoken = notificationAfter(ear, 0);
    QVERIFY(spoken);
    QCOMPARE(ear.property(*spoken, kAccessible, "Name").toString(), "Green, column 3, row 8. Red to move.");
    QDBusPendingCall role = ear.ask(*spoken, kAccessible, "GetRoleName");
    QVERIFY(QTest::qWaitFor([&] { return role.isFinished(); }, kBusWait));
    QCOMPARE(role.reply().arguments().value(0).toString(), "notification");

    const std::size_t before = ear.events.size();
    game.drop(2);
    const Event* next = notificationAfter(ear, before);
    QVERIFY(next);
    QCOMPARE(ear.property(*next, kAccessible, "Name").toString(), "Red, column 3, row 7. Green to move.");
}

// A screen reader's DoAction on the winning Drop label has its answer at once, long before anyone
// closes the box that the move then opens.
void AtSpiTest::winningPressIsAnsweredWhileItsBoxIsOpen() {
    Ear ear;
    toolkit::qt::QtProgram program;
    frmDotrune& form = program.load<frmDotrune>();
    form.show();
    auto* window = static_cast<toolkit::qt::FormWindow*>(program.window(form));
    QVERIFY(listening(ear, window));
    QTest::mouseClick(window->widget(form.cmdBegin), Qt::LeftButton);
    for (const int c : {0, 1, 0, 1, 0, 1})
        QTest::mouseClick(window, Qt::LeftButton, {},
                          window->controlRect(form.lblDrop(static_cast<Index>(c))).center());
    const Event* spoken = notificationAfter(ear, 0);
    QVERIFY(spoken);

    const QPoint at = window->mapToGlobal(window->controlRect(form.lblDrop(0)).center());
    QAccessibleInterface* drop = QAccessible::queryAccessibleInterface(window)->childAt(at.x(), at.y());
    QDBusPendingCall pressed = ear.askAt(spoken->sender, pathOf(drop), "org.a11y.atspi.Action", "DoAction", {0});
    BoxAnswerer answerer;
    answerer.check = [&] { return QTest::qWaitFor([&] { return pressed.isFinished(); }, kBusWait); };
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, (std::vector<QString>{"Green Won", "Play Again?"}), kBusWait);
    QCOMPARE(answerer.heldWhileOpen.front(), true);
    QVERIFY(!pressed.isError());
    QCOMPARE(pressed.reply().arguments().value(0).toBool(), true);
}

void AtSpiTest::textBoxesAreReadOnlyNotEditable() {
    Ear ear;
    GameWindow game;
    QVERIFY(listening(ear, game.window()));
    game.begin();
    game.drop(0);
    const Event* spoken = notificationAfter(ear, 0);
    QVERIFY(spoken);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(game.program.widget(game.form.txtPieces));

    QDBusPendingCall state = ear.askAt(spoken->sender, pathOf(box), kAccessible, "GetState");
    QDBusPendingCall interfaces = ear.askAt(spoken->sender, pathOf(box), kAccessible, "GetInterfaces");
    QVERIFY(QTest::qWaitFor([&] { return state.isFinished() && interfaces.isFinished(); }, kBusWait));
    QList<uint> bits;
    state.reply().arguments().value(0).value<QDBusArgument>() >> bits;
    QVERIFY(!bits.isEmpty());
    QVERIFY(!(bits.front() & (1u << kStateEditable)));
    QVERIFY(bits.value(1) & (1u << (kStateReadOnly - 32)));
    const QStringList offered = interfaces.reply().arguments().value(0).toStringList();
    QVERIFY(offered.contains("org.a11y.atspi.Text"));
    QVERIFY(!offered.contains("org.a11y.atspi.EditableText"));
}

// A screen reader's memory of names, as the platform's own client library keeps it: a name, once
// read, is kept until an event tells it anew. An event that carries the new name is kept as it
// is; one that carries only its object, as this toolkit's bridge sends it, makes the name be read
// again when it is next needed. What it speaks when a news shows is the name it then holds.
class CachingReader {
public:
    CachingReader(Ear& ear, const QString& window) : ear_(ear), window_(window), next_(ear.events.size()) {}

    std::vector<QString> spoken;

    // Hear every event so far; true once as many news have been spoken as asked.
    bool hear(std::size_t count) {
        while (next_ < ear_.events.size()) {
            const Event e = ear_.events[next_++];
            if (e.member == "PropertyChange" && e.detail == "accessible-name") {
                if (e.value.typeId() == QMetaType::QString)
                    names_[e.path] = e.value.toString();
                else
                    names_.erase(e.path);
            } else if (e.detail == "showing" && e.detail1 == 1 && e.path != window_) {
                if (!names_.contains(e.path)) names_[e.path] = ear_.property(e, kAccessible, "Name").toString();
                spoken.push_back(names_[e.path]);
            }
        }
        return spoken.size() >= count;
    }

private:
    Ear& ear_;
    const QString window_;
    std::size_t next_;
    std::map<QString, QString> names_;
};

// Each news is spoken by a reader that keeps names with its own text, never the one before: the
// column cursor, the moves, an undo, a hint and the win alike, each heard before the next key.
void AtSpiTest::aReaderThatKeepsNamesSpeaksEachNewsWithItsOwnText() {
    Ear ear;
    ComputerWindow game(kAnotherPlayer);
    game.answer({toolkit::Answer::Ok, toolkit::Answer::Yes});
    QVERIFY(listening(ear, game.window()));
    CachingReader reader(ear, pathOf(QAccessible::queryAccessibleInterface(game.window())));
    struct Step {
        std::function<void()> action;
        QString told;
    };
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [&game, k, modifiers] { game.key(k, modifiers); };
    };
    const std::vector<Step> steps{
        {[&] { game.begin(); }, "New game. Green moves first."},
        {key(Qt::Key_Right), "Column 7"},
        {key(Qt::Key_Right), "Column 8"},
        {key(Qt::Key_Down), "Green, column 8, row 8. Red to move."},
        {key(Qt::Key_Z, Qt::ControlModifier), "Taken back: Green, column 8, row 8. Green to move."},
        {key(Qt::Key_1), "Green, column 1, row 8. Red to move."},
        {key(Qt::Key_1), "Red, column 1, row 7. Green to move."},
        {key(Qt::Key_2), "Green, column 2, row 8. Red to move."},
        {key(Qt::Key_2), "Red, column 2, row 7. Green to move."},
        {key(Qt::Key_3), "Green, column 3, row 8. Red to move."},
        {key(Qt::Key_3), "Red, column 3, row 7. Green to move."},
        {key(Qt::Key_H), "Hint: column 4."},
        {key(Qt::Key_Down), "Green, column 4, row 8. Green wins: row 8, column 1 to row 8, column 4."},
    };
    std::vector<QString> told;
    for (const Step& step : steps) {
        step.action();
        told.push_back(step.told);
        QVERIFY2(QTest::qWaitFor([&] { return reader.hear(told.size()); }, kBusWait), qPrintable(step.told));
    }
    QCOMPARE(reader.spoken, told);
}

QTEST_MAIN(AtSpiTest)
#include "tst_atspi.moc"
