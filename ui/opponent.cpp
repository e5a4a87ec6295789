#include <string>

#include "engine/thinker.h"
#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/counters.h"
#include "ui/frmDotrune.h"
#include "ui/options.h"

using toolkit::Index;

namespace {

// The computer's piece lands this long after the one before it, so that the player sees both.
constexpr int kPauseMilliseconds = 400;

constexpr Index kAnotherPlayer = 0;
constexpr Index kComputerRed = 1;
constexpr Index kComputerGreen = 2;
constexpr Index kMedium = 1;

const char* const kOpponentCaptions[] = {QT_TRANSLATE_NOOP("frmDotrune", "Another player"),
                                         QT_TRANSLATE_NOOP("frmDotrune", "Computer plays Red"),
                                         QT_TRANSLATE_NOOP("frmDotrune", "Computer plays Green")};
const char* const kLevelCaptions[] = {QT_TRANSLATE_NOOP("frmDotrune", "Easy"),
                                      QT_TRANSLATE_NOOP("frmDotrune", "Medium"),
                                      QT_TRANSLATE_NOOP("frmDotrune", "Hard")};
const char* const kLevelWords[] = {QT_TRANSLATE_NOOP("frmDotrune", "easy"), QT_TRANSLATE_NOOP("frmDotrune", "medium"),
                                   QT_TRANSLATE_NOOP("frmDotrune", "hard")};

// The place of an option's value in its list of values, as the command line gave it.
std::optional<Index> valueGiven(const toolkit::Arguments& given, const toolkit::Option& option) {
    const auto value = given.find(option.name);
    if (value == given.end()) return std::nullopt;
    for (std::size_t i = 0; i < option.values.size(); ++i)
        if (option.values[i].name == value->second) return static_cast<Index>(i);
    return std::nullopt;
}

// A heading and its choices, one checked at a time; a choice's Click has its index.
template <std::size_t N, class Handler>
void addChoices(toolkit::Menu& menu, const char* heading, std::array<toolkit::MenuItem, N>& items,
                const char* const (&captions)[N], Handler handler) {
    menu.addHeading(toolkit::translate("frmDotrune", heading));
    for (std::size_t i = 0; i < N; ++i) {
        items[i].setCaption(toolkit::translate("frmDotrune", captions[i]));
        items[i].setCheckable(true);
        items[i].clicked.connect([handler, i] { handler(static_cast<Index>(i)); });
        menu.add(items[i]);
    }
}

template <std::size_t N>
void check(std::array<toolkit::MenuItem, N>& items, Index chosen) {
    for (std::size_t i = 0; i < N; ++i) items[i].setChecked(static_cast<Index>(i) == chosen);
}

template <std::size_t N>
Index checkedOf(const std::array<toolkit::MenuItem, N>& items) {
    for (std::size_t i = 0; i < N; ++i)
        if (items[i].isChecked()) return static_cast<Index>(i);
    return 0;
}

engine::Cell cellOf(toolkit::Colour c) {
    if (c == kGreen) return engine::Cell::Green;
    if (c == kRed) return engine::Cell::Red;
    return engine::Cell::Empty;
}

}  // namespace

frmDotrune::~frmDotrune() = default;

void frmDotrune::SetUpOpponent() {
    addChoices(mnuContext, QT_TRANSLATE_NOOP("frmDotrune", "Opponent"), mnuOpponent, kOpponentCaptions,
               [this](Index i) { mnuOpponent_Click(i); });
    addChoices(mnuContext, QT_TRANSLATE_NOOP("frmDotrune", "Level"), mnuLevel, kLevelCaptions,
               [this](Index i) { mnuLevel_Click(i); });
    mnuContext.addHeading(toolkit::translate("frmDotrune", "Game"));
    mnuUndo.setCaption(toolkit::translate("frmDotrune", "Undo move"));
    mnuUndo.clicked.connect([this] { UndoMove(); });
    mnuContext.add(mnuUndo);
    mnuHint.setCaption(toolkit::translate("frmDotrune", "Hint"));
    mnuHint.clicked.connect([this] { ShowHint(); });
    mnuContext.add(mnuHint);

    // The command line's colours follow another player in the menu; its levels are the menu's.
    const toolkit::Arguments& given = program().arguments();
    const std::optional<Index> computer = valueGiven(given, options::kOptions[options::kComputer]);
    check(mnuOpponent, computer ? static_cast<Index>(*computer + 1) : kAnotherPlayer);
    check(mnuLevel, valueGiven(given, options::kOptions[options::kLevel]).value_or(kMedium));
    ShowWhoPlays();
    setContextMenu(&mnuContext);
    menuRequested.connect([this] { Form_MenuRequested(); });

    tmrComputer.setInterval(kPauseMilliseconds);
    tmrComputer.setEnabled(false);
    add(tmrComputer);
    tmrComputer.fired.connect([this] { tmrComputer_Timer(); });
    // A thought left running would share the processor with the program's last work until this
    // form is destroyed, on a busy one for long enough to make closing slow.
    programEnding.connect([this] {
        if (thinker_) thinker_->cancel();
    });
}

// The opponent and the level are settings of the next game: they change in the setup state only.
void frmDotrune::Form_MenuRequested() {
    const bool setup = cmdBegin.isEnabled();
    for (toolkit::MenuItem& item : mnuOpponent) item.setEnabled(setup);
    for (toolkit::MenuItem& item : mnuLevel) item.setEnabled(setup);
    mnuUndo.setEnabled(CanUndo());
    mnuHint.setEnabled(CanHint());
    popupMenu(mnuContext);
}

void frmDotrune::mnuOpponent_Click(Index index) {
    check(mnuOpponent, index);
    ShowWhoPlays();
}

void frmDotrune::mnuLevel_Click(Index index) {
    check(mnuLevel, index);
    ShowWhoPlays();
}

std::string frmDotrune::LevelWords() const {
    return toolkit::translate("frmDotrune", kLevelWords[static_cast<std::size_t>(checkedOf(mnuLevel))]);
}

void frmDotrune::ShowWhoPlays() {
    const std::string title = toolkit::translate("frmDotrune", kTitle);
    const std::optional<toolkit::Colour> computer = ComputerColour();
    if (computer) {
        // The player's name, told apart from the option button's caption, which a language may
        // have to shorten to fit its button.
        const std::string colour = *computer == kGreen ? toolkit::translate("frmDotrune", "Green", "player")
                                                       : toolkit::translate("frmDotrune", "Red", "player");
        setCaption(toolkit::substitute(toolkit::translate("frmDotrune", "%1 — %2: computer, %3"),
                                       {title, colour, LevelWords()}));
    } else {
        setCaption(title);
    }
    namesChanged();
}

std::optional<toolkit::Colour> frmDotrune::ComputerColour() const {
    switch (checkedOf(mnuOpponent)) {
    case kComputerRed:
        return kRed;
    case kComputerGreen:
        return kGreen;
    default:
        return std::nullopt;
    }
}

bool frmDotrune::ComputerToMove() const { return !cmdBegin.isEnabled() && ComputerColour() == shpTurn.backColor(); }

void frmDotrune::PlayerDrop(Index column) {
    if (ComputerToMove()) return;
    PlayMove(column);
    ComputerTurn();
}

engine::Situation frmDotrune::ReadSituation() const {
    engine::Situation situation;
    for (Index i = 0; i < kCells; ++i) situation.cells[static_cast<std::size_t>(i)] = cellOf(shpDot(i).fillColor());
    situation.toMove = shpTurn.backColor() == kRed ? engine::Player::Red : engine::Player::Green;
    situation.winLength = intWinLength;
    situation.unlimited = chkInfinite.value() != 0;
    situation.greenLeft = piecesOf(lblGreen);
    situation.redLeft = piecesOf(lblRed);
    return situation;
}

void frmDotrune::ComputerTurn() {
    if (!ComputerToMove()) return StopComputer();
    const engine::Situation now = ReadSituation();
    if (asked_ == now) return;
    StopComputer();
    // A hint still searching is for a person's turn, which is over.
    ++hint_;
    hintAsked_.reset();
    asked_ = now;
    const unsigned thought = ++thought_;
    const std::uint64_t seed = program().rnd();
    const auto level = static_cast<engine::Level>(checkedOf(mnuLevel));
    ComputerThinker().start(now, level, seed, [this, thought](int column) {
        program().post([this, thought, column] { ComputerAnswered(thought, column); });
    });
    tmrComputer.setEnabled(true);
}

engine::Thinker& frmDotrune::ComputerThinker() {
    if (!thinker_) thinker_ = std::make_unique<engine::Thinker>([&program = program()] { return program.now(); });
    return *thinker_;
}

bool frmDotrune::IsThinking() const { return thinker_ && thinker_->isThinking(); }

void frmDotrune::StopComputer() {
    ++thought_;
    if (asked_) ComputerThinker().cancel();
    tmrComputer.setEnabled(false);
    asked_.reset();
    answer_.reset();
    pauseOver_ = false;
}

void frmDotrune::tmrComputer_Timer() {
    pauseOver_ = true;
    TryComputerMove();
}

void frmDotrune::ComputerAnswered(unsigned thought, int column) {
    if (thought != thought_) return;
    answer_ = column;
    TryComputerMove();
}

// The move is made once both the pause is over and the answer is in, and only on the game it
// was asked about; while a message box is up the timer stays on and asks again.
void frmDotrune::TryComputerMove() {
    if (!pauseOver_ || !answer_ || program().isShowingMessage()) return;
    const int column = *answer_;
    const bool current = ComputerToMove() && asked_ == ReadSituation();
    StopComputer();
    if (!current) return ComputerTurn();
    toolkit::Label* drop = lblDrop.at(static_cast<Index>(column));
    if (drop && drop->isEnabled()) PlayMove(static_cast<Index>(column));
    ComputerTurn();
}
