#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace toolkit::qt {

// An image that the program carries, read without leaving anything behind that only this read
// needed: no cached copy, and no image plugin kept loaded.
QImage readImage(const QString& file);

// A window icon at every size the program carries: the named image, and the same picture at other
// sizes beside it, named after it with the size appended (dotrune.png, dotrune-16.png, ...).
QIcon readIcon(const QString& file);

// A picture for a screen of the given pixel density, drawn from the densest the program carries:
// the named image, or the same one drawn for twice the density beside it (splash@2x.jpg), brought
// to the screen's density once so that painting copies it pixel for pixel.
QPixmap readPicture(const QString& file, qreal density);

}  // namespace toolkit::qt
