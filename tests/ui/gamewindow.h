/*
 * Drives a real frmDotrune in tests by sending mouse clicks to the places where its controls
 * stand. The constructor loads and shows the form; drop and begin then go through click, and the
 * arrows aim inside their spinner. Boxes take the answers queued in the program, so answer has to
 * come before the click that opens a box.
 */
#pragma once

#include <QImage>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/board.h"
#include "tests/support/scriptedprogram.h"
#include "ui/frmDotrune.h"

// The real main window on the offscreen platform, driven by clicks on its real widgets, with
// message-box answers queued in advance.
class GameWindow {
public:
    // Declared before form, which is a reference that the constructor gets by loading into this
    // program.
    ScriptedProgram program;
    frmDotrune& form;

    GameWindow() : form(program.load<frmDotrune>()) { form.show(); }

    QWidget* window() { return program.window(form); }

    void click(const toolkit::Control& control) {
        // A drawn control has no widget of its own, so the window is clicked at the place where it
        // is drawn.
        QWidget* target = program.widget(control);
        if (target) {
            QTest::mouseClick(target, Qt::LeftButton, {}, centreOf(target));
        } else {
            QTest::mouseClick(window(), Qt::LeftButton, {}, program.pixelRect(control).center());
        }
    }
    void drop(toolkit::Index column) { click(form.lblDrop(column)); }
    void drops(std::initializer_list<int> columns) {
        for (int c : columns) drop(static_cast<toolkit::Index>(c));
    }
    void drops(const std::vector<int>& columns) {
        for (int c : columns) drop(static_cast<toolkit::Index>(c));
    }
    // One press of a spinner's arrow.
    void arrowUp(const toolkit::UpDown& spinner, int times = 1) { arrow(spinner, true, times); }
    void arrowDown(const toolkit::UpDown& spinner, int times = 1) { arrow(spinner, false, times); }

    void begin() { click(form.cmdBegin); }
    void answer(std::initializer_list<toolkit::Answer> answers) {
        for (toolkit::Answer a : answers) program.answers.push_back(a);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const toolkit::MsgBox& box : program.shown) all.push_back(box.text);
        return all;
    }

    QImage grab() { return window()->grab().toImage(); }
    // The colour that the window shows at a point given in twips.
    QColor pixelAt(const QImage& image, toolkit::Twips x, toolkit::Twips y) const {
        // A grab holds device pixels: at a ratio of 2, a point 10 pixels in lies at 20.
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(int(x * ratio / toolkit::kTwipsPerPixel), int(y * ratio / toolkit::kTwipsPerPixel));
    }
    // Red is in the lowest byte: 0x0000FF gives (255, 0, 0).
    static QColor rgb(toolkit::Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

private:
    static QPoint centreOf(QWidget* w) { return w->rect().center(); }
    void arrow(const toolkit::UpDown& spinner, bool up, int times) {
        QWidget* w = program.widget(spinner);
        // The upper half steps up and the lower half down: for a height of 40 the clicks land at
        // 10 and 30.
        const QPoint at(w->width() / 2, up ? w->height() / 4 : w->height() * 3 / 4);
        for (int i = 0; i < times; ++i) QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
};
