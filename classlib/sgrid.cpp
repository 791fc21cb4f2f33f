/*
 * Switches off the edit triggers, so no click or key opens an editor.
 */
#include "sgrid.h"

namespace classlib {

sgrid::sgrid(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

} // namespace classlib
