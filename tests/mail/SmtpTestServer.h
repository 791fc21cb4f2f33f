#pragma once

// A real SMTP server on 127.0.0.1 for one test (tests/mail/smtpserver.py under Debian's Python, which
// has aiosmtpd): started in the constructor, stopped in the destructor, every message saved and parsed.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

class SmtpTestServer
{
public:
    struct Options
    {
        bool tls = false;
        QString user;
        QString password;
        double delaySeconds = 0;
        int dropAtMail = 0;
        bool dropAfterData = false;
        bool rawOnly = false;
        bool stallData = false; ///< takes the text and never answers (nor keeps it)
        bool silent = false; ///< takes connections and never says a word
        int dropFirstData = 0; ///< hangs up at the first N DATA commands, keeping nothing
        int rateLimit = 0; ///< at most N messages in rateWindow seconds, then "451 4.7.0"
        double rateWindow = 2.0;
        int dropEvery = 0; ///< hangs up at every Nth DATA command, keeping nothing
        int tempfailEvery = 0; ///< answers every Nth MAIL FROM with "451 4.3.0"
        int busyAt = 0; ///< answers the Nth MAIL FROM with "421 4.7.0" and closes the connection
        int stallAt = 0; ///< holds the answer to the Nth MAIL FROM for stallSeconds
        double stallSeconds = 70;
        bool logOnly = false; ///< keeps no message, only "recipient<TAB>Message-ID" lines (accepted())
    };

    // Options() cannot serve as a default argument here, because the initialisers of a nested
    // struct are not usable until the enclosing class is complete. Delegating from a second
    // constructor avoids that.
    SmtpTestServer()
        : SmtpTestServer(Options())
    {
    }

    explicit SmtpTestServer(const Options &options)
    {
        QStringList arguments { QStringLiteral(FENDRY_SOURCE_DIR "/tests/mail/smtpserver.py"),
            QStringLiteral("--dir"), messageFolder() };
        if (options.tls) {
            makeCertificate();
            arguments << QStringLiteral("--cert") << caFile() << QStringLiteral("--key") << keyFile();
        }
        if (!options.user.isEmpty())
            arguments << QStringLiteral("--user") << options.user << QStringLiteral("--password")
                      << options.password;
        if (options.delaySeconds > 0)
            arguments << QStringLiteral("--delay") << QString::number(options.delaySeconds);
        if (options.dropAtMail > 0)
            arguments << QStringLiteral("--drop-at-mail") << QString::number(options.dropAtMail);
        if (options.dropAfterData)
            arguments << QStringLiteral("--drop-after-data");
        if (options.rawOnly)
            arguments << QStringLiteral("--raw-only");
        if (options.stallData)
            arguments << QStringLiteral("--stall-data");
        if (options.silent)
            arguments << QStringLiteral("--silent");
        if (options.dropFirstData > 0)
            arguments << QStringLiteral("--drop-first-data") << QString::number(options.dropFirstData);
        if (options.rateLimit > 0)
            arguments << QStringLiteral("--rate-limit") << QString::number(options.rateLimit)
                      << QStringLiteral("--rate-window") << QString::number(options.rateWindow);
        for (const auto &[flag, value] : { std::pair { "--drop-every", options.dropEvery },
                 std::pair { "--tempfail-every", options.tempfailEvery },
                 std::pair { "--busy-at", options.busyAt }, std::pair { "--stall-at", options.stallAt } }) {
            if (value > 0)
                arguments << QString::fromLatin1(flag) << QString::number(value);
        }
        if (options.stallAt > 0)
            arguments << QStringLiteral("--stall-seconds") << QString::number(options.stallSeconds);
        if (options.logOnly)
            arguments << QStringLiteral("--log-only");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
        QElapsedTimer clock;
        clock.start();
        while (
            !m_ready.contains('\n') && clock.elapsed() < 20000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(200);
            m_ready += m_process.readAllStandardOutput();
        }
        if (m_ready.startsWith("READY "))
            m_port = m_ready.mid(6).trimmed().toInt();
    }

    ~SmtpTestServer() { stop(); }

    void stop()
    {
        // This makes a second call harmless, as when a test stops the server itself and the
        // destructor follows.
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Closing its standard input is the signal for the server to finish by itself. It is
        // killed only if it is still there after five seconds.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    bool isRunning() const { return m_port > 0 && m_process.state() == QProcess::Running; }
    int port() const { return m_port; }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString localhostServer() const { return QStringLiteral("localhost:%1").arg(m_port); }
    QString caFile() const { return m_folder.filePath(QStringLiteral("cert.pem")); }
    QString keyFile() const { return m_folder.filePath(QStringLiteral("key.pem")); }
    QString messageFolder() const
    {
        // The folder is created on demand, and mkpath also succeeds when it already exists, so any
        // method may ask for it first.
        QDir(m_folder.path()).mkpath(QStringLiteral("messages"));
        return m_folder.filePath(QStringLiteral("messages"));
    }

    /// The parsed messages that arrived, in order of arrival.
    QList<QJsonObject> messages() const
    {
        QList<QJsonObject> out;
        QDir folder(messageFolder());
        // Files are read in the order of their names, so the order of arrival depends on the
        // server naming them in ascending order.
        for (const QString &name : folder.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                out.append(QJsonDocument::fromJson(file.readAll()).object());
        }
        return out;
    }

    /// With logOnly: each accepted message's recipient and Message-ID, in order of arrival.
    QList<std::pair<QString, QString>> accepted() const
    {
        QList<std::pair<QString, QString>> out;
        QFile log(QDir(messageFolder()).filePath(QStringLiteral("accepted.log")));
        if (!log.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() == 2)
                out.append({ QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]) });
        }
        return out;
    }

    /// How many logins were tried, refused ones included.
    int loginAttempts() const
    {
        // The log holds one line for each attempt, so counting line breaks is enough. Without a
        // log file the count is 0.
        QFile log(QDir(messageFolder()).filePath(QStringLiteral("auth.log")));
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    }

    /// The raw messages as received.
    QList<QByteArray> rawMessages() const
    {
        QList<QByteArray> out;
        QDir folder(messageFolder());
        for (const QString &name : folder.entryList({ QStringLiteral("*.eml") }, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                out.append(file.readAll());
        }
        return out;
    }

private:
    void makeCertificate()
    {
        QProcess::execute(QStringLiteral("openssl"),
            { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"),
                QStringLiteral("-keyout"), keyFile(), QStringLiteral("-out"), caFile() });
    }

    // Members are destroyed in reverse order, so the folder, declared before the process, is
    // removed only after the process object has gone.
    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_ready;
    int m_port = 0;
};
