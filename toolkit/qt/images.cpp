#include "toolkit/qt/images.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <memory>

namespace toolkit::qt {

namespace {

constexpr int kDensePictureScale = 2;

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
        if (device.open(QIODevice::ReadOnly) && (plugin->capabilities(&device, format) & QImageIOPlugin::CanRead)) {
            const std::unique_ptr<QImageIOHandler> handler(plugin->create(&device, format));
            read = handler && handler->read(&image);
        }
    }
    loader->unload();
    return read;
}

}  // namespace

QIcon readIcon(const QString& file) {
    QIcon icon(QPixmap::fromImage(readImage(file)));
    const QFileInfo named(file);
    const QString sizes = named.completeBaseName() + QStringLiteral("-*.") + named.suffix();
    for (const QFileInfo& size : named.dir().entryInfoList({sizes}, QDir::Files, QDir::Name))
        icon.addPixmap(QPixmap::fromImage(readImage(size.filePath())));
    return icon;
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
    QImageReader reader(file);
    if (!suffix.isEmpty()) {
        reader.setFormat(suffix);
        reader.setAutoDetectImageFormat(false);
    }
    return reader.read();
}

}  // namespace toolkit::qt
