/*
 * Builds a Close button wired to the window's close() and returns it in a row that has no parent
 * yet, so the caller must add the row to a layout.
 */
#include "CloseButtonRow.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace shell {

QHBoxLayout *closeButtonRow(QWidget *window)
{
    auto *close = new QPushButton(QObject::tr("Close"), window);
    close->setObjectName(QStringLiteral("close"));
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    return row;
}

} // namespace shell
