#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace store {
class DataView;
class RowWriter;
} // namespace store

namespace contacts {

/// The stored contacts of a data folder, looked up the way duplicates are found: by e-mail address
/// (letter case ignored) and by first and last name together (letter case and accents folded as the
/// name orders fold them).
class StoredContacts
{
public:
    explicit StoredContacts(store::DataView &view);

    struct Match
    {
        qint64 recno = 0;
        QString reason; ///< "same e-mail" or "same name"
        QString shown; ///< the stored contact's name and e-mail address
    };
    Match match(const QString &fname, const QString &lname, const QString &email) const;

    const QList<QVariantMap> &rows() const { return m_rows; } ///< every visible contact, stored order

    static QString emailKey(const QString &email);
    static QString nameKey(const QString &fname, const QString &lname); ///< empty without any name
    static QString shown(const QVariantMap &row);

    /// Writes the values that are not empty over a stored contact's; notes not yet among its notes are
    /// added below them. Runs inside the caller's transaction.
    static void update(store::RowWriter &writer, qint64 recno, const QHash<QString, QString> &values);

private:
    QList<QVariantMap> m_rows;
    QHash<QString, int> m_byEmail;
    QHash<QString, int> m_byName;
};

/// Likely duplicates among the stored contacts and merging them into one.
class ContactDuplicates
{
public:
    /// Groups of record numbers (each group two or more, in stored order) linked by the same e-mail
    /// address or the same name; groups in the order of their first contact.
    static QList<QList<qint64>> groups(store::DataView &view);

    /// One field of a merge: the different values the contacts hold (empty values left out).
    struct Field
    {
        QString field;
        QStringList values; ///< distinct, in the order of the group
        bool differs() const { return values.size() > 1; }
    };
    /// The fields of a group's contacts with their values; the contact choice flag is not among them.
    static QList<Field> fields(store::DataView &view, const QList<qint64> &group);

    /// What the merged contact holds: each field the chosen value (a field missing from `chosen` its one
    /// value, or the first); every value not chosen is kept at the end of the notes, one line each
    /// ("Also: ann@work.example (E-mail)"), so that merging loses nothing.
    static QHash<QString, QString> merged(const QList<Field> &fields, const QHash<QString, QString> &chosen);
    /// The merged contact as the window shows it before the merge, one "Caption: value" line per field.
    static QString mergedText(const QHash<QString, QString> &values);
    static QString caption(const QString &field); ///< "E-mail", "Home Phone", ...

    /// Merges a group into its first contact (the values of merged()): each field gets the chosen value (a
    /// field missing from `chosen` keeps its one value, or the first), the merged contact is ticked when any
    /// was, and the others are marked deleted, all in one transaction. Returns the merged record number.
    static qint64 merge(
        store::DataView &view, const QList<qint64> &group, const QHash<QString, QString> &chosen);
};

} // namespace contacts
