#pragma once

// A data folder with a few contacts for the contact window tests, and ways to read what is stored
// through a data view of its own (as another window, or the next run, would).

#include "DataFolder.h"
#include "DataView.h"
#include "Table.h"
#include "TestFolders.h"

#include <QImage>
#include <QStringList>
#include <QTest>
#ifdef QT_WIDGETS_LIB
#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#endif

struct ContactRow
{
    ContactRow(const QString &first, const QString &last, const QString &mail = {}, const QString &born = {},
        bool tick = false)
        : fname(first)
        , lname(last)
        , email(mail)
        , birthday(born)
        , ticked(tick)
    {
    }
    QString fname;
    QString lname;
    QString email;
    QString birthday;
    bool ticked = false;
};

class ContactsFixture
{
public:
    /// Four contacts with e-mail addresses, none ticked. Order of entry: Carol, Alice, Bob, Dora; by first
    /// name: Alice, Bob, Carol, Dora.
    static QList<ContactRow> fourContacts()
    {
        return { { "Carol", "Young", "carol@example.org" }, { "Alice", "Zimmer", "alice@example.org" },
            { "Bob", "Adams", "bob@example.org" }, { "Dora", "Brown", "dora@example.org" } };
    }

    ContactsFixture() { store::ensureDataFolder(m_folders.data()); }

    QString data() const { return m_folders.data(); }
    QString root() const { return m_folders.root(); }

    qint64 add(const ContactRow &row)
    {
        store::DataView view(data());
        store::Table &contacts = view.open(QStringLiteral("contacts"));
        const qint64 recno = contacts.append();
        contacts.setValue(QStringLiteral("fname"), row.fname);
        contacts.setValue(QStringLiteral("lname"), row.lname);
        contacts.setValue(QStringLiteral("email"), row.email);
        contacts.setValue(QStringLiteral("birthday"), row.birthday);
        contacts.setValue(QStringLiteral("newsletter"), row.ticked);
        contacts.setValue(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
        return recno;
    }

    QList<qint64> addAll(const QList<ContactRow> &rows)
    {
        QList<qint64> recnos;
        for (const ContactRow &row : rows)
            recnos << add(row);
        return recnos;
    }

    QVariant stored(
        qint64 recno, const QString &field, const QString &table = QStringLiteral("contacts")) const
    {
        store::DataView view(data());
        return view.open(table).valueAt(recno, field);
    }

    void write(qint64 recno, const QString &field, const QVariant &value) const
    {
        store::DataView view(data());
        view.open(QStringLiteral("contacts")).setValueAt(recno, field, value);
    }

    /// Deletes a contact through a data view of its own, as another window would.
    void markDeleted(qint64 recno) const
    {
        store::DataView other(data());
        store::Table &contacts = other.open(QStringLiteral("contacts"));
        contacts.goTo(recno);
        contacts.markDeleted();
    }

    /// A field of every visible record of a table, in stored order.
    QStringList column(const QString &table, const QString &field) const
    {
        store::DataView view(data());
        store::Table &t = view.open(table);
        QStringList values;
        for (qint64 recno : t.recnos())
            values << t.valueAt(recno, field).toString();
        return values;
    }

    /// A real JPEG picture in the test folder.
    QString picture(
        const QString &name, const QSize &size = { 320, 240 }, Qt::GlobalColor colour = Qt::darkCyan) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = root() + QLatin1Char('/') + name;
        image.save(path, "JPEG");
        return path;
    }

#ifdef QT_WIDGETS_LIB
    // Window helpers, for the tests that link the contact windows.
    template <typename W> static W *topLevel(const QString &objectName)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == objectName && w->isVisible())
                if (auto *typed = qobject_cast<W *>(w))
                    return typed;
        }
        return nullptr;
    }

    static void click(QWidget *window, const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void closeAllWindows()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
#endif

private:
    TestFolders m_folders;
};
