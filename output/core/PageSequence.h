#pragma once

#include "Asker.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace output {

class PageDocument;

/// Several page documents previewed and printed as one: one window, one print job, the pages in the
/// order the documents were added, each named (by its contact, say) for the preview's status line.
/// Painting follows PageDocument's thread rules.
class PageSequence : public ask::PageSet
{
public:
    explicit PageSequence(const QString &title);
    ~PageSequence() override;

    /// Every page of document is named name. A null or empty document adds nothing.
    void append(std::unique_ptr<PageDocument> document, const QString &name);

    QString title() const override { return m_title; }
    int pageCount() const override { return m_pageCount; }
    QSizeF pageSizePoints(int page) const override;
    void paintPage(QPainter *painter, int page, const QRectF &target) const override;
    QString pageName(int page) const override;

    /// The document holding page `page` (0-based) of the sequence and that page's number in it; null
    /// outside the sequence.
    std::pair<const PageDocument *, int> locate(int page) const;

private:
    struct Part
    {
        std::unique_ptr<PageDocument> document;
        QString name;
    };
    QString m_title;
    std::vector<Part> m_parts;
    int m_pageCount = 0;
};

} // namespace output
