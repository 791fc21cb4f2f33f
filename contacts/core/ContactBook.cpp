/*
 * Adds and deletes contacts, committing each change at once and handing the outcome to
 * FailureNotifier.
 */
#include "ContactBook.h"

#include "FailureNotifier.h"
#include "Table.h"

namespace contacts {

qint64 ContactBook::addContact(store::Table &contacts)
{
    const qint64 recno = contacts.append();
    if (recno <= 0)
        return 0;
    contacts.setValue(QStringLiteral("cimage"), QString::fromLatin1(placeholderPicture()));
    store::FailureNotifier::instance().tell(contacts.commit());
    return recno;
}

qint64 ContactBook::deleteCurrent(store::Table &contacts)
{
    if (!contacts.hasCurrent())
        return 0;
    const QList<qint64> order = contacts.recnos();
    const int pos = contacts.position();
    // Chosen before the deletion can change the order. With records 5, 8 and 9, deleting 8 leads
    // to 9 and deleting 9 leads back to 8; a lone record gives 0.
    const qint64 follower = pos + 1 < order.size() ? order.at(pos + 1) : (pos > 0 ? order.at(pos - 1) : 0);
    contacts.markDeleted();
    store::FailureNotifier::instance().tell(contacts.commit());
    // Moves only when the table does not already stand on the follower.
    if (follower > 0 && contacts.recno() != follower)
        contacts.goTo(follower);
    return contacts.recno();
}

} // namespace contacts
