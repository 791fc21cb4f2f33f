#pragma once

#include "hvbasfrm.h"

namespace classlib {

/// A record window with a private data view that stays on its record: the navigation methods only ask
/// about unsaved changes; save() and revert() do nothing.
class hvfrm5 : public hvbasfrm
{
    Q_OBJECT

public:
    explicit hvfrm5(const QString &dataFolder, QWidget *parent = nullptr);

    void first() override;
    void previous() override;
    void next() override;
    void last() override;
    void save() override { }
    void revert() override { }
};

} // namespace classlib
