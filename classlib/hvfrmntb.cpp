/*
 * Sends the four moves to Navigator for this window itself, not for the active one. As the data
 * view is shared, the opener's selected table moves too.
 */
#include "hvfrmntb.h"

#include "Navigator.h"

namespace classlib {

hvfrmntb::hvfrmntb(store::DataView &view, QWidget *parent)
    : FormWidget(&view, {}, parent)
{
    setObjectName(QStringLiteral("hvfrmntb"));
}

void hvfrmntb::first() { Navigator::navigate(*this, Navigator::Move::First); }
void hvfrmntb::previous() { Navigator::navigate(*this, Navigator::Move::Previous); }
void hvfrmntb::next() { Navigator::navigate(*this, Navigator::Move::Next); }
void hvfrmntb::last() { Navigator::navigate(*this, Navigator::Move::Last); }

} // namespace classlib
