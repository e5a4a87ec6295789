#include <QtTest>
#include <algorithm>
#include <atomic>
#include <set>
#include <string_view>

#include "engine/book.h"
#include "engine/engine.h"
#include "engine/search.h"
#include "engine/situation.h"
#include "tests/engine/situationtext.h"

using engine::Level;
using engine::Player;
using situationtext::situationOf;

Q_DECLARE_METATYPE(engine::Situation)

namespace {

constexpr int kSeeds = 40;

const QStringList kEmpty{
    "...........", "...........", "...........", "...........",
    "...........", "...........", "...........", "...........",
};
QStringList withBottomRow(const char* row) {
    QStringList rows = kEmpty;
    rows.last() = row;
    return rows;
}

engine::Bitboard codeOfEntry(const engine::BookEntry& entry) {
    return (engine::Bitboard{entry.high} << 64) | entry.low;
}

QList<int> sortedColumns(const engine::Geometry& geometry, const std::vector<int>& cells) {
    QList<int> columns;
    for (const int cell : cells) columns << geometry.columnOf(cell);
    std::sort(columns.begin(), columns.end());
    return columns;
}

// The columns Hard plays over many seeds, and whether it searched for any of them.
std::set<int> hardColumns(const engine::Situation& situation, bool& searched) {
    engine::Engine engine(situationtext::stoppedClock());
    const std::atomic<bool> stop = false;
    std::set<int> columns;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        const engine::Thought thought = engine.choose(situation, Level::Hard, seed, stop);
        searched = searched || thought.nodes != 0;
        columns.insert(thought.column);
    }
    return columns;
}

}  // namespace

class BookTest : public QObject {
    Q_OBJECT

private slots:
    void theBookIsWhatTheSearchChooses_data();
    void theBookIsWhatTheSearchChooses();
    void hardPlaysFromTheBookAndItsMirror();
    void everyFirstMoveIsAnsweredFromTheBook_data();
    void everyFirstMoveIsAnsweredFromTheBook();
    void theBooksAreInAscendingOrder();
};

void BookTest::theBookIsWhatTheSearchChooses_data() {
    QTest::addColumn<engine::Situation>("situation");
    QTest::newRow("after an edge") << situationOf(withBottomRow("G.........."), Player::Red, 4, 19, 20);
    QTest::newRow("after the centre") << situationOf(withBottomRow(".....G....."), Player::Red, 4, 19, 20);
    QTest::newRow("50 pieces, after the centre") << situationOf(withBottomRow(".....G....."), Player::Red, 4, 49, 50);
    QTest::newRow("line 5, after the centre") << situationOf(withBottomRow(".....G....."), Player::Red, 5, 19, 20);
}

// A fresh search with the book's budget chooses among the same moves as the book: a change to
// Hard's search that changes its choices needs a new book (see the README).
void BookTest::theBookIsWhatTheSearchChooses() {
    QFETCH(engine::Situation, situation);
    const engine::Geometry geometry(engine::kColumns, engine::kRows, situation.winLength);
    engine::Position position = engine::positionOf(situation, geometry);
    const engine::BookMoves stored = engine::bookMoves(position);
    QVERIFY(!stored.cells.empty());
    engine::Search search(situationtext::stoppedClock());
    const std::atomic<bool> stop = false;
    const engine::RootResult fresh = search.think(position, engine::bookLimits(), stop, geometry.centreFirst());
    QCOMPARE(sortedColumns(geometry, stored.cells), sortedColumns(geometry, fresh.equals));
    QCOMPARE(stored.depth, fresh.depth);
}

// Without a search: an answer to a first move at the left is the mirror image of the answer to
// its mirror, and Green answering Red plays as Red answering Green.
void BookTest::hardPlaysFromTheBookAndItsMirror() {
    bool searched = false;
    const std::set<int> left = hardColumns(situationOf(withBottomRow("..G........"), Player::Red, 4, 19, 20), searched);
    const std::set<int> right =
        hardColumns(situationOf(withBottomRow("........G.."), Player::Red, 4, 19, 20), searched);
    std::set<int> mirrored;
    for (const int column : left) mirrored.insert(engine::kColumns - 1 - column);
    QCOMPARE(right, mirrored);
    QCOMPARE(hardColumns(situationOf(withBottomRow(".....R....."), Player::Green, 4, 20, 19), searched),
             hardColumns(situationOf(withBottomRow(".....G....."), Player::Red, 4, 19, 20), searched));
    QVERIFY(!searched);
}

void BookTest::everyFirstMoveIsAnsweredFromTheBook_data() {
    QTest::addColumn<int>("winLength");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("unlimited");
    QTest::newRow("line 4, 20 pieces") << 4 << 20 << false;
    QTest::newRow("line 4, 50 pieces") << 4 << 50 << false;
    QTest::newRow("line 4, unlimited pieces") << 4 << 0 << true;
    QTest::newRow("line 5, 20 pieces") << 5 << 20 << false;
    QTest::newRow("line 5, unlimited pieces") << 5 << 0 << true;
}

// Each setting finds its own book, unlimited pieces that of 50 pieces each, whose games are the
// same; and its answers are the book's, with no search.
void BookTest::everyFirstMoveIsAnsweredFromTheBook() {
    QFETCH(int, winLength);
    QFETCH(int, pieces);
    QFETCH(bool, unlimited);
    const engine::Geometry geometry(engine::kColumns, engine::kRows, winLength);
    for (int column = 0; column < engine::kColumns; ++column) {
        QString row(engine::kColumns, '.');
        row[column] = 'G';
        const int greenLeft = unlimited ? 0 : pieces - 1;
        const engine::Situation situation =
            situationOf(withBottomRow(qPrintable(row)), Player::Red, winLength, greenLeft, pieces, unlimited);
        QVERIFY2(!engine::bookMoves(engine::positionOf(situation, geometry)).cells.empty(), qPrintable(row));
        bool searched = false;
        hardColumns(situation, searched);
        QVERIFY2(!searched, qPrintable(row));
    }
}

// Looked up by halving, each book must be in ascending order.
void BookTest::theBooksAreInAscendingOrder() {
    const auto books = engine::openingBooks();
    QVERIFY(!books.empty());
    for (const engine::OpeningBook& book : books) {
        const auto entries = book.entries;
        QVERIFY(!entries.empty());
        for (std::size_t i = 1; i < entries.size(); ++i) QVERIFY(codeOfEntry(entries[i - 1]) < codeOfEntry(entries[i]));
        for (const engine::BookEntry& entry : entries) QVERIFY(std::string_view(entry.columns).size() > 0);
    }
}

QTEST_APPLESS_MAIN(BookTest)
#include "tst_book.moc"
