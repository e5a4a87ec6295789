/*
 * Checks what the window tells a screen reader about moves, wins, draws, undo, hints and new
 * games, by reading Qt's accessibility tree in place of the form's own fields. The tests play
 * through the window, then news() picks up the latest text; for the end of a game, toldAtEachBox()
 * picks it up while a message box is open. Cell names come from the board's table interface.
 * Moves, rows and columns count from 0 in the code and from 1 in the spoken texts, so move 4 on an
 * empty board is told as column 5, row 8.
 */
#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "tests/ui/computerwindow.h"

using toolkit::Index;

namespace {

// The window's last child, where what the window tells stands once it has told anything.
QString news(GameWindow& game) {
    // The interface is queried anew at each call, because the notification child appears only
    // after the first telling. With no such child the result is an empty string, which a
    // comparison then reports.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.window());
    QAccessibleInterface* last = window->child(window->childCount() - 1);
    return last && last->role() == QAccessible::Notification ? last->text(QAccessible::Name) : QString();
}

// What the window had told when each box opened, box by box.
std::vector<QString> toldAtEachBox(GameWindow& game, const std::vector<int>& moves) {
    std::vector<QString> told;
    // The answerer runs inside drops(), while a box waits for its answer, so the text is caught at
    // that moment and not after the game has moved on. Answering Yes lets the next box open.
    game.program.answerer = [&](const toolkit::MsgBox&) {
        told.push_back(news(game));
        return toolkit::Answer::Yes;
    };
    game.drops(moves);
    return told;
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void gameEndIsToldBeforeItsBox_data();
    void gameEndIsToldBeforeItsBox();
    void cellsOfTheLineKeepTheirOwner_data();
    void cellsOfTheLineKeepTheirOwner();
    void undoTellsWhatWasTakenBackAndWhoMoves();
    void undoAgainstTheComputerTellsBothMoves();
    void hintTellsItsColumn();
    void beginTellsWhoMovesFirst_data();
    void beginTellsWhoMovesFirst();
};

void SpeechTest::gameEndIsToldBeforeItsBox_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<std::vector<int>>("moves");
    QTest::addColumn<QString>("told");
    QTest::newRow("a column") << 4 << 20 << std::vector<int>{0, 1, 0, 1, 0, 1, 0}
                              << "Green, column 1, row 5. Green wins: row 5, column 1 to row 8, column 1.";
    // The last piece falls in column 3 between its neighbours, so the line must be searched in
    // both directions from it to find the ends, columns 1 and 4.
    QTest::newRow("a row, the last piece inside it")
        << 4 << 20 << std::vector<int>{0, 0, 1, 1, 3, 3, 2}
        << "Green, column 3, row 8. Green wins: row 8, column 1 to row 8, column 4.";
    // Green's drop in column 10 is a spare move: a fourth piece in column 0 would win the game
    // before Red completes the row.
    QTest::newRow("red's row") << 4 << 20 << std::vector<int>{0, 1, 0, 2, 0, 3, 10, 4}
                               << "Red, column 5, row 8. Red wins: row 8, column 2 to row 8, column 5.";
    QTest::newRow("an up diagonal") << 4 << 20 << std::vector<int>{0, 1, 1, 2, 2, 3, 2, 3, 3, 10, 3}
                                    << "Green, column 4, row 5. Green wins: row 5, column 4 to row 8, column 1.";
    // The last piece, at row 5 of column 4, completes both lines, so both are told, separated by a
    // semicolon and each starting from its upper end.
    QTest::newRow("a column and a diagonal at once")
        << 4 << 20 << std::vector<int>{3, 2, 0, 0, 3, 1, 1, 2, 2, 4, 3, 1, 3}
        << "Green, column 4, row 5. Green wins: row 5, column 4 to row 8, column 4; row 5, column 4 to row 8, column "
           "1.";
    // With three pieces each the sixth drop uses up the last one, and the alternating colours
    // along the bottom row leave no line of three.
    QTest::newRow("a draw when the pieces are out")
        << 3 << 3 << std::vector<int>{0, 1, 2, 3, 4, 5} << "Red, column 6, row 8. Draw.";
}

// The move that ends a game, with where its line lies or that it is drawn, is told as its box
// opens, before anyone answers it; the box after it tells nothing new.
void SpeechTest::gameEndIsToldBeforeItsBox() {
    QFETCH(int, length);
    QFETCH(int, pieces);
    QFETCH(std::vector<int>, moves);
    QFETCH(QString, told);
    GameWindow game;
    // The length goes down before the pieces: for the draw it must be 3 first, or the step from 4
    // pieces to 3 would be refused as less than the length.
    game.arrowDown(game.form.UDConnect, 4 - length);
    game.arrowDown(game.form.UDPieces, 20 - pieces);
    QCOMPARE(game.form.txtPieces.text(), std::to_string(pieces));
    game.begin();
    QCOMPARE(toldAtEachBox(game, moves), (std::vector<QString>{told, told}));
}

void SpeechTest::cellsOfTheLineKeepTheirOwner_data() {
    QTest::addColumn<std::vector<int>>("moves");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("green's column") << std::vector<int>{0, 1, 0, 1, 0, 1, 0} << 7 << 0
                                    << "row 8, column 1: green, in the winning line";
    QTest::newRow("red's row") << std::vector<int>{0, 1, 0, 2, 0, 3, 10, 4} << 7 << 1
                               << "row 8, column 2: red, in the winning line";
    QTest::newRow("red's last piece") << std::vector<int>{0, 1, 0, 2, 0, 3, 10, 4} << 7 << 4
                                      << "row 8, column 5: red, in the winning line";
    // This reads the same finished game as the rows above, at Green's first piece next to Red's
    // line, so the addition must not spread to neighbouring cells.
    QTest::newRow("beside the line") << std::vector<int>{0, 1, 0, 2, 0, 3, 10, 4} << 7 << 0 << "row 8, column 1: green";
}

// A winning line's cells are told as the pieces they were, and that they are in the line; the
// next game's empty board forgets the line.
void SpeechTest::cellsOfTheLineKeepTheirOwner() {
    QFETCH(std::vector<int>, moves);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    GameWindow game;
    game.answer({toolkit::Answer::Ok, toolkit::Answer::Yes});
    game.begin();
    game.drops(moves);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.window());
    // The board is the first child with a table interface. It is looked up at each call, so the
    // second reading, after begin, sees the new game's cells.
    auto cell = [&] {
        for (int i = 0; i < window->childCount(); ++i)
            if (QAccessibleTableInterface* table = window->child(i)->tableInterface())
                return table->cellAt(row, column)->text(QAccessible::Name);
        return QString();
    };
    QCOMPARE(cell(), name);
    game.begin();
    QCOMPARE(cell(), QStringLiteral("row %1, column %2: empty").arg(row + 1).arg(column + 1));
}

void SpeechTest::undoTellsWhatWasTakenBackAndWhoMoves() {
    ComputerWindow game(kAnotherPlayer);
    game.begin();
    game.drops({4, 5});
    game.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(news(game), "Taken back: Red, column 6, row 8. Red to move.");
    game.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(news(game), "Taken back: Green, column 5, row 8. Green to move.");
}

// Against the computer its reply goes back with the person's move, and both are told, newest
// first.
void SpeechTest::undoAgainstTheComputerTellsBothMoves() {
    ComputerWindow game(kComputerRed);
    game.begin();
    game.key(Qt::Key_3);
    game.computerMoves();
    const QString reply = news(game);
    QVERIFY2(reply.startsWith("Red, column "), qPrintable(reply));
    game.key(Qt::Key_Z, Qt::ControlModifier);
    // The computer's column is not fixed, so the expected text is built from its own telling.
    // "Red, column 4, row 8. Green to move." loses its ending and is followed by Green's move and
    // a new ending.
    QCOMPARE(news(game), "Taken back: " + reply.chopped(QStringLiteral(" Green to move.").size()) +
                             " Green, column 3, row 8. Green to move.");
}

void SpeechTest::hintTellsItsColumn() {
    ComputerWindow game(kAnotherPlayer);
    game.begin();
    // Green holds columns 0 to 2 of the bottom row and is to move, so only column 4 as told wins
    // at once.
    game.drops({0, 0, 1, 1, 2, 2});
    game.key(Qt::Key_H);
    // The hint may arrive after the key has been handled, so this comparison is retried while
    // events are processed.
    QTRY_COMPARE(news(game), "Hint: column 4.");
}

void SpeechTest::beginTellsWhoMovesFirst_data() {
    QTest::addColumn<int>("opponent");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("told");
    QTest::newRow("two people") << int(kAnotherPlayer) << 0 << "New game. Green moves first.";
    QTest::newRow("two people, red first") << int(kAnotherPlayer) << 1 << "New game. Red moves first.";
    QTest::newRow("the computer first") << int(kComputerGreen) << 0 << "New game. Green moves first: the computer.";
    QTest::newRow("the computer second") << int(kComputerRed) << 0
                                         << "New game. Green moves first; the computer plays Red.";
}

void SpeechTest::beginTellsWhoMovesFirst() {
    QFETCH(int, opponent);
    QFETCH(int, first);
    QFETCH(QString, told);
    ComputerWindow game(static_cast<Index>(opponent));
    // The first player is chosen before begin, which locks the option. Where first is 0 the button
    // is already selected and the click changes nothing.
    game.click(game.form.optFirst(static_cast<Index>(first)));
    game.begin();
    QCOMPARE(news(game), told);
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
