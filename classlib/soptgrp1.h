#pragma once

#include "soptgrp.h"

namespace classlib {

/// The library's option group of one button, otherwise as soptgrp.
class soptgrp1 : public soptgrp
{
    Q_OBJECT

public:
    explicit soptgrp1(QWidget *parent = nullptr);
};

} // namespace classlib
