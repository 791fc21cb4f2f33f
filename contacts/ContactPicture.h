#pragma once

#include "Folders.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace contacts {

/// The picture box of the contact windows: shows a contact's picture (the stored `cimage` path, a bare
/// name found along the search path) scaled to fit while keeping its proportions. A missing, broken or
/// huge file never fails: the box shows the placeholder picture, or a drawn stand-in when even that is
/// missing.
class ContactPicture : public QWidget
{
    Q_OBJECT

public:
    /// Pictures named without a folder are found along the folders' search path.
    explicit ContactPicture(const store::Folders &folders, QWidget *parent = nullptr);

    void setPicture(const QString &storedPath);
    QString picture() const { return m_path; }
    bool showsPlaceholder() const; ///< true when the stored picture could not be shown

    /// Reads a picture decoded no larger than `box` (proportions kept, EXIF orientation applied).
    /// A null image when the file is missing or unreadable.
    QImage load(const QString &storedPath, const QSize &box) const;

    QSize sizeHint() const override { return { 160, 160 }; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void decode();

    store::Folders m_folders;
    QString m_path;
    QImage m_image;
    bool m_placeholder = true;
};

} // namespace contacts
