#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace store {

enum class FieldKind { Text, Memo, Logical, Numeric, Currency, Date, DateTime };

/// One field of a table: its name, kind and (for Text) its width in characters; 0 means unlimited.
struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Text;
    int width = 0;
};

/// A named order: by a field, folded (letter case and accents ignored) or in character-code order,
/// always followed by the record number.
struct TagDef
{
    QString name;
    QString field;
    bool folded = false;
};

struct TableDef
{
    QString name;
    QList<FieldDef> fields;
    QList<TagDef> tags;
    QHash<QString, int> index; ///< field name → position, filled by the schema

    int fieldIndex(const QString &field) const; ///< -1 when the table has no such field
    const FieldDef &field(const QString &name) const; ///< throws StoreError for an unknown field
    const TagDef *tag(const QString &name) const; ///< case-insensitive; nullptr when unknown
    QStringList fieldNames() const;
};

/// The longest text a field takes, in characters: far above any real letter, low enough that a window
/// showing it stays usable.
constexpr int maxTextLength = 4 * 1024 * 1024;

/// A text with letter case and accents folded away ("Élodie" → "elodie"): the key of the name orders.
QString foldedText(const QString &text);

/// The tables the program knows, with their fields and index tags.
namespace Schema {
const TableDef &table(const QString &name); ///< throws StoreError for an unknown table
bool has(const QString &name);
QStringList persistentTables(); ///< every table but the scratch ones
} // namespace Schema

} // namespace store
