#pragma once

#include <QWidget>

namespace store {
class Folders;
}

namespace contacts {

class ContactPicture;

/// The enlarged picture of a contact: the picture the contact editor shows (its pending choice
/// included), scaled to fit the window while keeping its proportions.
class oneimage : public QWidget
{
    Q_OBJECT

public:
    oneimage(const QString &picturePath, const store::Folders &folders, QWidget *parent = nullptr);

    ContactPicture *picture() const { return m_picture; }

private:
    ContactPicture *m_picture;
};

} // namespace contacts
