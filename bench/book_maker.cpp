// Makes Hard's opening books: the positions of the first moves at each setting below, each
// searched by Hard's own search with the book's more generous budget, written as the source of
// engine/book_data.cpp to standard output. It is that file's only source.
//
//   dotrune_book_maker [--threads N] > engine/book_data.cpp

#include <algorithm>
#include <array>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/book.h"
#include "engine/engine.h"
#include "engine/situation.h"

namespace {

using engine::Bitboard;
using engine::Cell;
using engine::kColumns;
using engine::kRows;
using engine::Player;
using engine::Situation;

// Hard's moves in the book: its second and third when it begins, its first two when it answers.
// The first move of a game is left to the search, which is stopped there as anywhere else (the
// thinker's tests stop it there).
constexpr int kBookPlies = 4;
constexpr int kHalf = 64;

// The settings with a book: the default, and those where its few hundred positions take Hard's
// search a few minutes at the most. A book of 50 pieces each serves unlimited pieces as well,
// since the board fills before either side runs out.
struct BookSetting {
    int winLength;
    int pieces;  // each
};
constexpr std::array kSettings{BookSetting{4, 20}, BookSetting{4, 50}, BookSetting{5, 20}, BookSetting{5, 50}};
constexpr int kFirstLetterColumn = 10;

char columnChar(int column) {
    return static_cast<char>(column < kFirstLetterColumn ? '0' + column : 'a' + column - kFirstLetterColumn);
}

bool isOver(const Situation& situation) {
    const engine::Geometry geometry(kColumns, kRows, situation.winLength);
    return engine::isOver(engine::positionOf(situation, geometry));
}

// The situation after a drop into the column, or none when the column is full.
bool drop(Situation& situation, int column) {
    for (int row = kRows - 1; row >= 0; --row) {
        Cell& cell = situation.cells[static_cast<std::size_t>(row * kColumns + column)];
        if (cell != Cell::Empty) continue;
        cell = situation.toMove == Player::Green ? Cell::Green : Cell::Red;
        --(situation.toMove == Player::Green ? situation.greenLeft : situation.redLeft);
        situation.toMove = situation.toMove == Player::Green ? Player::Red : Player::Green;
        return true;
    }
    return false;
}

struct Entry {
    std::string columns;  // as the canonical orientation has them
    int depth = 0;
};

// The book's entry for a situation, by the search with the book's budget.
Entry search(engine::Search& search, const Situation& situation, Bitboard& code) {
    const engine::Geometry geometry(kColumns, kRows, situation.winLength);
    engine::Position position = engine::positionOf(situation, geometry);
    bool mirrored = false;
    code = engine::bookCode(position, mirrored);
    const std::atomic<bool> stop = false;
    const engine::RootResult result = search.think(position, engine::bookLimits(), stop, geometry.centreFirst());
    Entry entry;
    entry.depth = result.depth;
    for (const int cell : result.equals) {
        const int column = geometry.columnOf(cell);
        entry.columns += columnChar(mirrored ? kColumns - 1 - column : column);
    }
    return entry;
}

// The book of a setting, by the code of each position.
std::map<Bitboard, Entry> makeBook(const BookSetting& setting, int threads) {
    Situation empty;
    empty.winLength = setting.winLength;
    empty.greenLeft = empty.redLeft = setting.pieces;
    // The situations with Hard to move, by the ply they come at: the empty board when it
    // begins, every first move when it answers.
    std::vector<std::vector<Situation>> plies(kBookPlies + 1);
    plies[0].push_back(empty);
    for (int column = 0; column < kColumns; ++column) {
        Situation answer = empty;
        drop(answer, column);
        plies[1].push_back(answer);
    }

    std::map<Bitboard, Entry> book;
    for (int ply = 0; ply <= kBookPlies; ++ply) {
        // One of each mirrored pair, each once.
        std::vector<Situation> todo;
        std::vector<Bitboard> codes;
        for (const Situation& situation : plies[static_cast<std::size_t>(ply)]) {
            const engine::Geometry geometry(kColumns, kRows, situation.winLength);
            bool mirrored = false;
            const Bitboard code = engine::bookCode(engine::positionOf(situation, geometry), mirrored);
            if (book.contains(code) || std::find(codes.begin(), codes.end(), code) != codes.end()) continue;
            codes.push_back(code);
            todo.push_back(situation);
        }
        std::fprintf(stderr, "line %d, %d pieces, ply %d: %zu positions\n", setting.winLength, setting.pieces, ply,
                     todo.size());
        std::atomic<std::size_t> next = 0;
        std::mutex mutex;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                engine::Search searcher(engine::steadyClock());
                for (std::size_t i = next++; i < todo.size(); i = next++) {
                    Bitboard code = 0;
                    const Entry entry = search(searcher, todo[i], code);
                    const std::lock_guard lock(mutex);
                    if (ply > 0) book[code] = entry;
                    if (ply + 2 > kBookPlies) continue;
                    // Every move Hard may choose, and every answer to it.
                    const engine::Geometry geometry(kColumns, kRows, todo[i].winLength);
                    bool mirrored = false;
                    engine::bookCode(engine::positionOf(todo[i], geometry), mirrored);
                    for (const char c : entry.columns) {
                        const int stored = c >= 'a' ? c - 'a' + kFirstLetterColumn : c - '0';
                        Situation after = todo[i];
                        drop(after, mirrored ? kColumns - 1 - stored : stored);
                        if (isOver(after)) continue;
                        for (int reply = 0; reply < kColumns; ++reply) {
                            Situation answered = after;
                            if (drop(answered, reply) && !isOver(answered))
                                plies[static_cast<std::size_t>(ply + 2)].push_back(answered);
                        }
                    }
                }
            });
        }
        for (auto& worker : workers) worker.join();
    }
    return book;
}

// The moves of a setting's game from the empty board, by which the engine finds its book.
int gameMoves(const BookSetting& setting) {
    Situation empty;
    empty.winLength = setting.winLength;
    empty.greenLeft = empty.redLeft = setting.pieces;
    const engine::Geometry geometry(kColumns, kRows, setting.winLength);
    return engine::positionOf(empty, geometry).remaining();
}

}  // namespace

int main(int argc, char** argv) {
    int threads = 6;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--threads" && i + 1 < argc) {
            threads = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--threads N] > engine/book_data.cpp\n", argv[0]);
            return 2;
        }
    }

    std::vector<std::map<Bitboard, Entry>> books;
    for (const BookSetting& setting : kSettings) books.push_back(makeBook(setting, threads));

    std::printf("// Hard's opening books: its next %d moves when it begins and its first %d when it answers, each\n",
                kBookPlies / 2, (kBookPlies + 1) / 2);
    std::printf("// searched by Hard's own search with the book's budget (bookLimits()), a position and its mirror\n");
    std::printf("// image as one. The book of 50 pieces each serves unlimited pieces too.\n");
    for (std::size_t b = 0; b < books.size(); ++b)
        std::printf("//   line %d, %d pieces each: %zu positions\n", kSettings[b].winLength, kSettings[b].pieces,
                    books[b].size());
    std::printf("// Made by bench/book_maker.cpp; do not edit. After a change to Hard's search, make them again:\n");
    std::printf("//   cmake --build --preset bench --target dotrune_book_maker\n");
    std::printf("//   build/bench/bench/dotrune_book_maker > engine/book_data.cpp\n\n");
    std::printf("#include \"engine/book.h\"\n\nnamespace engine {\n\nnamespace {\n\n");
    // One entry a line, which a formatter would pack two to a line where they are short.
    std::printf("// clang-format off\n");
    for (std::size_t b = 0; b < books.size(); ++b) {
        std::printf("%sconstexpr BookEntry kLine%dPieces%d[] = {\n", b == 0 ? "" : "\n", kSettings[b].winLength,
                    kSettings[b].pieces);
        for (const auto& [code, entry] : books[b]) {
            std::printf("    {0x%016" PRIx64 "ULL, 0x%016" PRIx64 "ULL, \"%s\", %d},\n",
                        static_cast<std::uint64_t>(code >> kHalf), static_cast<std::uint64_t>(code),
                        entry.columns.c_str(), entry.depth);
        }
        std::printf("};\n");
    }
    std::printf("// clang-format on\n\nconstexpr OpeningBook kBooks[] = {\n");
    for (const BookSetting& setting : kSettings)
        std::printf("    {%d, %d, kLine%dPieces%d},\n", setting.winLength, gameMoves(setting), setting.winLength,
                    setting.pieces);
    std::printf("};\n\n}  // namespace\n\nstd::span<const OpeningBook> openingBooks() { return kBooks; }\n\n");
    std::printf("}  // namespace engine\n");
    return 0;
}
