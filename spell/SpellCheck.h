#pragma once

#include "Spelling.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace spell {

class LineUnderline;
class SpellHighlighter;

/// Underlines misspelt words in box as the person types and gives its context menu the spelling
/// entries. Returns the underliner, owned by the box.
SpellHighlighter *checkSpelling(
    QPlainTextEdit *box, const QString &family, Spelling &spelling = Spelling::shared());
LineUnderline *checkSpelling(QLineEdit *box, const QString &family, Spelling &spelling = Spelling::shared());

} // namespace spell
