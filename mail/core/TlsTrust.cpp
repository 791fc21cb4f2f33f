/*
 * Decides how a TLS connection is verified, reads a server's certificate for the person to judge,
 * and keeps the pins chosen that way. A certificate fetched without verification is parsed into
 * readable fields and a pin; the pin is stored in a text list with one server a line, looked up
 * there again, and applied to a curl handle through the account. Storing and looking up share one
 * normalised server key, so both must go on using the same form.
 */
#include "TlsTrust.h"

#include "SmtpSender.h"

#include <QStringList>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace mail {
namespace TlsTrust {

namespace {

// Searching from -1 finds the first entry of that kind. A failed conversion gives a negative
// length and leaves utf8 null, which OPENSSL_free accepts.
QString nameEntry(X509_NAME *name, int nid)
{
    int index = X509_NAME_get_index_by_NID(name, nid, -1);
    if (index < 0)
        return {};
    ASN1_STRING *data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
    unsigned char *utf8 = nullptr;
    int length = ASN1_STRING_to_UTF8(&utf8, data);
    QString text = length > 0 ? QString::fromUtf8(reinterpret_cast<char *>(utf8), length) : QString();
    OPENSSL_free(utf8);
    return text;
}

// Given a null buffer, OpenSSL allocates the line itself, so it has to be released with
// OPENSSL_free.
QString wholeName(X509_NAME *name)
{
    char *line = X509_NAME_oneline(name, nullptr, 0);
    QString text = QString::fromUtf8(line);
    OPENSSL_free(line);
    return text;
}

QString described(X509_NAME *name)
{
    QString common = nameEntry(name, NID_commonName);
    return common.isEmpty() ? wholeName(name) : common;
}

// " Host:465" and "host:465" give the same key.
QString serverKey(const QString &server) { return server.trimmed().toLower(); }

// libcurl takes any count other than the one offered as a write error, so the full size is
// returned; without this callback the reply would go to standard output.
size_t discard(char *, size_t size, size_t count, void *) { return size * count; }

} // namespace

void apply(CURL *curl, const SmtpAccount &account)
{
    if (!account.pinnedKey.isEmpty()) {
        // The person has seen this certificate and trusts it although no authority vouches for it: the
        // pin alone decides, and a different key later is refused (CURLE_SSL_PINNEDPUBKEYNOTMATCH).
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, account.pinnedKey.constData());
        return;
    }
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host being connected to.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Null clears a pin that the handle may still carry from an earlier call.
    curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, nullptr);
    if (!account.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, account.caFile.toLocal8Bit().constData());
}

Certificate fromPem(const QByteArray &pem)
{
    Certificate certificate;
    // The BIO reads straight from pem's memory without copying it, so pem must stay unchanged
    // until the parse is done.
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509 *x509 = bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!x509)
        return certificate;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (X509_digest(x509, EVP_sha256(), digest, &length) == 1) {
        QStringList pairs;
        // Two upper-case hex digits a byte, zero-padded: 10 becomes "0A", and the 32 bytes of
        // SHA-256 make 95 characters with the colons.
        for (unsigned int i = 0; i < length; ++i)
            pairs.append(QStringLiteral("%1").arg(digest[i], 2, 16, QLatin1Char('0')).toUpper());
        certificate.fingerprint = pairs.join(u':');
    }
    certificate.issuedTo = described(X509_get_subject_name(x509));
    certificate.issuedBy = described(X509_get_issuer_name(x509));
    struct tm until = {};
    // struct tm counts years from 1900 and months from 0, while QDate wants the full year and
    // January as 1.
    if (ASN1_TIME_to_tm(X509_get0_notAfter(x509), &until) == 1)
        certificate.validUntil = QDateTime(QDate(until.tm_year + 1900, until.tm_mon + 1, until.tm_mday),
            QTime(until.tm_hour, until.tm_min, until.tm_sec), Qt::UTC);
    unsigned char *der = nullptr;
    // The pin covers only the encoded public key, so a renewed certificate that keeps its key
    // still matches. With der null, OpenSSL allocates the buffer, freed below.
    int derLength = i2d_PUBKEY(X509_get0_pubkey(x509), &der);
    if (derLength > 0) {
        unsigned char keyDigest[32];
        unsigned int keyLength = 0;
        if (EVP_Digest(der, size_t(derLength), keyDigest, &keyLength, EVP_sha256(), nullptr) == 1)
            certificate.pin
                = "sha256//" + QByteArray(reinterpret_cast<char *>(keyDigest), int(keyLength)).toBase64();
    }
    OPENSSL_free(der);
    X509_free(x509);
    return certificate;
}

std::optional<Certificate> fetch(const SmtpAccount &account)
{
    const QByteArray url = SmtpSender::url(account.server).toUtf8();
    if (url.isEmpty())
        return std::nullopt;
    CURL *curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(account.connectTimeoutMs));
    // The same limit again, now for the whole exchange, so a server that connects and then falls
    // silent cannot hold the caller longer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(account.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // Only looked at: no user name or password goes to a server that is not trusted yet.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    // Without this option libcurl collects no certificate details and the query below finds none.
    curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    char buffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, buffer);
    curl_easy_perform(curl); // whatever the NOOP got, the handshake's certificate is what counts
    std::optional<Certificate> found;
    curl_certinfo *info = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CERTINFO, &info) == CURLE_OK && info && info->num_of_certs > 0) {
        // Index 0 is the server's own certificate; those after it belong to its issuers. Entries
        // read "name:value", and mid(5) cuts off "Cert:" to leave the PEM text.
        for (curl_slist *entry = info->certinfo[0]; entry; entry = entry->next) {
            QByteArray line(entry->data);
            if (line.startsWith("Cert:")) {
                Certificate certificate = fromPem(line.mid(5));
                if (certificate.isValid())
                    found = certificate;
            }
        }
    }
    curl_easy_cleanup(curl);
    return found;
}

// The first line that fits wins. Lines without exactly two parts, or whose second lacks the sha256
// prefix, are passed over; the stored server is compared as it stands, since withPin writes it
// normalised.
QByteArray pinFor(const QString &pins, const QString &server)
{
    const QString key = serverKey(server);
    for (const QString &line : pins.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2 && parts[0] == key && parts[1].startsWith(u"sha256//"))
            return parts[1].toLatin1();
    }
    return {};
}

// With "a:1 sha256//X" and "b:2 sha256//Y" stored, a new pin sha256//Z for "A:1" drops the first
// line and appends "a:1 sha256//Z" after b's. An empty server name adds nothing.
QString withPin(const QString &pins, const QString &server, const QByteArray &pin)
{
    const QString key = serverKey(server);
    QStringList kept;
    for (const QString &line : pins.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.trimmed().section(u' ', 0, 0) != key)
            kept.append(line.trimmed());
    }
    if (!pin.isEmpty() && !key.isEmpty())
        kept.append(key + u' ' + QString::fromLatin1(pin));
    return kept.join(u'\n');
}

} // namespace TlsTrust
} // namespace mail
