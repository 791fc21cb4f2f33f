#pragma once

#include <QLabel>

namespace shell {

/// A small frameless notice that vanishes by itself after about two seconds and takes no input.
class Notice : public QLabel
{
    Q_OBJECT

public:
    static Notice *show(const QString &text, int milliseconds = 2000);

private:
    explicit Notice(const QString &text);
};

} // namespace shell
