#pragma once

#include "Asker.h"

#include <QStringList>

namespace editor {

/// The printout of a title list window: its caption over the titles, one a line, on Letter pages.
class TitleListPages : public ask::PageSet
{
public:
    TitleListPages(const QString &caption, const QStringList &titles);

    QString title() const override { return m_caption; }
    int pageCount() const override;
    QSizeF pageSizePoints(int page) const override;
    void paintPage(QPainter *painter, int page, const QRectF &target) const override;

    static constexpr int linesPerPage = 36;

private:
    QString m_caption;
    QStringList m_titles;
};

} // namespace editor
