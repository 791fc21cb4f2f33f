#pragma once

#include <QCoreApplication>
#include <QString>

namespace store {
class DataView;
class RowWriter;
} // namespace store

namespace classlib {

/// Issues the next short key of a named sequence from the keys table `tblkeys`, one record per name.
/// No two callers receive the same key, also when several copies of the program draw keys from one
/// data folder at once.
class KeyGenerator
{
public:
    /// How long to wait for another copy of the program that holds the keys table.
    static constexpr int lockWaitMs = 5000;

    /// The next key for `name` (compared as the whole name, trimmed and in capitals), or an empty text
    /// when no key could be issued; the person has then been told why. An unknown name starts its
    /// sequence at "AAAAA". Opens `tblkeys` in `view` (it stays open) and selects the table that was
    /// selected before again. Works through the store's own writer of the keys file; a keys file
    /// that cannot be read (damaged, foreign, a full disk) is told as such, not as a lock.
    static QString hvaddrec(store::DataView &view, const QString &name);

    /// The name as the keys table stores it: trimmed, in capitals, cut to the field's ten characters.
    static QString storedName(const QString &name);

    static QString title() { return QCoreApplication::translate("classlib", "Keys"); }

private:
    enum class Step { Issued, Created, Locked, Invalid, Failed };
    struct Drawn
    {
        Step step = Step::Locked;
        QString key; ///< the key; the stored key for Invalid; the store's message for Failed
    };
    static Drawn draw(store::RowWriter &keys, const QString &name);
    static Drawn drawLocked(store::RowWriter &keys, const QString &name);
};

} // namespace classlib
