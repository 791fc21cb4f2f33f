// The online address book against a real Radicale started here: fetching and storing 2,000 cards
// against the same requests made with libcurl alone plus importing the same cards from a file, and an
// update where 10 of the 2,000 changed.

#include "Bench.h"
#include "CardDavClient.h"
#include "ContactImport.h"
#include "DataView.h"
#include "DavXml.h"
#include "OnlineBook.h"
#include "RadicaleServer.h"
#include "SampleCards.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>
#include <string_view>

#include <curl/curl.h>

namespace {

constexpr int cardCount = 2000;

size_t collect(char *data, size_t size, size_t count, void *into)
{
    static_cast<QByteArray *>(into)->append(data, qsizetype(size * count));
    return size * count;
}

QByteArray rawRequest(
    CURL *curl, const QByteArray &method, const QString &url, const QByteArray &body, int depth)
{
    QByteArray reply;
    const QByteArray address = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
    curl_easy_setopt(curl, CURLOPT_USERPWD, "anna:secret");
    // The program asks for compressed answers, which the server then compresses: the same requests
    // means that header too.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/xml; charset=utf-8");
    headers = curl_slist_append(headers, ("Depth: " + QByteArray::number(depth)).constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_perform(curl);
    curl_slist_free_all(headers);
    return reply;
}

// The same requests as the client makes, with libcurl alone: the listing, then the batches.
double rawFetchMs(const testing::RadicaleServer &server, const QStringList &hrefs)
{
    QElapsedTimer clock;
    clock.start();
    CURL *curl = curl_easy_init();
    const QString book = server.url(QStringLiteral("anna/bench/"));
    rawRequest(curl, "REPORT", book, contacts::DavXml::syncCollection(QString()), 0);
    for (int from = 0; from < hrefs.size(); from += 100)
        rawRequest(curl, "REPORT", book, contacts::DavXml::multiget(hrefs.mid(from, 100)), 1);
    curl_easy_cleanup(curl);
    return double(clock.nsecsElapsed()) / 1e6;
}

void run()
{
    testing::RadicaleServer server(false);
    if (!server.start()) {
        bench::report(QStringLiteral("carddav_skipped_no_radicale"), 1);
        return;
    }
    QByteArray all;
    for (int i = 0; i < cardCount; ++i)
        all += testing::sampleCard(i);
    server.putBook(QStringLiteral("anna"), QStringLiteral("bench"), all);
    contacts::DavAccount account;
    account.server = server.address();
    account.userName = QStringLiteral("anna");
    account.password = QStringLiteral("secret");
    const contacts::DavBook book { QUrl(server.url(QStringLiteral("anna/bench/"))), QStringLiteral("bench"),
        -1, true };
    contacts::OnlineBook::fetchAll(account, book); // Radicale builds its caches on the first listing

    // Each side is timed seven times and its best run taken: the machine may be busy with other work. A
    // run is timed whole on both sides (the baseline's fetch and file import of the same run together),
    // so that neither side is made of the best parts of different runs.
    const QString bookUrl = book.url.toString();
    contacts::OnlineFetch fetched;
    std::unique_ptr<QTemporaryDir> online;
    double onlineMs = 1e12;
    double baselineMs = 1e12;
    auto timeOnline = [&] {
        auto folder = std::make_unique<QTemporaryDir>();
        QElapsedTimer clock;
        clock.start();
        fetched = contacts::OnlineBook::fetchAll(account, book);
        store::DataView view(folder->path(), store::DataSettings::brief());
        contacts::ContactImport::store(view, contacts::OnlineBook::entries(view, bookUrl, fetched.cards));
        onlineMs = std::min(onlineMs, double(clock.nsecsElapsed()) / 1e6);
        online = std::move(folder);
    };
    auto timeBaseline = [&] {
        QStringList hrefs;
        for (const contacts::DavCardRef &ref : fetched.changes.present)
            hrefs << ref.href;
        const double rawMs = rawFetchMs(server, hrefs);
        QTemporaryDir fromFile;
        QElapsedTimer clock;
        clock.start();
        store::DataView fileView(fromFile.path(), store::DataSettings::brief());
        const contacts::ContactImport::File file
            = contacts::ContactImport::readData(all, QStringLiteral("bench.vcf"));
        contacts::ContactImport::store(fileView, contacts::ContactImport::entries(fileView, file.read.cards));
        baselineMs = std::min(baselineMs, rawMs + double(clock.nsecsElapsed()) / 1e6);
    };
    // Online first: the baseline asks for the hrefs its listing found. Then turn about (ABBA), so that a
    // machine growing busier or quieter as the runs go weighs on both sides alike.
    for (const char side : std::string_view("OBBOOBBOOBBOOB")) {
        if (side == 'O')
            timeOnline();
        else
            timeBaseline();
    }
    bench::report(QStringLiteral("carddav_import_ratio"), onlineMs / baselineMs);
    bench::report(QStringLiteral("carddav_import_ms"), onlineMs);
    bench::report(QStringLiteral("carddav_import_baseline_ms"), baselineMs);

    store::DataView view(online->path(), store::DataSettings::brief());
    QElapsedTimer clock;
    for (int i = 0; i < 10; ++i)
        server.put(QStringLiteral("anna"), QStringLiteral("bench"), QStringLiteral("card-%1.vcf").arg(i * 7),
            testing::sampleCard(i * 7, QStringLiteral("Changed")));
    clock.start();
    QHash<QString, QString> stored;
    for (const contacts::LinkedContact &c : contacts::OnlineContacts::linked(view, bookUrl))
        stored.insert(c.href, c.etag);
    const contacts::OnlineFetch changes
        = contacts::OnlineBook::fetchChanges(account, book, fetched.changes.syncToken, stored);
    const QList<contacts::UpdateItem> items = contacts::OnlineBook::plan(view, bookUrl, changes);
    contacts::OnlineAccount next;
    next.server = account.server;
    next.book = bookUrl;
    next.syncToken = changes.changes.syncToken;
    contacts::OnlineBook::apply(view, items, next);
    bench::report(QStringLiteral("carddav_update_ms"), double(clock.nsecsElapsed()) / 1e6);
}

} // namespace

static bench::Registrar carddavRegistrar("carddav", run);
