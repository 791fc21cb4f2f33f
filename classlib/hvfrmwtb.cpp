/*
 * Adds navigation and a claim on the shared toolbar to the base window. The moves act on this
 * window itself, whichever window is active.
 */
#include "hvfrmwtb.h"

#include "ConflictSave.h"
#include "ControlSource.h"
#include "DataView.h"
#include "Navigator.h"

namespace classlib {

hvfrmwtb::hvfrmwtb(const QString &dataFolder, QWidget *parent)
    : hvbasfrm(dataFolder, parent)
{
    setObjectName(QStringLiteral("hvfrmwtb"));
    setCtoolbar(QStringLiteral("tbrbasenav"));
}

void hvfrmwtb::initialise()
{
    if (primarytable().isEmpty())
        setPrimarytable(dataView().currentName());
    m_toolbar.show(ctoolbar());
}

void hvfrmwtb::first() { Navigator::navigate(*this, Navigator::Move::First); }
void hvfrmwtb::previous() { Navigator::navigate(*this, Navigator::Move::Previous); }
void hvfrmwtb::next() { Navigator::navigate(*this, Navigator::Move::Next); }
void hvfrmwtb::last() { Navigator::navigate(*this, Navigator::Move::Last); }

void hvfrmwtb::save()
{
    // Comes first so that the save includes the value still held in the active control.
    ControlSource::pushActive(*this);
    // After another outcome changemade stays as it was, so a pending edit still brings up the
    // question at the next move.
    if (ConflictSave::save(*this) == ConflictSave::Outcome::Saved)
        setChangemade(false);
}

void hvfrmwtb::revert() { revertCurrent(); }

} // namespace classlib
