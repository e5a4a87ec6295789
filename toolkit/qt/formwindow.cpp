#include "toolkit/qt/formwindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <ranges>
#include <utility>

#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/program.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/controlviews.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/images.h"
#include "toolkit/qt/painting.h"
#include "toolkit/qt/scheme.h"
#include "toolkit/qt/spinner.h"

namespace toolkit::qt {

namespace {

// Neither border can be maximised or resized; a borderless window is a splash, which has no
// task bar button.
Qt::WindowFlags flagsFor(const Form& form) {
    if (form.borderStyle() == BorderStyle::None) return Qt::SplashScreen | Qt::FramelessWindowHint;
    return (form.showInTaskbar() ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

// Counts one of the window's own events for as long as it is being handled; an event may be the
// one that deletes the window, whose count then goes with it.
class Handling {
public:
    Handling(QObject& window, int& depth) : window_(&window), depth_(depth) { ++depth_; }
    ~Handling() {
        if (window_) --depth_;
    }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    QPointer<QObject> window_;
    int& depth_;
};

}  // namespace

FormWindow::FormWindow(Form& form) : QWidget(nullptr, flagsFor(form)), form_(&form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPalette(standardScheme());
    setFont(defaultFont());
    setWindowTitle(toQString(form.caption()));
    if (!form.icon().empty()) setWindowIcon(readIcon(toQString(form.icon())));
    if (!form.picture().empty()) picture_ = readPicture(toQString(form.picture()), devicePixelRatioF());
    setFixedSize(toPixelRect({0, 0, form.clientWidth(), form.clientHeight()}).size());

    for (Control* control : form.controls()) {
        if (control->isWindowless())
            windowless_.emplace_back(control, toPixelRect(control->geometry()));
        else
            viewOf(*control);
    }
    setUpTabOrder();
    for (Control* control : form.controls()) control->setObserver(this);
    shownColours_.noteAll(form);
    if (form.contextMenu()) {
        // The window's menu, not a text box's own, wherever the focus is.
        for (Control* control : form.controls())
            if (control->kind() == Kind::TextBox) widget(*control)->setContextMenuPolicy(Qt::NoContextMenu);
    }
    form.setObserver(this);
}

FormWindow::~FormWindow() { detach(); }

// The picture goes at once, not when the window is deleted later: the splash's would otherwise
// still be held while the main window that follows it is made.
void FormWindow::detach() {
    if (!form_) return;
    for (Control* control : form_->controls()) control->setObserver(nullptr);
    form_->setObserver(nullptr);
    releaseSpinners();
    pressed_ = nullptr;
    picture_ = QPixmap();
    windowless_.clear();
    shapePictures_ = ShapePictures();
    form_ = nullptr;
}

// A frame's view is made before the controls inside it, whose widgets are its children.
ControlView& FormWindow::viewOf(Control& control) {
    if (const auto it = views_.find(&control); it != views_.end()) return *it->second;
    QWidget* parent = control.container() ? viewOf(*control.container()).widget() : this;
    auto view = makeView(control, parent, *this);
    ControlView& made = *view;
    made.widget()->setToolTip(toQString(control.toolTip()));
    made.widget()->installEventFilter(this);
    made.syncAll();
    describe(*made.widget(), control);
    views_.emplace(&control, std::move(view));
    return made;
}

void FormWindow::setUpTabOrder() {
    QWidget* previous = nullptr;
    for (const Control* control : form_->tabOrder()) {
        QWidget* next = widget(*control);
        if (!next) continue;
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

// The frame is centred as far as the platform knows its margins before the window is mapped.
void FormWindow::showCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (!windowHandle()) create();
        QRect frame({}, size().grownBy(windowHandle()->frameMargins()));
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

// The splash's timer closes it just before the main window is made: given back at once, its
// native window's buffer no longer shares that moment's memory with the new window's pictures.
void FormWindow::closeByProgram() {
    closingByProgram_ = true;
    close();
    if (handling_ == 0) destroy();
}

bool FormWindow::dispatch(const std::function<void()>& handler) {
    if (!form_) return false;
    const Handling handling(*this, handling_);
    form_->program().dispatch(handler);
    return form_ != nullptr;
}

void FormWindow::syncOptions() {
    for (const auto& [control, view] : views_)
        if (control->kind() == Kind::OptionButton) view->sync(Property::Value);
}

void FormWindow::releaseSpinners() {
    for (const auto& [control, view] : views_)
        if (control->kind() == Kind::UpDown) static_cast<SpinnerWidget*>(view->widget())->release();
}

QWidget* FormWindow::widget(const Control& control) const {
    const auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second->widget();
}

QRect FormWindow::controlRect(const Control& control) const {
    if (const QWidget* w = widget(control)) return {w->mapTo(this, QPoint(0, 0)), w->size()};
    return toPixelRect(control.geometry());
}

void FormWindow::controlChanged(Control& control, Property property) {
    if (property == Property::Focus) {
        if (QWidget* w = widget(control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (control.isWindowless()) {
        if (property == Property::Geometry) {
            for (auto& [windowless, rect] : windowless_)
                if (windowless == &control) rect = toPixelRect(control.geometry());
            update();
        } else {
            update(toPixelRect(control.geometry()));
        }
    } else if (const auto it = views_.find(&control); it != views_.end()) {
        it->second->sync(property);
    }
    accessibilityChanged(*this, control, property);
}

Control* FormWindow::windowlessAt(const QPoint& pos) const {
    if (!form_) return nullptr;
    const QPointF at = QPointF(pos) + QPointF(0.5, 0.5);
    for (Control* control : form_->controls() | std::views::reverse)
        if (control->isWindowless() && toPixels(control->geometry()).contains(at)) return control;
    return nullptr;
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!form_) return painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.fillRect(event->rect(), toQColor(form_->backColor(), palette()));
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRegion& region = event->region();
    const QRect bounds = region.boundingRect();
    for (const auto& [control, rect] : windowless_)
        if (rect.intersects(bounds) && region.intersects(rect))
            paintWindowless(painter, *control, palette(), shapePictures_);
}

void FormWindow::announced(const std::string& text) { accessibilityAnnounced(*this, toQString(text)); }

void FormWindow::captionChanged() { setWindowTitle(toQString(form_->caption())); }

void FormWindow::namesChanged() {
    for (const Control* control : form_->controls()) accessibilityChanged(*this, *control, Property::Text);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = windowlessAt(event->position().toPoint());
        if (!dispatch([form = form_] { form->mouseDown.raise(); })) return;
    }
    QWidget::mousePressEvent(event);
}

// A label's Click is raised when the button goes up over the label it went down on.
void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    Control* released = windowlessAt(event->position().toPoint());
    const Control* pressed = std::exchange(pressed_, nullptr);
    if (released && released == pressed && released->kind() == Kind::Label)
        dispatch([form = form_, label = static_cast<Label*>(released)] { form->clickLabel(*label); });
}

// The second click of a double click is a double click, not another Click: a label has no
// handler for it.
void FormWindow::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = nullptr; }

bool FormWindow::offerKey(const QKeyEvent& event) {
    if (menuKey(event)) return true;
    KeyPress press{toKeyStroke(event), false};
    if (!form_ || press.stroke.key == Key::Other) return false;
    dispatch([form = form_, &press] { form->keyDown.raise(press); });
    return press.handled;
}

// Only the window itself has the focus here; keys for its widgets were offered on their way in.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    const QWidget* focused = focusWidget();
    if ((!focused || focused == this) && offerKey(*event)) return;
    QWidget::keyPressEvent(event);
}

bool FormWindow::event(QEvent* event) {
    const Handling handling(*this, handling_);
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const Control* control = windowlessAt(help->pos());
    if (control && !control->toolTip().empty())
        QToolTip::showText(help->globalPos(), toQString(control->toolTip()), this, controlRect(*control));
    else
        QToolTip::hideText();
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // The form has the first say on a key for the focused widget. A key that the widget leaves
    // passes on to its frame and the window, but it was offered already.
    if (event->type() == QEvent::KeyPress && watched == focusWidget())
        return offerKey(*static_cast<QKeyEvent*>(event)) || QWidget::eventFilter(watched, event);
    // A windowed control without a tool tip shows none: the request must not pass on to the frame
    // or form behind it.
    if (event->type() == QEvent::ToolTip && static_cast<QWidget*>(watched)->toolTip().isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A right-click anywhere the controls leave it to the window, or the Menu key.
void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!form_ || !form_->contextMenu()) return QWidget::contextMenuEvent(event);
    requestMenu(event->globalPos());
}

// The keys that ask for the context menu from the keyboard, wherever the focus is, open it beside
// the focused control. They are keys, not shortcuts: a shortcut waits for the window to be the
// active one, which without a window manager it may never be.
bool FormWindow::menuKey(const QKeyEvent& event) {
    const bool asked = event.key() == Qt::Key_Menu ||
                       (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
    if (!asked || !form_ || !form_->contextMenu()) return false;
    const QWidget* focus = focusWidget() ? focusWidget() : this;
    requestMenu(focus->mapToGlobal(focus->rect().center()));
    return true;
}

void FormWindow::requestMenu(const QPoint& at) {
    menuAt_ = at;
    dispatch([form = form_] { form->menuRequested.raise(); });
}

// Closing a window with its close button ends the program at once.
void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closingByProgram_ || !form_) return;
    Program& program = form_->program();
    program.dispatch([&] { program.end(); });
}

}  // namespace toolkit::qt
