/*
 * Builds page documents from one edition and either strings them into a titled sequence for a
 * preview or paints them into JPEG files. The constructor loads the layouts; after that the page
 * methods pick records and a table name and hand them to the report builder. The methods that
 * write files turn a store error into a returned failure, while those that return documents let it
 * through to the caller.
 */
#include "EditionPages.h"

#include "PageDocument.h"
#include "PageFile.h"
#include "PageSequence.h"
#include "PageWords.h"
#include "Personalisation.h"
#include "RenderContext.h"
#include "ReportBuilder.h"
#include "ReportEngine.h"

#include "StoreError.h"

#include <QCoreApplication>
#include <QDir>

namespace output {

namespace {

const QString additionalReport = QStringLiteral("additionalimages");
const QString contactTable = QStringLiteral("tcontacts");

ReportLayout loadReport(const QString &name, const DesignSettings &design, RenderContext &context)
{
    // An empty name means the design's layout code has no report, so the message names the code
    // and nothing is loaded.
    if (name.isEmpty())
        throw store::StoreError(
            QCoreApplication::translate("output", "There is no page layout \"%1\".").arg(design.whichpage));
    return ReportLayout::load(name, context);
}

} // namespace

// The layout is loaded from members initialised just before it, so the edition and the context
// must stay declared ahead of it in the class.
EditionPages::EditionPages(Edition edition, std::shared_ptr<RenderContext> context)
    : m_edition(std::move(edition))
    , m_context(std::move(context))
    , m_contact(loadReport(m_edition.report(true), m_edition.design, *m_context))
{
    if (m_edition.design.attachesImages())
        m_additional = ReportLayout::load(additionalReport, *m_context);
}

EditionPages::~EditionPages() = default;

QList<QVariantHash> EditionPages::recordOf(int index) const
{
    // An index out of range gives no records instead of an error, so the page is then built as for
    // no contact.
    if (index < 0 || index >= m_edition.recipients.size())
        return {};
    return { m_edition.recipients[index].record };
}

std::unique_ptr<PageDocument> EditionPages::build(
    const ReportLayout &layout, const QString &table, const QList<QVariantHash> &records, int paintDpi) const
{
    // Each build fills its own copy of the report data, so pages built at the same time on several
    // threads do not share it.
    ReportData data = m_edition.reportData(table);
    data.records = records;
    data.paintDpi = paintDpi;
    return ReportBuilder(layout, data, m_context).build(1, -1);
}

std::unique_ptr<PageDocument> EditionPages::contactPage(int index) const
{
    return build(m_contact, contactTable, recordOf(index));
}

std::unique_ptr<PageDocument> EditionPages::additionalPage(int index) const
{
    return m_additional ? build(*m_additional, contactTable, recordOf(index)) : nullptr;
}

std::unique_ptr<PageDocument> EditionPages::contactPages() const
{
    QList<QVariantHash> records;
    for (const EditionRecipient &recipient : m_edition.recipients)
        records.append(recipient.record);
    return build(m_contact, contactTable, records);
}

std::unique_ptr<PageDocument> EditionPages::newsletterPage() const
{
    const ReportLayout plain = loadReport(m_edition.report(false), m_edition.design, *m_context);
    // The names are put into a copy, so the edition keeps the main text as stored.
    QVariantHash record = m_edition.newsletter;
    record.insert(QStringLiteral("memo1"),
        Personalisation::plainCopy(record.value(QStringLiteral("memo1")).toString(),
            record.value(QStringLiteral("plainname")).toString()));
    ReportData data = m_edition.reportData(QStringLiteral("newsletter"));
    data.newsletter = record; // the page reads the newsletter's fields from here as well
    data.records = { record };
    return ReportBuilder(plain, data, m_context).build(1, -1);
}

std::unique_ptr<PageDocument> EditionPages::newsletterAdditionalPage() const
{
    return m_additional ? build(*m_additional, QStringLiteral("newsletter"), { m_edition.newsletter })
                        : nullptr;
}

QString EditionPages::recipientName(int index) const
{
    if (index < 0 || index >= m_edition.recipients.size())
        return {};
    const EditionRecipient &recipient = m_edition.recipients[index];
    if (!recipient.name.isEmpty())
        return recipient.name;
    if (!recipient.address.isEmpty())
        return recipient.address;
    // A recipient in row 3 without name and address becomes "Contact 3"; one whose row is 0, at
    // index 4, becomes "Contact 5".
    return QCoreApplication::translate("output", "Contact %1")
        .arg(recipient.row > 0 ? recipient.row : index + 1);
}

std::unique_ptr<PageSequence> EditionPages::contactSequence() const
{
    if (count() == 0) { // nobody ticked: what the layout makes of no contact
        std::unique_ptr<PageDocument> empty = build(m_contact, contactTable, {});
        // The title is read before the document is moved into the sequence, which leaves the
        // pointer null.
        auto pages = std::make_unique<PageSequence>(empty ? empty->title() : QString());
        pages->append(std::move(empty), QString());
        return pages;
    }
    std::unique_ptr<PageSequence> pages;
    for (int index = 0; index < count(); ++index) {
        std::unique_ptr<PageDocument> page = contactPage(index);
        // The whole sequence takes its title from the first contact's page.
        if (!pages)
            pages = std::make_unique<PageSequence>(page ? page->title() : QString());
        const QString name = recipientName(index);
        pages->append(std::move(page), name);
        if (std::unique_ptr<PageDocument> additional = additionalPage(index)) {
            // Read into a variable first, because the order in which the arguments of the call
            // below are evaluated, the move among them, is not fixed.
            const QString title = additional->title();
            // Both values go in with one call, so a "%2" inside a contact's name is kept as text
            // and not replaced by the title.
            pages->append(std::move(additional),
                QCoreApplication::translate("output", "%1 \u2013 %2", "a contact's name, a page's title")
                    .arg(name, title));
        }
    }
    return pages;
}

std::unique_ptr<PageSequence> EditionPages::newsletterSequence() const
{
    std::unique_ptr<PageDocument> page = newsletterPage();
    auto pages = std::make_unique<PageSequence>(page ? page->title() : QString());
    const QString title = pages->title();
    pages->append(std::move(page), title);
    if (std::unique_ptr<PageDocument> additional = newsletterAdditionalPage()) {
        const QString name = additional->title();
        pages->append(std::move(additional), name);
    }
    return pages;
}

QByteArray EditionPages::jpeg(const PageDocument &page)
{
    return PageFile::encode(renderPage(page, 0, pageDpi), "jpeg", jpegQuality);
}

store::Failure EditionPages::write(const PageDocument *page, const QString &file, QImage *canvas) const
{
    // A missing or pageless document is reported for this file before anything is painted, since
    // only page 0 is rendered below.
    if (!page || page->pageCount() < 1)
        return { QCoreApplication::translate("output", "The page for \"%1\" could not be made.")
                     .arg(QDir::toNativeSeparators(file)),
            file };
    if (!canvas)
        return PageFile::write(renderPage(*page, 0, pageDpi), file, "jpeg", jpegQuality);
    // When painting into the canvas does not succeed, an empty image goes to the writer, so a
    // picture left in the canvas from an earlier page is not saved under this file name.
    if (!renderPageInto(*page, 0, pageDpi, *canvas))
        return PageFile::write(QImage(), file, "jpeg", jpegQuality);
    return PageFile::write(*canvas, file, "jpeg", jpegQuality);
}

store::Failure EditionPages::writeContactPage(
    int index, const QString &file, QString *words, QImage *canvas) const
{
    try {
        // Built for the same resolution that it is rendered at in write, unlike the preview pages,
        // which keep the default of 0.
        const std::unique_ptr<PageDocument> page = build(m_contact, contactTable, recordOf(index), pageDpi);
        // The words are taken before the file is written, so they are set even if writing then
        // fails; without a page they stay as the caller left them.
        if (words && page)
            *words = pageWords(*page);
        return write(page.get(), file, canvas);
    } catch (const store::StoreError &error) {
        return store::Failure::of(error);
    }
}

store::Failure EditionPages::writeAdditionalPage(
    int index, const QString &file, QString *words, QImage *canvas) const
{
    // An edition without additional pages returns a default failure value and leaves the file, the
    // words and the canvas untouched.
    if (!m_additional)
        return {};
    try {
        const std::unique_ptr<PageDocument> page
            = build(*m_additional, contactTable, recordOf(index), pageDpi);
        if (words && page)
            *words = pageWords(*page);
        return write(page.get(), file, canvas);
    } catch (const store::StoreError &error) {
        return store::Failure::of(error);
    }
}

} // namespace output
