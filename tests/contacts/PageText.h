/*
 * Collects the strings of the text items in a previewed document, one list for each page; a page
 * without text keeps its place as an empty list.
 */
#pragma once

// The texts a previewed report drew, page by page, in drawing order.

#include "Asker.h"
#include "PageDocument.h"
#include "TextPrimitive.h"

#include <QStringList>

inline QList<QStringList> pageTexts(const ask::PageSet &pages)
{
    QList<QStringList> all;
    // Page sets of another type give an empty result.
    const auto *document = dynamic_cast<const output::PageDocument *>(&pages);
    if (!document)
        return all;
    for (int p = 0; p < document->pageCount(); ++p) {
        QStringList texts;
        for (const auto &item : document->page(p).items) {
            if (item->kind() == output::Primitive::Kind::Text)
                texts << static_cast<const output::TextPrimitive *>(item.get())->text();
        }
        all << texts;
    }
    return all;
}
