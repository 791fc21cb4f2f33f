/*
 * Gives a text box its spelling underlines and a context menu built anew at each request. The
 * handlers hold spelling by reference, so it must outlive the box.
 */
#include "SpellCheck.h"

#include "LineUnderline.h"
#include "SpellHighlighter.h"
#include "SpellMenu.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <memory>

namespace spell {

SpellHighlighter *checkSpelling(QPlainTextEdit *box, const QString &family, Spelling &spelling)
{
    auto *highlighter = new SpellHighlighter(box->document(), spelling, family);
    // The constructor made the document its parent; from here the box deletes it.
    highlighter->setParent(box);
    // The paragraphs at the viewport's top left and bottom right corners bound what is visible;
    // they are worked out at each call, so scrolling needs no notice.
    highlighter->setVisibleBlocks([box] {
        const QRect area = box->viewport()->rect();
        return std::pair { box->cursorForPosition(area.topLeft()).blockNumber(),
            box->cursorForPosition(area.bottomRight()).blockNumber() };
    });
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        box, &QWidget::customContextMenuRequested, box, [box, &spelling, family](const QPoint &pos) {
            // exec() returns once the menu is closed, and the menu is deleted after it.
            std::unique_ptr<QMenu> menu(SpellMenu::menuFor(box, spelling, family, pos));
            // A scrolling box reports the position relative to its viewport, not to its frame.
            menu->exec(box->viewport()->mapToGlobal(pos));
        });
    return highlighter;
}

LineUnderline *checkSpelling(QLineEdit *box, const QString &family, Spelling &spelling)
{
    auto *underline = new LineUnderline(box, spelling, family);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        box, &QWidget::customContextMenuRequested, box, [box, &spelling, family](const QPoint &pos) {
            std::unique_ptr<QMenu> menu(SpellMenu::menuFor(box, spelling, family, pos));
            menu->exec(box->mapToGlobal(pos));
        });
    return underline;
}

} // namespace spell
