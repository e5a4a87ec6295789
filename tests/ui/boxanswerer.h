#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

// Answers every message box of a real program as it opens, Yes to "Play Again?" and the first
// button elsewhere, after noting whether a check held while the box was open, and what it said.
class BoxAnswerer : public QObject {
public:
    std::vector<QString> texts;
    std::vector<QString> titles;
    std::vector<QStringList> buttons;
    std::vector<bool> heldWhileOpen;
    std::function<bool()> check = [] { return true; };

    BoxAnswerer() { startTimer(kPollMilliseconds); }

protected:
    void timerEvent(QTimerEvent*) override {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property(kAnswered).toBool()) return;
        box->setProperty(kAnswered, true);
        texts.push_back(box->text());
        titles.push_back(box->windowTitle());
        QStringList captions;
        for (const QAbstractButton* button : box->buttons()) captions << button->text();
        buttons.push_back(captions);
        heldWhileOpen.push_back(check());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->buttons().front())->click();
    }

private:
    static constexpr int kPollMilliseconds = 5;
    static constexpr const char* kAnswered = "answered";
};
