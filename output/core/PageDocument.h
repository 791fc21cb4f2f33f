#pragma once

#include "Asker.h"
#include "Primitive.h"

#include <QList>
#include <QSizeF>
#include <QTransform>

#include <memory>
#include <vector>

namespace output {

class RenderContext;

/// One page: its size in points and what is drawn on it, in drawing order.
struct Page
{
    QSizeF size;
    std::vector<std::unique_ptr<Primitive>> items;
};

/// The pages a report run made, as primitives. The preview, the printer, the JPEG and the PDF all paint
/// them through paintPage. Painting may run on any thread (each with its own painter and device); several
/// threads may paint pages of one document, or of documents sharing one context, at the same time.
class PageDocument : public ask::PageSet
{
public:
    /// The context holds what painting keeps between pages.
    PageDocument(const QString &title, std::shared_ptr<RenderContext> context);
    PageDocument(const QString &reportName, const QString &title, std::shared_ptr<RenderContext> context);

    QString title() const override { return m_title; } ///< as a person names it ("Envelopes")
    QString reportName() const { return m_reportName; } ///< the layout's name ("envelope")
    int pageCount() const override { return int(m_pages.size()); }
    QSizeF pageSizePoints(int page) const override;
    void paintPage(QPainter *painter, int page, const QRectF &target) const override;

    Page &addPage(const QSizeF &size);
    const Page &page(int index) const { return *m_pages.at(index); }
    void removePagesOutside(int first, int last); ///< keeps pages first..last (0-based, inclusive)

    /// The primitives of a page with a role, in drawing order.
    QList<const Primitive *> find(int page, const QString &role) const;
    const Primitive *first(int page, const QString &role) const;

    /// Moves everything drawn by this many points right and down (a printer's offset).
    void setPrintOffset(const QPointF &points) { m_offset = points; }
    QPointF printOffset() const { return m_offset; }

    /// The transform paintPage paints a page of this size under, onto target (device pixels), for a
    /// painter that starts untransformed.
    static QTransform paintTransform(const QSizeF &pageSize, const QRectF &target, const QPointF &offset);
    /// The pixel size of a page of this size painted at dpi into an image (renderPage, writeJpeg).
    static QSize pixelSize(const QSizeF &pageSize, int dpi);
    /// Starts decoding the pictures among items at the sizes they will be drawn at under transform.
    static void prefetchPictures(const std::vector<std::unique_ptr<Primitive>> &items,
        const QTransform &transform, RenderContext &context);

    RenderContext &context() const { return *m_context; }

private:
    QString m_title;
    QString m_reportName;
    QPointF m_offset;
    std::shared_ptr<RenderContext> m_context;
    std::vector<std::unique_ptr<Page>> m_pages;
};

} // namespace output
