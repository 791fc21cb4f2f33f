#pragma once

#include <QtGlobal>

namespace store {
class Table;
}

namespace contacts {

/// What the contact book's buttons do to the contacts table, without widgets.
class ContactBook
{
public:
    /// Appends a blank contact with the placeholder picture and stores it at once, so that a contact
    /// editor in another data view finds it. Returns its record number (0 when nothing was added).
    static qint64 addContact(store::Table &contacts);

    /// Marks the current contact deleted (stored at once) and makes current the contact that followed it
    /// in the table's current order, or the new last one when it was the last. Returns the record now
    /// current, 0 when the list is empty.
    static qint64 deleteCurrent(store::Table &contacts);

    static const char *placeholderPicture() { return "imagenotavailable.jpg"; }
};

} // namespace contacts
