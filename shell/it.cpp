#include "it.h"

#include "Asker.h"
#include "EditTarget.h"
#include "Folders.h"
#include "MainWindow.h"
#include "WebLinks.h"
#include "about.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace shell {

namespace {

// The label after the tab is what the menu shows beside the bar; Qt draws it in place of the key's own
// name, while the key itself stays the action's shortcut.
QAction *addEditBar(
    QMenu *menu, EditTarget *target, const QString &text, const QKeySequence &key, it::EditCommand command)
{
    QAction *action = menu->addAction(text);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        // One shortcut for every window of the program; a text box that handles the key itself
        // (Ctrl+C in a line edit) takes it first, so nothing runs twice. While no text box has the
        // focus the bars are off, so a list keeps its own Ctrl+A and Ctrl+C.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    QObject::connect(
        action, &QAction::triggered, menu, [target, command] { it::edit(target->box(), command); });
    QObject::connect(target, &EditTarget::availableChanged, action, &QAction::setEnabled);
    action->setEnabled(target->box() != nullptr);
    return action;
}

void addWebBar(QMenu *menu, const QString &text, const QString &pagePath)
{
    QObject::connect(
        menu->addAction(text), &QAction::triggered, menu, [pagePath] { WebLinks::open(pagePath); });
}

// A bar with a key of its own, shown beside it as the other bars show theirs.
QAction *addKeyBar(QMenu *menu, const QString &text, const QString &keyLabel, const QKeySequence &key,
    Qt::ShortcutContext context)
{
    QAction *action = menu->addAction(text + QLatin1Char('\t') + keyLabel);
    action->setShortcut(key);
    action->setShortcutContext(context);
    return action;
}

void fillFile(QMenu *file, MainWindow *window)
{
    QAction *preview = addKeyBar(file, it::tr("&Print Preview\u2026"), QStringLiteral("Ctrl+P"),
        QKeySequence(Qt::CTRL | Qt::Key_P), Qt::WindowShortcut);
    QObject::connect(preview, &QAction::triggered, window, [window] { window->printPreview(); });
    file->addSeparator();
    QAction *exit = addKeyBar(file, it::tr("E&xit"), QStringLiteral("Ctrl+Q"),
        QKeySequence(Qt::CTRL | Qt::Key_Q), Qt::ApplicationShortcut);
    QObject::connect(exit, &QAction::triggered, window, [window] {
        // The run ends only once what is typed is stored, or the person chose to quit without it.
        if (window->announceEnd())
            QCoreApplication::exit(0);
    });
}

void fillEdit(QMenu *edit)
{
    using C = it::EditCommand;
    auto *target = new EditTarget(edit);
    addEditBar(edit, target, it::tr("&Undo\tCTRL+Z"), QKeySequence(Qt::CTRL | Qt::Key_Z), C::Undo);
    addEditBar(edit, target, it::tr("&Redo\tCTRL+R"), QKeySequence(Qt::CTRL | Qt::Key_R), C::Redo);
    edit->addSeparator();
    addEditBar(edit, target, it::tr("Cu&t\tCtrl+X"), QKeySequence(Qt::CTRL | Qt::Key_X), C::Cut);
    addEditBar(edit, target, it::tr("&Copy\tCtrl+C"), QKeySequence(Qt::CTRL | Qt::Key_C), C::Copy);
    addEditBar(edit, target, it::tr("&Paste\tCtrl+V"), QKeySequence(Qt::CTRL | Qt::Key_V), C::Paste);
    edit->addSeparator();
    addEditBar(edit, target, it::tr("Cle&ar"), QKeySequence(), C::Clear);
    addEditBar(edit, target, it::tr("Select A&ll\tCtrl+A"), QKeySequence(Qt::CTRL | Qt::Key_A), C::SelectAll);
}

void fillOther(QMenu *other)
{
    addWebBar(other, it::tr("&Order Stationery"), QStringLiteral("newsletteraccessories.htm"));
    addWebBar(other, it::tr("&More Clipart on the Web"), QStringLiteral("newsletteraccessories.htm"));
    other->addSeparator();
    addWebBar(other, it::tr("&Tell a Friend"), QStringLiteral("fendrytellafriend.htm"));
    addWebBar(other, it::tr("&Join Newsletter"), QStringLiteral("newslettersubscribe.htm"));
}

void fillHelp(QMenu *help, MainWindow *window, const store::Folders &folders)
{
    QAction *helpBar = addKeyBar(
        help, it::tr("&Help"), QStringLiteral("F1"), QKeySequence(Qt::Key_F1), Qt::ApplicationShortcut);
    QObject::connect(helpBar, &QAction::triggered, help, [launch = folders.launch()] {
        ask::asker().openHelp(QDir(launch).filePath(QStringLiteral("fendryfamilynewsletter.chm")));
    });
    help->addSeparator();
    addWebBar(help, it::tr("&Tech Support"), QStringLiteral("fendrysupport.htm"));
    addWebBar(help, it::tr("&Suggestions / Comments"), QStringLiteral("fendrycontactus.htm"));
    addWebBar(help, it::tr("Check for &Updates"), QStringLiteral("fendrynewsletter.htm"));
    help->addSeparator();
    QObject::connect(help->addAction(it::tr("&About Fendry Newsletter and Invitation Creator")),
        &QAction::triggered, window, [window, folders] { about::display(folders, window); });
}

// Clear only removes a selection; del() would take the next character when nothing is selected.
void clearSelection(QLineEdit *box)
{
    if (box->hasSelectedText() && !box->isReadOnly())
        box->del();
}

// `Doc` is QTextEdit or QPlainTextEdit.
template <typename Doc> void clearSelection(Doc *box)
{
    if (!box->isReadOnly()) {
        QTextCursor cursor = box->textCursor();
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    }
}

// Edit commands for the three kinds of text widget: QLineEdit, QTextEdit and QPlainTextEdit.
template <typename Box> void editBox(Box *box, it::EditCommand command)
{
    using C = it::EditCommand;
    switch (command) {
    case C::Undo:
        box->undo();
        break;
    case C::Redo:
        box->redo();
        break;
    case C::Cut:
        box->cut();
        break;
    case C::Copy:
        box->copy();
        break;
    case C::Paste:
        box->paste();
        break;
    case C::SelectAll:
        box->selectAll();
        break;
    case C::Clear:
        clearSelection(box);
        break;
    }
}

} // namespace

QMenuBar *it::install(MainWindow *window, const store::Folders &folders)
{
    QMenuBar *bar = window->menuBar();
    bar->clear();
    fillFile(bar->addMenu(it::tr("&File")), window);
    fillEdit(bar->addMenu(it::tr("&Edit")));
    fillOther(bar->addMenu(it::tr("&Other")));
    fillHelp(bar->addMenu(it::tr("&Help")), window, folders);
    return bar;
}

bool it::isTextBox(QWidget *widget) { return EditTarget::isTextBox(widget); }

bool it::edit(QWidget *box, EditCommand command)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        editBox(line, command);
        return true;
    }
    if (auto *text = qobject_cast<QTextEdit *>(box)) {
        editBox(text, command);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        editBox(plain, command);
        return true;
    }
    return false;
}

} // namespace shell
