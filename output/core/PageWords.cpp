/*
 * Collects a page's non-blank texts in drawing order, ranks each by its role and joins them in
 * rank order as paragraphs. The ranks only order the texts and do not appear in the result.
 */
#include "PageWords.h"

#include "PageDocument.h"
#include "TextPrimitive.h"

#include <QRegularExpression>

#include <algorithm>

namespace output {

namespace {

// Where a text comes in reading order; texts of the same rank keep their drawing order.
int readingRank(const QString &role)
{
    static const QRegularExpression numbered(QStringLiteral("^(sidetitle|side|caption)(\\d+)$"));
    if (role == u"headline")
        return 0;
    if (role == u"main")
        return 1;
    const QRegularExpressionMatch match = numbered.match(role);
    // A role with no known place ranks after the headline, main text, columns and ordinary caption
    // numbers.
    if (!match.hasMatch())
        return 10000;
    const int n = match.captured(2).toInt();
    if (match.captured(1) == u"caption")
        return 1000 + n;
    // sidetitle2 gives 14 and side2 gives 15, both ahead of sidetitle3 at 16. Column ranks stay
    // below the captions' 1000 up to column 494.
    return 10 + 2 * n + (match.captured(1) == u"side" ? 1 : 0); // a column's title, then its text
}

} // namespace

QString pageWords(const PageDocument &document, int page)
{
    if (page < 0 || page >= document.pageCount())
        return {};
    QList<std::pair<int, QString>> texts;
    for (const auto &item : document.page(page).items) {
        if (item->kind() != Primitive::Kind::Text)
            continue;
        const QString text = static_cast<const TextPrimitive &>(*item).text().trimmed();
        if (!text.isEmpty())
            texts.append({ readingRank(item->role()), text });
    }
    // Only ranks are compared, so the sort must be stable to keep equal ranks in drawing order.
    std::stable_sort(
        texts.begin(), texts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList paragraphs;
    for (const auto &[rank, text] : texts)
        paragraphs.append(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace output
