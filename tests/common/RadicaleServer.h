#pragma once

// A real CardDAV server for tests and the benchmark: Debian's Radicale on 127.0.0.1 on a free port,
// with htpasswd logins, over plain loopback HTTP or TLS from a certificate made here. Address books
// are made with an extended MKCOL and filled by PUT, as a phone fills them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <curl/curl.h>

#include <csignal>
#include <memory>
#include <unistd.h>

#include <sys/prctl.h>

namespace testing {

// A server of the fixture ends with the test process (made from the thread that lives as long as it):
// were the test to crash, a server left running would hold the test's error output open, and CTest
// would wait for that output for ever.
inline void endWithTheTest(QProcess &server)
{
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

class RadicaleServer
{
public:
    /// Logins "anna" / "secret" and "ben" / "other".
    explicit RadicaleServer(bool tls = false)
        : m_tls(tls)
        // Radicale syncs every file it writes; in memory that costs nothing.
        , m_folder(QDir(QStringLiteral("/dev/shm")).exists()
                  ? QStringLiteral("/dev/shm/radicale-XXXXXX")
                  : QDir::tempPath() + QStringLiteral("/radicale-XXXXXX"))
    {
    }
    ~RadicaleServer() { stop(); }

    bool start()
    {
        if (!m_folder.isValid())
            return false;
        const QString dir = m_folder.path();
        QFile users(dir + QStringLiteral("/users"));
        if (!users.open(QIODevice::WriteOnly))
            return false;
        users.write("anna:secret\nben:other\n");
        users.close();
        if (m_tls && !makeCertificate())
            return false;
        // A free port can be taken by another test's server before this one listens on it: then this
        // server gives up and starts again on another port.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = freePort();
            if (!writeConfig())
                return false;
            if (launch())
                return true;
            stop();
        }
        return false;
    }

    void stop()
    {
        if (m_process) {
            resume();
            m_process->kill();
            m_process->waitForFinished(10000);
            m_process.reset();
        }
    }
    bool restart()
    {
        stop();
        return launch();
    }
    void pause() { signal(SIGSTOP); } ///< the server stops answering, its port stays open
    void resume() { signal(SIGCONT); }

    int port() const { return m_port; }
    /// The address a person would type: "127.0.0.1:port" is not enough for http, so the whole address.
    QString address() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_port);
    }
    QString url(const QString &path) const { return address() + path; }
    QString certificate() const { return m_folder.path() + QStringLiteral("/cert.pem"); }
    QString key() const { return m_folder.path() + QStringLiteral("/key.pem"); }

    /// HTTP to the server as a phone would; returns the status (0 when there was no answer).
    long send(const QByteArray &method, const QString &path, const QByteArray &body = {},
        const QByteArray &contentType = "text/vcard", const QByteArray &login = "anna:secret") const
    {
        CURL *curl = curl_easy_init();
        const QByteArray address = url(path).toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, address.constData());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
        curl_easy_setopt(curl, CURLOPT_USERPWD, login.constData());
        if (m_tls) {
            const QByteArray ca = certificate().toUtf8();
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
        }
        curl_slist *headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).constData());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        if (!body.isEmpty() || method == "PUT") {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
        }
        curl_easy_setopt(
            curl, CURLOPT_WRITEFUNCTION, +[](char *, size_t s, size_t n, void *) { return s * n; });
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
        long status = 0;
        if (curl_easy_perform(curl) == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return status;
    }

    /// Makes an address book "user/name/" with a display name; true on 201.
    bool makeBook(const QString &user, const QString &name, const QString &displayName)
    {
        const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><mkcol xmlns=\"DAV:\" "
                                "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><set><prop><resourcetype>"
                                "<collection/><C:addressbook/></resourcetype><displayname>"
            + displayName.toHtmlEscaped().toUtf8() + "</displayname></prop></set></mkcol>";
        return send("MKCOL", user + u'/' + name + u'/', body, "application/xml", login(user)) == 201;
    }
    bool put(const QString &user, const QString &book, const QString &file, const QByteArray &card)
    {
        const long status = send("PUT", user + u'/' + book + u'/' + file, card, "text/vcard", login(user));
        return status == 201 || status == 204;
    }
    /// A whole book in one PUT of all its cards (Radicale's own way of uploading a book).
    bool putBook(const QString &user, const QString &book, const QByteArray &cards)
    {
        const long status = send("PUT", user + u'/' + book + u'/', cards, "text/vcard", login(user));
        return status == 201 || status == 204;
    }
    bool remove(const QString &user, const QString &book, const QString &file)
    {
        return send("DELETE", user + u'/' + book + u'/' + file, {}, "text/vcard", login(user)) == 200;
    }

private:
    static QByteArray login(const QString &user)
    {
        return user == u"ben" ? QByteArray("ben:other") : QByteArray("anna:secret");
    }
    /// Whether the socket listening on the port is this server's own (another test's server may have
    /// taken the port first, and answer in its place).
    bool listensHere() const
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return true; // nothing to tell by: taken as ours, as before
        const QByteArray port = ':' + QByteArray::number(m_port, 16).toUpper().rightJustified(4, '0');
        QByteArray inode;
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 9 && fields[1].endsWith(port) && fields[3] == "0A")
                inode = "socket:[" + fields[9] + ']';
        }
        const QString fds = QStringLiteral("/proc/%1/fd").arg(m_process->processId());
        for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
            char target[64] = {};
            const QByteArray path = QFile::encodeName(fds + QLatin1Char('/') + fd);
            if (::readlink(path.constData(), target, sizeof target - 1) > 0 && inode == target)
                return true;
        }
        return false;
    }
    bool writeConfig()
    {
        const QString dir = m_folder.path();
        QFile config(dir + QStringLiteral("/config"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(m_port) + "\n";
        if (m_tls)
            text += "ssl = True\ncertificate = " + certificate().toUtf8() + "\nkey = " + dir.toUtf8()
                + "/key.pem\n";
        text += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + dir.toUtf8()
            + "/users\nhtpasswd_encryption = plain\ndelay = 0\n[storage]\nfilesystem_folder = " + dir.toUtf8()
            + "/store\n[rights]\ntype = owner_only\n[logging]\nlevel = warning\n";
        config.write(text);
        return config.flush();
    }
    static int freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    bool makeCertificate()
    {
        const QString dir = m_folder.path();
        return QProcess::execute(QStringLiteral("openssl"),
                   { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("30"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                       QStringLiteral("-keyout"), dir + QStringLiteral("/key.pem"), QStringLiteral("-out"),
                       certificate() })
            == 0;
    }
    bool launch()
    {
        m_process = std::make_unique<QProcess>();
        endWithTheTest(*m_process);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->setStandardOutputFile(QProcess::nullDevice());
        m_process->start(QStringLiteral("/usr/bin/radicale"),
            { QStringLiteral("--config"), m_folder.path() + QStringLiteral("/config") });
        if (!m_process->waitForStarted(10000))
            return false;
        for (int i = 0; i < 300; ++i) { // up to 30 s on a loaded machine
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
            if (probe.waitForConnected(100))
                return listensHere();
            if (m_process->state() != QProcess::Running)
                return false;
            QThread::msleep(100);
        }
        return false;
    }
    void signal(int which)
    {
        if (m_process && m_process->processId() > 0)
            ::kill(pid_t(m_process->processId()), which);
    }

    bool m_tls;
    QTemporaryDir m_folder;
    int m_port = 0;
    std::unique_ptr<QProcess> m_process;
};

/// A second server on 127.0.0.1 (tests/common/davredirect.py under Debian's Python) that sends the
/// client elsewhere: by a 301 to another address, or by naming a principal on another server. It notes
/// every request it gets, and whether a login came with it.
class DavRedirect
{
public:
    enum class How { Redirect, Principal };

    /// `tls`: the server's certificate and key (a RadicaleServer's), else plain http.
    DavRedirect(How how, const QString &to, const RadicaleServer *tls = nullptr)
    {
        QStringList arguments { QStringLiteral(FENDRY_SOURCE_DIR "/tests/common/davredirect.py"),
            how == How::Redirect ? QStringLiteral("--redirect") : QStringLiteral("--principal"), to,
            QStringLiteral("--log"), m_folder.filePath(QStringLiteral("requests")) };
        if (tls)
            arguments << QStringLiteral("--cert") << tls->certificate() << QStringLiteral("--key")
                      << tls->key();
        m_tls = tls != nullptr;
        endWithTheTest(m_process);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
        QByteArray ready;
        for (int i = 0; i < 150 && !ready.contains('\n') && m_process.state() != QProcess::NotRunning; ++i) {
            m_process.waitForReadyRead(200);
            ready += m_process.readAllStandardOutput();
        }
        if (ready.startsWith("READY "))
            m_port = ready.mid(6).trimmed().toInt();
    }
    ~DavRedirect()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    bool isRunning() const { return m_port > 0; }
    QString address() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_port);
    }
    /// "METHOD path login" (or "none" for no login) of each request so far.
    QStringList requests() const
    {
        QFile log(m_folder.filePath(QStringLiteral("requests")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
    bool m_tls = false;
};

} // namespace testing
