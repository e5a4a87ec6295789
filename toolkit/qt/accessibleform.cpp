/*
 * Builds the accessibility tree of a form window, in which controls that the window draws itself
 * stand beside its real widgets. The constructor makes items for the windowless controls that are
 * no decoration, gathers those with a grid place into one table, registers them with Qt and sorts
 * the top level by position. Children are numbered items first, then widgets, then the news, and
 * childCount, child and indexOfChild must agree on that order. Items go through attachedWindow, so
 * they turn invalid once the window or its form is gone. Changes come in through announce and
 * tell, and new names are collected and sent together from the event loop.
 */
#include "toolkit/qt/accessibleform.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/formwindow.h"

namespace toolkit::qt {

namespace {

QAccessible::Role roleOf(const Control& control) {
    switch (control.kind()) {
    case Kind::Label:
        // A label whose Click has a handler is told as a button, any other as plain text.
        // WindowlessItem asks once, at construction, so a handler connected later does not change
        // the role.
        return static_cast<const Label&>(control).clicked.isConnected() ? QAccessible::Button : QAccessible::StaticText;
    case Kind::Shape:
        return control.gridPlace() ? QAccessible::Cell : QAccessible::Graphic;
    case Kind::Line:
        return QAccessible::Separator;
    default:
        return QAccessible::NoRole;
    }
}

void send(QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }

}  // namespace

// One windowless control, for as long as its form lives.
class WindowlessItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Members are initialised in the order of their declaration, and announced_ must stay last
    // because name() reads form_ and control_. The form is still being constructed here, but its
    // QAccessibleWidget base is complete, which is what attachedWindow relies on.
    WindowlessItem(const FormAccessible& form, Control& control, QAccessibleInterface& parent)
        : form_(form),
          control_(control),
          parent_(parent),
          role_(roleOf(control)),
          announced_(name()) {}

    // Null once the window has no form, because the control lives no longer than the form does.
    // Callers must test the result before they read control_.
    const Control* control() const { return form_.attachedWindow() ? &control_ : nullptr; }
    Rect geometry() const { return control() ? control_.geometry() : Rect{}; }

    // A NameChanged for a name that differs from the one last told.
    void announceName() {
        if (!control()) return;
        QString now = name();
        // The name is compared when the queued call runs, so a colour that went from red to blue
        // and back to red in between sends nothing.
        if (now == announced_) return;
        announced_ = std::move(now);
        // There is no QObject behind a drawn control, so the event is built on the interface,
        // which Qt finds by the id it got in adopt.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        send(event);
    }

    bool isValid() const override { return control() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_.window(); }
    QAccessibleInterface* parent() const override { return &parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!control()) return {};
        if (t == QAccessible::Name) return name();
        if (t == QAccessible::Description) return toQString(control_.toolTip());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const FormWindow* window = form_.attachedWindow();
        if (!window) return {};
        // The rectangle is in window coordinates while accessibility expects screen coordinates:
        // the corner is mapped and the size kept.
        const QRect r = window->controlRect(control_);
        return {window->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override { return role_; }

    QAccessible::State state() const override {
        QAccessible::State state;
        const FormWindow* window = form_.attachedWindow();
        if (!window) {
            // Without a form the control must not be read, so the state says invalid and nothing
            // more.
            state.invalid = true;
            return state;
        }
        state.disabled = !control_.isEnabled();
        state.invisible = !window->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Roles other than Button offer no actions. The cast is needed because the action
        // interface is the second base: a void pointer made from plain this would point at the
        // first.
        if (type == QAccessible::ActionInterface && role_ == QAccessible::Button)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        return role_ == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    // A press is a click on the label, which raises its Click only while it is enabled.
    void doAction(const QString& action) override {
        FormWindow* window = form_.attachedWindow();
        if (!window || role_ != QAccessible::Button || action != pressAction()) return;
        auto& label = static_cast<Label&>(control_);
        if (!label.isEnabled()) return;
        // The window is the receiver, so the call is dropped if the window goes. The form is
        // fetched again when the call runs, since the window can have lost it by then, and without
        // a form the label is left alone.
        queueAction(*window, [window, &label] {
            if (Form* form = window->form()) window->dispatch([form, &label] { form->clickLabel(label); });
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString name() const {
        const FormWindow* window = form_.attachedWindow();
        // Passing the window's noted colours is what lets a marked shape be named by the colour
        // beneath the mark.
        return accessibleName(control_, window ? &window->shownColours() : nullptr);
    }

    const FormAccessible& form_;
    Control& control_;
    QAccessibleInterface& parent_;
    const QAccessible::Role role_;
    // Starts as the name at construction, so the first change is measured against what a reader
    // could already have read.
    QString announced_;
};

// A windowless control with a place in the grid.
class GridCell : public WindowlessItem, public QAccessibleTableCellInterface {
public:
    // The control must have a grid place, as the optional is read without a test. The constructor
    // of FormAccessible makes cells only for controls that have one.
    GridCell(const FormAccessible& form, Control& control, QAccessibleInterface& table)
        : WindowlessItem(form, control, table), place_(*control.gridPlace()) {}

    const GridPlace& place() const { return place_; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cell interface is added to what the base class offers, so a cell that is a clickable
        // label keeps its press action.
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return WindowlessItem::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return place_.column; }
    int rowIndex() const override { return place_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The base class was given the table as parent, so both questions have the same answer.
    QAccessibleInterface* table() const override { return parent(); }

private:
    const GridPlace place_;
};

// The grid of the form's cells, row by row; its size is that of the largest row and column.
class GridTable : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    GridTable(const FormAccessible& form, QAccessibleInterface& parent) : form_(form), parent_(parent) {}

    void add(GridCell* cell) { cells_.push_back(cell); }
    // Once every cell is added: order them row by row and index them by place.
    void arrange() {
        // This order is also the child order that child and indexOfChild report.
        std::ranges::sort(cells_, {},
                          [](const GridCell* cell) { return std::pair(cell->place().row, cell->place().column); });
        for (const GridCell* cell : cells_) {
            // Places count from 0, so the size is the largest index plus one: cells at (0, 0) and
            // (2, 3) give 3 rows and 4 columns.
            rows_ = std::max(rows_, cell->place().row + 1);
            columns_ = std::max(columns_, cell->place().column + 1);
        }
        // Both sizes must be final before this, as placeIndex multiplies by columns_. With 3 rows
        // and 4 columns there are 12 entries, null where no cell stands. Of two cells in the same
        // place the later one takes the entry, though both remain children.
        byPlace_.assign(static_cast<std::size_t>(rows_ * columns_), nullptr);
        for (GridCell* cell : cells_) byPlace_[placeIndex(cell->rowIndex(), cell->columnIndex())] = cell;
    }

    // The top left corner of the grid's cells, where the grid stands in reading order.
    Rect geometry() const {
        // There must be at least one cell. That holds because the table is made together with its
        // first cell and sorted after all are added. Starting from a cell instead of zero keeps
        // the minimum from sticking at 0. Left and top are taken separately, so the corner may
        // belong to no single cell.
        Rect corner{cells_.front()->geometry().left, cells_.front()->geometry().top, 0, 0};
        for (const GridCell* cell : cells_) {
            corner.left = std::min(corner.left, cell->geometry().left);
            corner.top = std::min(corner.top, cell->geometry().top);
        }
        return corner;
    }

    bool isValid() const override { return form_.attachedWindow() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_.window(); }
    QAccessibleInterface* parent() const override { return &parent_; }
    QAccessibleInterface* child(int index) const override {
        // childCount is 0 once the form is gone, so this range test also refuses every index then.
        return index >= 0 && index < childCount() ? cells_[static_cast<std::size_t>(index)] : nullptr;
    }
    int childCount() const override { return isValid() ? static_cast<int>(cells_.size()) : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto it = std::ranges::find(cells_, child);
        return it == cells_.end() ? -1 : static_cast<int>(it - cells_.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const FormWindow* window = form_.attachedWindow();
        if (!window) return nullptr;
        const Control* hit = window->windowlessAt(window->mapFromGlobal(QPoint(x, y)));
        // If nothing drawn lies at the point, hit is null and matches no cell, because with the
        // form attached no cell's control is null. A drawn control outside the grid also gives
        // null.
        const auto it = std::ranges::find(cells_, hit, &GridCell::control);
        return it == cells_.end() ? nullptr : *it;
    }

    QString text(QAccessible::Text t) const override {
        const FormWindow* window = form_.attachedWindow();
        return window && t == QAccessible::Name ? toQString(window->form()->gridName()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect united;
        // Uniting with an empty rectangle leaves the other unchanged, so the empty start adds
        // nothing to the result.
        for (const GridCell* cell : cells_) united |= cell->rect();
        return united;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const FormWindow* window = form_.attachedWindow();
        state.invalid = !window;
        state.invisible = !window || !window->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (!isValid() || row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
        // Null too for a place inside the grid's size that has no cell.
        return byPlace_[placeIndex(row, column)];
    }
    int columnCount() const override { return columns_; }
    int rowCount() const override { return rows_; }

    // The grid is read, never selected.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Row by row: with 4 columns, row 2, column 3 is 2 * 4 + 3 = 11, the last of 12 entries. The
    // range is not checked here, so cellAt checks it first.
    std::size_t placeIndex(int row, int column) const { return static_cast<std::size_t>(row * columns_ + column); }

    const FormAccessible& form_;
    QAccessibleInterface& parent_;
    // Not owned by the table: FormAccessible registers the cells and deletes them by id.
    std::vector<GridCell*> cells_;
    std::vector<GridCell*> byPlace_;
    int rows_ = 0;
    int columns_ = 0;
};

// What the form last told of what happened: a notification, shown anew each time it tells.
class NewsItem : public QAccessibleInterface {
public:
    explicit NewsItem(const FormAccessible& form) : form_(form) {}

    // Called by FormAccessible::tell to store the news. The overload with a text kind, which
    // belongs to the accessibility interface, ignores what it is given.
    void setText(const QString& text) { text_ = text; }

    bool isValid() const override { return form_.attachedWindow() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_.window(); }
    // The interface asks for a non-const parent, while the form is held here as const.
    QAccessibleInterface* parent() const override { return const_cast<FormAccessible*>(&form_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name && isValid() ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invalid = !isValid();
        state.readOnly = true;
        return state;
    }

private:
    const FormAccessible& form_;
    QString text_;
};

FormAccessible::FormAccessible(FormWindow& window) : QAccessibleWidget(&window, QAccessible::Window) {
    Form* form = window.form();
    // A window without a form gets no items, and its children are then just its widgets.
    if (!form) return;
    for (Control* control : form->controls()) {
        // Decided once, when the interface is made: a shape left out here gets no item later, and
        // announce passes over its changes.
        if (!control->isWindowless() || isDecoration(*control)) continue;
        WindowlessItem* item = nullptr;
        if (control->gridPlace()) {
            // Made with the first cell, so a form without grid places has no table. It takes a
            // single entry in items_ on behalf of all its cells.
            if (!table_) {
                table_ = new GridTable(*this, *this);
                adopt(table_);
                items_.push_back(table_);
            }
            auto* cell = new GridCell(*this, *control, *table_);
            table_->add(cell);
            item = cell;
        } else {
            item = new WindowlessItem(*this, *control, *this);
            items_.push_back(item);
        }
        // Cells and free items alike are registered and can be found by their control, but cells
        // are not in items_, as they are children of the table.
        adopt(item);
        controls_.emplace(control, item);
    }
    // Only now is the last cell known, which the table needs for its size.
    if (table_) table_->arrange();
    sortItems();
}

FormAccessible::~FormAccessible() {
    // Deleting by id destroys the interface and clears it from Qt's registry. The pointers in
    // items_, controls_, table_ and news_ own nothing and must not be deleted as well.
    for (const QAccessible::Id id : adopted_) QAccessible::deleteAccessibleInterface(id);
}

FormWindow* FormAccessible::attachedWindow() const {
    // isValid comes first, as it fails once the widget is destroyed and widget() would then be
    // null. The cast holds because the constructor takes a FormWindow.
    if (!isValid()) return nullptr;
    auto* window = static_cast<FormWindow*>(widget());
    return window->form() ? window : nullptr;
}

// Counts as 0 without a form although items_ keeps its entries until the destructor, so index
// arithmetic must use this and not items_.size().
int FormAccessible::itemCount() const { return attachedWindow() ? static_cast<int>(items_.size()) : 0; }

// The news, once there is any, comes after the widgets, where it disturbs no other child's place.
int FormAccessible::newsCount() const { return news_ && attachedWindow() ? 1 : 0; }

int FormAccessible::childCount() const { return itemCount() + QAccessibleWidget::childCount() + newsCount(); }

// With 5 items and 3 widgets, indexes 0 to 4 are items, 5 to 7 are widgets, so that 6 asks Qt for
// its widget 1, and 8 is the news if there is any.
QAccessibleInterface* FormAccessible::child(int index) const {
    if (index < 0) return nullptr;
    if (index < itemCount()) return items_[static_cast<std::size_t>(index)];
    const int widgets = QAccessibleWidget::childCount();
    if (index - itemCount() < widgets) return QAccessibleWidget::child(index - itemCount());
    return index == itemCount() + widgets && newsCount() ? news_ : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The reverse of child. An item that is still known but whose form is gone gives -1, in step
    // with childCount.
    if (const auto it = std::ranges::find(items_, child); it != items_.end())
        return itemCount() ? static_cast<int>(it - items_.begin()) : -1;
    // Before any news news_ is null, so a null child ends here and gets -1 from newsCount, like an
    // unknown one.
    if (child == news_) return newsCount() ? itemCount() + QAccessibleWidget::childCount() : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : itemCount() + widgetIndex;
}

// Screen readers speak a notification when it shows; the event carries the object, whose name is
// the news, told just before.
void FormAccessible::tell(const QString& text) {
    if (!attachedWindow()) return;
    const bool first = !news_;
    if (first) {
        // One item serves all news. It must be adopted before the events below are made, since
        // they carry its registered id.
        news_ = new NewsItem(*this);
        adopt(news_);
    }
    news_->setText(text);
    // The text is stored before this test, so the latest news can be read even if accessibility
    // becomes active afterwards.
    if (!QAccessible::isActive()) return;
    if (first) {
        QAccessibleEvent created(news_, QAccessible::ObjectCreated);
        send(created);
    }
    // The new name goes first: a screen reader that keeps the names it has been told, and reads
    // none itself, would otherwise speak the news before this.
    QAccessibleEvent renamed(news_, QAccessible::NameChanged);
    send(renamed);
    QAccessibleEvent shown(news_, QAccessible::ObjectShow);
    send(shown);
}

// Widgets lie in front of everything the window draws; among the drawn controls the frontmost
// one takes the point.
QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
    if (!isValid()) return nullptr;
    QWidget* window = widget();
    const QPoint local = window->mapFromGlobal(QPoint(x, y));
    // Qt returns the innermost widget at the point, for example an edit field inside a spinner.
    // The walk goes up to the window's direct child, which is the one listed here, and it ends
    // because the hit lies somewhere below the window.
    if (QWidget* hit = window->childAt(local)) {
        while (hit->parentWidget() != window) hit = hit->parentWidget();
        return QAccessible::queryAccessibleInterface(hit);
    }
    const FormWindow* attached = attachedWindow();
    const Control* control = attached ? attached->windowlessAt(local) : nullptr;
    return control ? childFor(*control) : nullptr;
}

void FormAccessible::announce(const Control& control, Property property) {
    const auto it = controls_.find(&control);
    if (it == controls_.end()) return;
    WindowlessItem& item = *it->second;
    if (property == Property::Enabled) {
        // A state change event names the states that changed, not their new values, so disabled is
        // set here whether the control was enabled or disabled.
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(&item, changed);
        send(event);
    } else if (property == Property::Geometry) {
        // Child order follows position, so it is put right before a listener hears of the move and
        // asks for children.
        sortItems();
        QAccessibleEvent event(&item, QAccessible::LocationChanged);
        send(event);
    } else {
        // Any other property may affect the name, and announceName later finds out whether it did.
        rename(item);
    }
    // Drawn controls named by this label have a new name too, though nothing in their own model
    // changed.
    if (control.kind() == Kind::Label && property == Property::Text)
        for (const auto& [other, labelled] : controls_)
            if (other->labelledBy() == &control) rename(*labelled);
}

void FormAccessible::rename(WindowlessItem& item) {
    if (std::ranges::find(renamed_, &item) != renamed_.end()) return;
    // An empty list means that no timer is pending, so this test must come before push_back. One
    // timer then serves the whole batch: ten cells recoloured twice each in one go lead to at most
    // ten events. The widget as receiver cancels the call if it is destroyed.
    if (renamed_.empty()) QTimer::singleShot(0, widget(), [this] { announceNames(); });
    renamed_.push_back(&item);
}

void FormAccessible::announceNames() {
    // The list is emptied before the first name is sent. A rename caused by one of these events
    // then starts a new batch and does not alter the list being walked.
    for (WindowlessItem* item : std::exchange(renamed_, {})) item->announceName();
}

// Registration gives the interface the id that its events carry, and the destructor uses the same
// id to delete it.
void FormAccessible::adopt(QAccessibleInterface* child) {
    adopted_.push_back(QAccessible::registerAccessibleInterface(child));
}

void FormAccessible::sortItems() {
    // Top comes before left: an item at top 10, left 200 precedes one at top 20, left 0. The sort
    // is stable, so items at the same spot keep their earlier order. The table has to be
    // recognised before the cast, because it is no WindowlessItem.
    std::ranges::stable_sort(items_, {}, [this](QAccessibleInterface* entry) {
        const Rect place = entry == table_ ? table_->geometry() : static_cast<WindowlessItem*>(entry)->geometry();
        return std::pair(place.top, place.left);
    });
}

QAccessibleInterface* FormAccessible::childFor(const Control& control) const {
    const auto it = controls_.find(&control);
    if (it == controls_.end()) return nullptr;
    // A cell is no direct child of the window, so its table is returned, whose own childAt then
    // finds the cell.
    return control.gridPlace() ? static_cast<QAccessibleInterface*>(table_) : it->second;
}

}  // namespace toolkit::qt
