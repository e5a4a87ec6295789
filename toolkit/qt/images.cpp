#include "toolkit/qt/images.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPluginLoader>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace toolkit::qt {

namespace {

constexpr int kDensePictureScale = 2;

// Pictures are read straight from their files: their readers ask for whole blocks, and a buffer
// would bring its code into memory at every start for these few reads alone.
bool openUnbuffered(QFile& device) { return device.open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

// A reader of the opened file; a file that cannot be opened is left to the reader's own search.
void readFrom(QImageReader& reader, QFile& device) {
    if (openUnbuffered(device))
        reader.setDevice(&device);
    else
        reader.setFileName(device.fileName());
}

// The plugin that reads a format, found by the keys in its metadata, which are read without
// loading it; nullptr when the format is Qt's own.
std::unique_ptr<QPluginLoader> pluginFor(const QByteArray& format) {
    const QString key = QString::fromLatin1(format);
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/imageformats"));
        for (const QString& name : folder.entryList(QDir::Files)) {
            auto loader = std::make_unique<QPluginLoader>(folder.filePath(name));
            const QJsonObject meta = loader->metaData().value(QStringLiteral("MetaData")).toObject();
            if (meta.value(QStringLiteral("Keys")).toArray().contains(key)) return loader;
        }
    }
    return nullptr;
}

// Through a plugin loaded for this one read and unloaded after it. Qt keeps the plugins that its
// image reader loads until the program ends; the splash's JPEG decoder, with its library of over
// half a megabyte, is wanted only for a moment at start-up.
bool readThroughPlugin(const QString& file, const QByteArray& format, QImage& image) {
    const std::unique_ptr<QPluginLoader> loader = pluginFor(format);
    if (!loader) return false;
    // A plugin loader's default hint keeps the library mapped even after it is unloaded.
    loader->setLoadHints({});
    bool read = false;
    if (auto* plugin = qobject_cast<QImageIOPlugin*>(loader->instance())) {
        QFile device(file);
        if (openUnbuffered(device) && (plugin->capabilities(&device, format) & QImageIOPlugin::CanRead)) {
            const std::unique_ptr<QImageIOHandler> handler(plugin->create(&device, format));
            read = handler && handler->read(&image);
        }
    }
    loader->unload();
    return read;
}

}  // namespace

namespace {

// An icon of picture files, one for each size, read only when a size is asked for and not kept:
// the window system copies a window's icon at every size when the window is made, and a window
// would otherwise hold a third of a megabyte of pictures that nothing draws again.
class PictureFilesIconEngine : public QIconEngine {
public:
    void addFile(const QString& file, const QSize& size, QIcon::Mode, QIcon::State) override {
        files_.push_back({size, file});
        std::sort(files_.begin(), files_.end(),
                  [](const Sized& a, const Sized& b) { return a.size.width() < b.size.width(); });
    }
    QIconEngine* clone() const override { return new PictureFilesIconEngine(*this); }
    bool isNull() override { return files_.empty(); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Sized& file : files_) sizes.push_back(file.size);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const Sized* file = bestFor(size);
        return file ? file->size.boundedTo(size) : QIconEngine::actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Sized* file = bestFor(size);
        if (!file) return {};
        QImage image = readImage(file->path);
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    struct Sized {
        QSize size;
        QString path;
    };
    // The smallest picture at least as large as asked for, else the largest.
    const Sized* bestFor(const QSize& size) const {
        if (files_.empty()) return nullptr;
        for (const Sized& file : files_)
            if (file.size.width() >= size.width() && file.size.height() >= size.height()) return &file;
        return &files_.back();
    }

    std::vector<Sized> files_;
};

}  // namespace

// The names are compared by hand: a name filter would bring in the regular expression library,
// half a megabyte of memory for a moment's use.
QIcon readIcon(const QString& file) {
    auto* engine = new PictureFilesIconEngine;
    // The size from the picture's header, read as its suffix names it: guessing the format would
    // load every image plugin.
    auto add = [engine](const QString& path) {
        QFile device(path);
        QImageReader header;
        readFrom(header, device);
        header.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
        header.setAutoDetectImageFormat(false);
        engine->addFile(path, header.size(), QIcon::Normal, QIcon::Off);
    };
    add(file);
    const QFileInfo named(file);
    const QString prefix = named.completeBaseName() + QLatin1Char('-');
    const QString suffix = QLatin1Char('.') + named.suffix();
    const QDir folder = named.dir();
    // Listed by name alone: to tell a file from a folder among the program's resources, Qt reads
    // the start of each entry's data, the dense splash picture's too, which a start on a screen
    // of the usual density never reads otherwise. A name that matches is one of the pictures.
    constexpr QDir::Filters kEveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : folder.entryList(kEveryEntry, QDir::Name))
        if (name.startsWith(prefix) && name.endsWith(suffix)) add(folder.filePath(name));
    return QIcon(engine);
}

QPixmap readPicture(const QString& file, qreal density) {
    const QFileInfo named(file);
    const QString dense = named.dir().filePath(named.completeBaseName() +
                                               QStringLiteral("@%1x.").arg(kDensePictureScale) + named.suffix());
    if (density <= 1 || !QFileInfo::exists(dense)) return QPixmap::fromImage(readImage(file));
    QImage picture = readImage(dense);
    const QSize size = (QSizeF(picture.size()) * density / kDensePictureScale).toSize();
    if (size != picture.size()) picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(density);
    return QPixmap::fromImage(picture);
}

// A suffix names the format, so that no image plugin is loaded to guess it.
QImage readImage(const QString& file) {
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    QImage image;
    if (!suffix.isEmpty() && readThroughPlugin(file, suffix, image)) return image;
    QFile device(file);
    QImageReader reader;
    readFrom(reader, device);
    if (!suffix.isEmpty()) {
        reader.setFormat(suffix);
        reader.setAutoDetectImageFormat(false);
    }
    return reader.read();
}

}  // namespace toolkit::qt
