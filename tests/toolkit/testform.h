#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/board.h"
#include "tests/support/scriptedprogram.h"
#include "toolkit/buttons.h"
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/program.h"
#include "toolkit/shapes.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

inline constexpr toolkit::Colour kWhite = 0xFFFFFF;
inline constexpr toolkit::Colour kFace = 0xC0E0FF;
inline constexpr toolkit::Colour kPale = 0xC0FFFF;

// A small form with one or two of every kind of control, its events recorded.
//
//   four dots (black, green, red, blue) each in front of an opaque white square;
//   two labels, the second disabled, and a shape in front of the first one's right end;
//   a spinner 1..3; two frames of two option buttons each; a check box, a command button,
//   a locked and an unlocked text box; a line; a timer.
class TestForm : public toolkit::Form {
public:
    static constexpr toolkit::Twips kWidth = 6000;
    static constexpr toolkit::Twips kHeight = 4500;
    static constexpr int kSpinnerMinimum = 1;
    static constexpr int kSpinnerMaximum = 3;

    toolkit::Line line;
    toolkit::ControlArray<toolkit::Shape> squares{4};
    toolkit::ControlArray<toolkit::Shape> dots{4};
    toolkit::ControlArray<toolkit::Label> labels{2};
    toolkit::Shape badge;
    toolkit::UpDown spinner;
    toolkit::Frame frameA;
    toolkit::ControlArray<toolkit::OptionButton> optA{2};
    toolkit::Frame frameB;
    toolkit::ControlArray<toolkit::OptionButton> optB{2};
    toolkit::CheckBox check;
    toolkit::CommandButton button;
    toolkit::TextBox lockedBox;
    toolkit::TextBox freeBox;
    toolkit::Timer timer;

    std::vector<toolkit::Index> labelClicks;
    std::vector<toolkit::Index> optAClicks;
    std::vector<toolkit::Index> optBClicks;
    std::vector<std::int32_t> spinnerValues;
    int buttonClicks = 0;
    int timerFires = 0;
    // What a click on the button or a tick of the timer does besides being counted.
    std::function<void()> onButton;
    std::function<void()> onTimer;
    std::function<void()> onSpinner;

    static constexpr toolkit::Colour kDotColours[] = {kBlack, kGreen, kRed, kBlue};

    explicit TestForm(toolkit::Program& program) : Form(program) {
        setCaption("Test form");
        setClientSize(kWidth, kHeight);
        setBackColor(kPale);

        line.setPoints(300, 4200, 5700, 4200);
        for (toolkit::Index i = 0; i < dots.size(); ++i) {
            toolkit::Shape& square = squares(i);
            square.setGeometry({300 + 600 * i, 300, 495, 495});
            square.setShape(toolkit::ShapeKind::Square);
            square.setBackStyle(toolkit::Style::Opaque);
            square.setBackColor(kWhite);
            square.setBorderColor(kBlack);
            toolkit::Shape& dot = dots(i);
            dot.setGeometry({420 + 600 * i, 420, 255, 255});
            dot.setShape(toolkit::ShapeKind::Circle);
            dot.setBackStyle(toolkit::Style::Opaque);
            dot.setFillStyle(toolkit::Style::Opaque);
            dot.setFillColor(kDotColours[i]);
            dot.setToolTip("a dot");
        }
        for (toolkit::Index i = 0; i < labels.size(); ++i) {
            labels(i).setGeometry({300 + 1500 * i, 1200, 1200, 255});
            labels(i).setCaption("Label");
            labels(i).setBackColor(kPale);
            labels(i).setToolTip(i == 0 ? "first label" : "second label");
        }
        labels(1).setEnabled(false);
        badge.setGeometry({1200, 1200, 300, 255});
        badge.setBackStyle(toolkit::Style::Opaque);

        spinner.setGeometry({300, 1800, 240, 255});
        spinner.setRange(kSpinnerMinimum, kSpinnerMaximum);
        spinner.setToolTip("spinner tip");
        frameA.setGeometry({1200, 1800, 1500, 1100});
        frameA.setCaption("A");
        frameA.setBackColor(kPale);
        frameA.setToolTip("frame tip");
        frameB.setGeometry({3000, 1800, 1500, 1100});
        frameB.setCaption("B");
        for (toolkit::Index i = 0; i < 2; ++i) {
            optA(i).setGeometry({120, 360 + 360 * i, 1200, 255});
            optA(i).setCaption(i == 0 ? "A0" : "A1");
            optA(i).setBackColor(kPale);
            optB(i).setGeometry({120, 360 + 360 * i, 1200, 255});
            optB(i).setCaption(i == 0 ? "B0" : "B1");
        }
        check.setGeometry({300, 3150, 1200, 255});
        check.setCaption("Check");
        button.setGeometry({1800, 3150, 1335, 495});
        button.setCaption("Button");
        button.setBackColor(kFace);
        button.setFont({"Times New Roman", 11.25});
        button.setToolTip("button tip");
        lockedBox.setGeometry({3300, 3150, 900, 285});
        lockedBox.setText("20");
        lockedBox.setAlignment(toolkit::Alignment::Right);
        lockedBox.setLocked(true);
        freeBox.setGeometry({4350, 3150, 900, 285});
        timer.setInterval(1000);

        add(line, "line");
        for (toolkit::Index i = 0; i < dots.size(); ++i) {
            add(squares(i), "squares");
            add(dots(i), "dots");
        }
        for (toolkit::Label& label : labels) add(label, "labels");
        add(badge, "badge");
        add(spinner, "spinner");
        add(frameA, "frameA");
        for (toolkit::OptionButton& option : optA) add(option, "optA", &frameA);
        add(frameB, "frameB");
        for (toolkit::OptionButton& option : optB) add(option, "optB", &frameB);
        add(check, "check");
        add(button, "button");
        add(lockedBox, "lockedBox");
        add(freeBox, "freeBox");
        add(timer);
        optA(0).setSelected(true);
        optB(0).setSelected(true);
        setTabOrder({&freeBox, &button, &spinner, &check, &labels(0)});

        labels.connect(&toolkit::Label::clicked, [this](toolkit::Index i) { labelClicks.push_back(i); });
        optA.connect(&toolkit::OptionButton::clicked, [this](toolkit::Index i) { optAClicks.push_back(i); });
        optB.connect(&toolkit::OptionButton::clicked, [this](toolkit::Index i) { optBClicks.push_back(i); });
        spinner.changed.connect([this] {
            spinnerValues.push_back(spinner.value());
            if (onSpinner) onSpinner();
        });
        button.clicked.connect([this] {
            ++buttonClicks;
            if (onButton) onButton();
        });
        timer.fired.connect([this] {
            ++timerFires;
            if (onTimer) onTimer();
        });
    }
};

// The colour the model value names, as the view paints it.
inline QColor rgb(toolkit::Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// The colour a grabbed image shows at a point given in logical pixels, whatever its scale.
inline QColor pixelAt(const QImage& image, QPointF at) {
    const QPointF device = at * image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(device.x()), static_cast<int>(device.y()));
}

// The test form loaded and shown in its real window.
struct ShownForm {
    ScriptedProgram program;
    TestForm& form;

    ShownForm() : form(program.load<TestForm>()) { form.show(); }

    QWidget* window() const { return program.window(form); }
    // A click at the centre of a control: on its widget, or on the form for a windowless one.
    void click(const toolkit::Control& control) const {
        if (QWidget* widget = program.widget(control))
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        else
            QTest::mouseClick(window(), Qt::LeftButton, {}, program.pixelRect(control).center());
    }
};
