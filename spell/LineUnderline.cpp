#include "LineUnderline.h"

#include "SpellHighlighter.h"
#include "Spelling.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace spell {

LineUnderline::LineUnderline(QLineEdit *box, Spelling &spelling, const QString &family)
    : QObject(box)
    , m_box(box)
    , m_spelling(spelling)
    , m_family(family)
{
    connect(box, &QLineEdit::textChanged, this, &LineUnderline::recheck);
    connect(&m_spelling, &Spelling::wordsChanged, this, &LineUnderline::recheck);
    connect(&m_spelling, &Spelling::languageChanged, this, [this](const QString &changed) {
        if (changed == m_family)
            recheck();
    });
    recheck();
}

void LineUnderline::recheck()
{
    if (!m_box)
        return;
    const QString language = m_spelling.language(m_family);
    // Until the dictionary is read nothing is underlined; its arrival rechecks the box.
    m_misspelt
        = m_spelling.isReady(language) ? m_spelling.misspelt(language, m_box->text()) : QList<WordRange>();
    show(); // a change of the text drops the box's formats: they are given again each time
}

void LineUnderline::show()
{
    if (m_box->echoMode() != QLineEdit::Normal)
        return;
    QList<QInputMethodEvent::Attribute> formats;
    const int cursor = m_box->cursorPosition();
    const QTextCharFormat wrong = SpellHighlighter::misspeltFormat();
    for (const WordRange &word : m_misspelt)
        formats.append({ QInputMethodEvent::TextFormat, word.start - cursor, word.length, wrong });
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(m_box, &event);
}

} // namespace spell
