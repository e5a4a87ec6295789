/*
 * Builds the window: places, colours, texts and the links from control events to the form's
 * handlers. Constants fix the geometry in twips, small helpers set up each kind of control, and
 * the constructor puts it all together. It first sets the properties, then adds the controls in
 * drawing order, chooses the defaults and the tab order, and connects the events after that, so
 * that values set while building reach no handler. Spoken names and the opponent menu come last,
 * since they work on controls that are already in place.
 */
#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/frmDotrune.h"

using toolkit::Alignment;
using toolkit::Colour;
using toolkit::Font;
using toolkit::Index;
using toolkit::Rect;
using toolkit::ShapeKind;
using toolkit::Style;
using toolkit::Twips;

namespace {

// In twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so the client area is 533
// by 341 pixels.
constexpr Twips kClientWidth = 7995;
constexpr Twips kClientHeight = 5115;

// Colours are written blue, green, red from the high byte down: 0x00FFFF is full green and red,
// which is yellow, and 0x000040 is a dark red.
constexpr Colour kPaleYellow = 0xC0FFFF;
constexpr Colour kLightGreen = 0x80FF80;
constexpr Colour kDarkGreen = 0x00C000;
constexpr Colour kDarkRed = 0x000040;
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kLightOrange = 0xC0E0FF;

const Font kLargeSerif{"Times New Roman", 18};
const Font kSmallSerif{"Times New Roman", 11.25};

// The top row: turn indicator and remaining-piece counters.
constexpr Twips kTopRowTop = 240;
constexpr Twips kTopRowHeight = 375;

// The board: one rule places every drop label, square and dot.
constexpr Twips kPitch = 480;
// Squares are 495 wide on a pitch of 480, so neighbours overlap by 15 and their borders fall on
// each other. The drop labels end at 720 + 255 = 975 and overlap the top row of squares by the
// same 15.
constexpr Twips kBoardLeft = 360;
constexpr Twips kDropTop = 720;
constexpr Twips kDropHeight = 255;
constexpr Twips kSquareTop = 960;
constexpr Twips kSquareSize = 495;
// Centres the dot in its square: 120 + 255 + 120 = 495. Changing one of the three sizes means
// changing another.
constexpr Twips kDotInset = 120;
constexpr Twips kDotSize = 255;

constexpr Rect dropRect(Index c) { return {kBoardLeft + kPitch * c, kDropTop, kSquareSize, kDropHeight}; }
// Cells are numbered row by row from the top left. With 11 columns, cell 25 is row 2, column 3,
// counted from 0: left 360 + 3 * 480 = 1800, top 960 + 2 * 480 = 1920.
constexpr Rect squareRect(Index i) {
    return {kBoardLeft + kPitch * (i % kColumns), kSquareTop + kPitch * (i / kColumns), kSquareSize, kSquareSize};
}
constexpr Rect dotRect(Index i) {
    const Rect square = squareRect(i);
    return {square.left + kDotInset, square.top + kDotInset, kDotSize, kDotSize};
}

// The window's texts, marked where they are given and translated where they are set.
const char* const kContext = "frmDotrune";
// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup does not find
// the text.
std::string translated(const char* text) { return toolkit::translate(kContext, text); }

const char* const kTurnTip = QT_TRANSLATE_NOOP("frmDotrune", "Shows the colour of the respective player.");
const char* const kCounterTip = QT_TRANSLATE_NOOP("frmDotrune", "Shows the number of pieces remaining.");
const char* const kDropTip = QT_TRANSLATE_NOOP("frmDotrune", "Click to drop the piece in the respective column.");
const char* const kPiecesTip =
    QT_TRANSLATE_NOOP("frmDotrune", "Select the number of pieces given to each player using the up and down arrow.");
const char* const kConnectTip = QT_TRANSLATE_NOOP(
    "frmDotrune", "Select the number of pieces to be connected to win the game using the up and down arrow.");

// A label's caption is translated; a counter's number is not.
void setUpLabel(toolkit::Label& label, const Rect& r, const std::string& caption, const char* tip) {
    label.setGeometry(r);
    label.setCaption(caption);
    label.setBackColor(kPaleYellow);
    label.setToolTip(translated(tip));
}

// The starting "20" repeats the text given to txtPieces; afterwards txtPieces_Change copies the
// box into both counters.
void setUpCounter(toolkit::Label& label, Twips left, Colour text) {
    setUpLabel(label, {left, kTopRowTop, 495, kTopRowHeight}, "20", kCounterTip);
    label.setForeColor(text);
    label.setFont(kLargeSerif);
}

void setUpNumberBox(toolkit::TextBox& box, const Rect& r, const char* text, const char* tip) {
    box.setGeometry(r);
    box.setText(text);
    box.setAlignment(Alignment::Right);
    // Locked, so that the number comes from the spinner and not from typing: txtConnect_Change
    // passes the text to std::stoi, which throws on text that is no number.
    box.setLocked(true);
    box.setToolTip(translated(tip));
}

void setUpSpinner(toolkit::UpDown& spinner, const Rect& r, int minimum, int maximum, const char* tip) {
    spinner.setGeometry(r);
    // The range is set before the value, so that the value is judged against the new limits.
    spinner.setRange(minimum, maximum);
    spinner.setValue(minimum);
    spinner.setToolTip(translated(tip));
}

void setUpOption(toolkit::OptionButton& option, const Rect& r, const char* caption) {
    option.setGeometry(r);
    option.setCaption(translated(caption));
    option.setBackColor(kPaleYellow);
}

void setUpFrame(toolkit::Frame& frame, const Rect& r, const char* caption, const char* tip) {
    frame.setGeometry(r);
    frame.setCaption(translated(caption));
    frame.setBackColor(kPaleYellow);
    frame.setToolTip(translated(tip));
}

void setUpButton(toolkit::CommandButton& button, const Rect& r, const char* caption, const char* tip) {
    button.setGeometry(r);
    button.setCaption(translated(caption));
    button.setBackColor(kLightOrange);
    button.setFont(kSmallSerif);
    button.setToolTip(translated(tip));
}

}  // namespace

frmDotrune::frmDotrune(toolkit::Program& program) : Form(program), CommonDialog(program) {
    setCaption(toolkit::translate("frmDotrune", kTitle));
    setClientSize(kClientWidth, kClientHeight);
    setBackColor(kPaleYellow);
    setIcon(":/dotrune/dotrune.png");
    // These are the colours a dot's fill can have: black for an empty cell, green and red for the
    // players' pieces, and blue for the winning line.
    setColourNames({{kBlack, toolkit::translate("Speech", "empty")},
                    {kGreen, toolkit::translate("Speech", "green")},
                    {kRed, toolkit::translate("Speech", "red")},
                    {kBlue, toolkit::translate("Speech", "blue")}});

    setUpLabel(lblTurn, {960, kTopRowTop, 975, kTopRowHeight}, toolkit::translate("frmDotrune", "Turn:"), kTurnTip);
    lblTurn.setFont(kLargeSerif);
    shpTurn.setGeometry({2040, kTopRowTop, 735, kTopRowHeight});
    shpTurn.setBackStyle(Style::Opaque);
    shpTurn.setBackColor(kLightGreen);
    // The shape has no text of its own, so the label beside it names it.
    shpTurn.setLabelledBy(&lblTurn);
    setUpCounter(lblGreen, 3000, kDarkGreen);
    setUpCounter(lblRed, 3600, kRed);

    for (Index c = 0; c < kColumns; ++c) {
        toolkit::Label& drop = lblDrop(c);
        drop.setGeometry(dropRect(c));
        drop.setCaption(toolkit::translate("frmDotrune", "Drop"));
        drop.setAlignment(Alignment::Center);
        drop.setBackColor(kDarkRed);
        drop.setForeColor(kYellow);
        drop.setToolTip(translated(kDropTip));
    }
    for (Index i = 0; i < kCells; ++i) {
        toolkit::Shape& square = shpSquare(i);
        square.setGeometry(squareRect(i));
        square.setShape(ShapeKind::Square);
        square.setBackStyle(Style::Opaque);
        square.setBorderColor(kBlack);
        toolkit::Shape& dot = shpDot(i);
        dot.setGeometry(dotRect(i));
        // Agrees with optShape(0), which is selected below; optShape_Click changes all the dots
        // together.
        dot.setShape(ShapeKind::Circle);
        dot.setBackStyle(Style::Opaque);
        dot.setFillStyle(Style::Opaque);
        // The fill colour is the board's state, not just its look: ReadSituation reads each cell
        // from it and takes anything but green and red as empty.
        dot.setFillColor(kBlack);
        // Row and column come from the same division as in squareRect, so the place told in speech
        // and the place on screen agree.
        dot.setGridPlace(static_cast<Index>(i / kColumns), static_cast<Index>(i % kColumns));
    }
    // Divides the board, whose last column ends at 360 + 10 * 480 + 495 = 5655, from the settings,
    // which start at 6120.
    Line1.setPoints(6000, 240, 6000, 4800);

    setUpLabel(lblPieces, {6120, 360, 1095, 255}, toolkit::translate("frmDotrune", "No. of Pieces"), kPiecesTip);
    setUpNumberBox(txtPieces, {7320, 360, 390, 285}, "20", kPiecesTip);
    // Starts at 7680 while its box ends at 7320 + 390 = 7710. They overlap by 30, so the order in
    // which they are added decides which edge shows.
    setUpSpinner(UDPieces, {7680, 360, 240, 255}, 1, 50, kPiecesTip);
    txtPieces.setLabelledBy(&lblPieces);
    txtPieces.setSpinner(&UDPieces);
    UDPieces.setLabelledBy(&lblPieces);
    chkInfinite.setGeometry({6960, 720, 855, 255});
    chkInfinite.setCaption(toolkit::translate("frmDotrune", "Infinite"));
    chkInfinite.setBackColor(kPaleYellow);
    chkInfinite.setToolTip(toolkit::translate("frmDotrune", "Check for Infinite pieces"));
    setUpLabel(lblConnect, {6120, 1080, 1095, 255}, toolkit::translate("frmDotrune", "Connect"), kConnectTip);
    setUpNumberBox(txtConnect, {7320, 1080, 375, 285}, "4", kConnectTip);
    setUpSpinner(UDConnect, {7680, 1080, 240, 255}, 3, 8, kConnectTip);
    txtConnect.setLabelledBy(&lblConnect);
    txtConnect.setSpinner(&UDConnect);
    UDConnect.setLabelledBy(&lblConnect);
    setUpFrame(frmTurn, {6240, 1440, 1335, 1095}, QT_TRANSLATE_NOOP("frmDotrune", "Turn"),
               QT_TRANSLATE_NOOP("frmDotrune", "Select the colour which you want to play first."));
    // Places inside a frame count from the frame's corner: 120, 360 in frmTurn is 6360, 1800 in
    // the window.
    setUpOption(optFirst(0), {120, 360, 975, 255}, QT_TRANSLATE_NOOP("frmDotrune", "Green"));
    setUpOption(optFirst(1), {120, 720, 975, 255}, QT_TRANSLATE_NOOP("frmDotrune", "Red"));
    setUpFrame(frmShape, {6240, 2520, 1335, 1095}, QT_TRANSLATE_NOOP("frmDotrune", "Shape"),
               QT_TRANSLATE_NOOP("frmDotrune", "You can select circular or square pieces to play the game."));
    setUpOption(optShape(0), {240, 360, 975, 255}, QT_TRANSLATE_NOOP("frmDotrune", "Circle"));
    setUpOption(optShape(1), {240, 720, 975, 255}, QT_TRANSLATE_NOOP("frmDotrune", "Square"));
    setUpButton(cmdBegin, {6240, 3720, 1335, 495}, QT_TRANSLATE_NOOP("frmDotrune", "Begin"),
                QT_TRANSLATE_NOOP("frmDotrune", "Click to Start the game."));
    setUpButton(cmdRestart, {6240, 4320, 1335, 495}, QT_TRANSLATE_NOOP("frmDotrune", "Restart"),
                QT_TRANSLATE_NOOP("frmDotrune", "Click to restart the game."));
    setUpButton(cmdHelp, {7680, 4680, 255, 375}, QT_TRANSLATE_NOOP("frmDotrune", "?"),
                QT_TRANSLATE_NOOP("frmDotrune", "Display Help"));

    // Drawing order, back to front: each dot after its own opaque square, the labels over the
    // board. The windowed controls come last, where the spinner of the pieces stands in front of
    // its text box and the text box of the line length in front of its spinner.
    add(Line1, "Line1");
    for (Index i = 0; i < kCells; ++i) {
        add(shpSquare(i), "shpSquare");
        add(shpDot(i), "shpDot");
    }
    // Column 0 is left out here and added after lblConnect. Each label from column 2 on covers the
    // edge of its left neighbour, while label 0 lies over the edge of label 1.
    for (Index c = 1; c < kColumns; ++c) add(lblDrop(c), "lblDrop");
    add(lblTurn, "lblTurn");
    add(shpTurn, "shpTurn");
    add(lblGreen, "lblGreen");
    add(lblRed, "lblRed");
    add(lblPieces, "lblPieces");
    add(lblConnect, "lblConnect");
    add(lblDrop(0), "lblDrop");
    add(txtPieces, "txtPieces");
    add(UDPieces, "UDPieces");
    add(chkInfinite, "chkInfinite");
    add(UDConnect, "UDConnect");
    add(txtConnect, "txtConnect");
    add(frmTurn, "frmTurn");
    add(optFirst(0), "optFirst", &frmTurn);
    add(optFirst(1), "optFirst", &frmTurn);
    add(frmShape, "frmShape");
    add(optShape(0), "optShape", &frmShape);
    add(optShape(1), "optShape", &frmShape);
    add(cmdBegin, "cmdBegin");
    add(cmdRestart, "cmdRestart");
    add(cmdHelp, "cmdHelp");
    optFirst(0).setSelected(true);
    optShape(0).setSelected(true);

    // A list of its own, because the order of the add calls serves the drawing and would make a
    // different path for the Tab key.
    setTabOrder({&txtPieces, &txtConnect, &cmdBegin, &cmdRestart, &UDPieces, &UDConnect, &optShape(0), &optShape(1),
                 &optFirst(0), &optFirst(1), &chkInfinite, &cmdHelp});

    // The handlers are connected only now. Until here UDPieces stands at 1 and UDConnect at 3, a
    // pair that both spinner handlers would answer with an error box.
    loaded.connect([this] { Form_Load(); });
    // A key drop arrives here as well, since PlayColumn clicks the label. PlayerDrop ignores it
    // while the computer is to move.
    lblDrop.connect(&toolkit::Label::clicked, [this](Index c) { PlayerDrop(c); });
    cmdBegin.clicked.connect([this] {
        // The click's own work goes first, because SettleAfter and InPlay read the button states
        // it leaves. ComputerTurn goes last, so that the new game is announced before the computer
        // is asked for an opening move.
        cmdBegin_Click();
        history_.clear();
        SettleAfter(cmdBegin);
        if (InPlay()) AnnounceBegin();
        ComputerTurn();
    });
    cmdRestart.clicked.connect([this] {
        cmdRestart_Click();
        // Begin is enabled again only if the restart went through. After a declined one the
        // history stays, and moves can still be taken back.
        if (cmdBegin.isEnabled()) history_.clear();
        SettleAfter(cmdRestart);
        // Back in the setup state this stops a search under way. After a declined restart the
        // situation is still the one asked about, so the search simply goes on.
        ComputerTurn();
    });
    cmdHelp.clicked.connect([this] { cmdHelp_Click(); });
    optFirst.connect(&toolkit::OptionButton::clicked, [this](Index i) { optFirst_Click(i); });
    optShape.connect(&toolkit::OptionButton::clicked, [this](Index i) { optShape_Click(i); });
    // A spinner's handler writes its number into the text box, and the box's own change event then
    // carries it to the counters or to intWinLength.
    UDPieces.changed.connect([this] { UDPieces_Change(); });
    UDConnect.changed.connect([this] { UDConnect_Change(); });
    txtPieces.changed.connect([this] { txtPieces_Change(); });
    txtConnect.changed.connect([this] { txtConnect_Change(); });
    keyDown.connect([this](toolkit::KeyPress& press) { Form_KeyDown(press); });
    mouseDown.connect([this] { HideColumnCursor(); });
    SetUpSpokenNames();
    // Comes after the spoken names because ShowWhoPlays, called in it, reports them as changed. It
    // also sets the window's caption again, adding the computer's colour and level where it plays.
    SetUpOpponent();
}
