/*
 * Builds the window on its opener's data view or on a private one. save() pushes the active
 * control's value first, as the save would otherwise miss an edit held only in the control.
 */
#include "hvbasfrm.h"

#include "ConflictSave.h"
#include "ControlSource.h"

namespace classlib {

hvbasfrm::hvbasfrm(store::DataView &view, QWidget *parent)
    : FormWidget(&view, {}, parent)
{
    setObjectName(QStringLiteral("hvbasfrm"));
}

hvbasfrm::hvbasfrm(const QString &dataFolder, QWidget *parent)
    : FormWidget(nullptr, dataFolder, parent)
{
    setObjectName(QStringLiteral("hvbasfrm"));
}

void hvbasfrm::save()
{
    ControlSource::pushActive(*this);
    ConflictSave::save(*this);
}

} // namespace classlib
