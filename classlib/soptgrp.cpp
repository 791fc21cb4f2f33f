/*
 * Builds a column of radio buttons whose ids run from 1, so that the checked id is the value of
 * the group. A click reaches chosen, which marks the window changed and then writes the value
 * back. showValue only checks a button, which emits no buttonClicked, so showing a value marks
 * nothing.
 */
#include "soptgrp.h"

#include "FocusColour.h"
#include "FormLookup.h"

#include <QEvent>
#include <QVBoxLayout>

namespace classlib {

soptgrp::soptgrp(QWidget *parent)
    : soptgrp(2, parent)
{
}

soptgrp::soptgrp(int buttons, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    for (int i = 1; i <= buttons; ++i) {
        auto *option = new QRadioButton(QStringLiteral("Option%1").arg(i), this);
        option->setAccessibleName(option->text());
        option->installEventFilter(this);
        m_group.addButton(option, i);
        layout->addWidget(option);
    }
    // A count of 0 makes no button 1, hence the test.
    if (QAbstractButton *firstButton = m_group.button(1))
        firstButton->setChecked(true);
    connect(&m_group, &QButtonGroup::buttonClicked, this, &soptgrp::chosen);
}

QRadioButton *soptgrp::button(int number) const
{
    return qobject_cast<QRadioButton *>(m_group.button(number));
}

void soptgrp::showValue(const QVariant &value)
{
    // A number without a button, such as the 0 that an empty variant converts to, leaves the
    // present choice standing.
    if (QAbstractButton *chosenButton = m_group.button(value.toInt()))
        chosenButton->setChecked(true);
}

bool soptgrp::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *option = qobject_cast<QWidget *>(watched)) {
        if (event->type() == QEvent::FocusIn)
            FocusColour::paintButton(option, FocusColour::focused());
        else if (event->type() == QEvent::FocusOut)
            FocusColour::paintButton(option, FocusColour::unfocusedButton());
    }
    // The filter only adds the colour; the base result lets the button handle the focus event
    // itself.
    return QWidget::eventFilter(watched, event);
}

void soptgrp::chosen()
{
    FormLookup::markChanged(this);
    FormLookup::writeBack(this);
}

} // namespace classlib
