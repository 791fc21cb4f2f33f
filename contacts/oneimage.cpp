/*
 * Builds a separate window around one ContactPicture, which is loaded from a path and grows with
 * the window.
 */
#include "oneimage.h"

#include "CloseButtonRow.h"
#include "ContactPicture.h"
#include "WindowKeys.h"

#include <QVBoxLayout>

namespace contacts {

oneimage::oneimage(const QString &picturePath, const store::Folders &folders, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_picture(new ContactPicture(folders, this))
{
    setObjectName(QStringLiteral("oneimage"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(tr("Enlarged Image"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_picture->setPicture(picturePath);
    auto *layout = new QVBoxLayout(this);
    // Stretch 1 gives the picture the spare height, so enlarging the window enlarges the picture
    // and not the button row.
    layout->addWidget(m_picture, 1);
    layout->addLayout(shell::closeButtonRow(this));
    resize(560, 600);
}

} // namespace contacts
