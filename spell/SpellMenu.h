#pragma once

#include "TextWords.h"

#include <QString>

#include <functional>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;

namespace spell {

class Spelling;

/// The spelling part of a text box's context menu: up to five suggestions for the misspelt word under
/// the mouse, "Add to Dictionary", "Ignore All", and the language of the box's family; put above the
/// box's usual entries.
class SpellMenu
{
public:
    /// The word at position in text and whether it is misspelt; an empty range when there is none.
    static WordRange wordAt(const QString &text, int position);
    /// Puts the spelling entries at the top of menu. replace puts a suggestion in place of the word.
    static void addTo(QMenu *menu, Spelling &spelling, const QString &family, const QString &word,
        const std::function<void(const QString &)> &replace);

    /// The whole context menu of a box at pos (in the box's own or its viewport's coordinates); the
    /// caller owns it.
    static QMenu *menuFor(QPlainTextEdit *box, Spelling &spelling, const QString &family, const QPoint &pos);
    static QMenu *menuFor(QLineEdit *box, Spelling &spelling, const QString &family, const QPoint &pos);
};

} // namespace spell
