#pragma once

#include <QPushButton>

namespace classlib {

/// The library's command button; it adds no behaviour.
class scommand : public QPushButton
{
    Q_OBJECT

public:
    explicit scommand(QWidget *parent = nullptr);
};

} // namespace classlib
