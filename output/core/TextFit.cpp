/*
 * Measures how much of the main text a layout prints by building the report and comparing the
 * words of its "main" element with those shown, then words the result for the user.
 */
#include "TextFit.h"

#include "PageDocument.h"
#include "RenderContext.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "TextPrimitive.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <cmath>

namespace output {

int wordCount(const QString &text)
{
    // The ellipsis separates words just as a blank does, so "end…" counts one word and "a…b" two.
    static const QRegularExpression word(QStringLiteral("[^\\s\u2026]+"));
    int count = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

MainTextFit measureMainText(
    const ReportData &data, const QString &reportName, std::shared_ptr<RenderContext> context)
{
    MainTextFit fit;
    const auto document = buildReport(reportName, data, std::move(context), 1, 1);
    // Without a page, or without a text element named "main", the defaults go back: it fits, with
    // 0 words and size 0.
    if (document->pageCount() == 0)
        return fit;
    const Primitive *found = document->first(0, QStringLiteral("main"));
    // The kind is checked first because the static_cast below does not check it.
    if (!found || found->kind() != Primitive::Kind::Text)
        return fit;
    const auto &main = static_cast<const TextPrimitive &>(*found);
    fit.pointSize = main.pointSize();
    fit.words = wordCount(main.text());
    if (!main.isCut())
        return fit;
    // Cuts fall at a word's end, so the words shown before the "…" are the words that print.
    QString shown = main.shownText();
    if (shown.endsWith(QChar(0x2026)))
        shown.chop(1);
    fit.fits = false;
    // A cut text reports at least one word lost, even if both counts agree.
    fit.wordsLeftOut = std::max(1, fit.words - wordCount(shown));
    // With 400 words and 280 shown, 120 are left out, or 30%. One of 400 would round to 0 and is
    // raised to 1; the inner max prevents division by zero.
    fit.percentLeftOut = std::max(1, int(std::lround(100.0 * fit.wordsLeftOut / std::max(1, fit.words))));
    return fit;
}

MainTextFit measureMainText(store::DataView &view, const QString &reportName, const QString &mainText,
    std::shared_ptr<RenderContext> context)
{
    ReportData data = gatherReportData(view, QString());
    // Must follow the gathering, so that the typed text replaces the stored one.
    data.newsletter.insert(QStringLiteral("memo1"), mainText);
    return measureMainText(data, reportName, std::move(context));
}

QString describeFit(const MainTextFit &fit)
{
    if (fit.fits)
        return {};
    if (fit.wordsLeftOut == 1)
        return QCoreApplication::translate(
            "output", "The last word of the main text will not print in this layout.");
    return QCoreApplication::translate(
        "output", "About %1 words (%2%) of the main text will not print in this layout.")
        .arg(fit.wordsLeftOut)
        .arg(fit.percentLeftOut);
}

} // namespace output
