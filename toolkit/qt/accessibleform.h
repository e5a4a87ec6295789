#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <unordered_map>
#include <vector>

#include "toolkit/control.h"

namespace toolkit::qt {

class FormWindow;
class GridTable;
class NewsItem;
class WindowlessItem;

// A form window as the platform's accessibility sees it. Its children are first one item for
// each windowless control that is not decoration, in reading order (top to bottom, then left to
// right), and then its widgets. The controls with a grid place are the cells of one table, which
// stands in their place among the items. Labels with a Click handler are buttons. What the form
// tells of what happened is a notification, its last child.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWindow& window);
    ~FormAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The widget or windowless control that a click at the point would reach.
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tell the platform of a change of a windowless control that people would notice. Names are
    // told once the running handler has finished, as the window is painted then: a piece that
    // falls through a column renames only the cell where it comes to rest.
    void announce(const Control& control, Property property);

    // Tell the platform, to be spoken at once, what just happened in the window.
    void tell(const QString& text);

    // The window while it shows its form, or nullptr: then every item is gone with the form.
    FormWindow* attachedWindow() const;

private:
    int itemCount() const;
    int newsCount() const;
    void adopt(QAccessibleInterface* child);
    void sortItems();
    QAccessibleInterface* childFor(const Control& control) const;
    void rename(WindowlessItem& item);
    void announceNames();

    std::vector<QAccessibleInterface*> items_;
    std::unordered_map<const Control*, WindowlessItem*> controls_;
    GridTable* table_ = nullptr;
    NewsItem* news_ = nullptr;
    std::vector<WindowlessItem*> renamed_;
    std::vector<QAccessible::Id> adopted_;
};

}  // namespace toolkit::qt
