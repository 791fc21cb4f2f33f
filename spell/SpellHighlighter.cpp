/*
 * Underlines misspelt words through the formats of each paragraph's layout, which leaves the
 * document's own text and formatting alone. Edited paragraphs are checked at once, while a change
 * of words or language marks all of them Pending for the background timer. Both ways end in
 * check(), and both draw on the time slice kept by mayLookUp(), so a long text does not hold up
 * typing. A paragraph that runs out of time keeps its mark and is taken up again in a later turn.
 */
#include "SpellHighlighter.h"

#include "Spelling.h"

#include <QTextDocument>
#include <QTextLayout>

namespace spell {

namespace {

/// Marks a paragraph whose words were not all looked up yet.
class Pending : public QTextBlockUserData
{
};

} // namespace

SpellHighlighter::SpellHighlighter(QTextDocument *document, Spelling &spelling, const QString &family)
    : QObject(document)
    , m_document(document)
    , m_spelling(spelling)
    , m_family(family)
{
    m_background.setSingleShot(true);
    // A zero interval fires once the waiting events are handled, so keys and painting get their
    // turn between slices.
    m_background.setInterval(0);
    connect(document, &QTextDocument::contentsChange, this, &SpellHighlighter::changed);
    connect(&m_background, &QTimer::timeout, this, &SpellHighlighter::workInBackground);
    connect(&m_spelling, &Spelling::wordsChanged, this, &SpellHighlighter::recheckAll);
    connect(&m_spelling, &Spelling::languageChanged, this, [this](const QString &changed) {
        if (changed == m_family)
            recheckAll();
    });
    recheckAll(); // the whole text is new to it
}

QString SpellHighlighter::language() const { return m_spelling.language(m_family); }

bool SpellHighlighter::isPending() const
{
    return m_background.isActive() || !m_spelling.isReady(language());
}

QTextCharFormat SpellHighlighter::misspeltFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

QList<WordRange> SpellHighlighter::underlined(const QTextBlock &block)
{
    QList<WordRange> words;
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words.append({ range.start, range.length });
    return words;
}

// The first call opens a slice, and a zero timer closes it when control is back in the event loop.
// Edits handled in the same turn therefore share one allowance instead of getting one each.
bool SpellHighlighter::mayLookUp()
{
    if (!m_sliceOpen) {
        m_sliceOpen = true;
        m_slice.start();
        QTimer::singleShot(0, this, [this] { m_sliceOpen = false; });
    }
    return m_slice.elapsed() < sliceMs;
}

// Checks from the paragraph of the change to the one where the added text ends. Three characters
// "a", line break, "b" put in at 10 cover the paragraphs of 10 and 13; a pure deletion adds 0 and
// checks the one paragraph left there.
void SpellHighlighter::changed(int position, int, int added)
{
    const int last = m_document->findBlock(position + added).blockNumber();
    for (QTextBlock block = m_document->findBlock(position); block.isValid() && block.blockNumber() <= last;
         block = block.next())
        check(block);
}

void SpellHighlighter::check(const QTextBlock &block)
{
    const QString language = this->language();
    if (!m_spelling.isReady(language)) { // its arrival rechecks every paragraph
        QTextBlock writable = block;
        // The document owns the user data and deletes what it replaces.
        writable.setUserData(new Pending);
        return;
    }
    const QString text = block.text();
    QTextCharFormat wrong = misspeltFormat();
    QList<QTextLayout::FormatRange> formats;
    bool complete = true;
    for (const WordRange &word : TextWords::split(text)) {
        const QStringView spelt = QStringView(text).mid(word.start, word.length);
        // Once a word comes back NotLookedUp, the rest are asked with false. If that is the second
        // of five words, a Misspelt among the last three is still underlined, but the paragraph
        // stays Pending.
        const Spelling::Answer answer = m_spelling.check(language, spelt, complete && mayLookUp());
        if (answer == Spelling::Answer::Misspelt)
            formats.append({ word.start, word.length, wrong });
        else if (answer == Spelling::Answer::NotLookedUp)
            complete = false;
    }
    QTextBlock writable = block;
    writable.setUserData(complete ? nullptr : new Pending);
    if (!complete && !m_background.isActive())
        m_background.start();
    QTextLayout *layout = block.layout();
    // Equal formats end here, which spares a new layout and repaint of a paragraph whose
    // underlines did not change.
    if (!layout || layout->formats() == formats)
        return;
    layout->setFormats(formats);
    m_document->markContentsDirty(block.position(), block.length());
}

// Only marks the paragraphs; their old underlines stay until check() replaces them.
void SpellHighlighter::recheckAll()
{
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        block.setUserData(new Pending);
    m_background.start();
}

// True means that a check was made, not that it was finished: the paragraph may be Pending again.
bool SpellHighlighter::checkIfPending(const QTextBlock &block)
{
    if (!dynamic_cast<Pending *>(block.userData()))
        return false;
    check(block);
    return true;
}

void SpellHighlighter::workInBackground()
{
    if (!m_spelling.isReady(language()))
        return; // the dictionary's arrival rechecks every paragraph
    // A slice left open by an edit may be used up already, and this turn would then get nothing
    // done.
    m_sliceOpen = false;
    mayLookUp(); // opens this turn's slice
    // What the person sees comes first; the pass over the whole document below skips the
    // paragraphs finished here.
    if (m_visible) {
        const auto [first, last] = m_visible();
        for (QTextBlock block = m_document->findBlockByNumber(first);
             block.isValid() && block.blockNumber() <= last && mayLookUp(); block = block.next())
            checkIfPending(block);
    }
    bool left = false;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        if (!dynamic_cast<Pending *>(block.userData()))
            continue;
        if (!mayLookUp()) {
            left = true;
            break;
        }
        checkIfPending(block);
        // A paragraph cut short by the clock has a new mark, so it too calls for another turn.
        left = left || dynamic_cast<Pending *>(block.userData());
    }
    if (left)
        m_background.start();
}

} // namespace spell
