#pragma once

#include <QLabel>

namespace classlib {

/// The library's label: a plain label showing plain text only.
class slabel : public QLabel
{
    Q_OBJECT

public:
    explicit slabel(QWidget *parent = nullptr);
    explicit slabel(const QString &text, QWidget *parent = nullptr);
};

} // namespace classlib
