/*
 * Shows one title of a TitleList at a time, with buttons and a search box to walk and change the
 * list. The list holds the state: the buttons and the search box call its methods, and redraw()
 * then copies the result back to the widgets. Typing a title is the exception, since the text is
 * already in the box and just passes to type(). Closing goes through done(), which stores the
 * pending edits.
 */
#include "sidetitlewindow.h"

#include "Asker.h"
#include "Attempt.h"
#include "TitleListPages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <QCoreApplication>
#include <functional>

namespace editor {

sidetitlewindow::sidetitlewindow(int titleBox, const QString &dataFolder, QWidget *parent)
    : QDialog(parent)
    , m_list(titleBox, dataFolder)
    , m_title(new QLineEdit(this))
    , m_where(new QLabel(this))
    , m_findRow(new QWidget(this))
    , m_find(new QLineEdit(m_findRow))
    , m_hint(new QLabel(this))
{
    setObjectName(QStringLiteral("sidetitle%1").arg(titleBox));
    setWindowTitle(TitleList::caption(titleBox));
    setModal(true);
    // The same limit as in TitleList::type(), so the box doesn't take characters that the list
    // would cut off.
    m_title->setMaxLength(30);
    m_title->setMinimumWidth(m_title->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))) / 2);
    m_where->setTextFormat(Qt::PlainText);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setObjectName(QStringLiteral("hint"));
    auto *fields = new QFormLayout;
    fields->addRow(tr("Title:"), m_title);
    auto *findLayout = new QFormLayout(m_findRow);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addRow(tr("Find:"), m_find);
    m_find->setPlaceholderText(tr("Type part of a title"));
    m_findRow->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_hint);
    layout->addWidget(m_findRow);
    layout->addWidget(m_where);
    layout->addWidget(makeButtons());
    // textEdited comes from the user's typing and not from setText(), so redraw() doesn't write
    // the shown title back into the list.
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString &text) { m_list.type(text); });
    connect(m_find, &QLineEdit::textEdited, this, &sidetitlewindow::findAsTyped);
    redraw();
}

QWidget *sidetitlewindow::makeButtons()
{
    // Two rows, in the buttons' order: moving and looking on the first, changing and closing on the second.
    auto *row = new QWidget(this);
    auto *layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes a click action from a step of the list. The step's result is ignored and the window
    // redrawn regardless, since even a refused move can end an edit.
    const auto move = [this](bool (TitleList::*step)()) {
        return [this, step] {
            (m_list.*step)();
            redraw();
        };
    };
    const QList<std::pair<QString, std::function<void()>>> buttons {
        { QStringLiteral("<<"), move(&TitleList::first) },
        { QStringLiteral("<"), move(&TitleList::previous) },
        { QStringLiteral(">"), move(&TitleList::next) },
        { QStringLiteral(">>"), move(&TitleList::last) },
        { QCoreApplication::translate("editor", "&Find"), [this] { startFind(); } },
        { QCoreApplication::translate("editor", "&Print"), [this] { printTitles(); } },
        { QCoreApplication::translate("editor", "&Add"), [this] { startAdd(); } },
        { QCoreApplication::translate("editor", "&Edit"), [this] { startEdit(); } },
        { QCoreApplication::translate("editor", "&Delete"), [this] { deleteShown(); } },
        { QCoreApplication::translate("editor", "Close"), [this] { accept(); } },
    };
    // Symbols such as << say little to a screen reader, so the first four buttons get words. Their
    // order must match the list above.
    static const QStringList spoken { tr("First"), tr("Previous"), tr("Next"), tr("Last") };
    for (const auto &[caption, action] : buttons) {
        auto *button = new QPushButton(caption, row);
        // Otherwise Enter in a text box could press one of these buttons.
        button->setAutoDefault(false);
        if (m_buttons.size() < spoken.size())
            button->setAccessibleName(spoken.at(m_buttons.size()));
        connect(
            button, &QPushButton::clicked, this, [this, action = action] { shell::attempt(this, action); });
        // Six to a row: "&Add" has index 6 and opens the second row at column 0.
        const int index = int(m_buttons.size());
        layout->addWidget(button, index / 6, index % 6);
        m_buttons.append(button);
    }
    return row;
}

QPushButton *sidetitlewindow::button(const QString &caption) const
{
    for (QPushButton *candidate : m_buttons) {
        if (candidate->text() == caption)
            return candidate;
    }
    return nullptr;
}

void sidetitlewindow::redraw()
{
    const bool any = m_list.hasCurrent();
    // setText() moves the cursor to the end, so an unchanged text is left alone.
    if (m_title->text() != m_list.title())
        m_title->setText(m_list.title());
    // Whether the box takes typing shows before anyone tries: a read-only box has the window's colour
    // and says how to change the title.
    const bool editing = m_list.isEditing();
    m_title->setReadOnly(!editing);
    QPalette look = palette();
    if (!editing)
        look.setColor(QPalette::Base, look.color(QPalette::Window));
    m_title->setPalette(look);
    m_hint->setText(editing ? tr("Type the title, then move on or close the window to keep it.")
                            : tr("To change the titles, choose \"Add\" or \"Edit\"."));
    m_where->setText(
        any ? tr("Title %1 of %2").arg(m_list.position() + 1).arg(m_list.count()) : tr("No titles"));
    // The first four buttons made are the moving ones, so this depends on the order in
    // makeButtons(). With no titles, finding, printing, adding and closing stay available.
    for (int i = 0; i < 4; ++i)
        m_buttons.at(i)->setEnabled(any);
    // button() gives null for an unknown caption, so these captions must match those in
    // makeButtons().
    button(QCoreApplication::translate("editor", "&Edit"))->setEnabled(any);
    button(QCoreApplication::translate("editor", "&Delete"))->setEnabled(any);
}

void sidetitlewindow::startAdd()
{
    m_list.add();
    redraw();
    m_title->setFocus();
}

void sidetitlewindow::startEdit()
{
    if (m_list.edit()) {
        redraw();
        m_title->setFocus();
        m_title->selectAll();
    }
}

void sidetitlewindow::startFind()
{
    m_list.finishEditing();
    redraw();
    m_findRow->show();
    m_find->setFocus();
    m_find->selectAll();
}

void sidetitlewindow::findAsTyped(const QString &text)
{
    const bool found = m_list.find(text);
    redraw();
    // redraw() has just written the position into m_where, so the message must come after it. An
    // empty search text finds nothing only in an empty list, where "No titles" stays.
    if (!found && !text.isEmpty())
        m_where->setText(tr("No title contains \"%1\"").arg(text));
}

void sidetitlewindow::printTitles()
{
    // A new title left blank is removed first, so it doesn't appear as an empty line on the
    // printout.
    m_list.finishEditing();
    redraw();
    const TitleListPages pages(windowTitle(), m_list.titles());
    ask::asker().preview(pages);
}

void sidetitlewindow::deleteShown()
{
    if (!m_list.hasCurrent())
        return;
    const auto answer
        = ask::asker().message(windowTitle(), tr("Delete the title \"%1\"?").arg(m_list.title()),
            ask::Asker::Buttons::YesNo, ask::Asker::Icon::Question, ask::Asker::Button::No);
    if (answer == ask::Asker::Button::Yes)
        m_list.deleteShown();
    redraw();
}

// However the window closes ("Close", Escape, the close box), what the user left is stored first.
void sidetitlewindow::done(int result)
{
    // QDialog::done() ends the modal loop and lets the caller go on, so the edits have to be
    // written before it runs.
    m_list.store();
    QDialog::done(result);
}

} // namespace editor
