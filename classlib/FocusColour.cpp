#include "FocusColour.h"

#include "hvbackcolor.h"

#include <QWidget>

namespace classlib {

namespace {

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

void FocusColour::enterBox(QWidget *box)
{
    // A box that is cyan already (the focus came back without leaving) keeps the colour stored before.
    if (boxColour(box) != focused())
        hvbackcolor() = boxColour(box);
    setRole(box, QPalette::Base, focused());
}

void FocusColour::leaveBox(QWidget *box) { setRole(box, QPalette::Base, hvbackcolor()); }

QColor FocusColour::boxColour(const QWidget *box) { return box->palette().color(QPalette::Base); }

void FocusColour::paintButton(QWidget *button, const QColor &colour)
{
    setRole(button, QPalette::Window, colour);
    setRole(button, QPalette::Button, colour);
    button->setAutoFillBackground(true);
}

QColor FocusColour::buttonColour(const QWidget *button) { return button->palette().color(QPalette::Window); }

} // namespace classlib
