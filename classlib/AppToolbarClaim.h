#pragma once

#include <QString>

namespace classlib {

/// A record window's hold on the application's navigation toolbar: show() brings the toolbar up, and
/// it is taken down again when the window that showed it goes.
class AppToolbarClaim
{
public:
    AppToolbarClaim() = default;
    AppToolbarClaim(const AppToolbarClaim &) = delete;
    AppToolbarClaim &operator=(const AppToolbarClaim &) = delete;
    ~AppToolbarClaim();

    /// Shows the toolbar of class `toolbarClass`; an empty name asks for none.
    void show(const QString &toolbarClass);

private:
    bool m_shown = false;
};

} // namespace classlib
