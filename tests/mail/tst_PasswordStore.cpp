/*
 * Checks that mail passwords survive storage, in the session keyring or in the encrypted fallback
 * folder, and that the caller learns which was used and why. The first tests call FallbackSecrets
 * directly for sealing, file modes and the older form; the later ones go through PasswordStore as
 * well and expect different results with and without a keyring. QTest runs the slots in
 * declaration order on one object, and init() gives each test and data row a fresh folder, while
 * keyring entries carry over. The last two tests stop the keyring daemon, so nothing that needs a
 * working keyring may follow them.
 */
#include "FallbackSecrets.h"
#include "FileModes.h"
#include "PasswordStore.h"
#include "PasswordTask.h"
#include "SpoiledPassword.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

using mail::FallbackSecrets;
using mail::PasswordStore;

// Run twice by CTest: with no D-Bus session (only the encrypted fallback can work) and, through
// with-keyring.sh, under a session of its own with an unlocked gnome-keyring (FENDRY_KEYRING set).
class tst_PasswordStore : public QObject
{
    Q_OBJECT

private:
    bool m_keyring = qEnvironmentVariableIsSet("FENDRY_KEYRING");
    // Owns the current test's directory. Replacing the pointer in init() deletes the previous
    // directory with all it holds.
    std::unique_ptr<QTemporaryDir> m_config;
    // The process that was sent SIGSTOP, kept across tests so that cleanupTestCase() can wake it;
    // 0 means none was stopped.
    qint64 m_stoppedPid = 0;

    // Only the parent directory exists after init(); this one is missing until a write or the test
    // itself makes it.
    QString folder() const { return m_config->filePath(QStringLiteral("config")); }

    // Every file under the folder that holds the bytes.
    static QStringList filesHolding(const QString &root, const QByteArray &bytes)
    {
        QStringList found;
        // Hidden is needed because dot files would otherwise be passed over. A root that does not
        // exist yields no entries, so the result is then an empty list.
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
                found.append(file.fileName());
        }
        return found;
    }

private slots:
    void init()
    {
        // Test mode points QStandardPaths at separate locations, away from the real settings of
        // whoever runs the tests.
        QStandardPaths::setTestModeEnabled(true);
        m_config = std::make_unique<QTemporaryDir>();
    }

    void cleanupTestCase()
    {
        // A daemon left stopped would hang its other clients in the session. The number has to be
        // positive because kill() with 0 signals the caller's whole process group.
        if (m_stoppedPid > 0)
            ::kill(pid_t(m_stoppedPid), SIGCONT);
    }

    void fallbackFolderIsTheUsersConfiguration()
    {
        QCOMPARE(FallbackSecrets::defaultFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        // writableLocation() gives an empty string when it finds no location, and two empty
        // strings would pass the comparison above.
        QVERIFY(!FallbackSecrets::defaultFolder().isEmpty());
    }

    void sealOpensOnlyUnchanged_data()
    {
        // The rows vary the UTF-8 length: 0, 2, 48 and 17 bytes. The last has only 11 characters,
        // so a length counted in characters instead of bytes would show up there.
        QTest::addColumn<QString>("secret");
        QTest::newRow("empty") << "";
        QTest::newRow("short") << "pw";
        QTest::newRow("longer than one keystream block")
            << "correct horse battery staple, and then some more";
        QTest::newRow("non-ascii") << "Pässwörd-日本";
    }
    void sealOpensOnlyUnchanged()
    {
        QFETCH(QString, secret);
        QByteArray key(32, 'k');
        QByteArray plain = secret.toUtf8();
        QByteArray sealed = FallbackSecrets::seal(key, "smtp:ann@host", plain);
        // The empty row needs the optional: a sealed empty password opens to an empty value, while
        // a refusal turns into the text "<refused>".
        QCOMPARE(FallbackSecrets::open(key, "smtp:ann@host", sealed).value_or("<refused>"), plain);
        QVERIFY(FallbackSecrets::seal(key, "smtp:ann@host", plain) != sealed); // fresh nonce each time
        // Two bytes such as "pw" can turn up in sealed data by chance, and an empty array is
        // contained in everything, so the rows of 0 and 2 bytes are left out.
        if (plain.size() >= 4)
            QVERIFY(!sealed.contains(plain));
        QVERIFY(!FallbackSecrets::open(key, "smtp:bob@host", sealed)); // bound to its label
        QVERIFY(!FallbackSecrets::open(QByteArray(32, 'x'), "smtp:ann@host", sealed));
        // Flips the lowest bit of one byte at a time, so a change must be noticed wherever it
        // falls. On failure the message is the index of the byte whose change was accepted.
        for (int i = 0; i < sealed.size(); ++i) {
            QByteArray tampered = sealed;
            tampered[i] = char(tampered[i] ^ 0x01);
            QVERIFY2(!FallbackSecrets::open(key, "smtp:ann@host", tampered), qPrintable(QString::number(i)));
        }
        QVERIFY(!FallbackSecrets::open(key, "smtp:ann@host", sealed.left(sealed.size() - 1)));
    }

    void fallbackFilesAreTheUsersOnly()
    {
        FallbackSecrets secrets(folder());
        QVERIFY(!secrets.write(QStringLiteral("smtp:ann@host"), QStringLiteral("Secret-123")).failed());
        QFile::Permissions ownerRw = QFile::ReadOwner | QFile::WriteOwner;
        // On Unix, Qt also reports the User flags, which tell what the current user may do.
        // Masking them leaves owner, group and other, so any group or other bit breaks the
        // comparison.
        QCOMPARE(QFile::permissions(secrets.keyFile()) & ~(QFile::ReadUser | QFile::WriteUser), ownerRw);
        QCOMPARE(QFile::permissions(secrets.fileFor(QStringLiteral("smtp:ann@host")))
                & ~(QFile::ReadUser | QFile::WriteUser),
            ownerRw);
        QCOMPARE(filesHolding(folder(), "Secret-123"), QStringList());
        QCOMPARE(secrets.read(QStringLiteral("smtp:ann@host")).secret.value_or(QStringLiteral("<none>")),
            QStringLiteral("Secret-123"));
        // a copy of the sealed file without the user's key opens nothing
        QVERIFY(QFile::remove(secrets.keyFile()));
        // The same object must refuse now, so the key has to come from its file and not be
        // remembered from the write.
        QVERIFY(!secrets.read(QStringLiteral("smtp:ann@host")).secret);
    }

    // The sealed password and its key are the person's only under any umask, whatever the folder was
    // made like: a settings folder is never shared, so it is made private too.
    void fallbackFilesStayPrivateUnderAnyUmask_data() { FileModes::addRows(); }
    void fallbackFilesStayPrivateUnderAnyUmask()
    {
        QFETCH(int, umask);
        QFETCH(int, folderMode);
        // Has to stand before makeFolder() and write(), because a umask acts only at the moment a
        // file or folder is created.
        FileModes::Umask startedUnder(umask);
        QVERIFY(FileModes::makeFolder(folder(), folderMode));
        FallbackSecrets secrets(folder());
        QVERIFY(!secrets.write(QStringLiteral("smtp:ann@host"), QStringLiteral("Secret-123")).failed());
        QCOMPARE(FileModes::modeOf(secrets.keyFile()), 0600);
        QCOMPARE(FileModes::modeOf(secrets.fileFor(QStringLiteral("smtp:ann@host"))), 0600);
        // Where the row gave the folder another mode, 0700 is the work of write(). The mask drops
        // bits such as setgid, which a new folder can take over from its parent.
        QCOMPARE(FileModes::modeOf(folder()) & 0777, 0700);
    }

    // A password sealed by the earlier hand-made cipher (bytes written by that version) still opens,
    // and is rewritten in the current form at its first reading.
    void olderSealedPasswordIsReadAndRewritten()
    {
        const QString label = QStringLiteral("smtp:family@smtp.example.com");
        // Label, key and sealed bytes belong together: changing any one of them makes the read
        // below fail.
        const QByteArray key
            = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
        const QByteArray older = QByteArray::fromHex("464e5331c33c7ecb5284d1187df46560d69a3d8b825c1b4de214d7b"
                                                     "e6ad29b0c92932029d3e35db702c634fdf022922ce6"
                                                     "aec257fe404bf2a59d8afd01ab9a47090c531bc5e7f06d");
        FallbackSecrets secrets(folder());
        QVERIFY(QDir().mkpath(folder()));
        // Plants both files by hand, because write() would produce the current form. Each QFile
        // closes at the end of its pass, which flushes the bytes before the read.
        for (const auto &[path, bytes] :
            { std::pair { secrets.keyFile(), key }, std::pair { secrets.fileFor(label), older } }) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(FallbackSecrets::isOlderForm(older));
        // This read returns the password and also replaces the file, so the file may be inspected
        // only afterwards.
        QCOMPARE(secrets.read(label).secret.value_or(QStringLiteral("<none>")),
            QStringLiteral("Old-Sealed-Pässword"));
        QFile rewritten(secrets.fileFor(label));
        QVERIFY(rewritten.open(QIODevice::ReadOnly));
        const QByteArray now = rewritten.readAll();
        QVERIFY(!FallbackSecrets::isOlderForm(now));
        QVERIFY(now.startsWith("FNS2"));
        // A new object has nothing but the files to go by, which shows that the rewritten form
        // opens from disk.
        QCOMPARE(FallbackSecrets(folder()).read(label).secret.value_or(QStringLiteral("<none>")),
            QStringLiteral("Old-Sealed-Pässword"));
        QVERIFY(
            !FallbackSecrets::open(key, "smtp:other@smtp.example.com", older)); // still bound to its label
    }

    // Whatever widened them in between, each write leaves the folder 0700 and the files 0600.
    void everyWriteKeepsTheFilesPrivate()
    {
        FallbackSecrets secrets(folder());
        QVERIFY(!secrets.write(QStringLiteral("smtp:ann@host"), QStringLiteral("first")).failed());
        // That is 0644 for the files; with the execute bits added below, the folder goes to 0755.
        const QFile::Permissions wide
            = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(secrets.keyFile(), wide));
        QVERIFY(QFile::setPermissions(secrets.fileFor(QStringLiteral("smtp:ann@host")), wide));
        QVERIFY(QFile::setPermissions(folder(), wide | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        QVERIFY(!secrets.write(QStringLiteral("smtp:ann@host"), QStringLiteral("second")).failed());
        const QFile::Permissions mine = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(secrets.keyFile()) & ~user, mine);
        QCOMPARE(QFile::permissions(secrets.fileFor(QStringLiteral("smtp:ann@host"))) & ~user, mine);
        QCOMPARE(QFile::permissions(folder()) & ~user, mine | QFile::ExeOwner);
        QVERIFY(!QFile::exists(secrets.fileFor(QStringLiteral("smtp:ann@host")) + QStringLiteral(".new")));
        QCOMPARE(secrets.read(QStringLiteral("smtp:ann@host")).secret.value_or(QString()),
            QStringLiteral("second"));
    }

    void roundTripThroughTheStore()
    {
        PasswordStore store(3000, folder());
        PasswordStore::Result written = store.write(
            QStringLiteral("smtp.example.com"), QStringLiteral("ann"), QStringLiteral("Pa55-word!"));
        QVERIFY2(written.ok, qPrintable(written.problem.sentence));
        // ok and fellBack are separate answers. Without a keyring the write still succeeds, with
        // fellBack set and problem filled in as a notice, so a filled problem does not mean a lost
        // password.
        QCOMPARE(written.fellBack, !m_keyring);
        if (!m_keyring)
            QVERIFY(written.problem.failed()); // the window tells the person
        // A second store on the same folder has to get the password from storage, not from
        // anything the first one holds.
        PasswordStore::Result read
            = PasswordStore(3000, folder()).read(QStringLiteral("smtp.example.com"), QStringLiteral("ann"));
        QVERIFY(read.ok);
        QCOMPARE(read.password, QStringLiteral("Pa55-word!"));
        QCOMPARE(read.fellBack, !m_keyring);
        QVERIFY(!read.timedOut); // no keyring at all answers at once
        // in the keyring nothing lands in the fallback folder
        QCOMPARE(QFile::exists(FallbackSecrets(folder()).keyFile()), !m_keyring);
        QCOMPARE(filesHolding(folder(), "Pa55-word!"), QStringList());
        // gnome-keyring keeps its own files under XDG_DATA_HOME, so the plain password is looked
        // for there too.
        if (m_keyring)
            QCOMPARE(filesHolding(qEnvironmentVariable("XDG_DATA_HOME"), "Pa55-word!"), QStringList());
    }

    void entriesAreKeptApart()
    {
        PasswordStore store(3000, folder());
        // The first two entries share the server, the first and third the user, so an entry filed
        // under either part alone would be overwritten.
        QVERIFY(store.write(QStringLiteral("smtp.a.com"), QStringLiteral("ann"), QStringLiteral("one")).ok);
        QVERIFY(store.write(QStringLiteral("smtp.a.com"), QStringLiteral("bob"), QStringLiteral("two")).ok);
        QVERIFY(
            store.write(QStringLiteral("smtp.b.com:465"), QStringLiteral("ann"), QStringLiteral("three")).ok);
        QCOMPARE(
            store.read(QStringLiteral("smtp.a.com"), QStringLiteral("ann")).password, QStringLiteral("one"));
        // Blanks around server and user are dropped and the server's case is ignored, so "
        // SMTP.A.com " with "bob " finds the entry of smtp.a.com and bob.
        QCOMPARE(store.read(QStringLiteral(" SMTP.A.com "), QStringLiteral("bob ")).password,
            QStringLiteral("two"));
        QCOMPARE(store.read(QStringLiteral("smtp.b.com:465"), QStringLiteral("ann")).password,
            QStringLiteral("three"));
        QVERIFY(!store.read(QStringLiteral("smtp.c.com"), QStringLiteral("ann")).ok);
    }

    void emptyPasswordRemovesTheEntry()
    {
        PasswordStore store(3000, folder());
        QVERIFY(
            store.write(QStringLiteral("smtp.a.com"), QStringLiteral("ann"), QStringLiteral("gone-soon")).ok);
        // ok means here that the removal worked. The read after it reports ok as false, just as
        // for an entry that was never stored.
        QVERIFY(store.write(QStringLiteral("smtp.a.com"), QStringLiteral("ann"), QString()).ok);
        QVERIFY(!store.read(QStringLiteral("smtp.a.com"), QStringLiteral("ann")).ok);
    }

    // A stored password that cannot be read is never handed on as an empty one: the read says why, the
    // file is left as it is for the person to look at, and a new password replaces it.
    void unreadablePasswordIsToldAndLeftAlone_data() { SpoiledPassword::addRows(); }
    void unreadablePasswordIsToldAndLeftAlone()
    {
        QFETCH(QString, kind);
        const QString server = QStringLiteral("smtp.spoiled.example");
        const QString user = QStringLiteral("ann");
        // The keyring outlives the folder that init() replaces. Without this removal, one row's
        // Typed-Again-4 would be found in the keyring by the next row and hide its spoiled file.
        // The guard also runs when a check ends the test early.
        const auto forget = qScopeGuard([&] { PasswordStore(3000, folder()).remove(server, user); });
        const QString file = SpoiledPassword::plant(folder(), server, user, kind);
        QVERIFY(!file.isEmpty());
        // Kept from before the first read, since a read can rewrite a file, as it does for the
        // older form.
        const QByteArray spoiled = SpoiledPassword::bytesOf(file);

        // Asks the fallback directly for its reason, under the label the store builds, so that the
        // store's sentence can be compared with it below.
        const FallbackSecrets::Read failed = FallbackSecrets(folder()).read(PasswordStore::key(server, user));
        QVERIFY(!failed.secret);
        const QString why = failed.failure.sentence;
        QVERIFY2(!why.isEmpty(), "a read that fails must say why");
        PasswordStore store(3000, folder());
        PasswordStore::Result read = store.read(server, user);
        QVERIFY(!read.ok);
        QCOMPARE(read.password, QString());
        QCOMPARE(read.unreadable.sentence, PasswordStore::unreadableText(why));
        const QString told = read.unreadable.sentence;
        QVERIFY2(
            told.startsWith(QStringLiteral("The stored password could not be read (")), qPrintable(told));
        QVERIFY(told.endsWith(QStringLiteral("). Type it again in Email Settings.")));
        QCOMPARE(SpoiledPassword::bytesOf(file), spoiled);
        QVERIFY(QFile::exists(file));

        QVERIFY(store.write(server, user, QStringLiteral("Typed-Again-4")).ok);
        read = store.read(server, user);
        QVERIFY(read.ok);
        QCOMPARE(read.password, QStringLiteral("Typed-Again-4"));
        QCOMPARE(read.unreadable.sentence, QString());
    }

    // Nothing stored is not a fault: nothing to tell.
    void nothingStoredIsNoFault()
    {
        // A missing secret alone does not mean trouble. An empty sentence means nothing is stored;
        // a filled one means something is stored but cannot be read, as in the test before.
        const FallbackSecrets::Read read = FallbackSecrets(folder()).read(QStringLiteral("smtp:ann@host"));
        QVERIFY(!read.secret);
        QCOMPARE(read.failure.sentence, QString());
        QCOMPARE(PasswordStore(3000, folder())
                     .read(QStringLiteral("host"), QStringLiteral("ann"))
                     .unreadable.sentence,
            QString());
    }

    void olderSealedCopyGivesWayToTheKeyring()
    {
        if (!m_keyring)
            QSKIP("needs the keyring");
        // Writes past the store, straight into the folder, under the label from
        // PasswordStore::key() so that the store looks for the same file.
        FallbackSecrets secrets(folder());
        QString label = PasswordStore::key(QStringLiteral("smtp.d.com"), QStringLiteral("ann"));
        QVERIFY(!secrets.write(label, QStringLiteral("stored-while-keyring-was-away")).failed());
        PasswordStore store(3000, folder());
        PasswordStore::Result read = store.read(QStringLiteral("smtp.d.com"), QStringLiteral("ann"));
        QCOMPARE(read.password, QStringLiteral("stored-while-keyring-was-away"));
        // Stays false although the password came from the folder: the keyring was usable and
        // merely had no entry.
        QVERIFY(!read.fellBack);
        QVERIFY(
            store.write(QStringLiteral("smtp.d.com"), QStringLiteral("ann"), QStringLiteral("now-in-keyring"))
                .ok);
        // A copy left behind could come back as an outdated password once the keyring has no
        // entry, which is the path the read above took.
        QVERIFY(!QFile::exists(secrets.fileFor(label)));
        QCOMPARE(store.read(QStringLiteral("smtp.d.com"), QStringLiteral("ann")).password,
            QStringLiteral("now-in-keyring"));
    }

    // A keyring that is asking the person (its prompter on the bus) is waited for past the time-out,
    // and the person can stop waiting: the password then goes to the fallback, and they are told where.
    void visiblePromptIsWaitedForUntilCancelled()
    {
        if (!m_keyring)
            QSKIP("needs the keyring");
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        // Stored before the daemon is stopped, so cleanupTestCase() wakes it even if a check below
        // ends the test. A failed reply gives 0, and kill() with 0 would stop the test's own
        // process group, hence the check.
        m_stoppedPid = bus->servicePid(QStringLiteral("org.freedesktop.secrets")).value();
        QVERIFY(m_stoppedPid > 0);
        // A stopped process keeps its bus connection and its name, so the keyring still looks
        // present but sends no answer.
        QCOMPARE(::kill(pid_t(m_stoppedPid), SIGSTOP), 0);
        const QString prompter = QStringLiteral("org.gnome.keyring.SystemPrompter");
        // The test takes the prompter's name itself, which makes the keyring appear to be asking
        // without any window.
        QVERIFY(QDBusConnection::sessionBus().registerService(prompter));
        QVERIFY(mail::PasswordTask::keyringIsAsking());
        PasswordStore store(200, folder());
        bool waiting = false;
        bool done = false;
        PasswordStore::Result result;
        mail::PasswordTask *task = store.writeLater(QStringLiteral("smtp.f.com"), QStringLiteral("ann"),
            QStringLiteral("typed-while-asked"), nullptr, [&](const PasswordStore::Result &r) {
                result = r;
                done = true;
            });
        // Connected only after writeLater() has returned, so the signal has to come later, from
        // the event loop that QTRY_VERIFY runs.
        connect(task, &mail::PasswordTask::waitingForPerson, this, [&waiting] { waiting = true; });
        QTRY_VERIFY(waiting);
        QTest::qWait(400); // twice the time-out: still waiting for the person's answer
        QVERIFY(!done);
        QVERIFY(task->isRunning());
        task->cancel();
        QTRY_VERIFY(done);
        // Cancelling ends the wait, not the write: ok is true together with cancelled.
        QVERIFY(result.ok);
        QVERIFY(result.cancelled);
        QVERIFY(result.fellBack);
        QVERIFY2(result.where.contains(folder()), qPrintable(result.where));
        // Read from the folder directly, as a read through the store would meet the stopped
        // keyring again.
        QCOMPARE(FallbackSecrets(folder())
                     .read(PasswordStore::key(QStringLiteral("smtp.f.com"), QStringLiteral("ann")))
                     .secret.value_or(QString()),
            QStringLiteral("typed-while-asked"));
        // Must be given back before the next test: with a prompter on the bus, the store would go
        // on waiting instead of running into its time-out.
        QDBusConnection::sessionBus().unregisterService(prompter);
    }

    // Last: a keyring that never answers (its daemon stopped) runs into the time-out, after which the
    // fallback keeps the password and the person is told.
    void unansweringKeyringTimesOutToTheFallback()
    {
        if (!m_keyring)
            QSKIP("needs the keyring");
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        QVERIFY(bus);
        // The bus daemon answers this, not the keyring, so it works although the test before left
        // the keyring stopped. A second SIGSTOP changes nothing.
        m_stoppedPid = bus->servicePid(QStringLiteral("org.freedesktop.secrets")).value();
        QVERIFY(m_stoppedPid > 0);
        QCOMPARE(::kill(pid_t(m_stoppedPid), SIGSTOP), 0);
        PasswordStore store(300, folder());
        PasswordStore::Result written
            = store.write(QStringLiteral("smtp.e.com"), QStringLiteral("ann"), QStringLiteral("kept-anyway"));
        QVERIFY(written.ok);
        QVERIFY(written.fellBack);
        QVERIFY(written.timedOut);
        QVERIFY2(written.problem.sentence.contains(QStringLiteral("did not answer")),
            qPrintable(written.problem.sentence));
        QVERIFY(PasswordStore::keyringStalled());
        // The read finds the sealed password and still reports the time-out, which tells a silent
        // keyring from an absent one, where timedOut is false.
        PasswordStore::Result read = store.read(QStringLiteral("smtp.e.com"), QStringLiteral("ann"));
        QCOMPARE(read.password, QStringLiteral("kept-anyway"));
        QVERIFY(read.fellBack);
        QVERIFY(read.timedOut);
    }
};

// No GUI is needed, but an application object is: the waiting tests depend on its event loop. The
// moc include below is required because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_PasswordStore)
#include "tst_PasswordStore.moc"
