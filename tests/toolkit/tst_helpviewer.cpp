/*
 * Feeds the help viewer files written into temporary folders and checks the text and window title
 * that come out. makeEntry puts something at the help file's path and makeBeside puts something
 * next to it; they report failure by an empty path or by false. A refused file gives the title
 * "Help" and a sentence naming the file and the reason, so the title alone tells a page from a
 * refusal. Tests about focus and repeated requests reach the viewer through a HelpLauncher and a
 * ScriptedProgram, the others use it directly, and the last pair only calculates with made-up
 * rectangles.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/scriptedprogram.h"
#include "tests/toolkit/testform.h"
#include "toolkit/helplauncher.h"
#include "toolkit/qt/helpviewer.h"

using toolkit::qt::HelpViewer;

namespace {

// What stands at the help file's path when the viewer looks there.
enum class Entry { File, Missing, Directory, Pipe };

// Returns the path even for Entry::Missing, where nothing is made, so an empty string can only
// mean that the setup failed.
QString makeEntry(const QTemporaryDir& dir, Entry entry, const QByteArray& content) {
    const QString path = dir.filePath("DotruneHelp.hlp");
    switch (entry) {
    case Entry::File: {
        QFile file(path);
        // write() returns the number of bytes taken, so a short write fails too, while empty
        // content passes as 0 == 0. The file closes at the end of this block, which flushes it
        // before the viewer reads it.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return {};
        break;
    }
    case Entry::Missing:
        break;
    case Entry::Directory:
        if (!QDir(dir.path()).mkdir("DotruneHelp.hlp")) return {};
        break;
    case Entry::Pipe:
        // Opening a pipe for plain reading blocks until somebody opens it for writing, and nobody
        // does here: a viewer that simply opened it would hang the test.
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0) return {};
        break;
    }
    return path;
}

// What lies beside a help file under the name that it draws in.
enum class Beside { Nothing, File, LargeFile, Pipe, LinkToZeros, LinkToFile, Folder };

// For Beside::Nothing the name goes unused, so those rows can pass an empty one.
bool makeBeside(const QTemporaryDir& dir, Beside beside, const QString& name) {
    // The POSIX calls below need the name as bytes in the file system's encoding; the Qt calls
    // take the QString.
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    auto write = [&](qint64 size) {
        QFile file(dir.filePath(name));
        // resize() gives the file its length without any content being written, so even the file
        // above the size limit costs next to nothing to make. What it holds is no picture; only
        // its size and kind matter.
        return file.open(QIODevice::WriteOnly) && file.resize(size);
    };
    switch (beside) {
    case Beside::Nothing:
        return true;
    case Beside::File:
        return write(1);
    case Beside::LargeFile:
        // One byte more than is allowed, the smallest size that must be refused.
        return write(HelpViewer::kMaxResourceSize + 1);
    case Beside::Pipe:
        return mkfifo(path.constData(), 0600) == 0;
    case Beside::LinkToZeros:
        // Reading /dev/zero never reaches an end, so a viewer that followed the link and read it
        // all would fill the memory.
        return symlink("/dev/zero", path.constData()) == 0;
    case Beside::LinkToFile:
        // The order matters: the file is written as board.png, renamed to board.png.real, and only
        // then is board.png free to become the link, since symlink() fails on a name that exists.
        return write(1) && std::rename(path.constData(), (path + ".real").constData()) == 0 &&
               symlink((path + ".real").constData(), path.constData()) == 0;
    case Beside::Folder:
        return QDir(dir.path()).mkdir(name);
    }
    // Reached by no enumerator, as each case above returns.
    return false;
}

QByteArray repeated(const QByteArray& part, int times) {
    QByteArray all;
    for (int i = 0; i < times; ++i) all += part;
    return all;
}

// The 200 paragraphs between the link and its target make the page far taller than the window, so
// that reaching the end needs scrolling.
QByteArray longPage() {
    QByteArray page = "<html><body><p><a href=\"#end\">To the end</a></p>";
    for (int i = 0; i < 200; ++i) page += "<p>Drop a piece into a column.</p>";
    return page + "<h2><a name=\"end\"></a>The end</h2></body></html>";
}

}  // namespace

// Lets the enums travel through the QVariants behind addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Beside)

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a function with its rows by name: the one ending in _data runs first, and the
    // test then runs once for each row. Renaming one means renaming the other.
    void showsTheFileOrSaysWhyNot_data();
    void showsTheFileOrSaysWhyNot();
    void everyShippedHelpFileIsShown_data();
    void everyShippedHelpFileIsShown();
    void refusesWhatItCannotShowSafely_data();
    void refusesWhatItCannotShowSafely();
    void picturesComeOnlyFromWhatTheCheckRead();
    void fileSwappedForAPipeNeverHangsTheViewer();
    void viewerTakesTheKeyboardAndEscapeGivesItBack();
    void linkToAPlaceInTheFileScrollsThere();
    void secondRequestReusesTheViewerWithTheFileReloaded();
    void secondRequestBringsBackAMinimisedViewer();
    void fileIsFoundByItsFoldersOwnBytes();
    void relativeFileIsNeverLookedForInTheWorkingFolder();
    void viewerStandsBesideTheWindowWithinTheScreen_data();
    void viewerStandsBesideTheWindowWithinTheScreen();
};

// The shows column need only occur in the text. The title "Help" marks a refusal; otherwise it is
// the page's own title, or the file's name where the page has none.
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
    // The byte E9 is an accented e in Latin-1 but no valid UTF-8 before "<", so the word comes out
    // right only if the charset named in the page is obeyed.
    QTest::newRow("HTML in Latin-1")
        << Entry::File
        << QByteArray("<html><head><meta charset=\"iso-8859-1\"></head><body><p>Caf\xe9</p></body></html>")
        << QString::fromUtf8("Caf\u00e9") << "DotruneHelp.hlp";
    QTest::newRow("Markdown, no longer rendered")
        << Entry::File << QByteArray("# How to play\n\nDrop a *piece*.\n") << "is not an HTML file"
        << "Help";
    QTest::newRow("missing") << Entry::Missing << QByteArray() << "does not exist"
                             << "Help";
    QTest::newRow("empty") << Entry::File << QByteArray() << "is empty"
                           << "Help";
    // White space alone counts as empty, though the file has bytes in it.
    QTest::newRow("blank") << Entry::File << QByteArray(" \n\t\n") << "is empty"
                           << "Help";
    // The length is given because the literal holds zero bytes: 4 letters and 4 control bytes make
    // 8. Without it the array would end at the first zero and hold just the text "Drop".
    QTest::newRow("binary") << Entry::File << QByteArray("Drop\0\0\1\2", 8) << "is not a text file"
                            << "Help";
    // This content has no tag either, so the row also pins down that the size is reported rather
    // than the lack of HTML.
    QTest::newRow("too large") << Entry::File << QByteArray(HelpViewer::kMaxFileSize + 1, 'a') << "is too large"
                               << "Help";
    QTest::newRow("a folder") << Entry::Directory << QByteArray() << "is not a file"
                              << "Help";
    QTest::newRow("a pipe that nobody writes") << Entry::Pipe << QByteArray() << "is not a file"
                                               << "Help";
}

// The viewer is never shown here: showFile alone has to fill the document and set the title.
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
    // A refusal must give the full path, so that a player can see which file was meant.
    if (title == "Help") QVERIFY2(text.contains(path), "the message does not name the file");
    QCOMPARE(viewer.windowTitle(), title);
}

void HelpViewerTest::everyShippedHelpFileIsShown_data() {
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(DOTRUNE_HELP_FOLDER));
    const QStringList names = folder.entryList({"DotruneHelp*.hlp"}, QDir::Files);
    // Without this check a wrong folder would yield no rows, and no shipped file would be tested.
    QVERIFY(names.contains("DotruneHelp.hlp"));
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// The limits that keep hostile files out let the program's own help through, in every language.
void HelpViewerTest::everyShippedHelpFileIsShown() {
    QFETCH(QString, path);
    HelpViewer viewer;

    viewer.showFile(path);

    // A refusal is the only outcome titled "Help", so a shipped page must not take that as its own
    // title.
    QVERIFY2(viewer.windowTitle() != "Help", qPrintable(viewer.toPlainText().left(200)));
    QVERIFY(viewer.toPlainText().contains("Dotrune"));
}

void HelpViewerTest::refusesWhatItCannotShowSafely_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<Beside>("beside");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    // Wraps an x in depth copies of the tags: "<b>", "</b>" and 2 give <b><b>x</b></b> within the
    // body. An empty close leaves every element open.
    const auto nested = [](const QByteArray& open, const QByteArray& close, int depth) {
        return "<html><body>" + repeated(open, depth) + "x" + repeated(close, depth) + "</body></html>";
    };
    const QByteArray picture = "<html><body><p>Look:</p><img src=\"board.png\"></body></html>";
    const QString deep = "is nested too deeply to show";
    const QString complex = "is too complex to show";
    const QString notInFolder = "refers to board.png, which is not a file in its own folder";
    QTest::newRow("tables 4000 deep") << nested("<table><tr><td>", "</td></tr></table>", 4000) << Beside::Nothing
                                      << QString() << deep;
    // Five tables are already too many, so the limit on tables lies far below the thousands in the
    // other rows.
    QTest::newRow("tables 5 deep") << nested("<table><tr><td>", "</td></tr></table>", 5) << Beside::Nothing << QString()
                                   << deep;
    // Depth has to be counted from the opening tags, as no closing one ever comes.
    QTest::newRow("cells never closed, 2000 deep")
        << nested("<table><tr><td>", "", 2000) << Beside::Nothing << QString() << deep;
    QTest::newRow("lists 16000 deep") << nested("<ul><li>", "</li></ul>", 16000) << Beside::Nothing << QString()
                                      << deep;
    QTest::newRow("bold 20000 deep") << nested("<b>", "</b>", 20000) << Beside::Nothing << QString() << deep;
    // The enclosing paragraph makes this HTML, so it is refused for its bulk; the same characters
    // without a tag, in the next row, are refused for not being HTML.
    QTest::newRow("a million #, as HTML")
        << "<p>" + QByteArray(1000000, '#') + "</p>" << Beside::Nothing << QString() << complex;
    QTest::newRow("a million #") << QByteArray(1000000, '#') << Beside::Nothing << QString() << "is not an HTML file";
    // The items are never closed, yet each ends the one before it, so the list is long rather than
    // deep and must be called complex.
    QTest::newRow("a list of 10000 items")
        << "<ul>" + repeated("<li>Drop.", 10000) + "</ul>" << Beside::Nothing << QString() << complex;
    QTest::newRow("a picture that is a pipe") << picture << Beside::Pipe << "board.png" << notInFolder;
    QTest::newRow("a picture that is a link to /dev/zero")
        << picture << Beside::LinkToZeros << "board.png" << notInFolder;
    // A link is refused even when it leads to an ordinary file in the same folder.
    QTest::newRow("a picture through a link") << picture << Beside::LinkToFile << "board.png" << notInFolder;
    QTest::newRow("a picture that is a folder") << picture << Beside::Folder << "board.png" << notInFolder;
    QTest::newRow("a picture too large") << picture << Beside::LargeFile << "board.png"
                                         << "refers to board.png, which is too large to show";
    // Nothing is made at that place: the name alone, pointing out of the folder, is enough for a
    // refusal.
    QTest::newRow("a picture in another folder")
        << QByteArray("<p><img src=\"../board.png\"></p>") << Beside::Nothing << QString()
        << "refers to ../board.png, which is not a file in its own folder";
    QTest::newRow("a picture by its absolute name")
        << QByteArray("<p><img src=\"file:///dev/zero\"></p>") << Beside::Nothing << QString()
        << "refers to file:///dev/zero, which is not a file in its own folder";
    // From here on the same pipe is drawn in by other means than an img tag: a style sheet, a body
    // background, an inline style and a style element. Each way of naming a file has to be
    // checked.
    QTest::newRow("a style sheet that is a pipe")
        << QByteArray("<html><head><link rel=\"stylesheet\" href=\"board.png\"></head><p>x</p></html>") << Beside::Pipe
        << "board.png" << notInFolder;
    QTest::newRow("a background that is a pipe")
        << QByteArray("<html><body background=\"board.png\"><p>x</p></body></html>") << Beside::Pipe << "board.png"
        << notInFolder;
    QTest::newRow("a style's picture that is a pipe")
        << QByteArray("<p style=\"background-image: url('board.png')\">x</p>") << Beside::Pipe << "board.png"
        << notInFolder;
    QTest::newRow("a style element's picture that is a pipe")
        << QByteArray("<html><head><style>p { background-image: url(board.png) }</style></head><p>x</p></html>")
        << Beside::Pipe << "board.png" << notInFolder;
}

// Each of these froze, crashed or swelled the game when it showed the help itself; the viewer
// names the file and the reason instead, without laying the page out or opening what it names.
void HelpViewerTest::refusesWhatItCannotShowSafely() {
    QFETCH(QByteArray, page);
    QFETCH(Beside, beside);
    QFETCH(QString, name);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = makeEntry(dir, Entry::File, page);
    QVERIFY(!path.isEmpty());
    QVERIFY(makeBeside(dir, beside, name));
    HelpViewer viewer;

    viewer.showFile(path);
    // Showing the window and waiting for it brings on layout and painting, where a page that was
    // let through by mistake would do its harm.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    // The whole text is compared, so nothing of the page may appear beside the message. Both
    // arguments go into one arg() call, which leaves a % sign within the path alone.
    QCOMPARE(viewer.toPlainText(), QStringLiteral("The help file %1 %2.").arg(path, says));
    QCOMPARE(viewer.windowTitle(), "Help");
}

// A picture beside the file shows; one missing is left out, as before. Whatever the layout asks
// for beyond what the check read, it is given nothing, and nothing is opened for it.
void HelpViewerTest::picturesComeOnlyFromWhatTheCheckRead() {
    QTemporaryDir dir;
    QImage board(4, 3, QImage::Format_RGB32);
    board.fill(Qt::blue);
    QVERIFY(board.save(dir.filePath("board.png")));
    // The page does not mention pipe.png, so the check never came across it; asking for it below
    // must give nothing and must not block.
    QVERIFY(makeBeside(dir, Beside::Pipe, "pipe.png"));
    const QString path = makeEntry(
        dir, Entry::File, "<html><body><p>Look:</p><img src=\"board.png\"><img src=\"gone.png\"></body></html>");
    HelpViewer viewer;

    viewer.showFile(path);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    // The page has no title of its own, so the file's name shows that it was accepted despite the
    // missing gone.png.
    QCOMPARE(viewer.windowTitle(), "DotruneHelp.hlp");
    // The closing slash makes this the URL of a folder. Without it, resolving board.png would
    // replace the folder's name instead of adding to it.
    const QUrl folder = QUrl::fromLocalFile(dir.path() + "/");
    // The layout keeps what it has drawn as a picture.
    const auto picture = [&](const char* name) {
        // Asks the document just as the layout does, by the full URL.
        const QVariant found = viewer.document()->resource(QTextDocument::ImageResource, folder.resolved(QUrl(name)));
        if (found.canConvert<QPixmap>() && found.typeId() != QMetaType::QByteArray)
            return found.value<QPixmap>().toImage();
        // A resource not yet drawn is still the file's bytes and is decoded here. An invalid
        // variant gives no bytes and hence a null image, which the last check relies on.
        return QImage::fromData(found.toByteArray());
    };
    QCOMPARE(picture("board.png").size(), board.size());
    for (const char* other : {"gone.png", "pipe.png", "DotruneHelp.hlp"}) QVERIFY2(picture(other).isNull(), other);
}

// A file that turns into a pipe between the check of its name and its opening: the opened file is
// checked again, so a pipe that nobody writes never keeps the viewer waiting.
void HelpViewerTest::fileSwappedForAPipeNeverHangsTheViewer() {
    QTemporaryDir dir;
    const QString path = makeEntry(dir, Entry::File, "<p>Drop.</p>");
    const QByteArray file = QFile::encodeName(path);
    const QByteArray asFile = QFile::encodeName(dir.filePath("file")), asPipe = QFile::encodeName(dir.filePath("pipe"));
    QVERIFY(mkfifo(asPipe.constData(), 0600) == 0);
    // A second hard link keeps the page alive under another name, since the swapper keeps
    // replacing the help file itself.
    QVERIFY(::link(file.constData(), asFile.constData()) == 0);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        // Each round links the pipe or the page to a spare name and renames that over the help
        // file, in one step, so the path is never empty. The pipe comes first because the page is
        // there already: renaming between two links to the same file does nothing and would leave
        // the spare name taken.
        for (bool pipe = true; !done; pipe = !pipe)
            if (::link((pipe ? asPipe : asFile).constData(), (file + ".new").constData()) == 0)
                std::rename((file + ".new").constData(), file.constData());
    });
    HelpViewer viewer;
    int pipes = 0, files = 0;
    // Stops as soon as both outcomes have been seen; 2000 loads are the bound if one never comes.
    for (int i = 0; i < 2000 && (pipes == 0 || files == 0); ++i) {
        viewer.showFile(path);
        (viewer.windowTitle() == "Help" ? pipes : files)++;
        const QString text = viewer.toPlainText();
        // Whichever moment the swap hits, the viewer shows the whole page or a refusal, never
        // something in between.
        QVERIFY2(text == "Drop." || text.endsWith("is not a file.") || text.endsWith("does not exist."),
                 qPrintable(text));
    }
    done = true;
    swapper.join();
    // When the pipe is met depends on timing, so only the page is required to have been seen.
    QVERIFY(files > 0);
}

// The keyboard goes into the help's text, which a screen reader finds focused; Escape gives it
// back to the window, to the control that had it.
void HelpViewerTest::viewerTakesTheKeyboardAndEscapeGivesItBack() {
    QTemporaryDir dir;
    ShownForm shown;
    ScriptedProgram& program = shown.program;
    // Otherwise the scripted program would just record the request, and there would be no viewer
    // to test.
    program.opensHelpViewer = true;
    QWidget* button = program.widget(shown.form.button);
    shown.window()->activateWindow();
    // Focus only counts in the active window, so the button is given it after the window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(shown.window()));
    button->setFocus();
    toolkit::HelpLauncher launcher(program);
    launcher.setHelpFile(makeEntry(dir, Entry::File, "<p>Drop.</p>").toStdString());

    launcher.showHelp();
    // A QPointer turns null when its object is destroyed, which is how the test sees that Escape
    // did more than hide the viewer.
    QPointer<HelpViewer> viewer = program.helpViewer();
    QVERIFY(QTest::qWaitForWindowActive(viewer));

    QCOMPARE(QApplication::focusWidget(), viewer.data());
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(viewer)->child(0);
    QVERIFY(document->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(viewer)->focusChild(), document);

    QTest::keyClick(viewer, Qt::Key_Escape);
    // Closing and the change of active window may need further turns of the event loop, so both
    // are polled for.
    QTRY_VERIFY(!viewer);
    QTRY_COMPARE(QApplication::activeWindow(), shown.window());
    QCOMPARE(QApplication::focusWidget(), button);
}

void HelpViewerTest::linkToAPlaceInTheFileScrollsThere() {
    QTemporaryDir dir;
    const QString path = makeEntry(dir, Entry::File, longPage());
    HelpViewer viewer;
    viewer.showFile(path);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Starts at the top, so that any scrolling afterwards is due to the link.
    QCOMPARE(viewer.verticalScrollBar()->value(), 0);

    // Emitting the signal stands in for a click, with no need to find where the link was drawn.
    emit viewer.anchorClicked(QUrl("#end"));

    QVERIFY(viewer.verticalScrollBar()->value() > 0);
    // The same page must still be there, not a message or another file.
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
    // Closing flushes the new text to disk before the viewer is asked to read it.
    file.close();

    launcher.showHelp();

    // Checked first, as the lines below go through the pointer.
    QVERIFY(first);
    QCOMPARE(program.helpViewer(), first.data());
    QCOMPARE(first->toPlainText(), "Second");
    QVERIFY(first->isWindow());
    QVERIFY(first->isVisible());
    // The help must not block the program's other windows while it is open.
    QCOMPARE(first->windowModality(), Qt::NonModal);
}

void HelpViewerTest::secondRequestBringsBackAMinimisedViewer() {
    QTemporaryDir dir;
    ScriptedProgram program;
    program.opensHelpViewer = true;
    toolkit::HelpLauncher launcher(program);
    launcher.setHelpFile(makeEntry(dir, Entry::File, "<p>Drop.</p>").toStdString());
    launcher.showHelp();
    QPointer<HelpViewer> viewer = program.helpViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // Maximised before it is minimised, so that bringing it back has a state to preserve: the
    // viewer must return maximised, not merely at its normal size.
    viewer->setWindowState(viewer->windowState() | Qt::WindowMaximized);
    viewer->showMinimized();
    QVERIFY(viewer->isMinimized());

    launcher.showHelp();

    QCOMPARE(program.helpViewer(), viewer.data());
    QVERIFY(!viewer->isMinimized());
    QVERIFY(viewer->isMaximized());
    QVERIFY(viewer->isVisible());
}

// A folder named in Latin-1, made in the C locale (the test runs in it): its name is no UTF-8.
// A link to another file beside the help file is followed there too.
void HelpViewerTest::fileIsFoundByItsFoldersOwnBytes() {
    QTemporaryDir dir;
    // Kept as a std::string and handed to POSIX calls, because a lone E9 byte might not survive
    // the way through a QString and back.
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/caf\xE9";
    QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
    auto write = [&folder](const char* name, const QByteArray& page) {
        // O_EXCL makes the call fail if the name is already there, so each page is certain to be
        // newly made.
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

    // The link is relative, so it can only be resolved against the folder of the page now shown,
    // odd byte included.
    emit viewer.anchorClicked(QUrl("more.hlp"));

    QCOMPARE(viewer.windowTitle(), "More rules");
}

// The program names its help file from its own folder; without that folder the name is bare,
// and a help file lying in the working folder is another's.
void HelpViewerTest::relativeFileIsNeverLookedForInTheWorkingFolder() {
    QTemporaryDir dir;
    QVERIFY(!makeEntry(dir, Entry::File, "<html><head><title>Decoy</title></head></html>").isEmpty());
    const std::filesystem::path working = std::filesystem::current_path();
    // The working folder belongs to the whole process. It is put back right after the call and
    // before the checks, since a failing check leaves the function and later tests would run in a
    // deleted folder.
    std::filesystem::current_path(QFile::encodeName(dir.path()).toStdString());
    HelpViewer viewer;

    viewer.showFile(std::string("DotruneHelp.hlp"));
    std::filesystem::current_path(working);

    // Had the file in the working folder been read, the title would be "Decoy".
    QCOMPARE(viewer.windowTitle(), "Help");
    QCOMPARE(viewer.toPlainText(),
             "The help file DotruneHelp.hlp cannot be found: the program's own folder is not known.");
}

void HelpViewerTest::viewerStandsBesideTheWindowWithinTheScreen_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("beside");
    // The window's size in logical pixels; each row moves it to its place on the screen.
    const QRect game(0, 0, 533, 341);
    const QMargins titleBar(1, 24, 1, 1);
    // The window covers 693 to 1226 across, leaving 693 pixels on its left and 694 on its right.
    QTest::newRow("a wide screen") << QRect(0, 0, 1920, 1040) << game.translated(693, 349) << titleBar << true;
    // The window ends at 1273 of 1280, so only the 740 pixels on its left can hold the viewer.
    QTest::newRow("room on the left only") << QRect(0, 0, 1280, 1000) << game.translated(740, 100) << titleBar << true;
    // The window ends at 1031 of 1040, so a viewer much taller than it has to start above the
    // window's top.
    QTest::newRow("a window at the screen's bottom")
        << QRect(0, 0, 1920, 1040) << game.translated(10, 690) << titleBar << true;
    // The window leaves 53 pixels on the left and 54 on the right, so overlapping cannot be
    // avoided.
    QTest::newRow("1280 x 800 at scale 2, a panel at the top")
        << QRect(0, 16, 640, 384) << game.translated(53, 37) << titleBar << false;
    // 1366 / 1.5 gives 910 whole pixels. With 188 left over on one side and 189 on the other, the
    // viewer still has to overlap.
    QTest::newRow("scale 1.5 on 1366 x 768") << QRect(0, 0, 910, 490) << game.translated(188, 74) << titleBar << false;
    // The area starts at 1920, not at 0, so a position reckoned from the origin would land on the
    // other screen. There are 380 pixels free on the left and 367 on the right.
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 984) << game.translated(2300, 300) << QMargins() << true;
    // Here the viewer has to shrink, as the area limits its size as well as its position.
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

    // Placement is a static calculation on rectangles, so screens of any size can be tried without
    // a window.
    const QRect placed = HelpViewer::placement(area, window, frame);

    QVERIFY2(
        area.contains(placed),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    // Tested both ways: where there is no room beside the window, the two must really overlap.
    QCOMPARE(!placed.intersects(window), beside);
    // Something must remain for the contents once the frame's sides are taken off.
    QVERIFY(placed.width() > frame.left() + frame.right());
    if (beside) QVERIFY(placed.height() >= window.height());
}

// Makes the QApplication that widgets need and runs the slots. The class is declared in this
// source and not in a header, so its moc output has to be included here as well.
QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
