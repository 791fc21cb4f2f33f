/*
 * Builds the text shown for one conflicting field. message() starts with the field name and, for
 * kinds that showsValues() accepts, adds the three values, each formatted by value().
 */
#include "ConflictText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

namespace classlib {

// A new field kind gets only the first line of the message until it is listed here; it then needs
// a case in value() too unless plain toString() suits it.
bool ConflictText::showsValues(store::FieldKind kind)
{
    using store::FieldKind;
    return kind == FieldKind::Text || kind == FieldKind::Numeric || kind == FieldKind::Currency
        || kind == FieldKind::Date || kind == FieldKind::DateTime;
}

QString ConflictText::value(store::FieldKind kind, const QVariant &value)
{
    using store::FieldKind;
    switch (kind) {
    case FieldKind::Text:
        return value.toString().trimmed();
    case FieldKind::Numeric:
        // Fixed notation with rounding: 1234.5 becomes "1234.50" here and "1234.5000" as currency.
        return QString::number(value.toDouble(), 'f', 2);
    case FieldKind::Currency:
        return QString::number(value.toDouble(), 'f', 4);
    case FieldKind::Date:
        return value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case FieldKind::DateTime:
        // AP switches hh to the twelve-hour clock, so 15:00 reads "03:00:00 PM".
        return value.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    default:
        return value.toString();
    }
}

QString ConflictText::message(const store::FieldDef &field, const store::FieldConflict &conflict)
{
    QString text = field.name.toUpper()
        + QCoreApplication::translate("classlib", " has been changed by another user.\n");
    if (!showsValues(field.kind))
        return text;
    text += QCoreApplication::translate("classlib", "Original Value: ") + value(field.kind, conflict.read)
        + QLatin1Char('\n');
    text += QCoreApplication::translate("classlib", "Your New Value: ") + value(field.kind, conflict.mine)
        + QLatin1Char('\n');
    text += QCoreApplication::translate("classlib", "Other User's Value: ")
        + value(field.kind, conflict.stored);
    return text;
}

} // namespace classlib
