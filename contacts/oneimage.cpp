#include "oneimage.h"

#include "ContactPicture.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace contacts {

oneimage::oneimage(const QString &picturePath, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_picture(new ContactPicture(this))
{
    setObjectName(QStringLiteral("oneimage"));
    setWindowTitle(tr("Enlarged Image"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_picture->setPicture(picturePath);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(buttons);
    resize(560, 600);
}

} // namespace contacts
