#pragma once

#include "TextWords.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTimer>

#include <functional>
#include <utility>

namespace spell {

class Spelling;

/// Underlines the misspelt words of a document with the desktop's spelling underline, without ever
/// making typing wait: a changed paragraph is checked at once from the words already looked up, and
/// looks up new words only for a few milliseconds; whatever is left, and the rest of a newly loaded
/// text, is checked in the background, the paragraphs on screen first. Words looked up once are
/// never looked up again in the run.
///
/// The underline is kept in each paragraph's layout, as QSyntaxHighlighter keeps its formats, but is
/// set without the document's change signals: to the boxes bound to the newsletter record, a change
/// of the underline is no change of the text.
class SpellHighlighter : public QObject
{
    Q_OBJECT

public:
    SpellHighlighter(QTextDocument *document, Spelling &spelling, const QString &family);
    QString family() const { return m_family; }
    QString language() const;
    /// The first and last paragraph (block numbers) on screen, checked before the others.
    void setVisibleBlocks(std::function<std::pair<int, int>()> visible) { m_visible = std::move(visible); }
    /// Checking left to do: in the background, or once the dictionary is read.
    bool isPending() const;
    /// The words underlined in a paragraph, as its layout holds them.
    static QList<WordRange> underlined(const QTextBlock &block);
    static QTextCharFormat misspeltFormat();
    static constexpr int sliceMs = 4; ///< the longest look-up time in one turn of the event loop

private:
    void changed(int position, int removed, int added);
    void check(const QTextBlock &block);
    void recheckAll();
    void workInBackground();
    bool checkIfPending(const QTextBlock &block);
    bool mayLookUp();

    QTextDocument *m_document;
    Spelling &m_spelling;
    QString m_family;
    std::function<std::pair<int, int>()> m_visible;
    QTimer m_background;
    QElapsedTimer m_slice;
    bool m_sliceOpen = false;
};

} // namespace spell
