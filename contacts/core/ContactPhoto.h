#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QString>

namespace contacts {

/// Whether a picture an address-book file brings may become a contact's picture: it must decode whole,
/// within the limits the pages draw pictures under (at most 400 million pixels, a header that the file's
/// size can hold, a JPEG that is not cut short). A linked file must also be a regular file of at most
/// maxFileBytes.
class ContactPhoto
{
public:
    static constexpr qint64 maxFileBytes = 64LL << 20;

    /// None when the bytes decode as a picture; else why not, in words.
    static store::Failure problemWith(const QByteArray &bytes);
    /// The same for a file on this computer.
    static store::Failure problemWithFile(const QString &path);
};

} // namespace contacts
