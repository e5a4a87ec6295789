#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
