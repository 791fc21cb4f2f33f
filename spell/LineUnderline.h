#pragma once

#include "TextWords.h"

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace spell {

class Spelling;

/// Underlines the misspelt words of a one-line box. A line is short, so it is checked whole at each
/// change; the underline is handed to the box as the text formats of an input-method event, the one
/// way QLineEdit takes them.
class LineUnderline : public QObject
{
    Q_OBJECT

public:
    LineUnderline(QLineEdit *box, Spelling &spelling, const QString &family);
    QString family() const { return m_family; }
    QList<WordRange> misspelt() const { return m_misspelt; }
    void recheck();

private:
    void show();

    QPointer<QLineEdit> m_box;
    Spelling &m_spelling;
    QString m_family;
    QList<WordRange> m_misspelt;
};

} // namespace spell
