/*
 * Tests KeyGenerator::hvaddrec, which issues the next five-character key of a name and records it
 * in the keys table of a data folder. Each test gets a fresh folder, a scripted asker that
 * collects messages, and a view to draw through; records are seeded and read back through separate
 * short-lived views, so the checks see what is in the file. The same program has a second role:
 * started with --draw-keys it runs no tests but prints keys, which lets one test set two real
 * processes on one keys file.
 */
#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "KeyGenerator.h"
#include "KeySequence.h"
#include "StoreError.h"
#include "TestFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cstdio>

using classlib::KeyGenerator;
using classlib::KeySequence;

namespace {

// One record per key name: ckeyname holds the name in upper case, clastkey the key issued last.
const QString keys = QStringLiteral("tblkeys");

/// Run as a second copy of the program: draws `count` keys of one name and prints them, one a line.
int drawKeys(const QString &dataFolder, int count)
{
    // Nothing is passed to hvaddrec: constructing the asker is enough for it to receive the
    // messages, which are counted below.
    ask::ScriptedAsker asker;
    try {
        store::DataView view(dataFolder);
        for (int i = 0; i < count; ++i) {
            const QString key = KeyGenerator::hvaddrec(view, QStringLiteral("invoice"));
            // A failed draw gives an empty key. It is printed as a word because the parent process
            // drops empty lines when it splits this output.
            std::printf("%s\n", key.isEmpty() ? "EMPTY" : qPrintable(key));
        }
    } catch (const store::StoreError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        // The parent requires exit code 0 and otherwise shows what was written to stderr.
        return 1;
    }
    // The parent adds up this number from both processes to see how many of them announced a new
    // record.
    std::printf("MESSAGES %d\n", int(asker.texts(QStringLiteral("message")).size()));
    return 0;
}

/// True when nobody holds the write lock of the keys file.
bool keysFileIsFree(const QString &dataFolder)
{
    // The inner block ends the lives of the query and the database handle before removeDatabase()
    // is called; Qt warns that the connection is still in use when one of them is left.
    bool free = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(store::tableFile(dataFolder, keys));
        // Without a waiting time a held lock is reported at once, instead of the probe waiting for
        // it to be released.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        db.open();
        QSqlQuery query(db);
        // BEGIN IMMEDIATE asks SQLite for the write lock straight away, so it fails while another
        // connection holds it. A plain BEGIN would succeed and tell nothing.
        free = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        query.exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return free;
}

} // namespace

class TstKeyGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nextKeyAfterStoredKey_data();
    void nextKeyAfterStoredKey();
    void unknownNameStartsItsSequence();
    void wholeNameIsCompared();
    void invalidStoredKey_data();
    void invalidStoredKey();
    void lockedTableGivesNoKey();
    void unreadableKeysFileIsToldAsSuch();
    void selectedTableIsKept();
    void twoProcessesNeverShareAKey();

private:
    void storeKey(const QString &name, const QString &last);
    QString storedLastKey(const QString &name);

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    std::unique_ptr<store::DataView> m_view;
};

void TstKeyGenerator::init()
{
    m_folders = std::make_unique<TestFolders>();
    // The folder has to be prepared before a view is opened on it.
    store::ensureDataFolder(m_folders->data());
    m_asker = std::make_unique<ask::ScriptedAsker>();
    m_view = std::make_unique<store::DataView>(m_folders->data());
}

void TstKeyGenerator::cleanup()
{
    // Reverse order of init(): the view goes before the folder that holds its files.
    m_view.reset();
    m_asker.reset();
    m_folders.reset();
}

void TstKeyGenerator::storeKey(const QString &name, const QString &last)
{
    // A view of its own, gone on return, so m_view has to find the record in the file and not in
    // its own state.
    store::DataView writer(m_folders->data());
    store::Table &table = writer.open(keys);
    table.append();
    table.setValue(QStringLiteral("ckeyname"), name);
    table.setValue(QStringLiteral("clastkey"), last);
}

QString TstKeyGenerator::storedLastKey(const QString &name)
{
    store::DataView reader(m_folders->data());
    store::Table &table = reader.open(keys);
    for (qint64 recno : table.recnos()) {
        if (table.valueAt(recno, QStringLiteral("ckeyname")).toString() == name)
            return table.valueAt(recno, QStringLiteral("clastkey")).toString();
    }
    // Tells a missing record apart from a record whose key is empty.
    return QStringLiteral("(none)");
}

void TstKeyGenerator::nextKeyAfterStoredKey_data()
{
    // Keys count up from the right through the character codes 48 ('0') to 122 ('z'). A 'z'
    // becomes '0' and carries to the left: in AB9zz both z's turn to 0 and '9' (57) steps to ':'
    // (58), giving AB:00.
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("next");
    QTest::newRow("last character steps") << QStringLiteral("AAAAA") << QStringLiteral("AAAAB");
    QTest::newRow("z carries into the next character") << QStringLiteral("AAAAz") << QStringLiteral("AAAB0");
    QTest::newRow("nine steps to the colon, z's become zeros")
        << QStringLiteral("AB9zz") << QStringLiteral("AB:00");
    // There is nothing left to carry into, and the sequence restarts at AAAAA, not at 00000.
    QTest::newRow("after the last key the sequence starts again")
        << QStringLiteral("zzzzz") << QStringLiteral("AAAAA");
    // The codes between the upper and lower case letters are used too: 'Z' is 90, '[' is 91.
    QTest::newRow("Z steps to the bracket") << QStringLiteral("0000Z") << QStringLiteral("0000[");
}

void TstKeyGenerator::nextKeyAfterStoredKey()
{
    QFETCH(QString, last);
    QFETCH(QString, next);
    storeKey(QStringLiteral("ORDERS"), last);
    // The record is stored as ORDERS and asked for as orders, so each row also checks that case is
    // ignored.
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("orders")), next);
    QCOMPARE(storedLastKey(QStringLiteral("ORDERS")), next);
    QCOMPARE(m_asker->shown.size(), 0);
}

void TstKeyGenerator::unknownNameStartsItsSequence()
{
    // The first draw finds no record, creates one and says so with the name as the caller wrote
    // it. The second draw finds it, steps the key and adds no message.
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("Parts")), QStringLiteral("AAAAA"));
    QCOMPARE(m_asker->texts(QStringLiteral("message")),
        QStringList { QStringLiteral("Creating Key field for Parts") });
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("Parts")), QStringLiteral("AAAAB"));
    QCOMPARE(m_asker->shown.size(), 1);

    // Reads the table that hvaddrec left open in the caller's view; first() makes its single
    // record the current one.
    store::Table &table = (*m_view)[keys];
    QVERIFY(table.first());
    QCOMPARE(table.count(), 1);
    QCOMPARE(table.text(QStringLiteral("ckeyname")), QStringLiteral("PARTS"));
    QCOMPARE(table.text(QStringLiteral("clastkey")), QStringLiteral("AAAAB"));
    QCOMPARE(table.text(QStringLiteral("clmodwho")), QStringLiteral("init value"));
    QVERIFY(table.value(QStringLiteral("clmoddat")).toDateTime().isValid());
}

void TstKeyGenerator::wholeNameIsCompared()
{
    // CUSTOMER is stored first on purpose: a comparison by prefix would stop there for cust and
    // return BBBBC instead of AAAAB. The blanks around the name must not count either.
    storeKey(QStringLiteral("CUSTOMER"), QStringLiteral("BBBBB"));
    storeKey(QStringLiteral("CUST"), QStringLiteral("AAAAA"));
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral(" cust ")), QStringLiteral("AAAAB"));
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("Customer")), QStringLiteral("BBBBC"));
    QCOMPARE(m_asker->shown.size(), 0);
}

void TstKeyGenerator::invalidStoredKey_data()
{
    // Two rows lie just outside the permitted codes, a space (32) and '{' (123); the third has
    // three characters instead of five.
    QTest::addColumn<QString>("last");
    QTest::newRow("a space") << QStringLiteral("AB CD");
    QTest::newRow("a code above 122") << QStringLiteral("AB{CD");
    QTest::newRow("too short") << QStringLiteral("ABC");
}

void TstKeyGenerator::invalidStoredKey()
{
    QFETCH(QString, last);
    storeKey(QStringLiteral("ORDERS"), last);
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("ORDERS")), QString());
    QCOMPARE(m_asker->texts(QStringLiteral("message")),
        QStringList { QStringLiteral("The last key value is not valid (") + last
            + QStringLiteral(") Please call your developer with this message") });
    // A refused key stays in the table as it was, so the person asked to look into it finds the
    // value quoted in the message.
    QCOMPARE(storedLastKey(QStringLiteral("ORDERS")), last.left(5));
    // The refusal must also give up the write lock, or nobody else could draw a key afterwards.
    QVERIFY(keysFileIsFree(m_folders->data()));
}

void TstKeyGenerator::lockedTableGivesNoKey()
{
    storeKey(QStringLiteral("ORDERS"), QStringLiteral("AAAAA"));
    {
        // A second connection plays the other user. The block ends its handle and query before the
        // connection is removed.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(store::tableFile(m_folders->data(), keys));
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("ORDERS")), QString());
        QCOMPARE(m_asker->texts(QStringLiteral("message")),
            QStringList { QStringLiteral("Someone else has the Key table locked - try again") });
        lock.exec(QStringLiteral("ROLLBACK"));
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // The same view works again once the lock is gone, and the failed attempt has used up no key:
    // AAAAA is followed by AAAAB.
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("ORDERS")), QStringLiteral("AAAAB"));
}

void TstKeyGenerator::unreadableKeysFileIsToldAsSuch()
{
    // A keys file that is no table (here a shopping list) is not "locked": the person learns which file
    // it is and what to do, and no key is issued.
    const QString file = store::tableFile(m_folders->data(), keys);
    QFile junk(file);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // 5400 bytes of plain text, without the header that a non-empty SQLite file starts with.
    junk.write(QByteArray("eggs, milk, bread\n").repeated(300));
    junk.close();
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("ORDERS")), QString());
    const QStringList shown = m_asker->texts(QStringLiteral("message"));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(QStringLiteral("tblkeys.db")) && !shown[0].contains(QStringLiteral("locked")),
        qPrintable(shown[0]));
}

void TstKeyGenerator::selectedTableIsKept()
{
    // Makes contacts the current table. hvaddrec opens the keys table in the same view and has to
    // select contacts again before it returns.
    m_view->open(QStringLiteral("contacts"));
    QCOMPARE(KeyGenerator::hvaddrec(*m_view, QStringLiteral("ORDERS")), QStringLiteral("AAAAA"));
    QCOMPARE(m_view->currentName(), QStringLiteral("contacts"));
    QVERIFY(m_view->isOpen(keys));
}

void TstKeyGenerator::twoProcessesNeverShareAKey()
{
    const QStringList arguments { QStringLiteral("--draw-keys"), m_folders->data(), QStringLiteral("500") };
    // The keys file exists already, as it does after the first key; the name's record does not.
    m_view->open(keys);
    // Both are started before either is waited for, so that their draws overlap.
    QProcess first, second;
    first.start(QCoreApplication::applicationFilePath(), arguments);
    second.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QVERIFY2(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0,
        first.readAllStandardError().constData());
    QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
        second.readAllStandardError().constData());

    QStringList lines
        = QString::fromLatin1(first.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        + QString::fromLatin1(second.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList messages = lines.filter(QStringLiteral("MESSAGES "));
    QCOMPARE(messages.size(), 2);
    // removeOne() takes out one match per call, so both lines go even if they are equal, and only
    // keys remain.
    for (const QString &m : messages)
        lines.removeOne(m);
    // Exactly one copy created the record of the new name; the other only drew keys.
    QCOMPARE(
        messages[0].section(QLatin1Char(' '), 1).toInt() + messages[1].section(QLatin1Char(' '), 1).toInt(),
        1);
    QCOMPARE(lines.size(), 1000);
    QCOMPARE(lines.count(QStringLiteral("EMPTY")), 0);
    // A set keeps equal keys once: a single key issued twice would leave 999 of the 2 × 500 keys.
    const QSet<QString> distinct(lines.cbegin(), lines.cend());
    QCOMPARE(distinct.size(), 1000);
    QVERIFY(distinct.contains(QStringLiteral("AAAAA")));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The arguments are the program name, the switch, the folder and the count. This is decided
    // before qExec(), which would reject the switch as an unknown option.
    if (argc == 4 && QByteArray(argv[1]) == "--draw-keys")
        return drawKeys(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TstKeyGenerator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keygenerator.moc"
