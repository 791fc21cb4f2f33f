/*
 * Turns a contact's row into a JPEG page on disk. The constructor loads the layouts and gathers
 * the common report data once; write() then builds and paints a document from a copy of that data,
 * encodes it in memory and passes the bytes to writeFileSafely(). Failures come back as a sentence
 * for the person, and an empty string means success.
 */
#include "PageMaker.h"

#include "PageDocument.h"
#include "RenderContext.h"
#include "ReportBuilder.h"
#include "ReportEngine.h"

#include "DataView.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>

#include <cstdio>

namespace mail {

namespace {

constexpr int pageDpi = 150; // the pages sent as JPEG

} // namespace

PageMaker::PageMaker(
    store::DataView &view, const QString &contactReport, bool additionalPage, const QString &theme)
    : m_contact(output::ReportLayout::load(contactReport))
    , m_context(output::RenderContext::standard())
{
    if (additionalPage)
        m_additional = output::ReportLayout::load(QStringLiteral("additionalimages"));
    m_base = output::gatherReportData(view, theme);
    m_base.currentTable = QStringLiteral("tcontacts");
    m_base.records.clear(); // each page gets its own contact's row
    // The same constant goes to renderPage() in write(), so the report data and the painted image
    // agree on the resolution.
    m_base.paintDpi = pageDpi;
}

bool PageMaker::parallel()
{
    return true; // each page builds and paints its own document; the render context locks its caches
}

QString PageMaker::writeContactPage(const QVariantHash &record, const QString &file) const
{
    return write(m_contact, record, file);
}

QString PageMaker::writeAdditionalPage(const QVariantHash &record, const QString &file) const
{
    // Without an additional layout the empty string reads as success, although no file is written.
    return m_additional ? write(*m_additional, record, file) : QString();
}

QString PageMaker::write(
    const output::ReportLayout &layout, const QVariantHash &record, const QString &file) const
{
    // A copy for this page alone: m_base stays as the constructor left it, so threads rendering at
    // the same time do not see each other's records.
    output::ReportData data = m_base;
    data.records = { record };
    // Declared outside the block, so the document and the painted image are freed before the disk
    // is touched.
    QByteArray jpeg;
    {
        std::unique_ptr<output::PageDocument> page
            = output::ReportBuilder(layout, data, m_context).build(1, 1);
        if (!page || page->pageCount() < 1)
            return QStringLiteral("The report %1 gave no page.").arg(layout.name());
        const QImage image = output::renderPage(*page, 0, pageDpi);
        if (image.isNull())
            return QStringLiteral("The report %1 gave no page.").arg(layout.name());
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(85);
        if (!writer.write(image))
            return QStringLiteral("The page for \"%1\" could not be made: %2.")
                .arg(file, writer.errorString());
    }
    return writeFileSafely(file, jpeg);
}

QString PageMaker::writeFileSafely(const QString &file, const QByteArray &bytes)
{
    const QFileInfo info(file);
    // The temporary file sits in the target's own folder because rename() cannot cross file
    // systems. For newsletter7.jpg the template is .newsletter7.jpg.XXXXXX, where Qt replaces the
    // X's with a unique ending.
    QTemporaryFile temporary(
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    temporary.setAutoRemove(true);
    // flush() is checked too, since write() may only fill a buffer and a full disk would show up
    // later. On each early return auto-remove deletes the partial file.
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush())
        return QStringLiteral("The page could not be written into the folder \"%1\": %2.")
            .arg(QDir::toNativeSeparators(info.absolutePath()), temporary.errorString());
    temporary.close();
    // rename() replaces the name itself: a link planted there is replaced, its target left alone.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(file).constData())
        != 0)
        return QStringLiteral(
            "The page could not be saved as \"%1\". Check that no folder of that name is in "
            "the way and that the folder may be written.")
            .arg(QDir::toNativeSeparators(file));
    temporary.setAutoRemove(false); // it is the page now
    return {};
}

} // namespace mail
