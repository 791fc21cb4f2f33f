#pragma once

// What the tests that open every window of the program share: a fresh data folder holding two
// contacts ticked for the newsletter (Ann Lee and Bob Adams, each with an e-mail address), the scripted
// asker, a password store in a folder of its own, and each window made by its name. Call init() and
// cleanup() from the test's own; windows made here are deleted by cleanup().

#include "TestFolders.h"
#include "TestRender.h"

#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "DesignSettings.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "PasswordStore.h"
#include "Table.h"
#include "about.h"
#include "additionalimages.h"
#include "borderimages.h"
#include "contactbook.h"
#include "contactdetails.h"
#include "editcontact.h"
#include "emailcontacts2.h"
#include "emailsettings.h"
#include "findduplicates.h"
#include "ideas.h"
#include "importcontacts.h"
#include "it.h"
#include "oneimage.h"
#include "printcontactbook.h"
#include "printcontacts.h"
#include "returnaddress.h"
#include "sendprogress.h"
#include "sidetitlewindow.h"
#include "templates.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>

class WindowsFixture
{
public:
    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
        {
            store::DataView view(m_folders->data());
            store::Table &contacts = view.open(QStringLiteral("contacts"));
            for (const auto &[first, last] : { std::pair { "Ann", "Lee" }, { "Bob", "Adams" } }) {
                contacts.append();
                contacts.setValue(QStringLiteral("fname"), QString::fromLatin1(first));
                contacts.setValue(QStringLiteral("lname"), QString::fromLatin1(last));
                contacts.setValue(
                    QStringLiteral("email"), QString::fromLatin1(first).toLower() + "@example.org");
                contacts.setValue(QStringLiteral("newsletter"), true);
            }
        }
        m_asker = std::make_unique<ask::ScriptedAsker>();
        m_passwords = std::make_unique<mail::PasswordStore>(2000, m_config.path());
    }

    /// Deletes the windows made (and those handed to keep()), then what init() made.
    void cleanup()
    {
        for (const QPointer<QWidget> &window : std::as_const(m_opened))
            delete window.data();
        m_opened.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_editorView.reset();
        m_asker.reset();
        m_passwords.reset();
        m_folders.reset();
    }

    /// A new window by its name, not shown yet: "main window" (the main window with the editor),
    /// "contactbook", "editcontact", "printcontactbook", "returnaddress", "importcontacts" (reading
    /// vcardFile(); wait for isReading() to end), "findduplicates", "printcontacts", "emailsettings",
    /// "emailcontacts2", "sendprogress", "ideas", "templates", "sidetitlewindow", "additionalimages",
    /// "borderimages", "about", "help", "oneimage". Null for a name it does not know.
    QWidget *make(const QString &name)
    {
        QWidget *window = build(name);
        if (window)
            m_opened << window;
        return window;
    }

    /// A window the test made itself, deleted with the others by cleanup().
    void keep(QWidget *window) { m_opened << window; }

    /// Two cards, Ann Lee with an e-mail address and Carl Berg without, as a vCard file.
    QString vcardFile() const
    {
        const QString path = m_folders->root() + QStringLiteral("/family.vcf");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEMAIL:ann@example.org\nEND:VCARD\n"
                       "BEGIN:VCARD\nVERSION:3.0\nN:Berg;Carl;;;\nEND:VCARD\n");
        return path;
    }

    TestFolders &folders() { return *m_folders; }
    ask::ScriptedAsker &asker() { return *m_asker; }

private:
    QWidget *build(const QString &name)
    {
        const QString data = m_folders->data();
        const output::DesignSettings design { QStringLiteral("1"), QStringLiteral("f"),
            QStringLiteral("blue"), {} };
        if (name == u"main window") {
            auto *frame = new shell::MainWindow;
            shell::it::install(frame, testFolders());
            frame->setCentralWidget(new editor::contactdetails(testContext()));
            frame->resize(1280, 800);
            return frame;
        }
        if (name == u"contactbook")
            return new contacts::contactbook(QStringLiteral("blue"), testContext());
        if (name == u"editcontact")
            return new contacts::editcontact(testContext(), 1, QStringLiteral("blue"), true);
        if (name == u"printcontactbook")
            return new contacts::printcontactbook(QStringLiteral("blue"), true, testContext());
        if (name == u"returnaddress")
            return new contacts::returnaddress(testFolders());
        if (name == u"importcontacts")
            return contacts::importcontacts::open(testFolders(), vcardFile());
        if (name == u"findduplicates")
            return new contacts::findduplicates(testFolders());
        if (name == u"printcontacts")
            return new output::printcontacts(design, testContext());
        if (name == u"emailsettings")
            return new mail::emailsettings(testFolders().data(), nullptr, m_passwords.get());
        if (name == u"emailcontacts2")
            return new mail::emailcontacts2(editorView(), design, testContext());
        if (name == u"sendprogress")
            return new mail::sendprogress;
        if (name == u"ideas")
            return new editor::ideas(testContext());
        if (name == u"templates")
            return new editor::templates(QStringLiteral("1"), QStringLiteral("f"), testContext());
        if (name == u"sidetitlewindow")
            return new editor::sidetitlewindow(1, data);
        if (name == u"additionalimages")
            return new editor::additionalimages(editorView(), testContext());
        if (name == u"borderimages")
            return new editor::borderimages(testContext());
        if (name == u"about")
            return new shell::about(testFolders());
        if (name == u"help")
            return new shell::HelpWindow;
        if (name == u"oneimage")
            return new contacts::oneimage(QStringLiteral("imagenotavailable.jpg"), testFolders());
        return nullptr;
    }

    // The editor's view, on the newsletter table, as the e-mail and additional-images windows get it.
    store::DataView &editorView()
    {
        m_editorView = std::make_unique<store::DataView>(m_folders->data());
        m_editorView->open(QStringLiteral("newsletter"));
        return *m_editorView;
    }

    QTemporaryDir m_config;
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    std::unique_ptr<store::DataView> m_editorView;
    std::unique_ptr<mail::PasswordStore> m_passwords;
    QList<QPointer<QWidget>> m_opened;
};
