#pragma once

#include "stoolbar.h"

namespace classlib {

class FormWidget;

/// The navigation toolbar of the toolbar windows: first, previous, next, last, save and revert of the
/// active record window.
class tbrbasenav : public stoolbar
{
    Q_OBJECT

public:
    explicit tbrbasenav(QWidget *parent = nullptr);

private:
    void addButton(const QString &text, const QString &picture, void (FormWidget::*action)());
};

} // namespace classlib
