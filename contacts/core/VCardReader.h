#pragma once

#include "ContactCard.h"
#include "Failure.h"
#include "ImportProgress.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace contacts {

/// What reading an address-book file gave: the contacts, or why nothing can be taken.
struct CardsRead
{
    QList<ContactCard> cards;
    store::Failure failure; ///< the file cannot be imported at all
    QStringList notices; ///< what the whole file lost or holds that the person should know
    bool ok() const { return !failure.failed(); }
};

/// Reads vCard 2.1, 3.0 and 4.0 files with any number of cards: folded lines, quoted-printable values
/// with their character sets, escaped commas and semicolons, grouped properties, embedded and linked
/// photos, birthdays in their forms, and several phones, e-mail addresses and addresses told apart by
/// their types. Whatever has no field of its own is kept as an unmapped line for the notes.
class VCardReader
{
public:
    static bool looksLikeVCard(const QByteArray &data); ///< starts (after blanks) with BEGIN:VCARD
    /// A file that ends in the middle of a card gives an error and no cards; a cancelled read gives
    /// neither.
    static CardsRead read(const QByteArray &data, const ImportProgress &progress = {});
};

} // namespace contacts
