/*
 * Builds the spelling entries of a text box's context menu and puts them above the box's standard
 * ones. menuFor() finds the word under the mouse with wordAt(), then gives addTo() that word and a
 * function that writes a chosen suggestion back in its place. addTo() takes everything else from
 * Spelling and needs to know nothing of the kind of box. The word's place is kept as plain
 * numbers, so the text must not change while the menu is open.
 */
#include "SpellMenu.h"

#include "Spelling.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace spell {

WordRange SpellMenu::wordAt(const QString &text, int position)
{
    // The end counts as inside, so a click just behind the last letter still finds the word: for
    // "cat", positions 0 to 3 match. Another character stands between two words, so no position
    // fits both.
    for (const WordRange &word : TextWords::split(text))
        if (position >= word.start && position <= word.start + word.length)
            return word;
    return {};
}

void SpellMenu::addTo(QMenu *menu, Spelling &spelling, const QString &family, const QString &word,
    const std::function<void(const QString &)> &replace)
{
    // Each entry is inserted before this one, which keeps the new entries in the order they are
    // added. For an empty menu it is null, and insertAction() then appends.
    QAction *first = menu->actions().value(0);
    auto add = [&](QAction *action) { menu->insertAction(first, action); };
    auto separator = [&] {
        auto *line = new QAction(menu);
        line->setSeparator(true);
        add(line);
    };
    const QString language = spelling.language(family);
    if (!word.isEmpty() && spelling.check(language, word) == Spelling::Answer::Misspelt) {
        const QStringList suggestions = spelling.suggestions(language, word);
        for (const QString &suggestion : suggestions) {
            auto *action = new QAction(suggestion, menu);
            // The lambda runs after addTo() has returned, so it holds its own copies of replace
            // and the suggestion.
            QObject::connect(
                action, &QAction::triggered, menu, [replace, suggestion] { replace(suggestion); });
            add(action);
        }
        if (suggestions.isEmpty()) {
            auto *none = new QAction(QObject::tr("(No Suggestions)"), menu);
            none->setEnabled(false);
            add(none);
        }
        separator();
        auto *learn = new QAction(QObject::tr("Add to Dictionary"), menu);
        QObject::connect(
            learn, &QAction::triggered, &spelling, [&spelling, word] { spelling.addToDictionary(word); });
        add(learn);
        auto *ignore = new QAction(QObject::tr("Ignore All"), menu);
        QObject::connect(
            ignore, &QAction::triggered, &spelling, [&spelling, word] { spelling.ignoreAll(word); });
        add(ignore);
    }
    auto *languages = new QMenu(QObject::tr("Spelling Language"), menu);
    languages->setObjectName(QStringLiteral("spellinglanguage"));
    auto *group = new QActionGroup(languages);
    for (const QString &one : spelling.languages()) {
        QAction *action = languages->addAction(Spelling::languageName(one));
        action->setCheckable(true);
        // setChecked() does not emit triggered, so building the menu sets no language.
        action->setChecked(one == language);
        action->setData(one);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &spelling,
            [&spelling, family, one] { spelling.setLanguage(family, one); });
    }
    add(languages->menuAction());
    separator();
}

QMenu *SpellMenu::menuFor(QPlainTextEdit *box, Spelling &spelling, const QString &family, const QPoint &pos)
{
    QMenu *menu = box->createStandardContextMenu(pos);
    const QTextCursor at = box->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const WordRange word = wordAt(block.text(), at.positionInBlock());
    const QString spelt = block.text().mid(word.start, word.length);
    // Turns the place in the paragraph into one in the document: in a block at 100, a word at 4
    // with length 5 is replaced from 104 to 109.
    const int start = block.position() + word.start;
    addTo(menu, spelling, family, spelt, [box, start, word](const QString &better) {
        QTextCursor cursor(box->document());
        cursor.setPosition(start);
        cursor.setPosition(start + word.length, QTextCursor::KeepAnchor);
        cursor.insertText(better);
    });
    return menu;
}

QMenu *SpellMenu::menuFor(QLineEdit *box, Spelling &spelling, const QString &family, const QPoint &pos)
{
    QMenu *menu = box->createStandardContextMenu();
    const WordRange word = wordAt(box->text(), box->cursorPositionAt(pos));
    const QString spelt = box->text().mid(word.start, word.length);
    addTo(menu, spelling, family, spelt, [box, word](const QString &better) {
        // insert() replaces the selected text, so selecting the old word first is what removes it.
        box->setSelection(word.start, word.length);
        box->insert(better);
    });
    return menu;
}

} // namespace spell
