#pragma once

// How much of the newsletter's main text the chosen layout prints: for the editor's line under the
// main-text box and for the checks before Preview, Print and Send. No widgets.

#include <QString>

#include <memory>

namespace store {
class DataView;
}

namespace output {

class RenderContext;
struct ReportData;

struct MainTextFit
{
    bool fits = true; ///< every word prints
    int words = 0; ///< words in the main text
    int wordsLeftOut = 0; ///< words that will not print (0 when it fits)
    int percentLeftOut = 0; ///< of the words, rounded; at least 1 when any word is left out
    double pointSize = 0; ///< the size the main text is set at on the page (0: the layout has none)
};

/// Lays out the first page of the report over the data and measures its "main" text element. For a
/// one-contact report that is the first record's personalised text. Any thread may call it.
/// Throws store::StoreError when the layout is missing or unreadable.
MainTextFit measureMainText(
    const ReportData &data, const QString &reportName, std::shared_ptr<RenderContext> context);

/// The same for the view's newsletter record with the main text as it is typed now (mainText replaces
/// the stored memo1), on a plain (not one-contact) report name such as newsletterReport(code, border,
/// false) gives. Runs on the thread that owns the view. About 1-5 ms for a normal letter.
MainTextFit measureMainText(store::DataView &view, const QString &reportName, const QString &mainText,
    std::shared_ptr<RenderContext> context);

/// What the person reads: empty when it fits, otherwise for example "About 120 words (30%) of the main
/// text will not print in this layout."
QString describeFit(const MainTextFit &fit);

/// The words of a text as the fit measure counts them (runs between blanks; a cut's "…" is no word).
int wordCount(const QString &text);

} // namespace output
