#pragma once

#include "DesignSettings.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace store {
class DataView;
}

namespace output {

class RenderContext;

/// The editor's "   Preview / Print" run, without the window: makes the newsletter record current (which
/// stores the editor's pending edits), previews the layout's report followed by the additional-images
/// page when asked for, in one preview (one print job), and leaves `newsletter` current on its first
/// record. A layout code outside the twelve previews nothing and says nothing.
class NewsletterPrint
{
public:
    NewsletterPrint(store::DataView &view, std::shared_ptr<RenderContext> context);

    /// Returns the names of the reports previewed, in order.
    QStringList run(const DesignSettings &design);

private:
    void positionNewsletter();

    store::DataView &m_view;
    std::shared_ptr<RenderContext> m_context; ///< the pages paint through it
};

} // namespace output
