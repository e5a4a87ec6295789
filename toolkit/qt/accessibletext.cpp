/*
 * Lets assistive tools read text boxes and the help viewer. ReadableText answers the text
 * interface from one hook, readableText(), which fetches the text afresh on each call, so lengths
 * and offsets refer to the text of that moment. TextBoxAccessible takes it from the line edit;
 * HelpDocument takes it from the viewer's document and filters it. HelpAccessible makes that
 * document, puts it before the viewer's widget children and deletes it at the end, and
 * helpTextFocused() reports the focus on it.
 */
#include "toolkit/qt/accessibletext.h"

#include <QLineEdit>
#include <QTextDocument>

#include "toolkit/qt/helpviewer.h"

namespace toolkit::qt {

// Both outputs are written although there is no selection, so a caller that asks anyway does not
// read uninitialised numbers.
void ReadableText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ReadableText::text(int startOffset, int endOffset) const {
    const QString all = readableText();
    // A negative or too large end means the end of the text: for "Hello", (1, -1) gives "ello",
    // while (5, -1) leaves the start at the end and gives nothing.
    if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
    if (startOffset < 0 || startOffset >= endOffset) return {};
    return all.mid(startOffset, endOffset - startOffset);
}

QString ReadableText::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

TextBoxAccessible::TextBoxAccessible(QLineEdit& box) : QAccessibleWidget(&box, QAccessible::EditableText) {}

QString TextBoxAccessible::readableText() const { return static_cast<QLineEdit*>(widget())->text(); }

QString TextBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return readableText();
    return QAccessibleWidget::text(t);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const bool readOnly = static_cast<QLineEdit*>(widget())->isReadOnly();
    state.readOnly = readOnly;
    state.editable = !readOnly;
    return state;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

namespace {

// The viewer's document, read as one text.
class HelpDocument : public QAccessibleInterface, public ReadableText {
public:
    explicit HelpDocument(HelpAccessible& window) : window_(window) {}

    bool isValid() const override { return window_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_.window(); }
    QAccessibleInterface* parent() const override { return &window_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return window_.viewer().windowTitle();
        if (t == QAccessible::Value) return readableText();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? window_.rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Document; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invalid = !isValid();
        state.readOnly = true;
        state.multiLine = true;
        state.invisible = !isValid() || !window_.viewer().isVisible();
        state.focusable = true;
        state.focused = isValid() && window_.viewer().hasFocus();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    using ReadableText::text;

protected:
    QString readableText() const override {
        // Filtering comes before any counting, so offsets are places in the filtered text: if the
        // second of three characters is dropped, offset 1 is the third.
        return isValid() ? readableDocumentText(window_.viewer().document()->toPlainText()) : QString();
    }

private:
    HelpAccessible& window_;
};

bool isReadable(QChar c) {
    const char16_t u = c.unicode();
    // These are Unicode noncharacters; Qt's rich text uses U+FDD0 and U+FDD1 to mark where a frame
    // begins and ends.
    const bool nonCharacter = (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFE || u == 0xFFFF;
    // Line breaks and tabs are control characters, not private use, so they pass. So do both
    // halves of a surrogate pair, which are tested singly.
    return !nonCharacter && u != QChar::ObjectReplacementCharacter && c.category() != QChar::Other_PrivateUse;
}

}  // namespace

QString readableDocumentText(const QString& plain) {
    QString readable;
    readable.reserve(plain.size());
    for (const QChar c : plain)
        if (isReadable(c)) readable.append(c);
    return readable;
}

// document_ is declared before documentId_ and so is made first, which registering it needs. The
// destructor deletes it by that id.
HelpAccessible::HelpAccessible(HelpViewer& viewer)
    : QAccessibleWidget(&viewer, QAccessible::Window),
      document_(new HelpDocument(*this)),
      documentId_(QAccessible::registerAccessibleInterface(document_)) {}

HelpAccessible::~HelpAccessible() { QAccessible::deleteAccessibleInterface(documentId_); }

HelpViewer& HelpAccessible::viewer() const { return *static_cast<HelpViewer*>(widget()); }

int HelpAccessible::childCount() const { return 1 + QAccessibleWidget::childCount(); }

// With two child widgets there are three children, and index 2 is the base's child 1.
QAccessibleInterface* HelpAccessible::child(int index) const {
    if (index == 0) return document_;
    return QAccessibleWidget::child(index - 1);
}

int HelpAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == document_) return 0;
    const int index = QAccessibleWidget::indexOfChild(child);
    // Not found must stay -1: adding one would give 0, the document's index.
    return index < 0 ? -1 : index + 1;
}

QAccessibleInterface* HelpAccessible::focusChild() const {
    return viewer().hasFocus() ? document_ : QAccessibleWidget::focusChild();
}

void helpTextFocused(HelpViewer& viewer) {
    auto* window = dynamic_cast<HelpAccessible*>(QAccessible::queryAccessibleInterface(&viewer));
    if (!window) return;
    // The event is built from the interface, as the document has no QObject to name in an event.
    QAccessibleEvent focused(window->document(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

}  // namespace toolkit::qt
