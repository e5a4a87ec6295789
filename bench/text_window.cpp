#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstring>

// The bare window with the kinds of controls that the main window shows, each named on the command
// line, in the fonts the game asks for: what text and each kind of control add to the bare
// window's peak memory, apart from the program itself.
//
//     text_window [sans] [serif] [edit] [frameless-edit] [button] [check] [option]
namespace {
constexpr int kWidth = 462;
constexpr int kHeight = 344;
constexpr int kLeft = 10;
constexpr int kRowHeight = 36;
constexpr int kControlWidth = 120;
constexpr int kControlHeight = 32;
constexpr double kCaptionPoints = 8;
constexpr double kLargeSerifPoints = 18;

QFont unshaped(const char* family, double points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QWidget* make(const char* kind, QWidget& window) {
    if (std::strcmp(kind, "sans") == 0) return new QLabel(QStringLiteral("No. of Pieces"), &window);
    if (std::strcmp(kind, "serif") == 0) {
        auto* label = new QLabel(QStringLiteral("Turn:"), &window);
        label->setFont(unshaped("Times New Roman", kLargeSerifPoints));
        return label;
    }
    if (std::strcmp(kind, "edit") == 0 || std::strcmp(kind, "frameless-edit") == 0) {
        auto* edit = new QLineEdit(QStringLiteral("20"), &window);
        edit->setFrame(std::strcmp(kind, "edit") == 0);
        return edit;
    }
    if (std::strcmp(kind, "button") == 0) return new QPushButton(QStringLiteral("Begin"), &window);
    if (std::strcmp(kind, "check") == 0) return new QCheckBox(QStringLiteral("Infinite"), &window);
    if (std::strcmp(kind, "option") == 0) return new QRadioButton(QStringLiteral("Green"), &window);
    return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setFont(unshaped("Liberation Sans", kCaptionPoints));
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.setFixedSize(kWidth, kHeight);
    for (int i = 1; i < argc; ++i) {
        QWidget* control = make(argv[i], window);
        if (!control) {
            std::fprintf(stderr, "text_window: no control called %s\n", argv[i]);
            return 2;
        }
        control->setGeometry(kLeft, kLeft + (i - 1) * kRowHeight, kControlWidth, kControlHeight);
    }
    QRect frame({}, window.size());
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    return QApplication::exec();
}
