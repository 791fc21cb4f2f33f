/*
 * Builds labels that never read their text as markup, so a name holding "<b>" shows those very
 * characters; headingLabel() starts from plainLabel() and enlarges its font.
 */
#include "PlainLabel.h"

#include <QLabel>

namespace shell {

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *headingLabel(const QString &text, QWidget *parent, double scale)
{
    QLabel *label = plainLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

} // namespace shell
