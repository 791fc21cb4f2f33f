/*
 * A plain push button that only hands its parent on.
 */
#include "scommand.h"

namespace classlib {

scommand::scommand(QWidget *parent)
    : QPushButton(parent)
{
}

} // namespace classlib
