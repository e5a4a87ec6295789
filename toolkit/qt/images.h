#pragma once

#include <QImage>
#include <QString>

namespace toolkit::qt {

// An image that the program carries, read without leaving anything behind that only this read
// needed: no cached copy, and no image plugin kept loaded.
QImage readImage(const QString& file);

}  // namespace toolkit::qt
