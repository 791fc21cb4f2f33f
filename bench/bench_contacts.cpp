// Contact windows at scale: 10,000 contacts. Opening the contact book (its list model and the rows a
// view first shows), re-ordering it by each header, and stepping the contact editor through 1,000
// records, each against the same reads done directly with the sqlite3 library.

#include "Bench.h"
#include "ContactChoiceModel.h"
#include "ContactImport.h"
#include "DataFolder.h"
#include "DataView.h"
#include "DirectSqlite.h"
#include "RowWriter.h"
#include "Table.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <limits>

namespace {

constexpr int contactCount = 10000;
constexpr int visibleRows = 30;
// Must stay below contactCount: benchStep() reads order.at(steps), which needs 1,001 live records.
constexpr int steps = 1000;
constexpr int repeats = 20;

// Thirteen columns whose order matters: the INSERT statements below supply their values by
// position, with newsletter last as a literal 0.
const char *fieldList
    = "fname,lname,email,hphone,cophone,cellphone,fax,address,notes,interest,birthday,cimage,"
      "newsletter";

using bench::DirectSqlite;

// Opens a table file the way the contact benchmarks read it directly.
struct Direct : DirectSqlite
{
    explicit Direct(const QString &file)
        : DirectSqlite(file, 5000)
    {
    }
};

// The live records' numbers in the order given.
QList<qint64> recnos(Direct &d, const char *orderBy)
{
    // The order text is pasted into the SQL unescaped, so pass literals only. The whole list is
    // read before returning, which puts the full cost of the ordering into the caller's timing.
    QList<qint64> all;
    sqlite3_stmt *s
        = d.prepare(QByteArray("SELECT recno FROM contacts WHERE deleted = 0 ORDER BY ") + orderBy);
    while (sqlite3_step(s) == SQLITE_ROW)
        all << sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return all;
}

void seed(const QString &file, int count = contactCount)
{
    static const QStringList first = { "Anna", "Ben", "Carla", "David", "Ella", "Frank", "Greta", "Hugo",
        "Ines", "Jonas", "Karin", "Leo", "Mia", "Noah", "Olga", "Paul" };
    static const QStringList last = { "Adams", "Baker", "Clark", "Dunn", "Evans", "Fisher", "Grant", "Hayes",
        "Irwin", "Jones", "Keller", "Lopez", "Moore", "Nash", "Owens", "Price" };
    Direct d(file);
    // One transaction around all the rows; otherwise SQLite would commit each insert by itself,
    // which is far slower for 10,000 or 50,000 of them.
    d.exec("BEGIN");
    sqlite3_stmt *insert = d.prepare(QByteArray("INSERT INTO contacts (") + fieldList
        + ",_key_fname,_key_lname) VALUES (?,?,?,'555-0100','555-0101','555-0102','',"
          "'12 Elm Street\nSpringfield','','Gardening','04/12/1970',"
          "'imagenotavailable.jpg',0,?,?)");
    // The fixed seed gives the same names on every run, so figures from different runs rest on the
    // same data.
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        // The suffixes come from the row number: row 100 gets 3 for the first name (100 % 97) and
        // 11 for the last (100 % 89).
        const QByteArray f = (first.at(random.bounded(int(first.size()))) + QString::number(i % 97)).toUtf8();
        const QByteArray l = (last.at(random.bounded(int(last.size()))) + QString::number(i % 89)).toUtf8();
        const QByteArray email = f.toLower() + "@example.org";
        // These rows bypass the store, so the sort keys its ordering columns hold have to be
        // computed here.
        const QByteArray fk = store::RowWriter::sortKey(QString::fromUtf8(f)).toUtf8();
        const QByteArray lk = store::RowWriter::sortKey(QString::fromUtf8(l)).toUtf8();
        sqlite3_bind_text(insert, 1, f.constData(), int(f.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, l.constData(), int(l.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, email.constData(), int(email.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, fk.constData(), int(fk.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, lk.constData(), int(lk.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // The reset makes the statement ready to run again. It keeps old bindings, but all five
        // are bound afresh for each row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    d.exec("COMMIT");
}

// Returns nanoseconds; callers divide by 1e6 to report milliseconds.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed());
}

QList<contacts::ContactChoiceModel::Column> bookColumns()
{
    using Column = contacts::ContactChoiceModel::Column;
    // Positions count: the order benchmarks click sections 0 and 1, the two names, and
    // directShowRows() selects the same five fields for a like comparison.
    return { Column::textField(QStringLiteral("fname"), QStringLiteral(" First Name"), false,
                 QStringLiteral("FNAME"), true),
        Column::textField(
            QStringLiteral("lname"), QStringLiteral(" Last Name"), false, QStringLiteral("LNAME"), true),
        Column::textField(QStringLiteral("email"), QStringLiteral(" Email")),
        Column::textField(QStringLiteral("hphone"), QStringLiteral(" Phone")),
        Column::textField(QStringLiteral("cellphone"), QStringLiteral(" Cell")) };
}

// What a view asks for when it first paints: the visible rows of every column.
qsizetype showRows(const contacts::ContactChoiceModel &model)
{
    qsizetype characters = 0;
    // Stops at the model's own row count when the book has fewer than 30 rows.
    for (int row = 0; row < std::min(visibleRows, model.rowCount()); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            characters += model.index(row, column).data().toString().size();
    }
    return characters;
}

qsizetype directShowRows(Direct &d, const QList<qint64> &order)
{
    qsizetype characters = 0;
    // Prepared once and rerun per row, so the baseline pays for a single compilation of the query
    // however many rows it shows.
    sqlite3_stmt *select
        = d.prepare("SELECT fname,lname,email,hphone,cellphone FROM contacts WHERE recno = ?");
    for (int row = 0; row < std::min(visibleRows, int(order.size())); ++row) {
        for (const QString &value : DirectSqlite::readRow(select, order.at(row)))
            characters += value.size();
    }
    sqlite3_finalize(select);
    return characters;
}

void benchOpen(const QString &folder, const QString &file)
{
    const double ours = timed([&] {
        for (int i = 0; i < repeats; ++i) {
            // View and model are built anew in each repeat, so opening is part of the figure; the
            // baseline likewise opens a new connection each time.
            store::DataView view(folder, store::DataSettings::brief());
            contacts::ContactChoiceModel model(
                view.open(QStringLiteral("contacts"), store::Buffering::Table), bookColumns());
            showRows(model);
        }
    });
    const double direct = timed([&] {
        for (int i = 0; i < repeats; ++i) {
            Direct d(file);
            directShowRows(d, recnos(d, "recno"));
        }
    });
    bench::report(QStringLiteral("contacts_open_ms"), ours / repeats / 1e6);
    // Both totals cover the same 20 repeats, so they divide without scaling.
    bench::report(QStringLiteral("contacts_open_ratio"), ours / direct);
}

void benchOrder(const QString &folder, const QString &file)
{
    // Opened before the clock starts, as is the direct connection, so only ordering and reading
    // rows are timed.
    store::DataView view(folder, store::DataSettings::brief());
    contacts::ContactChoiceModel model(
        view.open(QStringLiteral("contacts"), store::Buffering::Table), bookColumns());
    Direct d(file);
    const double ours = timed([&] {
        for (int i = 0; i < repeats; ++i) {
            // Alternating the two headers means each click asks for a different column than the
            // click before it.
            for (int section : { 0, 1 }) {
                model.headerClicked(section);
                showRows(model);
            }
        }
    });
    const double direct = timed([&] {
        for (int i = 0; i < repeats; ++i) {
            // The record number settles ties, which are certain here: 16 names with 97 suffixes
            // give at most 1,552 first names for 10,000 contacts.
            for (const char *order : { "\"_key_fname\", recno", "\"_key_lname\", recno" })
                directShowRows(d, recnos(d, order));
        }
    });
    // Each repeat orders twice, so 20 repeats are 40 orderings and the figure is the time for one.
    bench::report(QStringLiteral("contacts_order_ms"), ours / repeats / 2 / 1e6);
    bench::report(QStringLiteral("contacts_order_ratio"), ours / direct);
}

// Ordering the whole book by each header, per record: a book of 50,000 against one of 1,000. The index
// behind an order covers the hidden-deleted condition, so the cost per record stays flat.
double orderNsPerRow(int count)
{
    QTemporaryDir dir;
    store::ensureDataFolder(dir.path());
    seed(store::tableFile(dir.path(), QStringLiteral("contacts")), count);
    store::DataView view(dir.path(), store::DataSettings::brief());
    contacts::ContactChoiceModel model(
        view.open(QStringLiteral("contacts"), store::Buffering::Table), bookColumns());
    // Small books get more rounds, as one ordering of them is short and easily disturbed: 1,000
    // records run 200 rounds, 50,000 run 4. The floor of 3 applies above 66,666 records.
    const int rounds = std::max(3, 200000 / count);
    double fastest = std::numeric_limits<double>::max();
    for (int i = 0; i < rounds; ++i) {
        fastest = std::min(fastest, timed([&] {
            for (int section : { 0, 1 })
                model.headerClicked(section);
        }));
    }
    // A round orders by two headers. A fastest round of 20 ms on 50,000 records gives 20,000,000 /
    // 2 / 50,000 = 200 ns per record.
    return fastest / 2 / count;
}

void benchOrderScaling()
{
    const double small = orderNsPerRow(1000);
    const double large = orderNsPerRow(50000);
    // Turns the cost per record back into one whole ordering: 200 ns over 50,000 records is 10 ms.
    bench::report(QStringLiteral("contacts_order_50k_ms"), large * 50000 / 1e6);
    // Near 1 when the cost per record is flat; growth with the size of the book pushes it up.
    bench::report(QStringLiteral("contacts_order_scaling"), large / small);
}

void benchStep(const QString &folder, const QString &file)
{
    qsizetype oursChars = 0, directChars = 0;
    const double ours = timed([&] {
        // Opening the view is inside the timing, matched by the connection and the order query on
        // the direct side.
        store::DataView view(folder);
        store::Table &contacts = view.open(QStringLiteral("contacts"), store::Buffering::Record);
        for (int i = 0; i < steps; ++i) {
            contacts.next();
            for (const QVariant &value : contacts.values()) // the flag reads as "0"/"1" directly
                oursChars += value.typeId() == QMetaType::Bool ? 1 : value.toString().size();
        }
    });
    const double direct = timed([&] {
        Direct d(file);
        const QList<qint64> order = recnos(d, "recno");
        sqlite3_stmt *select
            = d.prepare(QByteArray("SELECT ") + fieldList + " FROM contacts WHERE recno = ?");
        // Starts at 1 because the store's loop calls next() before its first read and so passes
        // over the record it opened on.
        for (int i = 1; i <= steps; ++i) {
            for (const QString &value : DirectSqlite::readRow(select, order.at(i)))
                directChars += value.size();
        }
        sqlite3_finalize(select);
    });
    // Equal totals show that both sides read the same amount of text. A difference only warns; the
    // figures are still reported, but the ratio then compares unlike work.
    if (oursChars != directChars)
        qWarning("contacts bench: the editor read %lld characters, sqlite3 %lld", qint64(oursChars),
            qint64(directChars));
    bench::report(QStringLiteral("contacts_step_ms_per_record"), ours / steps / 1e6);
    bench::report(QStringLiteral("contacts_step_ratio"), ours / direct);
}

// "Select All" over the whole book: every contact's flag stored at once, then one redraw.
void benchSelectAll(const QString &folder)
{
    store::DataView view(folder);
    contacts::ContactChoiceModel model(
        view.open(QStringLiteral("contacts")), { contacts::ContactChoiceModel::Column::tickBox() });
    const double ours = timed([&] { model.setAllTicked(true); });
    bench::report(QStringLiteral("contacts_select_all_ms"), ours / 1e6);
    // Clears the flags again, outside the timing.
    model.setAllTicked(false);
}

// A phone's export: 10,000 vCard 3.0 cards, every hundredth with an embedded photo.
QByteArray vCardBook()
{
    const QByteArray folded = bench::foldedCardPhoto();
    QByteArray out;
    for (int i = 0; i < contactCount; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The names hold UTF-8 letters, and the address and note hold an escaped comma and
        // semicolon, so the import has to decode and unescape as well as split lines.
        out += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xc3\xbcller" + n
            + ";J\xc3\xb6rg;;;\r\nFN:J\xc3\xb6rg M\xc3\xbcller" + n + "\r\nEMAIL;TYPE=INTERNET,PREF:jorg" + n
            + "@example.org\r\nTEL;TYPE=HOME:555-0" + n + "\r\nTEL;TYPE=CELL:555-1" + n
            + "\r\nADR;TYPE=HOME:;;12 Elm Street\\, Flat " + n
            + ";Springfield;IL;62701;USA\r\nBDAY:1970-04-12\r\nNOTE:Met at the fair\\; likes tea\r\n";
        // Cards 0, 100 and so on up to 9,900 carry the photo, 100 in all, each the same folded
        // text.
        if (i % 100 == 0)
            out += "PHOTO;ENCODING=b;TYPE=JPEG:" + folded + "\r\n";
        out += "END:VCARD\r\n";
    }
    return out;
}

// Importing the file into an empty book (read, preview entries, store with the photos written) against
// inserting the same rows with sqlite3 in one transaction.
void benchImport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("phone.vcf"));
    {
        // The inner scope closes the file, which flushes it, before the first import reads it
        // back.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(vCardBook());
    }
    // The best of five rounds each: the machine may be busy with other work in between.
    constexpr int rounds = 5;
    // Kept outside the rounds because the direct side inserts the entries left by the last import;
    // reading and parsing are therefore timed on the store's side only.
    QList<contacts::ImportEntry> entries;
    double ours = 1e18;
    int added = 0;
    for (int round = 0; round < rounds; ++round) {
        // A new folder per round keeps each import going into an empty book, and its preparation
        // stays outside the timing.
        QTemporaryDir data;
        store::ensureDataFolder(data.path());
        ours = std::min(ours, timed([&] {
            store::DataView view(data.path(), store::DataSettings::brief());
            const contacts::ContactImport::File file = contacts::ContactImport::readFile(path);
            entries = contacts::ContactImport::entries(view, file.read.cards);
            added = contacts::ContactImport::store(view, entries).added;
        }));
    }
    if (added != contactCount)
        qWarning("contacts bench: the import stored %d of %d contacts", added, contactCount);
    double direct = 1e18;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir data;
        store::ensureDataFolder(data.path());
        direct = std::min(direct, timed([&] {
            Direct d(store::tableFile(data.path(), QStringLiteral("contacts")));
            // Takes the write lock at once instead of at the first insert.
            d.exec("BEGIN IMMEDIATE");
            sqlite3_stmt *insert = d.prepare(QByteArray("INSERT INTO contacts (") + fieldList
                + ",_key_fname,_key_lname) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,0,?,?)");
            for (const contacts::ImportEntry &e : std::as_const(entries)) {
                // SQLite numbers parameters from 1. The twelve card fields take 1 to 12 and the
                // two key columns 13 and 14; the literal 0 uses no number.
                int column = 1;
                QList<QByteArray> values;
                // Values are bound by position, so fields() has to list the twelve fields in the
                // order of fieldList.
                for (const QString &field : contacts::ContactCard::fields())
                    values << e.card.stored(field).toUtf8();
                values << e.card.value(QStringLiteral("fname")).toUtf8()
                       << e.card.value(QStringLiteral("lname")).toUtf8();
                for (const QByteArray &v : std::as_const(values))
                    sqlite3_bind_text(insert, column++, v.constData(), int(v.size()), SQLITE_TRANSIENT);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
            d.exec("COMMIT");
        }));
    }
    bench::report(QStringLiteral("contacts_import_ms"), ours / 1e6);
    bench::report(QStringLiteral("contacts_import_ratio"), ours / direct);
}

void run()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    store::ensureDataFolder(folder);
    const QString file = store::tableFile(folder, QStringLiteral("contacts"));
    seed(file);
    {
        // The scope closes this view before the benchmarks open theirs. A wrong count only warns,
        // and the run goes on.
        store::DataView view(folder);
        if (view.open(QStringLiteral("contacts")).count() != contactCount)
            qWarning("contacts bench: the seeded book does not hold %d contacts", contactCount);
    }
    benchOpen(folder, file);
    benchOrder(folder, file);
    benchOrderScaling();
    benchStep(folder, file);
    // Comes after the benchmarks that read the shared book, since it writes to every contact; the
    // import that follows uses folders of its own.
    benchSelectAll(folder);
    benchImport();
}

// Constructing this object registers the group, so run() needs no direct call here.
bench::Registrar registrar("contacts", run);

} // namespace
