#include "PageMaker.h"

#include "PageDocument.h"
#include "ReportBuilder.h"
#include "ReportEngine.h"

#include "DataView.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>

#include <cstdio>
#include <mutex>

namespace mail {

namespace {

// The report engine's picture and text caches are shared by the whole process and not yet safe to use
// from several threads at once: until they are, pages are painted one at a time (still on a worker,
// while the previous message travels).
std::mutex &paintLock()
{
    static std::mutex lock;
    return lock;
}

QVariantHash recordAt(const store::Table &table, qint64 recno)
{
    QVariantHash record;
    for (const QString &field : table.def().fieldNames())
        record.insert(field, table.valueAt(recno, field));
    return record;
}

store::Table &ensureOpen(store::DataView &view, const QString &name)
{
    if (store::Table *table = view.table(name))
        return *table;
    return view.open(name);
}

} // namespace

PageMaker::PageMaker(store::DataView &view, const QString &contactReport, bool additionalPage, const QString &theme)
    : m_contact(output::ReportLayout::load(contactReport))
{
    if (additionalPage)
        m_additional = output::ReportLayout::load(QStringLiteral("additionalimages"));
    const QString current = view.currentName();
    m_base.theme = theme;
    m_base.currentTable = QStringLiteral("tcontacts");
    store::Table &newsletter = ensureOpen(view, QStringLiteral("newsletter"));
    if (!newsletter.recnos().isEmpty())
        m_base.newsletter = recordAt(newsletter, newsletter.recnos().first());
    for (int i = 0; i < 3; ++i) {
        store::Table &titles = ensureOpen(view, QStringLiteral("sidetitle") + QString::number(i + 1));
        m_base.sideTitles[i] = titles.hasCurrent() ? titles.text(QStringLiteral("title1")) : QString();
    }
    store::Table &userdata = ensureOpen(view, QStringLiteral("userdata"));
    if (!userdata.recnos().isEmpty())
        m_base.returnAddress = userdata.valueAt(userdata.recnos().first(), QStringLiteral("address1")).toString();
    if (!current.isEmpty())
        view.select(current);
}

bool PageMaker::parallel()
{
    return false;
}

QString PageMaker::writeContactPage(const QVariantHash &record, const QString &file) const
{
    return write(m_contact, record, file);
}

QString PageMaker::writeAdditionalPage(const QVariantHash &record, const QString &file) const
{
    return m_additional ? write(*m_additional, record, file) : QString();
}

QString PageMaker::write(const output::ReportLayout &layout, const QVariantHash &record, const QString &file) const
{
    output::ReportData data = m_base;
    data.records = {record};
    QByteArray jpeg;
    {
        std::unique_lock<std::mutex> lock(paintLock(), std::defer_lock);
        if (!parallel())
            lock.lock();
        std::unique_ptr<output::PageDocument> page = output::ReportBuilder(layout, data).build(1, 1);
        if (!page || page->pageCount() < 1)
            return QStringLiteral("The report %1 gave no page.").arg(layout.name());
        const QImage image = output::renderPage(*page, 0, 150);
        if (image.isNull())
            return QStringLiteral("The report %1 gave no page.").arg(layout.name());
        if (lock.owns_lock())
            lock.unlock();
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(85);
        if (!writer.write(image))
            return QStringLiteral("The page for \"%1\" could not be made: %2.").arg(file, writer.errorString());
    }
    return writeFileSafely(file, jpeg);
}

QString PageMaker::writeFileSafely(const QString &file, const QByteArray &bytes)
{
    const QFileInfo info(file);
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    temporary.setAutoRemove(true);
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush())
        return QStringLiteral("The page could not be written into the folder \"%1\": %2.")
            .arg(QDir::toNativeSeparators(info.absolutePath()), temporary.errorString());
    temporary.close();
    // rename() replaces the name itself: a link planted there is replaced, its target left alone.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return QStringLiteral("The page could not be saved as \"%1\". Check that no folder of that name is in "
                              "the way and that the folder may be written.")
            .arg(QDir::toNativeSeparators(file));
    temporary.setAutoRemove(false); // it is the page now
    return {};
}

} // namespace mail
