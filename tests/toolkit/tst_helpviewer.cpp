#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>

#include "tests/support/scriptedprogram.h"
#include "toolkit/helplauncher.h"
#include "toolkit/qt/helpviewer.h"

using toolkit::qt::HelpViewer;

namespace {

enum class Entry { File, Missing, Directory, Pipe };

QString makeEntry(const QTemporaryDir& dir, Entry entry, const QByteArray& content) {
    const QString path = dir.filePath("DotruneHelp.hlp");
    switch (entry) {
    case Entry::File: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return {};
        break;
    }
    case Entry::Missing:
        break;
    case Entry::Directory:
        if (!QDir(dir.path()).mkdir("DotruneHelp.hlp")) return {};
        break;
    case Entry::Pipe:
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0) return {};
        break;
    }
    return path;
}

QByteArray longPage() {
    QByteArray page = "<html><body><p><a href=\"#end\">To the end</a></p>";
    for (int i = 0; i < 200; ++i) page += "<p>Drop a piece into a column.</p>";
    return page + "<h2><a name=\"end\"></a>The end</h2></body></html>";
}

}  // namespace

Q_DECLARE_METATYPE(Entry)

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheFileOrSaysWhyNot_data();
    void showsTheFileOrSaysWhyNot();
    void linkToAPlaceInTheFileScrollsThere();
    void secondRequestReusesTheViewerWithTheFileReloaded();
    void fileIsFoundByItsFoldersOwnBytes();
    void relativeFileIsNeverLookedForInTheWorkingFolder();
    void viewerStandsBesideTheWindowWithinTheScreen_data();
    void viewerStandsBesideTheWindowWithinTheScreen();
};

void HelpViewerTest::showsTheFileOrSaysWhyNot_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("title");
    QTest::newRow("HTML") << Entry::File
                          << QByteArray(
                                 "<html><head><title>Rules</title></head><body><h1>How to "
                                 "play</h1><p>Drop a piece.</p></body></html>")
                          << "How to play\nDrop a piece."
                          << "Rules";
    QTest::newRow("HTML in Latin-1")
        << Entry::File
        << QByteArray("<html><head><meta charset=\"iso-8859-1\"></head><body><p>Caf\xe9</p></body></html>")
        << QString::fromUtf8("Caf\u00e9") << "DotruneHelp.hlp";
    QTest::newRow("Markdown") << Entry::File << QByteArray("# How to play\n\nDrop a *piece*.\n")
                              << "How to play\nDrop a piece."
                              << "DotruneHelp.hlp";
    QTest::newRow("missing") << Entry::Missing << QByteArray() << "does not exist"
                             << "Help";
    QTest::newRow("empty") << Entry::File << QByteArray() << "is empty"
                           << "Help";
    QTest::newRow("blank") << Entry::File << QByteArray(" \n\t\n") << "is empty"
                           << "Help";
    QTest::newRow("binary") << Entry::File << QByteArray("Drop\0\0\1\2", 8) << "is not a text file"
                            << "Help";
    QTest::newRow("too large") << Entry::File << QByteArray(HelpViewer::kMaxFileSize + 1, 'a') << "is too large"
                               << "Help";
    QTest::newRow("a folder") << Entry::Directory << QByteArray() << "is not a file"
                              << "Help";
    QTest::newRow("a pipe that nobody writes") << Entry::Pipe << QByteArray() << "is not a file"
                                               << "Help";
}

void HelpViewerTest::showsTheFileOrSaysWhyNot() {
    QFETCH(Entry, entry);
    QFETCH(QByteArray, content);
    QFETCH(QString, shows);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = makeEntry(dir, entry, content);
    QVERIFY(!path.isEmpty());
    HelpViewer viewer;

    viewer.showFile(path);

    const QString text = viewer.toPlainText();
    QVERIFY2(text.contains(shows), qPrintable(text.left(200)));
    if (title == "Help") QVERIFY2(text.contains(path), "the message does not name the file");
    QCOMPARE(viewer.windowTitle(), title);
}

void HelpViewerTest::linkToAPlaceInTheFileScrollsThere() {
    QTemporaryDir dir;
    const QString path = makeEntry(dir, Entry::File, longPage());
    HelpViewer viewer;
    viewer.showFile(path);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.verticalScrollBar()->value(), 0);

    emit viewer.anchorClicked(QUrl("#end"));

    QVERIFY(viewer.verticalScrollBar()->value() > 0);
    QVERIFY(viewer.toPlainText().startsWith("To the end"));
}

void HelpViewerTest::secondRequestReusesTheViewerWithTheFileReloaded() {
    QTemporaryDir dir;
    ScriptedProgram program;
    program.opensHelpViewer = true;
    toolkit::HelpLauncher launcher(program);
    launcher.setHelpFile(makeEntry(dir, Entry::File, "<p>First</p>").toStdString());
    launcher.showHelp();
    QPointer<HelpViewer> first = program.helpViewer();
    QFile file(QString::fromStdString(launcher.helpFile()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<p>Second</p>");
    file.close();

    launcher.showHelp();

    QVERIFY(first);
    QCOMPARE(program.helpViewer(), first.data());
    QCOMPARE(first->toPlainText(), "Second");
    QVERIFY(first->isWindow());
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowModality(), Qt::NonModal);
}

// A folder named in Latin-1, made in the C locale (the test runs in it): its name is no UTF-8.
// A link to another file beside the help file is followed there too.
void HelpViewerTest::fileIsFoundByItsFoldersOwnBytes() {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/caf\xE9";
    QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
    auto write = [&folder](const char* name, const QByteArray& page) {
        const int descriptor = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const bool written = descriptor >= 0 && ::write(descriptor, page.constData(),
                                                        static_cast<std::size_t>(page.size())) == page.size();
        if (descriptor >= 0) ::close(descriptor);
        return written;
    };
    QVERIFY(write("DotruneHelp.hlp",
                  "<html><head><title>Rules</title></head><body><h1>How to play</h1>"
                  "<p><a href=\"more.hlp\">More</a></p></body></html>"));
    QVERIFY(write("more.hlp", "<html><head><title>More rules</title></head><body><p>Drop.</p></body></html>"));
    HelpViewer viewer;

    viewer.showFile(folder + "/DotruneHelp.hlp");

    QCOMPARE(viewer.windowTitle(), "Rules");
    QCOMPARE(viewer.toPlainText(), "How to play\nMore");

    emit viewer.anchorClicked(QUrl("more.hlp"));

    QCOMPARE(viewer.windowTitle(), "More rules");
}

// The program names its help file from its own folder; without that folder the name is bare,
// and a help file lying in the working folder is another's.
void HelpViewerTest::relativeFileIsNeverLookedForInTheWorkingFolder() {
    QTemporaryDir dir;
    QVERIFY(!makeEntry(dir, Entry::File, "<html><head><title>Decoy</title></head></html>").isEmpty());
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(QFile::encodeName(dir.path()).toStdString());
    HelpViewer viewer;

    viewer.showFile(std::string("DotruneHelp.hlp"));
    std::filesystem::current_path(working);

    QCOMPARE(viewer.windowTitle(), "Help");
    QCOMPARE(viewer.toPlainText(),
             "The help file DotruneHelp.hlp cannot be found: the program's own folder is not known.");
}

void HelpViewerTest::viewerStandsBesideTheWindowWithinTheScreen_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("beside");
    const QRect game(0, 0, 533, 341);
    const QMargins titleBar(1, 24, 1, 1);
    QTest::newRow("a wide screen") << QRect(0, 0, 1920, 1040) << game.translated(693, 349) << titleBar << true;
    QTest::newRow("room on the left only") << QRect(0, 0, 1280, 1000) << game.translated(740, 100) << titleBar << true;
    QTest::newRow("a window at the screen's bottom")
        << QRect(0, 0, 1920, 1040) << game.translated(10, 690) << titleBar << true;
    QTest::newRow("1280 x 800 at scale 2, a panel at the top")
        << QRect(0, 16, 640, 384) << game.translated(53, 37) << titleBar << false;
    QTest::newRow("scale 1.5 on 1366 x 768") << QRect(0, 0, 910, 490) << game.translated(188, 74) << titleBar << false;
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 984) << game.translated(2300, 300) << QMargins() << true;
    QTest::newRow("a screen smaller than the viewer")
        << QRect(0, 0, 300, 200) << QRect(0, 0, 300, 200) << titleBar << false;
}

// Beside the window where there is room, else overlapping it as little as it can; on the screen
// whole, frame and all, at every scale.
void HelpViewerTest::viewerStandsBesideTheWindowWithinTheScreen() {
    QFETCH(QRect, area);
    QFETCH(QRect, window);
    QFETCH(QMargins, frame);
    QFETCH(bool, beside);

    const QRect placed = HelpViewer::placement(area, window, frame);

    QVERIFY2(
        area.contains(placed),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    QCOMPARE(!placed.intersects(window), beside);
    QVERIFY(placed.width() > frame.left() + frame.right());
    if (beside) QVERIFY(placed.height() >= window.height());
}

QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
