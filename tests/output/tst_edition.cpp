// The edition: what one run of the newsletter is made from, gathered once from the data view and then
// read by every step of the run.
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"

#include "ChangeNotifier.h"
#include "DataFolder.h"
#include "DataView.h"
#include "Edition.h"
#include "EditionGatherer.h"
#include "EditionPages.h"
#include "PageDocument.h"
#include "PageFile.h"
#include "StoreError.h"

#include <QFontDatabase>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using output::Edition;
using output::EditionGatherer;
using output::EditionPages;

class tst_Edition : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolders> m_folders;
    const output::DesignSettings m_design { QStringLiteral("1"), QStringLiteral("t"), QStringLiteral("green"),
        QString() };

    // Ann (ticked), Nobody (not ticked), Bob (ticked), Cy (ticked, then deleted): records 1 to 4.
    void addContacts(store::DataView &view)
    {
        store::Table &contacts = view.open(QStringLiteral("contacts"));
        for (const auto &[first, email, ticked] : { std::tuple { "Ann", " ann@example.org ", true },
                 std::tuple { "Nobody", "no@example.org", false },
                 std::tuple { "Bob", "bob@example.org", true },
                 std::tuple { "Cy", "cy@example.org", true } }) {
            contacts.append();
            contacts.setValue(QStringLiteral("fname"), QString::fromLatin1(first));
            contacts.setValue(QStringLiteral("lname"), QStringLiteral("Roux"));
            contacts.setValue(QStringLiteral("email"), QString::fromLatin1(email));
            contacts.setValue(QStringLiteral("newsletter"), ticked);
        }
        contacts.last();
        contacts.markDeleted();
    }

private slots:
    void initTestCase() { QVERIFY2(!QFontDatabase::families().isEmpty(), "pages need a font"); }

    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
        store::DataView setUp(m_folders->data());
        fixture::fillNewsletter(setUp, m_folders->root() + QStringLiteral("/photos"), QSize(300, 200));
        setUp.open(QStringLiteral("newsletter"))
            .setValue(QStringLiteral("memo1"), QStringLiteral("Dear <CONTACTNAME>, news."));
        addContacts(setUp);
    }
    void cleanup() { m_folders.reset(); }

    // One gather: the selection is built once, the recipients come in row order with their own record
    // numbers and personalised text, and the view's current table is the one it was.
    void mailEditionIsGatheredOnceWithRecordNumbers()
    {
        store::DataView editor(m_folders->data());
        editor.open(QStringLiteral("newsletter"), store::Buffering::Record)
            .setValue(QStringLiteral("title1"), QStringLiteral("Typed, not stored yet"));
        editor.open(QStringLiteral("contacts"), store::Buffering::Record);
        editor.select(QStringLiteral("newsletter"));
        QSignalSpy changes(&store::ChangeNotifier::instance(), &store::ChangeNotifier::tableChanged);
        const Edition edition
            = EditionGatherer(editor).forMail(m_design, QStringLiteral("News"), QStringLiteral("Hi"));
        QStringList changed;
        for (const QList<QVariant> &change : changes)
            changed << change.value(0).toString();
        QCOMPARE(changed.count(QStringLiteral("tcontacts2")), 1);
        QCOMPARE(edition.recipients.size(), 2);
        QCOMPARE(edition.recipients[0].row, 1);
        QCOMPARE(edition.recipients[0].recno, 1);
        QCOMPARE(edition.recipients[0].name, QStringLiteral("Ann Roux"));
        QCOMPARE(edition.recipients[0].address, QStringLiteral("ann@example.org"));
        QCOMPARE(edition.recipients[0].record.value(QStringLiteral("smemo")).toString(),
            QStringLiteral("Dear Ann, news."));
        QCOMPARE(edition.recipients[1].row, 2);
        QCOMPARE(edition.recipients[1].recno, 3); // Bob's own record, not his place in the list
        QCOMPARE(edition.newsletter.value(QStringLiteral("title1")).toString(),
            QStringLiteral("Typed, not stored yet"));
        QCOMPARE(edition.subject, QStringLiteral("News"));
        QCOMPARE(edition.message, QStringLiteral("Hi"));
        QCOMPARE(editor.currentName(), QStringLiteral("newsletter"));
        QVERIFY(!editor[QStringLiteral("newsletter")].hasPending()); // the edits are stored
        store::DataView reader(m_folders->data());
        store::Table &holder = reader.open(QStringLiteral("tcontacts"));
        QCOMPARE(holder.count(), 1); // tcontacts holds a contact's row
        QCOMPARE(holder.text(QStringLiteral("fname")), QStringLiteral("Bob"));
    }

    // The outbox keeps an edition as JSON: written, read and written again, it gives the same bytes.
    void editionGoesToJsonAndBackWhole()
    {
        store::DataView editor(m_folders->data());
        const Edition edition
            = EditionGatherer(editor).forMail(m_design, QStringLiteral("News"), QStringLiteral("Hi"));
        const QByteArray json = QJsonDocument(edition.toJson()).toJson();
        const Edition back = Edition::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(back.recipients.size(), 2);
        QVERIFY(back == edition);
        QCOMPARE(QJsonDocument(back.toJson()).toJson(), json);
    }

    // Pages come from the edition alone: edits stored after the gather do not reach them.
    void pagesReadTheEditionNotTheView()
    {
        store::DataView editor(m_folders->data());
        const EditionPages pages(EditionGatherer(editor).forMail(m_design, {}, {}), testContext());
        QCOMPARE(pages.count(), 2);
        QVERIFY(pages.hasAdditionalPage());
        const auto before = pages.contactPage(1);
        QCOMPARE(before->pageCount(), 1);
        editor.open(QStringLiteral("newsletter"))
            .setValue(QStringLiteral("memo1"), QStringLiteral("Changed <CONTACTNAME>"));
        const auto after = pages.contactPage(1);
        QCOMPARE(EditionPages::jpeg(*after), EditionPages::jpeg(*before));
        QCOMPARE(pages.contactPages()->pageCount(), 2);
        QCOMPARE(pages.additionalPage(0)->pageCount(), 1);
    }

    // A run paints every page into one canvas per worker: the canvas is used again as it is (no fresh
    // page-sized image per contact), and a page painted over the last one shows nothing of it.
    void canvasKeptFromPageToPageHoldsNothingOfTheLastOne()
    {
        store::DataView editor(m_folders->data());
        const EditionPages pages(EditionGatherer(editor).forMail(m_design, {}, {}), testContext());
        QTemporaryDir folder;
        const QString fresh = folder.filePath(QStringLiteral("fresh.jpg"));
        const QString first = folder.filePath(QStringLiteral("first.jpg"));
        const QString painted = folder.filePath(QStringLiteral("painted.jpg"));
        QVERIFY(!pages.writeContactPage(1, fresh).failed());
        QImage canvas;
        QString words;
        QVERIFY(!pages.writeContactPage(0, first, nullptr, &canvas).failed());
        const uchar *const pixels = canvas.constBits();
        QVERIFY(!pages.writeContactPage(1, painted, &words, &canvas).failed());
        QCOMPARE(canvas.constBits(), pixels);
        QVERIFY(words.contains(QStringLiteral("Dear Bob")));
        const auto bytes = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(bytes(first) != bytes(fresh));
        QCOMPARE(bytes(painted), bytes(fresh));
    }

    void layoutOutsideTheTwelveIsRefused()
    {
        store::DataView editor(m_folders->data());
        output::DesignSettings design = m_design;
        design.whichpage = QStringLiteral("Z");
        const Edition edition = EditionGatherer(editor).forNewsletter(design);
        QVERIFY_THROWS_EXCEPTION(store::StoreError, EditionPages(edition, testContext()));
    }

    // The one page writer: a link planted under the name is replaced, its target left alone; nothing of
    // the temporary name is left.
    void pageFileReplacesALinkUnderItsName()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("target.txt"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();
        const QString page = folder.filePath(QStringLiteral("newsletter1.jpg"));
        QVERIFY(QFile::link(target, page));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(!output::PageFile::write(image, page).failed());
        QVERIFY(!QFileInfo(page).isSymLink());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_MAIN(tst_Edition) // pages are painted with fonts: a GUI application
#include "tst_edition.moc"
