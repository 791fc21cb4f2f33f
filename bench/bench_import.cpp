// Importing address-book files at scale.
//   contacts_import_rss_ratio: the most memory the process gained while importing (read, preview entries,
//     store) a 10 MB vCard file and a 10 MB CSV file without photos, over the file's size; the larger of the
//     two (each is printed too). The peak is the kernel's high-water mark, reset before each import.
//   contacts_import_scaling: time per card importing 100,000 cards over time per card importing 10,000
//     (every hundredth with an embedded photo), each the best of its rounds.

#include "Bench.h"
#include "ContactDuplicates.h"
#include "ContactImport.h"
#include "DataFolder.h"
#include "DataSettings.h"
#include "DataView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

QByteArray vCard(int i, const QByteArray &photo)
{
    const QByteArray n = QByteArray::number(i);
    QByteArray out = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xc3\xbcller" + n
        + ";J\xc3\xb6rg;;;\r\nFN:J\xc3\xb6rg M\xc3\xbcller" + n + "\r\nEMAIL;TYPE=INTERNET,PREF:jorg" + n
        + "@example.org\r\nTEL;TYPE=HOME:555-0" + n + "\r\nTEL;TYPE=CELL:555-1" + n
        + "\r\nADR;TYPE=HOME:;;12 Elm Street\\, Flat " + n
        + ";Springfield;IL;62701;USA\r\nBDAY:1970-04-12\r\nNOTE:Met at the fair\\; likes tea\r\n";
    if (!photo.isEmpty())
        out += "PHOTO;ENCODING=b;TYPE=JPEG:" + photo + "\r\n";
    return out + "END:VCARD\r\n";
}

// A phone's export of `count` cards (every hundredth with a photo when asked), or one of at least `bytes`.
QByteArray vCardBook(int count, bool photos, qint64 bytes = 0)
{
    const QByteArray photo = photos ? bench::foldedCardPhoto() : QByteArray();
    QByteArray out;
    for (int i = 0; i < count || out.size() < bytes; ++i)
        out += vCard(i, i % 100 == 0 ? photo : QByteArray());
    return out;
}

// A mail client's CSV export of at least `bytes`.
QByteArray csvBook(qint64 bytes)
{
    QByteArray out = "First Name,Last Name,E-mail Address,Home Phone,Mobile Phone,Home Street,Home City,"
                     "Home Postal Code,Birthday,Notes\r\n";
    for (int i = 0; out.size() < bytes; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "J\xc3\xb6rg,M\xc3\xbcller" + n + ",jorg" + n + "@example.org,555-0" + n + ",555-1" + n
            + ",\"12 Elm Street, Flat " + n
            + "\",Springfield,62701,1970-04-12,\"Met at the fair; likes tea\"\r\n";
    }
    return out;
}

QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Reads, previews and stores a file into an empty book, as the import window does; returns the added.
int importInto(const QString &dataFolder, const QString &path)
{
    store::DataView view(dataFolder, store::DataSettings::brief());
    const contacts::StoredContacts stored(view);
    const contacts::ContactImport::Preview preview = contacts::ContactImport::preview(path, stored, {});
    return contacts::ContactImport::store(view, preview.entries).added;
}

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The most memory one import gains over what the process held before it, over the file's size.
double rssRatio(const QString &path)
{
    QTemporaryDir data;
    store::ensureDataFolder(data.path());
    const qint64 size = QFileInfo(path).size();
    malloc_trim(0);
    const qint64 before = statusKb("VmRSS:");
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs")); // "5" resets the high-water mark
        if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
            qWarning("import bench: the peak memory cannot be reset; the figure includes earlier work");
    }
    const int added = importInto(data.path(), path);
    const qint64 peak = statusKb("VmHWM:");
    if (added <= 0)
        qWarning("import bench: nothing was imported from %s", qPrintable(path));
    return double(peak - before) * 1024.0 / double(size);
}

void benchMemory()
{
    QTemporaryDir dir;
    constexpr qint64 tenMegabytes = 10LL << 20;
    const QString vcf = written(dir, QStringLiteral("phone.vcf"), vCardBook(0, false, tenMegabytes));
    const QString csv = written(dir, QStringLiteral("mail.csv"), csvBook(tenMegabytes));
    const double vcard = rssRatio(vcf);
    const double table = rssRatio(csv);
    bench::report(QStringLiteral("contacts_import_rss_ratio_vcard"), vcard);
    bench::report(QStringLiteral("contacts_import_rss_ratio_csv"), table);
    bench::report(QStringLiteral("contacts_import_rss_ratio"), std::max(vcard, table));
}

// The best time per card of `rounds` imports of `count` cards, in microseconds.
double perCard(int count, int rounds)
{
    QTemporaryDir dir;
    const QString path = written(dir, QStringLiteral("phone.vcf"), vCardBook(count, true));
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir data;
        store::ensureDataFolder(data.path());
        QElapsedTimer timer;
        timer.start();
        const int added = importInto(data.path(), path);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e3 / count);
        if (added != count)
            qWarning("import bench: %d of %d cards were imported", added, count);
    }
    return best;
}

void benchScaling()
{
    const double small = perCard(10000, 3);
    const double large = perCard(100000, 2);
    bench::report(QStringLiteral("contacts_import_us_per_card_10000"), small);
    bench::report(QStringLiteral("contacts_import_us_per_card_100000"), large);
    bench::report(QStringLiteral("contacts_import_scaling"), large / small);
}

void run()
{
    benchMemory();
    benchScaling();
}

bench::Registrar registrar("import", run);

} // namespace
