#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace makeart {

/// Writes a Windows icon file holding several sizes of one picture, each as a 32-bit
/// bottom-up bitmap with its alpha channel and a matching 1-bit mask.
class IcoWriter
{
public:
    static QByteArray encode(const QList<QImage> &images);
    static bool write(const QList<QImage> &images, const QString &path);
};

} // namespace makeart
