/*
 * Both constructors set the plain text format, so text that looks like markup is shown literally.
 */
#include "slabel.h"

namespace classlib {

slabel::slabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

slabel::slabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

} // namespace classlib
