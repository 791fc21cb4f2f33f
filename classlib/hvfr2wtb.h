#pragma once

#include "AppToolbarClaim.h"
#include "ErrorSite.h"
#include "FormWidget.h"

#include <functional>

namespace classlib {

/// A record window with a private data view, optimistic buffering of its tables and the application's
/// navigation toolbar. It installs the global error handler; errors in its actions are reported with
/// the error number (when one is known), the procedure and the line. Its actions work on the active
/// record window.
class hvfr2wtb : public FormWidget
{
    Q_OBJECT

public:
    explicit hvfr2wtb(const QString &dataFolder, QWidget *parent = nullptr);

    void first() override;
    void previous() override;
    void next() override;
    void last() override;
    /// Saves the active window's record; without an active window shows "No form active!" only.
    void save() override;
    void revert() override;

    /// Runs `work`; an error it throws goes to the global error handler with `site`.
    static void guarded(const ErrorSite &site, const std::function<void()> &work);

protected:
    void initialise() override;

private:
    FormWidget *target();

    AppToolbarClaim m_toolbar;
};

} // namespace classlib
