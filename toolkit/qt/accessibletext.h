#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

class QLineEdit;

namespace toolkit::qt {

class HelpViewer;

// Text that people can read through the accessibility interfaces and not change: no caret, no
// selection, no place on the screen for a character.
class ReadableText : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(readableText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    virtual QString readableText() const = 0;
};

// A text box of a form. Its text reads as its value and through the text interface; a box locked
// against typing is read-only, and no box offers editing: the program alone writes its text.
class TextBoxAccessible : public QAccessibleWidget, public ReadableText {
public:
    explicit TextBoxAccessible(QLineEdit& box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    using ReadableText::text;

protected:
    QString readableText() const override;
};

// The help viewer: a window whose first child is its document, named after the window, whose
// text is what the viewer shows, in plain characters.
class HelpAccessible : public QAccessibleWidget {
public:
    explicit HelpAccessible(HelpViewer& viewer);
    ~HelpAccessible() override;

    HelpViewer& viewer() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The document while the viewer has the keyboard.
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* document() const { return document_; }

private:
    QAccessibleInterface* document_;
    QAccessible::Id documentId_;
};

// Tell the platform that the keyboard is in the viewer's text: readers follow the focus to the
// document, not to the window around it.
void helpTextFocused(HelpViewer& viewer);

// What a document reads as: its plain text without the characters that only mark its structure
// (frame markers, object replacements and other private or non-characters).
QString readableDocumentText(const QString& plain);

}  // namespace toolkit::qt
