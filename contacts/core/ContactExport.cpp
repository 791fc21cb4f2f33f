/*
 * Builds vCard 4.0 or CSV bytes in memory from contact rows and puts finished bytes on disk. A
 * caller fetches rows with contacts() and hands them to vCard(), csv() or writeCsv(); nothing is
 * kept between calls. A vCard carries its photos inside as base64 data, while a CSV names them, so
 * csv() also returns the picture files that belong beside it. writeCsv() copies those first and
 * writes the CSV last, so a failed folder or copy ends the export before the CSV is touched.
 */
#include "ContactExport.h"

#include "CsvReader.h"
#include "Folders.h"
#include "ImportPhotos.h"
#include "Scratch.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace contacts {

namespace {

QString field(const QVariantMap &row, const char *name)
{
    return row.value(QString::fromLatin1(name)).toString();
}

// Folds a content line at 75 octets, never inside a UTF-8 sequence.
void appendFolded(QByteArray &out, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    int start = 0;
    // The limits count UTF-8 bytes without the line break. A continuation line starts with a space
    // that counts too, which leaves 74 for text. A line of 160 ASCII bytes goes out as 75, 74 and
    // 11; one of exactly 75 is not folded.
    int limit = 75;
    while (bytes.size() - start > limit) {
        int cut = start + limit;
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first
        // byte. If a two-byte letter sits at offsets 74 and 75, the cut goes from 75 to 74 and the
        // letter opens the next line.
        while (cut > start && (uchar(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        limit = 74;
    }
    out += bytes.mid(start);
    out += "\r\n";
}

// "03/09/1980" becomes BDAY:19800309 and "03/09" becomes BDAY:--0309, the vCard form without a
// year. Text that fits neither pattern, or a full date that does not exist such as "02/30/1980",
// is kept as escaped free text so that it is not lost.
QString birthdayValue(const QString &birthday)
{
    static const QRegularExpression full(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    static const QRegularExpression monthDay(QStringLiteral("^(\\d{2})/(\\d{2})$"));
    if (const auto m = full.match(birthday);
        m.hasMatch() && QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt()).isValid())
        return QStringLiteral("BDAY:%1%2%3").arg(m.captured(3), m.captured(1), m.captured(2));
    if (const auto m = monthDay.match(birthday); m.hasMatch())
        return QStringLiteral("BDAY:--%1%2").arg(m.captured(1), m.captured(2));
    return QStringLiteral("BDAY;VALUE=text:") + ContactExport::escaped(birthday);
}

// An empty result tells vCard() to leave the PHOTO line out: nothing or the placeholder is stored,
// the file cannot be opened, or its bytes are not an image. The type comes from the bytes, so a
// PNG named .jpg is still labelled image/png.
QString photoValue(const QString &stored, const store::Folders &folders)
{
    if (stored.trimmed().isEmpty() || stored.trimmed() == QLatin1String("imagenotavailable.jpg"))
        return {};
    QFile file(folders.resolve(stored.trimmed()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const QString mime = QMimeDatabase().mimeTypeForData(bytes).name();
    if (!mime.startsWith(QLatin1String("image/")))
        return {};
    return QStringLiteral("PHOTO:data:%1;base64,%2").arg(mime, QString::fromLatin1(bytes.toBase64()));
}

// A parameter value with RFC 6868 caret escapes.
QString paramValue(const QString &value)
{
    QString out = value;
    // The caret has to be doubled first, or the carets put in for quotes and line breaks would be
    // doubled as well. CRLF goes before the bare line feed, otherwise its carriage return would
    // stay behind.
    out.replace(QLatin1Char('^'), QStringLiteral("^^")).replace(QLatin1Char('"'), QStringLiteral("^'"));
    out.replace(QLatin1String("\r\n"), QStringLiteral("^n")).replace(QLatin1Char('\n'), QStringLiteral("^n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

QList<QVariantMap> ContactExport::contacts(store::DataView &view, Which which)
{
    return store::queryList(
        view, QStringLiteral("contacts"), which == Which::Ticked ? QStringLiteral("newsletter") : QString());
}

QString ContactExport::escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\r')) {
            // CRLF is one line break, so its line feed is skipped here; without this it would come
            // out as two \n escapes.
            if (i + 1 < value.size() && value[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray ContactExport::vCard(const QList<QVariantMap> &contacts, const store::Folders &folders)
{
    QByteArray out;
    for (const QVariantMap &row : contacts) {
        const QString first = field(row, "fname");
        const QString last = field(row, "lname");
        out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
        // FN is written even when both names are empty, because vCard 4.0 requires it; trimming
        // drops the joining space when one name is missing.
        appendFolded(out, QStringLiteral("FN:") + escaped((first + QLatin1Char(' ') + last).trimmed()));
        // Passing both values to one arg() call matters: with two calls, a "%2" inside a last name
        // would be taken for the second placeholder.
        appendFolded(out, QStringLiteral("N:%1;%2;;;").arg(escaped(last), escaped(first)));
        if (!field(row, "email").isEmpty())
            appendFolded(out, QStringLiteral("EMAIL;PREF=1:") + escaped(field(row, "email")));
        const QList<QPair<const char *, const char *>> phones = { { "hphone", "home,voice" },
            { "cophone", "work,voice" }, { "cellphone", "cell" }, { "fax", "fax" } };
        for (const auto &[name, type] : phones) {
            if (!field(row, name).isEmpty())
                appendFolded(out,
                    QStringLiteral("TEL;TYPE=\"%1\";VALUE=text:%2")
                        .arg(QString::fromLatin1(type), escaped(field(row, name))));
        }
        // The stored address is one free text, so it goes whole into the street part, the third of
        // ADR's seven, and again into LABEL. The two places need different escapes: carets in the
        // quoted parameter, backslashes in the value.
        if (const QString address = field(row, "address"); !address.isEmpty())
            appendFolded(
                out, QStringLiteral("ADR;LABEL=%1:;;%2;;;;").arg(paramValue(address), escaped(address)));
        if (!field(row, "notes").isEmpty())
            appendFolded(out, QStringLiteral("NOTE:") + escaped(field(row, "notes")));
        if (!field(row, "interest").isEmpty())
            appendFolded(out, QStringLiteral("X-INTEREST:") + escaped(field(row, "interest")));
        if (!field(row, "birthday").trimmed().isEmpty())
            appendFolded(out, birthdayValue(field(row, "birthday")));
        if (const QString photo = photoValue(field(row, "cimage"), folders); !photo.isEmpty())
            appendFolded(out, photo);
        out += "END:VCARD\r\n";
    }
    return out;
}

QByteArray ContactExport::csv(const QList<QVariantMap> &contacts)
{
    return csv(contacts, QString(), store::Folders()).bytes; // no photo folder: no photo is looked for
}

namespace {

// A photo's name in the folder beside the CSV file: the contact's name, made safe, numbered when taken.
QString exportedPhotoName(const QVariantMap &row, const QString &source, QSet<QString> &taken)
{
    const QString base = ImportPhotos::baseName(field(row, "fname") + QLatin1Char(' ') + field(row, "lname"));
    QString suffix = QFileInfo(source).suffix().toLower();
    suffix.removeIf([](QChar c) { return !c.isLetterOrNumber() || c.unicode() > 0x7f; });
    if (suffix.isEmpty() || suffix.size() > 5)
        suffix = QStringLiteral("jpg");
    QString name = base + QLatin1Char('.') + suffix;
    // Names are compared in lower case so that two photos do not collide where the file system
    // ignores case. A second photo with the base ann and suffix jpg becomes ann-2.jpg, a third
    // ann-3.jpg.
    for (int n = 2; taken.contains(name.toLower()); ++n)
        name = QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
    taken.insert(name.toLower());
    return name;
}

} // namespace

ContactExport::CsvFile ContactExport::csv(
    const QList<QVariantMap> &contacts, const QString &photoFolder, const store::Folders &folders)
{
    // Values meet their headers by position alone, so this order has to match
    // CsvReader::exportHeaders(); a column added to one must be added at the same place in the
    // other.
    static const QStringList fields
        = { QStringLiteral("fname"), QStringLiteral("lname"), QStringLiteral("email"),
              QStringLiteral("hphone"), QStringLiteral("cophone"), QStringLiteral("cellphone"),
              QStringLiteral("fax"), QStringLiteral("address"), QStringLiteral("notes"),
              QStringLiteral("interest"), QStringLiteral("birthday"), QStringLiteral("cimage") };
    CsvFile out;
    QSet<QString> taken;
    QStringList lines;
    QStringList header;
    for (const QString &h : CsvReader::exportHeaders())
        header << CsvReader::quoted(h);
    lines << header.join(QLatin1Char(','));
    for (const QVariantMap &row : contacts) {
        QStringList values;
        for (const QString &f : fields) {
            QString value = row.value(f).toString();
            if (f == QLatin1String("cimage") && value == QLatin1String("imagenotavailable.jpg"))
                value.clear();
            if (f == QLatin1String("cimage") && !value.isEmpty() && !photoFolder.isEmpty()) {
                // The cell gets the new relative name and the pair records where the picture comes
                // from. Whether the source exists is left to writeCsv().
                const QString source = folders.resolve(value.trimmed());
                const QString name = photoFolder + QLatin1Char('/') + exportedPhotoName(row, source, taken);
                out.photos.append({ source, name });
                value = name;
            }
            values << CsvReader::quoted(CsvReader::formulaSafe(value));
        }
        lines << values.join(QLatin1Char(','));
    }
    out.bytes = QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    return out;
}

store::Failure ContactExport::writeCsv(
    const QString &path, const QList<QVariantMap> &contacts, const store::Folders &folders)
{
    const QFileInfo info(path);
    const QString folderName = info.completeBaseName() + QStringLiteral(" photos");
    const CsvFile file = csv(contacts, folderName, folders);
    if (!file.photos.isEmpty()) {
        const QDir beside = info.absoluteDir();
        if (!beside.mkpath(folderName))
            return { QObject::tr(
                         "The folder %1 could not be made for the contacts' photos. Choose another folder.")
                         .arg(QDir::toNativeSeparators(beside.filePath(folderName))),
                beside.filePath(folderName) };
        for (const auto &[source, name] : file.photos) {
            const QString target = beside.filePath(name);
            QFile::remove(target); // a photo of an earlier export of the same name is replaced
            // A source that is gone is passed over, so one lost picture does not stop the export;
            // a copy that fails does.
            if (QFileInfo::exists(source) && !QFile::copy(source, target))
                return { QObject::tr("The photo %1 could not be written. Choose another folder.")
                             .arg(QDir::toNativeSeparators(target)),
                    target };
        }
    }
    return write(path, file.bytes);
}

store::Failure ContactExport::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // A short write counts as a failure like a failed open or commit. Without commit() QSaveFile
    // discards its temporary file, so a file already at this path keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return { QObject::tr(
                     "The contacts could not be written to %1: %2. Choose another folder or file name.")
                     .arg(QDir::toNativeSeparators(path), file.errorString()),
            path };
    return {};
}

} // namespace contacts
