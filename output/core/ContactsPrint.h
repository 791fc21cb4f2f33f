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

/// The print-to-contacts run, without the window: rewrites `tcontacts` from the ticked contacts with each
/// one's personalised main text, previews the one-contact report's page of each contact, followed by that
/// contact's additional-images page when asked for, all in one preview (one print job), and leaves
/// `newsletter` current on its first record. The view is the window's private one; nothing in it is
/// buffered.
class ContactsPrint
{
public:
    ContactsPrint(store::DataView &view, std::shared_ptr<RenderContext> context);

    /// Returns the names of the reports previewed, in order.
    QStringList run(const DesignSettings &design);

private:
    store::DataView &m_view;
    std::shared_ptr<RenderContext> m_context; ///< the pages paint through it
};

} // namespace output
