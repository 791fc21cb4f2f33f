/*
 * Builds the navigation buttons and ties each to a FormWidget method. The toolbar keeps no window
 * of its own, so one toolbar can serve many windows in turn.
 */
#include "tbrbasenav.h"

#include "Folders.h"
#include "FormWidget.h"
#include "RecordForm.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>

namespace classlib {

tbrbasenav::tbrbasenav(const store::Folders &folders, QWidget *parent)
    : stoolbar(parent)
{
    setObjectName(QStringLiteral("tbrbasenav"));
    setWindowTitle(tr("Navigation"));
    addButton(folders, tr("First"), QStringLiteral("top.gif"), &FormWidget::first);
    addButton(folders, tr("Previous"), QStringLiteral("prev.gif"), &FormWidget::previous);
    addButton(folders, tr("Next"), QStringLiteral("next.gif"), &FormWidget::next);
    addButton(folders, tr("Last"), QStringLiteral("end.gif"), &FormWidget::last);
    addSeparator();
    addButton(folders, tr("Save"), QStringLiteral("save.gif"), &FormWidget::save);
    addButton(folders, tr("Revert"), QStringLiteral("revert.gif"), &FormWidget::revert);
}

void tbrbasenav::addButton(
    const store::Folders &folders, const QString &text, const QString &picture, void (FormWidget::*action)())
{
    QAction *button = addAction(text);
    button->setObjectName(text.toLower());
    const QString file = folders.image(picture);
    // A missing picture leaves the button with its text alone.
    if (!file.isEmpty() && QFileInfo(file).isFile())
        button->setIcon(QIcon(file));
    // The active window is looked up at each click; if there is none, or it is not a FormWidget,
    // nothing happens. The methods are virtual, so the call through the pointer reaches the
    // window's own override.
    connect(button, &QAction::triggered, this, [action] {
        if (auto *form = dynamic_cast<FormWidget *>(RecordForm::active()))
            (form->*action)();
    });
}

} // namespace classlib
