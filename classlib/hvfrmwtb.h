#pragma once

#include "AppToolbarClaim.h"
#include "hvbasfrm.h"

namespace classlib {

/// A record window with a private data view and the application's navigation toolbar. save() clears
/// changemade when the record is stored at once; revert() drops the current record's edits.
class hvfrmwtb : public hvbasfrm
{
    Q_OBJECT

public:
    explicit hvfrmwtb(const QString &dataFolder, QWidget *parent = nullptr);

    void first() override;
    void previous() override;
    void next() override;
    void last() override;
    void save() override;
    void revert() override;

protected:
    /// Takes the selected table as the primary table (unless one is set) and asks for the toolbar.
    void initialise() override;

private:
    AppToolbarClaim m_toolbar;
};

} // namespace classlib
