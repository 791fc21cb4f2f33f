/*
 * Passes Stay for all four moves, so Navigator settles unsaved changes and clears changemade, then
 * returns before it moves a table or redraws.
 */
#include "hvfrm5.h"

#include "Navigator.h"

namespace classlib {

hvfrm5::hvfrm5(const QString &dataFolder, QWidget *parent)
    : hvbasfrm(dataFolder, parent)
{
    setObjectName(QStringLiteral("hvfrm5"));
}

void hvfrm5::first() { Navigator::navigate(*this, Navigator::Move::Stay); }
void hvfrm5::previous() { Navigator::navigate(*this, Navigator::Move::Stay); }
void hvfrm5::next() { Navigator::navigate(*this, Navigator::Move::Stay); }
void hvfrm5::last() { Navigator::navigate(*this, Navigator::Move::Stay); }

} // namespace classlib
