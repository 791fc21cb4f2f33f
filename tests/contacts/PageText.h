/*
 * Flattens a previewed page set, be it one document or a sequence of several, into a list of
 * strings per page, so that a test can compare what was drawn without rendering it.
 */
#pragma once

// The texts a previewed report (or set of reports) drew, page by page, in drawing order.

#include "Asker.h"
#include "PageDocument.h"
#include "PageSequence.h"
#include "TextPrimitive.h"

#include <QStringList>

inline QList<QStringList> pageTexts(const ask::PageSet &pages)
{
    QList<QStringList> all;
    const auto *document = dynamic_cast<const output::PageDocument *>(&pages);
    const auto *sequence = dynamic_cast<const output::PageSequence *>(&pages);
    // Another kind of page set gives an empty list, not one empty list per page.
    if (!document && !sequence)
        return all;
    for (int p = 0; p < pages.pageCount(); ++p) {
        const auto [holder, at] = sequence ? sequence->locate(p) : std::pair { document, p };
        QStringList texts;
        for (const auto &item : holder->page(at).items) {
            if (item->kind() == output::Primitive::Kind::Text)
                texts << static_cast<const output::TextPrimitive *>(item.get())->text();
        }
        all << texts;
    }
    return all;
}
