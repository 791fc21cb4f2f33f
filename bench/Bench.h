#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace bench {

/// Registers a benchmark group; fendry-bench runs them all, or those named on its command line.
struct Registrar
{
    Registrar(const char *group, std::function<void()> run);
};

void report(const QString &name, double value); ///< prints "name: value"
double rssMegabytes();
/// A small JPEG as a vCard 3.0 PHOTO value: base64, folded at 74 characters with CRLF and a blank.
QByteArray foldedCardPhoto();

} // namespace bench
