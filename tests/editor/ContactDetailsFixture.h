#pragma once

#include "Asker.h"
#include "BorderThemeArea.h"
#include "BoundLineEdit.h"
#include "BoundTextEdit.h"
#include "ColorThemeArea.h"
#include "DataFolder.h"
#include "DataView.h"
#include "LayoutCatalogue.h"
#include "LayoutPage.h"
#include "LayoutSketch.h"
#include "MainWindow.h"
#include "PictureFrame.h"
#include "PictureSlot.h"
#include "PrintPanel.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TitleBox.h"
#include "contactbook.h"
#include "contactdetails.h"
#include "it.h"
#include "printcontacts.h"
#include "sidetitlewindow.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// Small readers and helpers of the editor window tests.
namespace contactdetailstest {

// The value stored in the table, as another window with a private view of its own would read it.
inline QString storedField(const QString &dataFolder, const QString &table, const QString &field)
{
    store::DataView view(dataFolder);
    return view.open(table).text(field);
}

inline QStringList storedTitles(const QString &dataFolder, int titleBox)
{
    store::DataView view(dataFolder);
    store::Table &titles = view.open(QStringLiteral("sidetitle%1").arg(titleBox));
    QStringList all;
    for (qint64 recno : titles.recnos())
        all << titles.valueAt(recno, QStringLiteral("title1")).toString();
    return all;
}

inline QString writeJpeg(const QString &folder, const QString &name, const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path, "JPG");
    return path;
}

// Runs `inside` once the next modal window is up (the title list windows are modal).
inline void whenModal(std::function<void(QWidget *)> inside)
{
    QTimer::singleShot(0, [inside] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        inside(modal);
    });
}

inline void pickTitle(QComboBox *combo, const QString &title)
{
    const int index = combo->findText(title);
    QVERIFY(index >= 0);
    emit combo->activated(index); // what the list does when the user clicks an entry
}

} // namespace contactdetailstest

/// What the editor window tests share: a data folder of their own, the scripted asker and an open
/// editor (each test file's init() and cleanup() open and close it).
class ContactDetailsFixture : public QObject
{
protected:
    void openEditor()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
        m_asker = std::make_unique<ask::ScriptedAsker>();
        m_editor = std::make_unique<editor::contactdetails>(testContext());
        m_editor->resize(1280, 760);
        m_editor->show();
        m_editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }

    void closeEditor()
    {
        m_editor.reset();
        m_asker.reset();
        m_folders.reset();
    }

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    std::unique_ptr<editor::contactdetails> m_editor;
};
