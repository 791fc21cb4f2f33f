#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace contacts {

/// One contact as read from or written to an address-book file: the text fields of `contacts` by name,
/// an embedded picture not yet written to a file, what had no field of its own (it goes into the
/// notes) and what looks wrong, for the import preview.
struct ContactCard
{
    /// The fields a card carries, in the order of `contacts` (the contact choice flag is not one).
    static const QStringList &fields();

    QString value(const QString &field) const;
    void setValue(const QString &field, const QString &value);
    /// Adds a text to a field, on a line of its own when the field already holds something.
    void appendLine(const QString &field, const QString &line);
    bool isEmpty() const; ///< no field holds anything and there is no picture

    /// The notes as they are stored: the notes read, then each unmapped line.
    QString storedNotes() const;
    /// The value stored for a field: the notes with the unmapped lines, the others as read.
    QString stored(const QString &field) const;

    /// Cleans the values (see cleanValue()) and fills `problems`: no name, an e-mail address that is not
    /// one, characters taken out.
    void check();
    /// Whether a field holds several lines (the address, the notes, the interests).
    static bool isMultiLine(const QString &field);

    QByteArray photo; ///< an embedded picture, written into the photo folder when stored
    QString photoSuffix; ///< "jpg", "png", "gif"
    QStringList unmapped; ///< "Label: value" lines with no field of their own
    QStringList problems; ///< what looks wrong, in words
    int line = 0; ///< where the card starts in its file (1-based)

private:
    QString *find(const QString &field);
    void pack();
    void unpack();

    /// A card holds a few fields: a list of them costs a small part of what a hash does, which counts
    /// with a hundred thousand cards in memory at once.
    QList<QPair<QString, QString>> m_values;
    /// Once checked, the values are kept in one text (a file's cards wait in memory together until
    /// they are stored): the number of values, then each one's field (its place in fields()) and
    /// length, then the values one after another. Empty while the values are in m_values.
    QString m_packed;
};

/// The texts that hold more than blanks, joined by the separator.
QString joinFilled(const QStringList &parts, const QString &separator);

/// Whether a text looks like one e-mail address (name@domain.tld, no blanks).
bool looksLikeEmail(const QString &text);

/// Line ends of any kind (CR LF, CR CR LF, a lone CR) as one "\n".
QString withPlainLineBreaks(QString text);

/// A value as it is stored: control characters (line breaks aside in a multi-line field, where they
/// become "\n"; in a one-line field they become a blank) and explicit text-direction controls taken out.
/// `changed` is set when something other than a line break was taken out.
QString cleanValue(const QString &text, bool multiLine, bool *changed = nullptr);

/// The words for a label a phone's address book writes for itself ("_$!<HomePage>!$_" is "Home page");
/// an unknown one loses its marks, any other text is returned as it is.
QString labelWords(const QString &label);

/// Whether a stored birthday is a date ("MM/DD/YYYY" or "MM/DD") rather than a text.
bool isBirthdayDate(const QString &stored);

/// The suffix of a picture's bytes ("jpg", "png", "gif", "webp", "bmp"), empty when they are no picture.
QString pictureSuffix(const QByteArray &bytes);

} // namespace contacts

namespace contacts {

/// A birthday from another program as the contact editor stores it: "MM/DD/YYYY" for a date
/// (19850412, 1985-04-12, 1985-04-12T00:00:00Z, 4/12/1985), "MM/DD" for a month and day (--0412,
/// --04-12); any other text is kept as it is.
QString importedBirthday(const QString &text);

} // namespace contacts
