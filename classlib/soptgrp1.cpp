/*
 * Passes a count of 1 to the shared constructor, so the value is 1 from the start.
 */
#include "soptgrp1.h"

namespace classlib {

soptgrp1::soptgrp1(QWidget *parent)
    : soptgrp(1, parent)
{
}

} // namespace classlib
