// Decodes the splash picture once, at build time, into a PNG of the very same pixels. The program
// carries that PNG: its decoder is built into Qt, so at start-up no JPEG library is loaded, and
// none stays in memory for the rest of the run.
//
//     dotrune_splash_png SPLASH.jpg OUT.png

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

namespace {
// For PNG, Qt maps quality 0 to the strongest compression; the pixels are lossless either way.
constexpr int kSmallestFile = 0;

int fail(const char* what, const QString& file, const QString& why) {
    std::fprintf(stderr, "dotrune_splash_png: cannot %s %s: %s\n", what, qPrintable(file), qPrintable(why));
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: dotrune_splash_png SPLASH.jpg OUT.png\n", stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QImageReader reader(source);
    const QImage picture = reader.read();
    if (picture.isNull()) return fail("read", source, reader.errorString());

    QImageWriter writer(target, "png");
    writer.setQuality(kSmallestFile);
    if (!writer.write(picture)) return fail("write", target, writer.errorString());

    // The program shows what it reads back, so that is what must match.
    const QImage carried(target, "png");
    if (carried.convertToFormat(picture.format()) != picture)
        return fail("carry", source, QStringLiteral("the PNG read back differs from the picture"));
    return 0;
}
