/*
 * Detects a choice by comparing the current row before and after the base class handles a click or
 * key. showValue() bypasses this, so showing a record does not mark the window changed.
 */
#include "slist.h"

#include "FormLookup.h"

namespace classlib {

slist::slist(QWidget *parent)
    : QListWidget(parent)
{
}

QVariant slist::controlValue() const { return currentItem() ? currentItem()->text() : QString(); }

void slist::showValue(const QVariant &value)
{
    const QList<QListWidgetItem *> found = findItems(value.toString(), Qt::MatchExactly);
    // Without a match no item is current; among equal texts the first is taken.
    setCurrentItem(found.isEmpty() ? nullptr : found.first());
}

void slist::mousePressEvent(QMouseEvent *event)
{
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    compare(before);
}

void slist::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    compare(before);
}

void slist::compare(int before)
{
    if (currentRow() == before)
        return;
    FormLookup::markChanged(this);
    FormLookup::writeBack(this);
}

} // namespace classlib
