#pragma once

#include "ImportProgress.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace contacts {

/// One content line of a vCard: its group, name, parameters and raw value.
struct VCardProperty
{
    QString group;
    QString name; ///< upper case
    QList<QPair<QString, QString>> params; ///< names upper case; bare 2.1 parameters become TYPE or ENCODING
    QByteArray raw;
    int line = 0;

    mutable std::optional<QSet<QString>> typeCache;
    int pref = -1; ///< preference(), once worked out

    QString param(const QString &key) const; ///< empty when the line has no such parameter
    const QSet<QString> &types() const; ///< the TYPE values, lower case
    int preference() const; ///< 1 for the preferred one (PREF=1, TYPE=PREF), 1000 without
    bool isBinary() const; ///< base64 encoded
};

/// Physical lines → logical lines (1-based line number, bytes): folding (a line starting with a blank
/// continues the one before), quoted-printable soft breaks (a line ending in "=") and 2.1 base64 blocks
/// written without blanks.
/// Stops early (giving no lines) when the progress is cancelled.
QList<QPair<int, QByteArray>> vCardLines(const QByteArray &data, const ImportProgress &progress = {});
/// Reads "group.NAME;PARAM=x;BARE:value"; false for a line without a name and a colon.
bool parseVCardLine(const QByteArray &line, int number, VCardProperty &property);
/// The value as text: quoted-printable decoded, in its character set (UTF-8, else Latin-1).
QString vCardText(const VCardProperty &p);
/// Splits on an unescaped separator, keeping the escapes for vCardUnescape().
QStringList vCardSplit(const QString &value, QChar separator);
/// Backslash escapes undone (\n and \N a line break), line breaks as "\n".
QString vCardUnescape(const QString &value);

} // namespace contacts
