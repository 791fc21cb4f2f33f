/*
 * Gives record windows saving, new keys and a toolbar shared by count. Saves and key requests look
 * up the active record window at the moment of the call. Calls to showapptoolbar() and
 * removeapptoolbar() must be paired on the same object, because the count lives in it;
 * ohvmethods() supplies the shared one.
 */
#include "hvmethods.h"

#include "ConflictSave.h"
#include "DataView.h"
#include "Folders.h"
#include "KeyGenerator.h"
#include "RecordForm.h"
#include "tbrbasenav.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace classlib {

namespace {

QMainWindow *applicationFrame()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *frame = qobject_cast<QMainWindow *>(window))
            return frame;
    }
    return nullptr;
}

} // namespace

hvmethods::hvmethods(QObject *parent)
    : QObject(parent)
{
}

// The guarded pointer is null if a frame has already destroyed the toolbar, and deleting null does
// nothing.
hvmethods::~hvmethods() { delete m_toolbar.data(); }

void hvmethods::hvsave()
{
    if (RecordForm *form = RecordForm::active())
        ConflictSave::save(*form);
}

QString hvmethods::hvaddrec(const QString &keyName)
{
    if (RecordForm *form = RecordForm::active())
        return KeyGenerator::hvaddrec(form->dataView(), keyName);
    // The view is built once from the folders set at that time and reused, so setFolders() has to
    // come before the first key drawn without an active window.
    if (!m_keysView)
        m_keysView = std::make_unique<store::DataView>(m_folders.data());
    return KeyGenerator::hvaddrec(*m_keysView, keyName);
}

QToolBar *hvmethods::createToolbar(const QString &toolbarClass, const store::Folders &folders)
{
    if (toolbarClass.compare(QStringLiteral("tbrbasenav"), Qt::CaseInsensitive) == 0)
        return new tbrbasenav(folders);
    return nullptr;
}

void hvmethods::showapptoolbar(const QString &toolbarClass)
{
    // With three windows the count runs 1, 2, 3 and only the first call gets inside. An unknown
    // class name leaves the toolbar null, yet the window stays counted.
    if (m_counter.add()) {
        QMainWindow *frame = applicationFrame();
        if (frame) {
            frame->menuBar()->setVisible(true);
            frame->menuBar()->setEnabled(true);
        }
        m_toolbar = createToolbar(toolbarClass, m_folders);
        if (m_toolbar) {
            if (frame)
                frame->addToolBar(m_toolbar);
            m_toolbar->show();
        }
    }
}

void hvmethods::removeapptoolbar()
{
    if (m_counter.remove())
        delete m_toolbar.data();
}

hvmethods &ohvmethods()
{
    static QPointer<hvmethods> instance;
    // The pointer turns null when the instance is destroyed, so a later call makes a new one
    // instead of using a dangling address.
    if (!instance) {
        instance = new hvmethods(qApp);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance.data(), &QObject::deleteLater);
    }
    return *instance;
}

} // namespace classlib
