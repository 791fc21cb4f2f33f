#pragma once

#include "stoolbar.h"

namespace store {
class Folders;
}

namespace classlib {

class FormWidget;

/// The navigation toolbar of the toolbar windows: first, previous, next, last, save and revert of the
/// active record window.
class tbrbasenav : public stoolbar
{
    Q_OBJECT

public:
    /// The buttons' pictures come from the folders' images.
    explicit tbrbasenav(const store::Folders &folders, QWidget *parent = nullptr);

private:
    void addButton(const store::Folders &folders, const QString &text, const QString &picture,
        void (FormWidget::*action)());
};

} // namespace classlib
