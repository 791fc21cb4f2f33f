#include "CloseButtonRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace shell {

QHBoxLayout *closeButtonRow(QWidget *window)
{
    auto *close = new QPushButton(QObject::tr("Close"), window);
    close->setObjectName(QStringLiteral("close"));
    if (!qobject_cast<QDialog *>(window))
        close->setDefault(true); // Enter closes a small window, as Escape does (a dialog has its own)
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    return row;
}

} // namespace shell
