#include <QImage>
#include <QString>
#include <QTest>

namespace {

// The icon is a grid of four by four cells: column c holds c red discs with a green one on top,
// so that the green ones make a diagonal rising to the right.
constexpr int kCells = 4;
constexpr int kSmallest = 16;
constexpr int kCellPixelsAtSmallest = kSmallest / kCells;

enum class Disc { None, Green, Red };

Disc discAt(int column, int row) {
    const int level = kCells - 1 - row;
    if (level > column) return Disc::None;
    return level == column ? Disc::Green : Disc::Red;
}

// A disc's body where the shine is not: half a sixteenth of the icon below and right of its
// centre.
QPoint bodyPixel(int column, int row, int size) {
    const double cell = double(size) / kCells;
    const double offset = double(size) / (2 * kSmallest);
    return {int((column + 0.5) * cell + offset), int((row + 0.5) * cell + offset)};
}

// At 16 pixels a disc fills its cell of 4 x 4 but for the corners, which show only a little of its
// rim: every pixel is either nearly covered or nearly clear, none half, as a crisp drawing is.
constexpr int kCovered = 224;
constexpr int kCorner = 96;

bool isCorner(int x, int y) {
    const int last = kCellPixelsAtSmallest - 1;
    return (x == 0 || x == last) && (y == 0 || y == last);
}

QImage icon(int size) {
    const QString name =
        size == 32 ? QStringLiteral(":/dotrune/dotrune.png") : QStringLiteral(":/dotrune/dotrune-%1.png").arg(size);
    return QImage(name).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void eachCellShowsItsDisc_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void eachCellShowsItsDisc() {
        QFETCH(int, size);
        const QImage image = icon(size);
        QCOMPARE(image.size(), QSize(size, size));
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                const QPoint at = bodyPixel(column, row, size);
                const QRgb pixel = image.pixel(at);
                const QByteArray where = QStringLiteral("column %1, row %2 at (%3, %4)")
                                             .arg(column)
                                             .arg(row)
                                             .arg(at.x())
                                             .arg(at.y())
                                             .toUtf8();
                switch (discAt(column, row)) {
                case Disc::None:
                    QVERIFY2(qAlpha(pixel) == 0, where);
                    break;
                case Disc::Green:
                    QVERIFY2(
                        qAlpha(pixel) == 255 && qGreen(pixel) > 2 * qRed(pixel) && qGreen(pixel) > 2 * qBlue(pixel),
                        where);
                    break;
                case Disc::Red:
                    QVERIFY2(qAlpha(pixel) == 255 && qRed(pixel) > 2 * qGreen(pixel) && qRed(pixel) > 2 * qBlue(pixel),
                             where);
                    break;
                }
            }
        }
    }

    void smallestKeepsEachDiscToTheGrid() {
        const QImage image = icon(kSmallest);
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                const Disc disc = discAt(column, row);
                for (int y = 0; y < kCellPixelsAtSmallest; ++y) {
                    for (int x = 0; x < kCellPixelsAtSmallest; ++x) {
                        const int alpha =
                            qAlpha(image.pixel(column * kCellPixelsAtSmallest + x, row * kCellPixelsAtSmallest + y));
                        const QByteArray where = QStringLiteral("pixel (%1, %2) of column %3, row %4 has alpha %5")
                                                     .arg(x)
                                                     .arg(y)
                                                     .arg(column)
                                                     .arg(row)
                                                     .arg(alpha)
                                                     .toUtf8();
                        if (disc == Disc::None)
                            QVERIFY2(alpha == 0, where);
                        else if (isCorner(x, y))
                            QVERIFY2(alpha <= kCorner, where);
                        else
                            QVERIFY2(alpha >= kCovered, where);
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "tst_icon.moc"
