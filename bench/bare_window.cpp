#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// The floor for start-up: the least a Qt Widgets program does to put a borderless window of the
// splash's size in the middle of the screen.
namespace {
constexpr int kWidth = 462;
constexpr int kHeight = 344;
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.setFixedSize(kWidth, kHeight);
    QRect frame({}, window.size());
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    return QApplication::exec();
}
