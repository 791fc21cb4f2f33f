#pragma once

#include "ReportData.h"
#include "ReportLayout.h"

#include <QString>
#include <QVariantHash>

#include <memory>
#include <optional>

namespace output {
class RenderContext;
}

namespace store {
class DataView;
}

namespace mail {

/// Makes the pictures of a send run from data gathered once, when the run starts: the newsletter
/// record, the side titles, the return address, the theme and each contact's row. Edits made elsewhere
/// while the run goes on do not change its pages. Safe to call from worker threads, each page with its
/// own painter and image; pages are written under a temporary name and renamed into place, so a file or
/// link planted under a page's name is replaced, never written through.
class PageMaker
{
public:
    /// Gathers the run's data from the view (the newsletter as just stored, the side titles' current
    /// records, the return address) and loads the layouts. Throws store::StoreError for a missing layout.
    PageMaker(store::DataView &view, const QString &contactReport, bool additionalPage, const QString &theme);

    /// Renders one contact's page (their row, smemo holding the personalised text) and writes it as a
    /// JPEG file. Returns why it failed, or an empty text.
    QString writeContactPage(const QVariantHash &record, const QString &file) const;
    /// The additional-images page, the same for every contact: made once per run.
    QString writeAdditionalPage(const QVariantHash &record, const QString &file) const;

    /// Writes the bytes to a temporary file in the same folder and renames it over the name.
    static QString writeFileSafely(const QString &file, const QByteArray &bytes);
    /// Whether pages may be rendered on several threads at once.
    static bool parallel();

private:
    QString write(const output::ReportLayout &layout, const QVariantHash &record, const QString &file) const;

    output::ReportData m_base;
    output::ReportLayout m_contact;
    std::optional<output::ReportLayout> m_additional;
    std::shared_ptr<output::RenderContext> m_context; ///< shared by the workers: pictures decode once
};

} // namespace mail
