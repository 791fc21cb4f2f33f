#pragma once

#include "Edition.h"
#include "Failure.h"
#include "ReportLayout.h"

#include <QString>

class QImage;

#include <memory>
#include <optional>

namespace output {

class PageDocument;
class PageSequence;
class RenderContext;

/// The pages of one edition: any contact's page and that contact's additional page, all contacts'
/// pages in one document (print to contacts), or the newsletter's own page (the editor's preview),
/// each built from the edition alone. The layouts are loaded once. Safe to use from several threads at
/// once, each page with its own document and image (the render context locks its caches); the page
/// files go through PageFile.
class EditionPages
{
public:
    static constexpr int pageDpi = 150; ///< the pages sent as JPEG
    static constexpr int jpegQuality = 85;

    /// Loads the edition's layouts. Throws store::StoreError for a layout code outside the twelve or a
    /// layout that is missing or unreadable. The pages paint through the context.
    EditionPages(Edition edition, std::shared_ptr<RenderContext> context);
    ~EditionPages();

    const Edition &edition() const { return m_edition; }
    const std::shared_ptr<RenderContext> &context() const { return m_context; }
    int count() const { return int(m_edition.recipients.size()); }
    bool hasAdditionalPage() const { return m_additional.has_value(); }

    /// Recipient `index`'s page (0-based), its main text personalised for it.
    std::unique_ptr<PageDocument> contactPage(int index) const;
    /// Recipient `index`'s additional-images page; null when the edition has none.
    std::unique_ptr<PageDocument> additionalPage(int index) const;
    /// Every recipient's page in one document, in row order.
    std::unique_ptr<PageDocument> contactPages() const;
    /// The newsletter's own page (no contact; its main text names the readers as Personalisation::plainCopy
    /// does) and its additional page (null when it has none).
    std::unique_ptr<PageDocument> newsletterPage() const;
    std::unique_ptr<PageDocument> newsletterAdditionalPage() const;

    /// Every recipient's page, each followed by that recipient's additional page when the edition has
    /// one, in row order, as one set of pages named by their recipients (the e-mail window's Preview,
    /// print to contacts).
    std::unique_ptr<PageSequence> contactSequence() const;
    /// The newsletter's own page followed by its additional page when it has one (Preview / Print).
    std::unique_ptr<PageSequence> newsletterSequence() const;
    /// How recipient `index`'s pages are named: the contact's name, else the address, else the row.
    QString recipientName(int index) const;

    /// Renders recipient `index`'s page and writes it as a JPEG file (temporary file, then rename);
    /// `words`, when given, gets what the page reads (pageWords), for those who cannot see the picture.
    /// With a `canvas` the page is painted into it (see renderPageInto), else into a fresh image.
    store::Failure writeContactPage(
        int index, const QString &file, QString *words = nullptr, QImage *canvas = nullptr) const;
    store::Failure writeAdditionalPage(
        int index, const QString &file, QString *words = nullptr, QImage *canvas = nullptr) const;
    /// A page painted at the sending resolution and encoded as JPEG: what it weighs in a message.
    static QByteArray jpeg(const PageDocument &page);

private:
    std::unique_ptr<PageDocument> build(const ReportLayout &layout, const QString &table,
        const QList<QVariantHash> &records, int paintDpi = 0) const;
    QList<QVariantHash> recordOf(int index) const;
    store::Failure write(const PageDocument *page, const QString &file, QImage *canvas) const;

    Edition m_edition;
    std::shared_ptr<RenderContext> m_context; ///< shared by the workers: pictures decode once
    ReportLayout m_contact;
    std::optional<ReportLayout> m_additional;
};

} // namespace output
