/*
 * Tests whole moves, played through the click handler of a column's label: the countdown of
 * pieces, the end of a game by a line or a draw, and what follows the answer to "Play Again?". The
 * helpers first put the form into a chosen position with startGame, queue answers for the message
 * boxes where a case needs them, and then click with move. The results are read back as text: the
 * board, the captions, the boxes shown and the player to move. One test plays whole games,
 * choosing moves that can never form a line.
 */
#include <QtTest>
#include <string>
#include <utility>

#include "tests/rules/boardtext.h"
#include "tests/support/fakeprogram.h"
#include "ui/frmDotrune.h"

using boardtext::boardOf;
using boardtext::colourOf;
using boardtext::replaced;
using boardtext::setBoard;

class MoveTest : public QObject {
    Q_OBJECT

private slots:
    void moveCountsDownOnlyTheMoversPieces_data();
    void moveCountsDownOnlyTheMoversPieces();
    void gameEndsOnlyOnALineOrADraw_data();
    void gameEndsOnlyOnALineOrADraw();
    void wholeGameDrawsWhenPiecesOrCellsRunOut_data();
    void wholeGameDrawsWhenPiecesOrCellsRunOut();
    void noAtPlayAgainEndsTheProgramWithTheTurnUnpassed_data();
    void noAtPlayAgainEndsTheProgramWithTheTurnUnpassed();
    void yesAtPlayAgainEntersSetupWithTheTurnPassed_data();
    void yesAtPlayAgainEntersSetupWithTheTurnPassed();
};

namespace {

// Move boards add two marks to the drawing: '*' is the cell where the piece comes to rest, '+'
// the same when the piece ends in a blue line; lower-case 'g' and 'r' are pieces painted blue.
QStringList before(const QStringList& board) { return replaced(board, "*+gr", "..GR"); }
// The four targets stand in the order of "*+gr": a resting piece takes the mover's colour, while
// the other three marks become blue. For green the targets read "GBBB".
QStringList after(const QStringList& board, QChar turn) { return replaced(board, "*+gr", QString(turn) + "BBB"); }

const QStringList kEmptyBoard(kRows, "...........");

// A full board without three in a line of either colour: rows of pairs, each row shifted by
// two, so that columns alternate and both diagonals hold at most two alike in a row.
const QStringList kNoLineBoard{
    "GGRRGGRRGGR", "RRGGRRGGRRG", "GGRRGGRRGGR", "RRGGRRGGRRG",
    "GGRRGGRRGGR", "RRGGRRGGRRG", "GGRRGGRRGGR", "RRGGRRGGRRG",
};

QString buttonsText(toolkit::Buttons buttons) {
    switch (buttons) {
    case toolkit::Buttons::Ok:
        return "OK";
    case toolkit::Buttons::OkCancel:
        return "OK/Cancel";
    case toolkit::Buttons::YesNo:
        return "Yes/No";
    }
    return "?";
}

QStringList boxesShown(const FakeProgram& program) {
    QStringList boxes;
    // Boxes are listed in the order shown, each as "text | title | buttons", so one comparison
    // checks wording, order and number.
    for (const toolkit::MsgBox& box : program.shown)
        boxes << QString::fromStdString(box.text + " | " + box.title + " | ") + buttonsText(box.buttons);
    return boxes;
}

// The boxes of a finished game: its outcome, then the question.
QStringList endOfGame(const char* outcome) {
    return {QString(outcome) + " | Game Over | OK", "Play Again? | Game Over | Yes/No"};
}

// Swaps the top row of a copy; kNoLineBoard itself is unchanged. The row must be as wide as the
// board, or setBoard aborts the test.
QStringList noLineBoardWithTopRow(const char* row) {
    QStringList board = kNoLineBoard;
    board[0] = row;
    return board;
}

// The row where a piece dropped into the column comes to rest, or -1 when the column is full.
int restingRow(const QStringList& board, int column) {
    // Starts above the board and moves down while the next cell is empty. In an empty column it
    // ends at row 7; if the top cell is taken it never moves and stays -1. The bound is tested
    // first so that the row below the last is not read.
    int row = -1;
    while (row + 1 < kRows && board[row + 1][column] == '.') ++row;
    return row;
}

// The first column where the mover's piece lands on a cell of its colour on the line-free board.
int lineFreeColumn(const QStringList& board, QChar turn) {
    // Since each piece lands where kNoLineBoard has its colour, every position reached is a part
    // of that board and so has no line. On the empty board green gets column 2, the first 'G' of
    // the bottom row. It returns -1 when no column suits the mover.
    for (int column = 0; column < kColumns; ++column) {
        const int row = restingRow(board, column);
        if (row >= 0 && kNoLineBoard[row][column] == turn) return column;
    }
    return -1;
}

QChar otherPlayer(QChar turn) { return turn == 'G' ? 'R' : 'G'; }

// A game in play with the given position, mover and remaining pieces.
void startGame(frmDotrune& form, const QStringList& board, QChar turn, int green, int red) {
    // GameEnable comes first, so that the board, mover and counters given here replace whatever it
    // leaves in them. The counters have no other store here than the label captions, hence the
    // conversion to text.
    form.GameEnable();
    setBoard(form, board);
    form.shpTurn.setBackColor(colourOf(turn));
    form.lblGreen.setCaption(std::to_string(green));
    form.lblRed.setCaption(std::to_string(red));
}

void move(FakeProgram& program, frmDotrune& form, int column) {
    // Clicking the label runs the complete move, with counting, scans and messages, where calling
    // Drop would only place the piece.
    program.dispatch([&] { form.lblDrop_Click(static_cast<toolkit::Index>(column)); });
}

QString captionOf(const toolkit::Label& label) { return QString::fromStdString(label.caption()); }

QChar turnOf(const frmDotrune& form) { return boardtext::charOf(form.shpTurn.backColor()); }

}  // namespace

void MoveTest::moveCountsDownOnlyTheMoversPieces_data() {
    QTest::addColumn<QChar>("turn");
    QTest::addColumn<int>("infinite");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("greenAfter");
    QTest::addColumn<int>("redAfter");

    QTest::newRow("green's piece") << QChar('G') << 0 << 20 << 20 << 19 << 20;
    QTest::newRow("red's piece") << QChar('R') << 0 << 20 << 20 << 20 << 19;
    // The caption must read "9", without padding, because it is compared as text.
    QTest::newRow("two digits to one") << QChar('G') << 0 << 10 << 10 << 9 << 10;
    // Red reaches 0 while green still has 5, so this is not a draw and the turn passes as usual.
    QTest::newRow("the last piece") << QChar('R') << 0 << 5 << 1 << 5 << 0;
    QTest::newRow("infinite pieces") << QChar('G') << 1 << 20 << 20 << 20 << 20;
}

void MoveTest::moveCountsDownOnlyTheMoversPieces() {
    QFETCH(QChar, turn);
    QFETCH(int, infinite);
    QFETCH(int, green);
    QFETCH(int, red);
    QFETCH(int, greenAfter);
    QFETCH(int, redAfter);

    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    form.chkInfinite.setValue(infinite);
    startGame(form, kEmptyBoard, turn, green, red);

    // One piece on an empty board can neither make a line nor fill the board, so only the counters
    // and the turn are at stake.
    move(program, form, 5);

    QCOMPARE(captionOf(form.lblGreen), QString::number(greenAfter));
    QCOMPARE(captionOf(form.lblRed), QString::number(redAfter));
    QCOMPARE(boxesShown(program), QStringList());
    QCOMPARE(turnOf(form), otherPlayer(turn));
}

// The winning length is not set by this test, so the drawn lines of four rely on the length the
// form has by itself.
void MoveTest::gameEndsOnlyOnALineOrADraw_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QChar>("turn");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("red");
    QTest::addColumn<QStringList>("boxes");

    const QStringList threeGreen{
        "...........", "...........", "...........", "...........",
        "...........", "...........", "R.R........", "GGG*RR.....",
    };
    // Red lands beside two of its own in row 7, making three, one short of a line, and blocks
    // green's three.
    QTest::newRow("no line, pieces left: the game goes on")
        << threeGreen << QChar('R') << 3 << 17 << 17 << QStringList();
    // Green drops to 0 but red still has a piece to play. A draw by the counters needs both at 0.
    QTest::newRow("green's last piece, red has one: the game goes on")
        << QStringList{
               "...........", "...........", "...........", "...........",
               "...........", "...........", "...........", "GR*........",
           }
        << QChar('G') << 2 << 1 << 1 << QStringList();
    QTest::newRow("red's last piece after green's: draw")
        << QStringList{
               "...........", "...........", "...........", "...........",
               "...........", "...........", "...........", "GRG*.......",
           }
        << QChar('R') << 3 << 0 << 1 << endOfGame("Draw");
    // The replacement works on characters, not on the word: every 'G' on the board becomes 'g' and
    // '*' becomes '+'. That fits here because the only green pieces are the three in the line.
    QTest::newRow("a line of green") << replaced(threeGreen, "GGG*", "ggg+") << QChar('G') << 3 << 17 << 18
                                     << endOfGame("Green Won");
    QTest::newRow("a line of red")
        << QStringList{
               "...........", "...........", "...........", "...........",
               "...+.......", "...r.......", "...r.......", "GG.rGG.....",
           }
        << QChar('R') << 3 << 16 << 16 << endOfGame("Red Won");
    // The piece at (7, 3) completes the row from column 0 and the diagonal up to (4, 6). Both are
    // painted, yet the winner is announced once.
    QTest::newRow("a row and a diagonal at once: both marked, one message")
        << QStringList{
               "...........", "...........", "...........", "...........",
               "......r....", ".....rG....", "....rGG....", "rrr+GGG....",
           }
        << QChar('R') << 3 << 14 << 15 << endOfGame("Red Won");
    // Both players have plenty of pieces, so it is the full board alone that ends this game. The
    // red piece restores the line-free board, so there is no line.
    QTest::newRow("the last empty cell without a line: draw with pieces left")
        << noLineBoardWithTopRow("GGRRGGRRGG*") << QChar('R') << 10 << 45 << 45 << endOfGame("Draw");
    // All the endings meet in this move: green's counter falls to 0 with red's already there, the
    // board fills up, and columns 0 to 3 form a line. The line must take precedence.
    QTest::newRow("a line with the last empty cell and the last piece: a win, no draw")
        << noLineBoardWithTopRow("gg+gGGRRGGR") << QChar('G') << 2 << 1 << 0 << endOfGame("Green Won");
}

void MoveTest::gameEndsOnlyOnALineOrADraw() {
    QFETCH(QStringList, board);
    QFETCH(QChar, turn);
    QFETCH(int, column);
    QFETCH(int, green);
    QFETCH(int, red);
    QFETCH(QStringList, boxes);

    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    startGame(form, before(board), turn, green, red);
    // The first answer is for the outcome, the second for "Play Again?". Where the game goes on,
    // no box appears and they stay unused.
    program.answers = {toolkit::Answer::Ok, toolkit::Answer::Yes};

    move(program, form, column);

    QCOMPARE(boxesShown(program), boxes);
    QCOMPARE(boardOf(form), after(board, turn));
    // Holds for finished games too, because the answer given was Yes.
    QVERIFY(!program.hasEnded());
}

void MoveTest::wholeGameDrawsWhenPiecesOrCellsRunOut_data() {
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("infinite");
    QTest::addColumn<int>("moves");
    // What both counters should show at the end. They are equal because each player makes half of
    // an even number of moves.
    QTest::addColumn<int>("left");
    QTest::addColumn<QStringList>("lastBoxes");

    QTest::newRow("20 each: both used up") << 20 << 0 << 40 << 0 << endOfGame("Draw");
    // The same 40 moves as above, but the counters stay at 20, so no draw is declared.
    QTest::newRow("infinite: no draw by the counters") << 20 << 1 << 40 << 20 << QStringList();
    // The 88 cells take 44 pieces from each player, leaving one each. The draw therefore comes
    // from the full board and not from the counters.
    QTest::newRow("45 each: the full board") << 45 << 0 << int{kCells} << 1 << endOfGame("Draw");
    QTest::newRow("infinite: the full board") << 20 << 1 << int{kCells} << 20 << endOfGame("Draw");
}

// Green begins, and each player drops where the line-free board has the mover's colour, so no
// line is ever made.
void MoveTest::wholeGameDrawsWhenPiecesOrCellsRunOut() {
    QFETCH(int, pieces);
    QFETCH(int, infinite);
    QFETCH(int, moves);
    QFETCH(int, left);
    QFETCH(QStringList, lastBoxes);

    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    form.chkInfinite.setValue(infinite);
    startGame(form, kEmptyBoard, 'G', pieces, pieces);

    for (int n = 1; n <= moves; ++n) {
        // Asks the form whose turn it is instead of alternating here, so the choice follows the
        // turn the form really passed.
        const int column = lineFreeColumn(boardOf(form), turnOf(form));
        // Stops the test before a column of -1 could be clicked.
        QVERIFY2(column >= 0, qPrintable(QString("no column for move %1").arg(n)));
        move(program, form, column);
        // Checked after every move, so a message that comes too early fails at the move that
        // caused it.
        QCOMPARE(boxesShown(program), n < moves ? QStringList() : lastBoxes);
    }
    QCOMPARE(captionOf(form.lblGreen), QString::number(left));
    QCOMPARE(captionOf(form.lblRed), QString::number(left));
}

namespace {
// Shared by the two tests on "Play Again?", so both answers are tried after a win and after a
// draw. Red makes the last move in both rows.
void finishedGameData() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QChar>("turn");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("redPieces");

    QTest::newRow("after a win") << QStringList{
        "...........", "...........", "...........", "...........",
        "...........", "...........", ".GRG.......", ".rrr+G.....",
    } << QChar('R') << 4 << 12;
    // finishGame starts green at 0, so red's last piece brings both counters to 0 and the game is
    // drawn. In the row above, red has 12 and wins by its line.
    QTest::newRow("after a draw") << QStringList{
        "...........", "...........", "...........", "...........",
        "...........", "...........", "...........", ".G.*.......",
    } << QChar('R') << 3 << 1;
}

// Plays the move that finishes the game of the current data row and gives the answer to
// "Play Again?"; returns the board and the mover of that row.
std::pair<QStringList, QChar> finishGame(FakeProgram& program, frmDotrune& form, toolkit::Answer answer) {
    // QFETCH reads from the data row being run, so it works in a helper too, as long as the
    // calling test has these columns.
    QFETCH(QStringList, board);
    QFETCH(QChar, turn);
    QFETCH(int, column);
    QFETCH(int, redPieces);
    startGame(form, before(board), turn, 0, redPieces);
    program.answers = {toolkit::Answer::Ok, answer};
    move(program, form, column);
    // The board is returned with its marks still in it, so the caller can work out the expected
    // final position with after.
    return {board, turn};
}
}  // namespace

void MoveTest::noAtPlayAgainEndsTheProgramWithTheTurnUnpassed_data() { finishedGameData(); }

void MoveTest::noAtPlayAgainEndsTheProgramWithTheTurnUnpassed() {
    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    const auto [board, turn] = finishGame(program, form, toolkit::Answer::No);

    QVERIFY(program.hasEnded());
    // The outcome and the question, with no further box after the answer.
    QCOMPARE(program.shown.size(), std::size_t{2});
    // After No the turn still belongs to the player who made the last move; it passes only when
    // another game is to follow.
    QCOMPARE(turnOf(form), turn);
}

void MoveTest::yesAtPlayAgainEntersSetupWithTheTurnPassed_data() { finishedGameData(); }

void MoveTest::yesAtPlayAgainEntersSetupWithTheTurnPassed() {
    FakeProgram program;
    auto& form = program.load<frmDotrune>();
    const auto [board, turn] = finishGame(program, form, toolkit::Answer::Yes);

    QVERIFY(!program.hasEnded());
    QCOMPARE(program.shown.size(), std::size_t{2});
    // The form is back in setup: no column can be played and Begin is available, while Restart is
    // not.
    for (toolkit::Label& label : form.lblDrop) QVERIFY(!label.isEnabled());
    QVERIFY(form.cmdBegin.isEnabled());
    QVERIFY(!form.cmdRestart.isEnabled());
    // The finished position stays on display, with any winning line still blue, after the answer
    // Yes.
    QCOMPARE(boardOf(form), after(board, turn));
    // The player who did not make the last move begins the next game, after a draw as well as
    // after a win.
    QCOMPARE(turnOf(form), otherPlayer(turn));
}

QTEST_APPLESS_MAIN(MoveTest)
#include "tst_move.moc"
