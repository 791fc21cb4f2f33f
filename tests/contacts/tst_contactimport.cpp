/*
 * Checks the way from a file's bytes to stored contacts and back out again.
 * ContactImport::readData() or readFile() gives cards with their problems, entries() sets them
 * against the stored contacts and proposes an action for each, the test may change the actions,
 * and store() carries them out and returns a summary. A failure at any of these steps travels as a
 * sentence for the person, and the tests look for parts of it. Most tests work on a
 * ContactsFixture with a data folder and a DataView opened on it; those about reading alone need
 * neither. The export tests write a book out, read it into a second one and compare the fields and
 * then the bytes.
 */
#include "Asker.h"
#include "ContactDuplicates.h"
#include "ContactExport.h"
#include "ContactImport.h"
#include "ContactsFixture.h"
#include "FileModes.h"
#include "ImportPhotos.h"
#include "ImportProgress.h"
#include "TestFolders.h"

#include <QBuffer>
#include <QDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace contacts;

// Reading vCard and CSV files into contacts, the preview's duplicates, storing in one transaction, and
// export followed by import giving back every field.
class tst_ContactImport : public QObject
{
    Q_OBJECT

    using Fields = QHash<QString, QString>;

    // For tests of a single card. If the read fails or gives another number of cards, the result
    // is an empty card, and the warning tells why the comparisons after it go wrong.
    static ContactCard onlyCard(const QByteArray &data, const QString &name = QStringLiteral("x.vcf"))
    {
        const ContactImport::File file = ContactImport::readData(data, name);
        if (!file.read.ok() || file.read.cards.size() != 1) {
            qWarning() << file.failure().sentence << file.read.cards.size();
            return {};
        }
        return file.read.cards.first();
    }
    // Only the fields named in the expected ones are checked, so a row that wants a field left
    // empty must list it with an empty text. The values come from stored(), where the notes also
    // take in what has no field of its own, such as "Middle name: James Paul". A failed QCOMPARE
    // returns from this helper only; the calling test runs on, though it is marked as failed.
    static void compareFields(const ContactCard &card, const Fields &expected)
    {
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(card.stored(it.key()), it.value());
    }
    // A real picture made in memory, so that the photo tests can compare the bytes that reach the
    // disk with the bytes that went in.
    static QByteArray jpeg(Qt::GlobalColor colour = Qt::red)
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }
    // Takes the whole way from bytes to stored contacts in one call. A file that cannot be read
    // ends it before store(), and its failure comes back in a summary of three zeros, so callers
    // look in one place for both kinds of failure.
    static ImportSummary importAll(ContactsFixture &fixture, const QByteArray &data, const QString &name)
    {
        store::DataView view(fixture.data());
        const ContactImport::File file = ContactImport::readData(data, name);
        if (!file.read.ok())
            return ImportSummary { 0, 0, 0, file.failure() };
        // Left alone, an entry that matches a stored contact would be skipped. Setting Add on all
        // of them makes the number stored equal the number of cards.
        QList<ImportEntry> entries = ContactImport::entries(view, file.read.cards);
        for (ImportEntry &e : entries)
            e.action = ImportAction::Add;
        return ContactImport::store(view, entries);
    }

private slots:
    void vCardFieldsInTheirForms_data()
    {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<Fields>("expected");
        // =FC, =F6 and =DF are ü, ö and ß in Latin-1; the address names no charset and must still
        // come out right. In it =0D=0A is a line break of the value, while the lone = at the
        // line's end only joins the next line on. TEL;WORK;FAX goes to the fax field, not to the
        // work phone.
        QTest::newRow("2.1 quoted-printable in Latin-1, bare types")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M="
                          "FCller;J=F6rg\r\n"
                          "TEL;HOME;VOICE:555-1\r\nTEL;WORK;FAX:555-2\r\nTEL;CELL:555-3\r\n"
                          "ADR;HOME;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=DFe "
                          "1=0D=0A=\r\nHinterhaus;Berlin;;10115;Germany\r\n"
                          "EMAIL;INTERNET:jm@example.de\r\nEND:VCARD\r\n")
            << Fields { { "fname", "Jörg" }, { "lname", "Müller" }, { "hphone", "555-1" }, { "fax", "555-2" },
                   { "cellphone", "555-3" }, { "email", "jm@example.de" },
                   { "address", "Hauptstraße 1\nHinterhaus\nBerlin, 10115\nGermany" } };
        // The fold is undone by dropping the line end and one blank: "sean@exam" and "ple.ie"
        // become one address. PREF beats the order in the file, and the address that loses is kept
        // in the notes. In ORG the escaped comma belongs to the name, while the semicolon parts
        // two units and is shown as ", ".
        QTest::newRow("3.0 folded lines, escapes, preferred e-mail second")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:O'Brien;Seán;;;\nFN:Seán O'Brien\n"
                          "EMAIL;TYPE=INTERNET:old@example.ie\nEMAIL;TYPE=INTERNET,PREF:sean@exam\n ple.ie\n"
                          "NOTE:Likes tea\\, not coffee\\; really.\\nSecond line\nBDAY:1970-03-05\n"
                          "ORG:Acme\\, Ltd;Sales\nEND:VCARD\n")
            << Fields { { "fname", "Seán" }, { "lname", "O'Brien" }, { "email", "sean@example.ie" },
                   { "birthday", "03/05/1970" },
                   { "notes",
                       "Likes tea, not coffee; really.\nSecond line\nOrganisation: Acme, Ltd, Sales\n"
                       "E-mail: old@example.ie" } };
        // Without an N line the shown name is split before its last word. The labelled number
        // without a type takes the home field first, so the later TYPE=home number goes to the
        // notes with its type. A birthday without a year, --0229, becomes 02/29.
        QTest::newRow("4.0 types, month-and-day birthday, grouped label")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ana María López\r\n"
                          "TEL;VALUE=uri;TYPE=\"voice,cell\":tel:+34-600-1\r\nTEL;TYPE=work:+34-91-2\r\n"
                          "item1.TEL:+34-93-3\r\nitem1.X-ABLabel:Holiday flat\r\nTEL;TYPE=home:+34-95-4\r\n"
                          "BDAY:--0229\r\nEND:VCARD\r\n")
            << Fields { { "fname", "Ana María" }, { "lname", "López" }, { "cellphone", "+34-600-1" },
                   { "cophone", "+34-91-2" }, { "hphone", "+34-93-3" }, { "birthday", "02/29" },
                   { "notes", "Phone (home): +34-95-4" } };
        // ^n is how a parameter value writes a line break. The address is taken from the label,
        // which has its own lines, and a birthday given as text is kept as it stands.
        QTest::newRow("4.0 text birthday and address label")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nN:Grant;;;;\r\nBDAY;VALUE=text:circa 1950\r\n"
                          "ADR;LABEL=\"12 Elm St^nSpringfield\":;;12 Elm St;Springfield;;;\r\nEND:VCARD\r\n")
            << Fields { { "fname", "" }, { "lname", "Grant" }, { "birthday", "circa 1950" },
                   { "address", "12 Elm St\nSpringfield" } };
        // The shown name adds just the prefix to the parts, and the prefix is already noted, so no
        // "Shown as" line is written. The next row has a shown name that differs from the parts
        // and gets one.
        QTest::newRow("shown name with more than the parts")
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Baker;Tom;;Dr.;\r\nFN:Dr. Tom Baker\r\nEND:VCARD\r\n")
            << Fields { { "fname", "Tom" }, { "lname", "Baker" }, { "notes", "Name prefix: Dr." } };
        QTest::newRow("shown name that is another name")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Baker;Tom;;;\r\nFN:Tommy Baker\r\nEND:VCARD\r\n")
            << Fields { { "fname", "Tom" }, { "lname", "Baker" }, { "notes", "Shown as: Tommy Baker" } };
        // With all parts of N empty, the firm's name goes to the last name. The empty unit after
        // the semicolon in ORG must not leave a trailing comma in the notes.
        QTest::newRow("a firm's card") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Acme Garden Supplies\r\nORG:Acme Garden Supplies;\r\n"
            "X-ABShowAs:COMPANY\r\nTEL;TYPE=WORK:555-2\r\nEND:VCARD\r\n")
                                       << Fields { { "fname", "" }, { "lname", "Acme Garden Supplies" },
                                              { "cophone", "555-2" },
                                              { "notes", "Organisation: Acme Garden Supplies" } };
        // "James,Paul" is one part of N holding two names, so the comma becomes a blank. The shown
        // name has no word that the parts lack and adds no line.
        QTest::newRow("given name only, the additional name in the notes")
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Richter;John;James,Paul;;\r\nFN:John James Richter\r\n"
                   "END:VCARD\r\n")
            << Fields { { "fname", "John" }, { "lname", "Richter" }, { "notes", "Middle name: James Paul" } };
        // The text comes first in the file, so the date must replace it. As both mean the same
        // day, nothing is left over for the notes.
        QTest::newRow("a birthday as a text and as a date: the date wins") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Ray;Jo;;;\r\nBDAY;VALUE=text:2016-08-01\r\n"
            "BDAY:20160801\r\nEND:VCARD\r\n") << Fields { { "birthday", "08/01/2016" }, { "notes", "" } };
        QTest::newRow("a date, then a text that is no date: the text goes into the notes")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nN:Ray;Jo;;;\r\nBDAY:1980-02-03\r\n"
                          "BDAY;VALUE=text:around noon\r\nEND:VCARD\r\n")
            << Fields { { "birthday", "02/03/1980" }, { "notes", "Birthday: around noon" } };
        // CR CR LF counts as one line end, both between lines and in the decoded note. After a
        // soft break the blank that starts the next line belongs to the text, unlike the blank of
        // a fold: "3" and " and more" give "3 and more". A one-line field takes a blank for the
        // break ("Big Co"). The phone has no ENCODING, so its =0D stays as written.
        QTest::newRow("CR CR LF line ends, a soft break, line breaks in one-line and multi-line fields")
            << QByteArray(
                   "BEGIN:VCARD\r\r\nVERSION:2.1\r\r\nN:Lind;Eva\r\r\n"
                   "NOTE;ENCODING=QUOTED-PRINTABLE:custom=0D=0D=0A3=\r\r\n and more\r\r\n"
                   "ORG;ENCODING=QUOTED-PRINTABLE:Big=0D=0ACo\r\r\nTEL;HOME:555=0D1\r\r\nEND:VCARD\r\r\n")
            << Fields { { "fname", "Eva" }, { "lname", "Lind" }, { "hphone", "555=0D1" },
                   { "notes", "custom\n3 and more\nOrganisation: Big Co" } };
        // The group name in front must not hide the start of a card.
        QTest::newRow("BEGIN:VCARD in a group")
            << QByteArray("item1.BEGIN:VCARD\nitem1.VERSION:3.0\nitem1.N:Holm;Ida;;;\nitem1.END:VCARD\n")
            << Fields { { "fname", "Ida" }, { "lname", "Holm" } };
        // The FN line has no colon and so no value. Losing it costs only that line: the name still
        // comes from N, and the e-mail after it is read.
        QTest::newRow("a line that is no property is left out, the rest kept")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Moe;Al;;;\r\nFN;CHARSET=UTF-8 Al Moe\r\n"
                          "EMAIL:al@example.org\r\nEND:VCARD\r\n")
            << Fields { { "fname", "Al" }, { "lname", "Moe" }, { "email", "al@example.org" } };
        // The label reaches its property through the shared group name, item1 or item2. The marks
        // around it are taken off, and the known label HomePage is put into words, "Home page".
        QTest::newRow("a phone's own labels in words, unknown ones without their marks")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ek;Bo;;;\r\nitem1.URL:http://bo.example\r\n"
                          "item1.X-ABLabel:_$!<HomePage>!$_\r\nitem2.X-ABDATE:2001-01-01\r\n"
                          "item2.X-ABLabel:_$!<Wedding>!$_\r\nEND:VCARD\r\n")
            << Fields { { "notes", "Web page (Home page): http://bo.example\nDate (Wedding): 2001-01-01" } };
        // The home number stands last but still gets its field, as neither the pager nor the
        // number labelled Other may take it. Both are kept in the notes.
        QTest::newRow("a pager and other numbers go into the notes, the home number into its field")
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ek;Bo;;;\r\nTEL;TYPE=PAGER:555-0\r\n"
                   "item1.TEL:555-9\r\nitem1.X-ABLabel:_$!<Other>!$_\r\nTEL;TYPE=HOME:555-1\r\nEND:VCARD\r\n")
            << Fields { { "hphone", "555-1" }, { "cellphone", "" },
                   { "notes", "Phone (pager): 555-0\nPhone (Other): 555-9" } };
        // U+202E and U+2066 change the direction in which text is shown, so a name holding them
        // could look different from what is stored.
        QTest::newRow("control and direction characters taken out")
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nN:Gpj\u202E.exe;Ann\u2066\x01;;;\r\n"
                          "TEL;TYPE=home:\u202E1234\r\nEND:VCARD\r\n")
            << Fields { { "fname", "Ann" }, { "lname", "Gpj.exe" }, { "hphone", "1234" } };
        // The length is passed because the data hold zero bytes, at which a plain literal would be
        // cut. An unreadable photo leaves no trace in the notes, since there is no address to
        // keep.
        QTest::newRow("an embedded photo that does not decode") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ek;Bo;;;\r\nPHOTO;ENCODING=b;TYPE=JPEG:"
            + QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0broken picture data\xFF\xD9", 32).toBase64()
            + "\r\nEND:VCARD\r\n") << Fields { { "cimage", "" }, { "notes", "" } };
        // The file exists on many systems but is no picture, so it must not become the contact's
        // image. Its address is still kept in the notes.
        QTest::newRow("a photo naming a local file that is no picture") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ek;Bo;;;\r\nPHOTO;VALUE=uri:file:///etc/passwd\r\n"
            "END:VCARD\r\n") << Fields { { "cimage", "" }, { "notes", "Photo: file:///etc/passwd" } };
    }
    void vCardFieldsInTheirForms()
    {
        QFETCH(QByteArray, card);
        QFETCH(Fields, expected);
        compareFields(onlyCard(card), expected);
    }

    void remarksSayWhatWasLeftOut_data()
    {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QStringList>("problems");
        const QByteArray start = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ek;Bo;;;\r\n";
        // The remark quotes the line as it stands in the file, tags included; it is plain text at
        // this point.
        QTest::newRow("a line that is no property")
            << start + "FN;CHARSET=UTF-8 Bo <b>Ek</b>\r\nEND:VCARD\r\n"
            << QStringList { "Line 4 could not be read and was left out (FN;CHARSET=UTF-8 Bo <b>Ek</b>)" };
        QTest::newRow("an embedded photo that does not decode")
            << start + "PHOTO;ENCODING=b;TYPE=JPEG:"
                + QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0broken picture data\xFF\xD9", 32).toBase64()
                + "\r\nEND:VCARD\r\n"
            << QStringList {
                   "The photo could not be read as a picture; the contact gets the placeholder picture"
               };
        QTest::newRow("a bare path to a file that is no picture")
            << start + "PHOTO:/etc/passwd\r\nEND:VCARD\r\n"
            << QStringList { "The photo file /etc/passwd is not a picture that can be used" };
        // Reading this device never comes to an end, so it has to be turned down without reading
        // it through.
        QTest::newRow("a device") << start + "PHOTO:file:///dev/zero\r\nEND:VCARD\r\n"
                                  << QStringList {
                                         "The photo file /dev/zero is not a picture that can be used"
                                     };
        // Two characters are taken out but one remark is given for the field, under its stored
        // name hphone.
        QTest::newRow("direction and control characters")
            << start + "TEL;TYPE=home:\u202E1234\x7F\r\nEND:VCARD\r\n"
            << QStringList { "Control or text-direction characters were taken out of hphone" };
    }
    void remarksSayWhatWasLeftOut()
    {
        QFETCH(QByteArray, card);
        QFETCH(QStringList, problems);
        // The whole list is compared, so a remark too many fails as well as one missing.
        QCOMPARE(onlyCard(card).problems, problems);
    }

    // The last card has what a reader working in pieces could get wrong. Its result when read
    // alone is the measure for reading it at the end of a long file. The literal is broken after
    // \xB6 because the "d" that follows would otherwise be read as one more hex digit.
    void readingGivesTheSameWhereverACardFalls()
    {
        // Cards of about 300 bytes up to a little over 256 KB, then one card with a soft break whose
        // next line starts with "BEGIN:VCARD", a fold and a two-byte letter; shifted one byte at a time.
        const QByteArray tricky = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:R\xC3\xB6"
                                  "d;Ann\r\n"
                                  "NOTE;ENCODING=QUOTED-PRINTABLE:one=\r\nBEGIN:VCARD two\r\n"
                                  "EMAIL:ann@exa\r\n mple.org\r\nEND:VCARD\r\n";
        const ContactCard alone = onlyCard(tricky);
        // The soft break is joined before card starts are looked for. Taken line by line,
        // "BEGIN:VCARD two" would seem to open another card in the middle of the note.
        QCOMPARE(alone.value("notes"), QString("oneBEGIN:VCARD two"));
        QByteArray filler = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Filler;F;;;\r\nNOTE:";
        // The 13 taken off are the bytes of the ending added here, line ends included, so a filler
        // card is exactly 300 bytes long.
        filler += QByteArray(300 - filler.size() - 13, 'x') + "\r\nEND:VCARD\r\n";
        for (int shift = 0; shift < 48; ++shift) {
            QByteArray data = filler.repeated(256 * 1024 / filler.size() - 2);
            // The note of this card grows from 1 to 48 bytes over the rounds, which moves the card
            // after it along by one byte at a time.
            data += "BEGIN:VCARD\r\nN:Pad;P;;;\r\nNOTE:" + QByteArray(shift + 1, 'p') + "\r\nEND:VCARD\r\n";
            data += tricky;
            const CardsRead read = VCardReader::read(data);
            QVERIFY2(read.ok(), qPrintable(read.failure.sentence));
            // The last card is compared, as the fillers and the pad card come before it. The
            // e-mail checks the fold and the last name the two-byte letter.
            QCOMPARE(read.cards.last().value("notes"), alone.value("notes"));
            QCOMPARE(read.cards.last().value("email"), QString("ann@example.org"));
            QCOMPARE(read.cards.last().value("lname"), QString("Röd"));
        }
    }

    void brokenFilesStoreNothing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("says");
        QTest::newRow("cut short mid-card")
            << QByteArray(
                   "BEGIN:VCARD\nVERSION:3.0\nN:A;B;;;\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\nN:C;D;;;\n")
            << "cut.vcf"
            << "ends in the middle of a contact card (the card that starts on line 5)";
        QByteArray big;
        for (int i = 0; i < 3000; ++i)
            big += "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEMAIL:ann" + QByteArray::number(i)
                + "@example.org\nEND:VCARD\n";
        QTest::newRow("a long file cut short") << big + "BEGIN:VCARD\nVERSION:3.0\nN:Lee"
                                               << "long.vcf"
                                               << "the card that starts on line 15001";
        // The length is given because of the zero bytes inside.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "x.png"
                                   << "not a text file";
        QTest::newRow("CSV cut inside quotes")
            << QByteArray("First Name,Notes\nAnn,\"open\nnever closed\n") << "c.csv"
            << "ends inside a quoted value that starts on line 2";
        // Neither the content nor the ending of the name points to a known format.
        QTest::newRow("plain text") << QByteArray("Dear Ann, see you soon.\n") << "letter.txt2"
                                    << "neither a vCard file nor a CSV file";
    }
    void brokenFilesStoreNothing()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(QString, says);
        ContactsFixture fixture;
        // One contact is there beforehand, so the last check shows both that nothing was added and
        // that nothing stored was lost.
        fixture.add({ "Kept", "One" });
        const ImportSummary summary = importAll(fixture, data, name);
        QVERIFY2(summary.failure.sentence.contains(says), qPrintable(summary.failure.sentence));
        QVERIFY(summary.failure.sentence.contains(name));
        QVERIFY(summary.failure.sentence.contains("Nothing was imported"));
        QCOMPARE(fixture.column("contacts", "fname"), QStringList { "Kept" });
    }

    void csvExportsOfOtherProgramsAreRecognised_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Fields>("expected");
        // The mark at the start must not become part of the first heading. The quoted street holds
        // a line break without ending the row, and the address parts are put together as street,
        // then city, state and code on one line. The code keeps its leading zero because it is
        // handled as text. Columns without a field go to the notes under a label.
        QTest::newRow("Outlook, BOM, address parts") << QByteArray(
            "\xEF\xBB\xBF\"First Name\",\"Middle Name\",\"Last Name\",\"E-mail Address\",\"Home Phone\","
            "\"Mobile Phone\",\"Home Street\",\"Home City\",\"Home State\",\"Home Postal "
            "Code\",\"Company\"\r\n"
            "Mary,Ann,Smith,mary@example.com,555-1,555-2,\"1 Main St\nApt 2\",Boston,MA,02101,Acme\r\n")
                                                     << Fields { { "fname", "Mary" }, { "lname", "Smith" },
                                                            { "email", "mary@example.com" },
                                                            { "hphone", "555-1" }, { "cellphone", "555-2" },
                                                            { "address",
                                                                "1 Main St\nApt 2\nBoston, MA 02101" },
                                                            { "notes", "Middle name: Ann\nCompany: Acme" } };
        // Each number takes its field from the Type column beside it. " ::: " separates several
        // values in one cell: the first fills the field and the second goes to the notes with its
        // type. The Name column repeats the two other names and adds nothing.
        QTest::newRow("Google pairs, several numbers in a cell") << QByteArray(
            "Name,Given Name,Family Name,Birthday,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,"
            "Phone 1 - Value,Phone 2 - Type,Phone 2 - Value\n"
            "Tom Baker,Tom,Baker,--07-04,* Home,tom@example.com,Mobile,07700 1 ::: 07700 2,Work,0207 3\n")
                                                                 << Fields { { "fname", "Tom" },
                                                                        { "lname", "Baker" },
                                                                        { "email", "tom@example.com" },
                                                                        { "birthday", "07/04" },
                                                                        { "cellphone", "07700 1" },
                                                                        { "cophone", "0207 3" },
                                                                        { "notes",
                                                                            "Phone (Mobile): 07700 2" } };
        // The whole name has "Dr.", which the two name columns lack, so it is kept in the notes.
        QTest::newRow("a whole name that says more")
            << QByteArray("Name,First Name,Last Name\nDr. Tom Baker,Tom,Baker\n")
            << Fields { { "fname", "Tom" }, { "lname", "Baker" }, { "notes", "Name: Dr. Tom Baker" } };
        // Semicolons separate the cells here, but the one inside quotes belongs to the last name.
        // The three birthday columns are put together as month, day and year, with zeros added:
        // 1984, 7, 9 gives 07/09/1984.
        QTest::newRow("semicolons, Thunderbird birthday parts")
            << QByteArray("First Name;Last Name;Display Name;Primary Email;Birth Year;Birth Month;Birth Day\n"
                          "\"Zoë\";\"d'Arc; Jr\";Zoë d'Arc;zoe@example.fr;1984;7;9\n")
            << Fields { { "fname", "Zoë" }, { "lname", "d'Arc; Jr" }, { "email", "zoe@example.fr" },
                   { "birthday", "07/09/1984" } };
        // The first line only names the separator. Taken as the header, it would leave the real
        // headings to be read as a contact.
        QTest::newRow("a spreadsheet's separator line")
            << QByteArray("sep=;\r\nFirst Name;Last Name;Birthday\r\nAl;\"Ng, Jr\";4/1/1990\r\n")
            << Fields { { "fname", "Al" }, { "lname", "Ng, Jr" }, { "birthday", "04/01/1990" } };
        // The address is given twice, as a whole and in parts, and must be stored once. The B in
        // the whole name is accounted for by the middle name, so no "Name" line is added.
        QTest::newRow("web mail: a pager, a home number, the address formatted and in parts")
            << QByteArray(
                   "Name,Given Name,Additional Name,Family Name,Phone 1 - Type,Phone 1 - Value,"
                   "Phone 2 - Type,Phone 2 - Value,Address 1 - Formatted,Address 1 - Street,"
                   "Address 1 - City,Address 1 - Postal Code\r\n"
                   "Ann B Lee,Ann,B,Lee,Pager,555-0,* Home,555-1,\"1 Elm St\nSpringfield 12345\",1 Elm St,"
                   "Springfield,12345\r\n")
            << Fields { { "fname", "Ann" }, { "lname", "Lee" }, { "hphone", "555-1" },
                   { "address", "1 Elm St\nSpringfield 12345" },
                   { "notes", "Middle name: B\nPhone (Pager): 555-0" } };
        // A lone CR inside quotes does not end the row. It becomes a blank in the one-line last
        // name and a line break in the notes.
        QTest::newRow("CR CR LF line ends, a lone CR in one-line and multi-line values")
            << QByteArray("First Name,Last Name,Notes\r\r\nEva,\"Lind\rSmith\",\"custom\r3\"\r\r\n")
            << Fields { { "fname", "Eva" }, { "lname", "Lind Smith" }, { "notes", "custom\n3" } };
        // Blanks outside the quotes are dropped, and a doubled quote inside them stands for one.
        QTest::newRow("quotes after blanks")
            << QByteArray("First Name,Last Name\n   \"Al\"  ,  \"Ng \"\"Jr\"\"\"\n")
            << Fields { { "fname", "Al" }, { "lname", "Ng \"Jr\"" } };
    }
    void csvExportsOfOtherProgramsAreRecognised()
    {
        QFETCH(QByteArray, data);
        QFETCH(Fields, expected);
        const ContactImport::File file = ContactImport::readData(data, "export.csv");
        QVERIFY2(file.read.ok(), qPrintable(file.failure().sentence));
        // Recognised means that the person is not asked to match the columns.
        QVERIFY(!file.mappingNeeded);
        QCOMPARE(file.read.cards.size(), 1);
        compareFields(file.read.cards.first(), expected);
    }

    void unknownCsvColumnsAreMappedByThePerson()
    {
        ContactImport::File file
            = ContactImport::readData("Vorname,Nachname,E-Post,Hobby\nEva,Kurz,eva@x.de,Chess\n", "mine.csv");
        QVERIFY(file.mappingNeeded);
        // One entry for each column in the file's order; an empty one means the column has no
        // field, and its value goes to the notes under its heading. remap() works on the File
        // itself, whose cards then follow the new mapping.
        ContactImport::remap(file, { "fname", "lname", "email", "" });
        QVERIFY2(file.read.ok(), qPrintable(file.failure().sentence));
        compareFields(file.read.cards.first(),
            { { "fname", "Eva" }, { "lname", "Kurz" }, { "email", "eva@x.de" },
                { "notes", "Hobby: Chess" } });
    }

    void aFileOverTheLimitIsRefusedUnread()
    {
        ContactsFixture fixture;
        const QString path = fixture.root() + "/huge.vcf";
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that has to be refused.
        QVERIFY(huge.resize(ContactImport::maxFileBytes + 1)); // sparse: no disk is used
        huge.close();
        const ContactImport::File file = ContactImport::readFile(path);
        QVERIFY(!file.read.ok());
        QVERIFY2(file.failure().sentence.contains("larger than 200 MB"), qPrintable(file.failure().sentence));
    }

    // Contacts are built side by side, each worker telling how far the whole has come: the figures reach
    // the person one at a time and never go back, however the workers meet.
    void progressFromWorkersSideBySideIsToldInOrder()
    {
        QList<int> told;
        QMutex keeping;
        // Counts the workers inside the report function at the moment. fetch_add() returns the
        // count before the addition, so anything but 0 means that another report was still
        // running.
        std::atomic<int> telling { 0 };
        std::atomic<bool> overlapped { false };
        const ImportProgress progress(nullptr, [&](int permille) {
            if (telling.fetch_add(1) != 0)
                overlapped = true;
            QThread::usleep(20); // a report that takes a moment, as one to the windows' thread can
            {
                const QMutexLocker locked(&keeping); // so that a fault shows as a failure, not a torn list
                told << permille;
            }
            telling.fetch_sub(1);
        });
        // The part ends at 1000 on the scale of the whole, so its last step, 4000 of 4000, has to
        // be told as 1000.
        const ImportProgress building = progress.part(400, 1000);
        constexpr int steps = 4000;
        std::atomic<int> done { 0 };
        std::vector<std::thread> workers;
        for (int w = 0; w < 8; ++w)
            workers.emplace_back([&] {
                // The atomic increment gives each number to one worker only. The loop ends at the
                // first number past 4000, so with eight workers the counter finishes at 4008 while
                // step() is called 4000 times. Numbers can still reach step() out of order, which
                // is what the test is after.
                for (int n; (n = ++done) <= steps;)
                    building.step(n, steps);
            });
        // The workers use the local variables by reference, so they must have ended before the
        // list is read without its lock and before the function returns.
        for (std::thread &worker : workers)
            worker.join();
        QVERIFY(!overlapped);
        QVERIFY(!told.isEmpty());
        // greater_equal looks for a neighbour that is equal or smaller, so finding none means the
        // figures strictly rise. With 4000 steps in a part of 600, many steps fall on a figure
        // already told and must stay silent.
        QVERIFY(std::adjacent_find(told.cbegin(), told.cend(), std::greater_equal<int>()) == told.cend());
        QCOMPARE(told.last(), 1000);
    }

    void readingReportsProgressAndStopsWhenCancelled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        // Both files hold the same 40000 contacts. The note has an escaped break in the vCard and
        // a real one inside quotes in the CSV, where a contact therefore takes two lines.
        QByteArray vcf;
        QByteArray csv = "First Name,Last Name,E-mail Address,Notes\n";
        for (int i = 0; i < 40000; ++i) {
            const QByteArray n = QByteArray::number(i);
            vcf += "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann" + n + ";;;\nEMAIL:ann" + n
                + "@example.org\nNOTE:one\\ntwo\nEND:VCARD\n";
            csv += "Ann" + n + ",Lee,ann" + n + "@example.org,\"one\ntwo\"\n";
        }
        QTest::newRow("vCard") << "big.vcf" << vcf;
        QTest::newRow("CSV") << "big.csv" << csv;
    }
    void readingReportsProgressAndStopsWhenCancelled()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        ContactsFixture fixture;
        fixture.add({ "Kept", "One" });
        const QString path = fixture.root() + QLatin1Char('/') + name;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        // Closing writes out what is still buffered, so that the preview finds the whole file.
        file.close();
        store::DataView view(fixture.data());
        // What is stored is gathered once, and both previews below are compared with it.
        const StoredContacts stored(view);
        // A whole read goes from the start to the end, in order.
        std::atomic<bool> never { false };
        // The flag stays false here, so this first run can only end by finishing.
        QList<int> reported;
        const ContactImport::Preview whole = ContactImport::preview(
            path, stored, ImportProgress(&never, [&](int permille) { reported << permille; }));
        QVERIFY(!whole.cancelled);
        QCOMPARE(whole.entries.size(), 40000);
        // A CSV file's rows go once their contacts are made; the first stay for the mapping step.
        QCOMPARE(whole.file.csv.rowsDropped, whole.file.isCsv);
        QVERIFY(whole.file.csv.rows.size() <= 3);
        QVERIFY(reported.size() > 20);
        // Equal neighbours would pass here; the stricter rule is checked in the test with the
        // workers.
        QVERIFY(std::is_sorted(reported.cbegin(), reported.cend()));
        QCOMPARE(reported.last(), 1000);
        // Cancelled a fifth of the way, it stops in the part it was in and gives nothing.
        std::atomic<bool> cancel { false };
        int last = 0;
        // The flag is set from inside the report function, at the first figure of 200 or more.
        // Reading has to notice it by itself soon after: a last figure of 500 or more would mean
        // that it went on too long.
        const ContactImport::Preview stopped
            = ContactImport::preview(path, stored, ImportProgress(&cancel, [&](int permille) {
                  last = permille;
                  if (permille >= 200)
                      cancel = true;
              }));
        QVERIFY(stopped.cancelled);
        // The contacts already read are thrown away too, so a half-read file cannot be taken for a
        // whole one.
        QVERIFY(stopped.entries.isEmpty());
        QVERIFY2(last < 500, qPrintable(QString::number(last)));
        QCOMPARE(fixture.column("contacts", "fname"), QStringList { "Kept" });
    }

    void aFileWithoutHeaderRowKeepsItsFirstContact()
    {
        ContactImport::File file
            = ContactImport::readData("Eva,Kurz,eva@x.de\r\nTom,Lee,tom@x.de\r\n", "mine.csv");
        QVERIFY(file.mappingNeeded);
        // The first line already holds a contact, so it must not be used up as headings.
        QVERIFY(file.csv.headerless);
        ContactImport::remap(file, { "fname", "lname", "email" });
        QVERIFY2(file.read.ok(), qPrintable(file.failure().sentence));
        QCOMPARE(file.read.cards.size(), 2);
        QCOMPARE(file.read.cards[0].value("fname"), QString("Eva"));
        // The card's line is counted in the file, from 1, and here no heading comes before it.
        QCOMPARE(file.read.cards[0].line, 1);
        QCOMPARE(file.read.cards[1].value("email"), QString("tom@x.de"));
        // The person says the first line names the columns after all.
        ContactImport::remap(file, { "fname", "lname", "email" }, false);
        QCOMPARE(file.read.cards.size(), 1);
        // The opposite case: headings in words the program does not know are still taken for
        // headings.
        QVERIFY(!ContactImport::readData("Vorname,Nachname\nEva,Kurz\n", "mine.csv").csv.headerless);
    }

    // One row of 45000 commas has 45001 cells, the last one empty. Padding the short rows to that
    // width would make the cost grow with rows times columns.
    void wideRowsCostTheirCellsAndColumnsAreCapped()
    {
        QByteArray data = "First Name,Last Name\nAnn,Lee\n";
        for (int c = 0; c < 45000; ++c)
            data += "x,";
        data += "\nBob,Kay\n";
        const ContactImport::File file = ContactImport::readData(data, "wide.csv");
        // The heading row names two columns, yet the headings go on up to the limit, so that the
        // cells of wider rows have a column.
        QCOMPARE(file.csv.headers.size(), CsvReader::maxColumns);
        QCOMPARE(file.csv.widest, 45001);
        QCOMPARE(file.csv.rows[0].size(), 2); // not padded to the widest row
        QCOMPARE(file.csv.rows[1].size(), CsvReader::maxColumns);
        // The wide row is cut but stays a contact, which makes three with Ann and Bob.
        QCOMPARE(file.read.cards.size(), 3);
        // 45001 less the 200 kept leaves 44801. The notice is about the file as a whole and so is
        // not among a card's problems.
        QCOMPARE(file.read.notices,
            QStringList { "The file has 45001 columns: only the first 200 are imported, the other 44801 are "
                          "left out." });
    }

    void problemsAreShown()
    {
        const ContactImport::File file = ContactImport::readData(
            "Name,E-mail,Photo\n,not-an-address,/nowhere/ann.jpg\nAnn Lee,ann@example.org,\n", "p.csv");
        QCOMPARE(file.read.cards.size(), 2);
        // The problems do not stop the card from being read, and their order is part of the check.
        QCOMPARE(file.read.cards[0].problems,
            QStringList({ "The picture /nowhere/ann.jpg was not found", "No name",
                "\u201cnot-an-address\u201d is not an e-mail address" }));
        // The path is kept in the notes, as no picture could be taken from it.
        QCOMPARE(file.read.cards[0].storedNotes(), QString("Photo: /nowhere/ann.jpg"));
        // An empty photo cell is no problem; only a named picture that is missing is.
        QVERIFY(file.read.cards[1].problems.isEmpty());
    }

    void duplicatesAreOfferedAndTheChoicesStored()
    {
        ContactsFixture fixture;
        const qint64 ann = fixture.add({ "Ann", "Lee", "Ann@Example.org" });
        const qint64 eloise = fixture.add({ "Éloïse", "Dupré", "", "", true });
        // Annie has Ann's address in other capitals. "eloise DUPRE" has Éloïse's name without
        // accents and in other capitals. Bob and Eve share their last name with each other but
        // match nobody stored.
        const QByteArray data = "First Name,Last Name,E-mail Address,Home Phone,Notes\n"
                                "Annie,Lee,ann@example.ORG,555-9,New note\n"
                                "eloise,DUPRE,,555-8,\n"
                                "Bob,New,bob@example.org,,\n"
                                "Eve,New,eve@example.org,,\n";
        store::DataView view(fixture.data());
        const ContactImport::File file = ContactImport::readData(data, "d.csv");
        QList<ImportEntry> entries = ContactImport::entries(view, file.read.cards);
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0].duplicateOf, ann);
        QCOMPARE(entries[0].duplicateReason, QString("same e-mail"));
        QCOMPARE(entries[1].duplicateOf, eloise);
        QCOMPARE(entries[1].duplicateReason, QString("same name"));
        // 0 stands for no match.
        QCOMPARE(entries[2].duplicateOf, 0);
        QCOMPARE(entries[3].card.problems, QStringList()); // another Eve: a different first name
        QList<ImportEntry> twice = ContactImport::entries(view,
            ContactImport::readData(
                "Name,E-mail\nJo Ray,jo@example.org\nJo Ray,\nJoanne Ray,JO@example.org\n", "t.csv")
                .read.cards);
        QCOMPARE(
            twice[1].card.problems, QStringList { "The same name as the contact on line 2 of the file" });
        QCOMPARE(twice[2].card.problems,
            QStringList { "The same e-mail address as the contact on line 2 of the file" });
        // What is proposed before the person chooses: skip what matches a stored contact, add the
        // rest.
        QCOMPARE(entries[0].action, ImportAction::Skip);
        QCOMPARE(entries[2].action, ImportAction::Add);
        // With these two changes Annie updates Ann, the second Éloïse stays skipped as proposed,
        // Bob is added and Eve is skipped: one added, one updated, two skipped.
        entries[0].action = ImportAction::Update;
        entries[3].action = ImportAction::Skip;
        const ImportSummary summary = ContactImport::store(view, entries);
        QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
        QCOMPARE(summary.text(), QString("1 contact added, 1 updated, 2 skipped."));
        // An update changes the record where it stands, so Annie has Ann's place and no second
        // record.
        QCOMPARE(fixture.column("contacts", "fname"), QStringList({ "Annie", "Éloïse", "Bob" }));
        QCOMPARE(fixture.stored(ann, "hphone").toString(), QString("555-9"));
        QCOMPARE(fixture.stored(ann, "notes").toString(), QString("New note"));
        QCOMPARE(fixture.stored(eloise, "hphone").toString(), QString()); // skipped
        QCOMPARE(fixture.stored(eloise, "newsletter").toBool(), true);
        // Neither the update nor the new contact gets a tick from the import, and the tick Éloïse
        // had is kept.
        QCOMPARE(fixture.column("contacts", "newsletter"), QStringList({ "false", "true", "false" }));
        // A new contact without a photo gets the name of the placeholder picture rather than an
        // empty field.
        QCOMPARE(fixture.column("contacts", "cimage").last(), QString("imagenotavailable.jpg"));
    }

    void embeddedPhotosBecomeFilesInTheDataFolder()
    {
        ContactsFixture fixture;
        const QByteArray picture = jpeg();
        const QString local = fixture.picture("linked.jpg");
        // Three ways to give a photo: encoded on a single line, encoded over folded lines that end
        // with an empty line, and as the address of a local file.
        const QByteArray data
            = "BEGIN:VCARD\nVERSION:3.0\nN:Doe;Jane;;;\nPHOTO;ENCODING=b;TYPE=JPEG:" + picture.toBase64()
            + "\nEND:VCARD\nBEGIN:VCARD\nVERSION:2.1\nN:Doe;John\nPHOTO;JPEG;ENCODING=BASE64:\n "
            + picture.toBase64().left(40) + "\n " + picture.toBase64().mid(40) + "\n\nEND:VCARD\n"
            + "BEGIN:VCARD\nVERSION:4.0\nN:Roe;Rita;;;\nPHOTO:" + QUrl::fromLocalFile(local).toEncoded()
            + "\nEND:VCARD\n";
        const ImportSummary summary = importAll(fixture, data, "photos.vcf");
        QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
        const QStringList paths = fixture.column("contacts", "cimage");
        QCOMPARE(paths.size(), 3);
        const QString folder = QDir(fixture.data()).filePath("contactphotos");
        // The file's name is made from the contact's first and last name in small letters.
        QCOMPARE(paths[0], folder + "/jane-doe.jpg");
        QCOMPARE(paths[1], folder + "/john-doe.jpg");
        // A picture that is already on the disk is linked where it is and not copied into the
        // photo folder.
        QCOMPARE(paths[2], local);
        for (const QString &path : paths.mid(0, 2)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Equal bytes show that the picture was written as it came and not encoded anew, which
            // would lose quality.
            QCOMPARE(file.readAll(), picture);
        }
    }

    void photoFilesHaveBoundedSafeNames()
    {
        ContactsFixture fixture;
        const QByteArray photo = jpeg().toBase64();
        // é takes two bytes in UTF-8, so a limit counted in characters alone could still give too
        // many bytes.
        const QByteArray longName = QString(300, QChar(0x00E9)).toUtf8(); // 600 bytes
        QByteArray data = "BEGIN:VCARD\nVERSION:3.0\nN:" + longName
            + ";../../etc/x;;;\nPHOTO;ENCODING=b:" + photo + "\nEND:VCARD\n";
        for (int i = 0; i < 300; ++i) // the same name many times: each photo gets a file of its own
            data += "BEGIN:VCARD\nVERSION:3.0\nN:Doe;Jane;;;\nEMAIL:j" + QByteArray::number(i)
                + "@example.org\nPHOTO;ENCODING=b:" + photo + "\nEND:VCARD\n";
        const ImportSummary summary = importAll(fixture, data, "many.vcf");
        QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
        const QStringList paths = fixture.column("contacts", "cimage");
        // The long name and the 300 Janes make 301 files, each with a path of its own; a shared
        // one would let a later photo replace an earlier one.
        QCOMPARE(QSet<QString>(paths.cbegin(), paths.cend()).size(), 301);
        const QString folder = ContactImport::photoFolder(fixture.data());
        for (const QString &path : paths) {
            // The first name is written like a path. If its slashes or dots had any effect, the
            // file would lie in another folder.
            QCOMPARE(QFileInfo(path).absolutePath(), folder);
            QVERIFY2(QFileInfo(path).fileName().toUtf8().size() <= 120, qPrintable(path));
        }
        // "../../etc/x" leaves "etc-x", and with the joining hyphen that is 6 characters, so
        // maxBaseLength - 6 letters of the last name still fit.
        QCOMPARE(QFileInfo(paths[0]).fileName(),
            "etc-x-" + QString(ImportPhotos::maxBaseLength - 6, QChar(0x00E9)) + ".jpg");
        QCOMPARE(QFileInfo(paths[1]).fileName(), QString("jane-doe.jpg"));
        // Hidden is needed because the name of an import's list starts with a dot.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 301); // no list left
    }

    void photosOfAKilledImportAreRemovedUnlessNamed()
    {
        ContactsFixture fixture;
        const QString folder = ContactImport::photoFolder(fixture.data());
        QVERIFY(QDir().mkpath(folder));
        // The file is closed, and so written out, when the function object returns. A failed
        // QVERIFY in it leaves only this function object, not the test.
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("orphan.jpg", jpeg());
        write("kept.jpg", jpeg());
        write("someone-elses.jpg", jpeg()); // on no list: never touched
        // A list as an import leaves it when it does not come to its end. The four names stand for
        // four cases: a photo that no contact names, one that a contact names, one outside the
        // folder and one that is not there.
        write(".import-999999999-00ff.pending", "orphan.jpg\nkept.jpg\n../outside.jpg\nmissing.jpg\n");
        write("../outside.jpg", jpeg());
        const qint64 kept = fixture.add({ "Kept", "One" });
        {
            // The view lives only in this block, so it is gone before the import opens its own.
            store::DataView view(fixture.data());
            view.open("contacts").setValueAt(kept, "cimage", QDir(folder).filePath("kept.jpg"));
        }
        // The card has no photo, so the clearing up does not depend on a photo being stored.
        const ImportSummary summary
            = importAll(fixture, "BEGIN:VCARD\nVERSION:3.0\nN:New;Ann;;;\nEND:VCARD\n", "one.vcf");
        QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
        // orphan.jpg and the list itself are gone. kept.jpg stays although it was listed, because
        // a contact names it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList({ "kept.jpg", "someone-elses.jpg" }));
        // A listed name that leads out of the folder must not delete anything there.
        QVERIFY(QFileInfo::exists(fixture.data() + "/outside.jpg"));
    }

    // The photos are the person's only, whatever the umask and the data folder's mode; in a folder made
    // to share they are the group's too.
    void photosKeepToTheirOwner_data() { FileModes::addRows(); }
    void photosKeepToTheirOwner()
    {
        QFETCH(int, umask);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        ContactsFixture fixture;
        // Set only after the fixture is made, so the row's umask bears on the folder and the photo
        // made from here on.
        FileModes::Umask startedUnder(umask);
        QVERIFY(FileModes::makeFolder(fixture.data(), folderMode));
        const QByteArray data = "BEGIN:VCARD\nVERSION:3.0\nN:Doe;Jane;;;\nPHOTO;ENCODING=b;TYPE=JPEG:"
            + jpeg().toBase64() + "\nEND:VCARD\n";
        const ImportSummary summary = importAll(fixture, data, "photo.vcf");
        QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
        const QString folder = QDir(fixture.data()).filePath("contactphotos");
        QCOMPARE(FileModes::modeOf(folder + "/jane-doe.jpg"), fileMode);
        // 02770 gives owner and group full access and hands the folder's group on to what is made
        // in it. Only then does the photo folder share; with any other mode it is the owner's
        // alone, 0700.
        QCOMPARE(FileModes::modeOf(folder), folderMode == 02770 ? 02770 : 0700);
    }

    void aFailedStoreLeavesNothingBehind()
    {
        ContactsFixture fixture;
        fixture.add({ "Kept", "One" });
        QFile blocker(QDir(fixture.data()).filePath("contactphotos")); // a file where the folder should go
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The first card has no photo and could be stored by itself. It must be missing too, since
        // the import is kept as a whole or not at all.
        const QByteArray data = "BEGIN:VCARD\nVERSION:3.0\nN:Doe;Ann;;;\nEND:VCARD\n"
                                "BEGIN:VCARD\nVERSION:3.0\nN:Doe;Jane;;;\nPHOTO;ENCODING=b;TYPE=JPEG:"
            + jpeg().toBase64() + "\nEND:VCARD\n";
        const ImportSummary summary = importAll(fixture, data, "p.vcf");
        QVERIFY2(
            summary.failure.sentence.contains("could not be made"), qPrintable(summary.failure.sentence));
        QVERIFY(summary.failure.sentence.contains("Nothing was imported"));
        QCOMPARE(fixture.column("contacts", "fname"), QStringList { "Kept" });
    }

    void roundTrip_data()
    {
        // The format travels as a plain int, which QFETCH reads without a type having to be
        // declared to Qt.
        QTest::addColumn<int>("format");
        QTest::newRow("vCard 4.0") << int(ContactExport::Format::VCard);
        QTest::newRow("CSV") << int(ContactExport::Format::Csv);
    }
    void roundTrip()
    {
        QFETCH(int, format);
        const bool vcard = format == int(ContactExport::Format::VCard);
        ContactsFixture from;
        const QString photo = from.picture("face.jpg", { 40, 30 });
        // Values that easily get lost on the way: separators, quotes and line breaks inside a
        // field, right-to-left scripts, a birthday in words, two blanks in a row, and a long line
        // whose folds fall among two-byte letters. In the last contact some values start with
        // signs that a spreadsheet takes for a formula, and others with an apostrophe of the
        // person's own, which must still be there afterwards.
        const QList<Fields> tricky = {
            { { "fname", "Zoë" }, { "lname", "Ångström-Müller" }, { "email", "zoe@example.org" },
                { "birthday", "12/31/1999" },
                { "address", "Flat 3, \"The Maltings\"\nRue de l'Église; 4\n75001 Paris" },
                { "interest", "Piano\nHiking" } },
            { { "fname", "שרה" }, { "lname", "כהן" }, { "hphone", "+972 3-555" },
                { "notes", "مرحبا, \\ back; slash\n\nblank line above" }, { "birthday", "02/29" } },
            { { "fname", "" }, { "lname", "Nobody, Jr." }, { "cophone", "555-1" }, { "cellphone", "555-2" },
                { "fax", "555-3" }, { "birthday", "sometime in May" }, { "cimage", photo } },
            { { "fname", "Anne  Marie" }, { "lname", "Quote\"d" }, { "email", "q@example.org" },
                { "notes",
                    "A very long note that goes on and on beyond seventy-five characters so that the line is "
                    "folded, "
                    "with accents éèê in the fold region ééééééééééééééééééééééééééééé" } },
            { { "fname", "'=quoted" }, { "lname", "-Dash" }, { "notes", "=1+2\n@home" },
                { "interest", "+plus" }, { "cellphone", "'kept as it is" } },
        };
        for (const Fields &fields : tricky) {
            store::DataView view(from.data());
            store::Table &t = view.open("contacts");
            t.append();
            for (auto it = fields.cbegin(); it != fields.cend(); ++it)
                t.setValue(it.key(), it.value());
            // The import fills in the same name for a contact without a photo, so both books then
            // agree.
            if (!fields.contains("cimage"))
                t.setValue("cimage", "imagenotavailable.jpg");
        }
        // Written into a folder of its own, a CSV file with its photos beside it.
        const QString file = from.root() + (vcard ? "/export/out.vcf" : "/export/out.csv");
        QVERIFY(QDir().mkpath(from.root() + "/export"));
        {
            // The first book's view is closed at the end of this block, before the file is read
            // back.
            store::DataView view(from.data());
            const auto rows = ContactExport::contacts(view, ContactExport::Which::All);
            // The vCard carries the photo inside it. For CSV, writeCsv() also puts the photo files
            // in a folder beside the file.
            const store::Failure failed = vcard
                ? ContactExport::write(file, ContactExport::vCard(rows, testFolders()))
                : ContactExport::writeCsv(file, rows, testFolders());
            QVERIFY2(!failed.failed(), qPrintable(failed.sentence));
        }
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        if (!vcard) {
            // No cell a spreadsheet would run as a formula, and the photo named relative to the file.
            for (const char *start : { ",=", ",+", ",@", ",-", ",\"=", ",\"+", ",\"@", ",\"-", "\n=", "\n-" })
                QVERIFY2(!bytes.contains(start), start);
            // The contact has no first name, so the photo is named after "Nobody, Jr." alone.
            QVERIFY(bytes.contains(",out photos/nobody-jr.jpg\r\n"));
        }
        ContactsFixture to;
        store::DataView into(to.data());
        // Read from its path and not from the bytes, because the CSV file's relative photo name
        // has a meaning only beside the file.
        const ContactImport::File read = ContactImport::readFile(file);
        QVERIFY2(read.read.ok(), qPrintable(read.failure().sentence));
        QList<ImportEntry> entries = ContactImport::entries(into, read.read.cards);
        for (ImportEntry &e : entries)
            e.action = ImportAction::Add;
        const ImportSummary summary = ContactImport::store(into, entries);
        QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
        QCOMPARE(summary.added, int(tricky.size()));
        // Each field is compared as a whole column, so a contact out of order fails too. A field
        // that the list above does not set is expected to be empty, or the placeholder for the
        // photo.
        for (const QString &field : ContactCard::fields()) {
            QStringList expected;
            for (const Fields &fields : tricky)
                expected << fields.value(field, field == "cimage" ? "imagenotavailable.jpg" : "");
            QStringList got = to.column("contacts", field);
            if (field == "cimage") {
                // The photo comes back as a file of the same bytes, in the new book's photo folder or
                // beside the CSV file.
                QFile copy(got[2]), original(photo);
                QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
                QCOMPARE(copy.readAll(), original.readAll());
                got[2] = photo;
            }
            QCOMPARE(got, expected);
        }
        // Written out again, the new book gives the same bytes.
        store::DataView view(to.data());
        const auto again = ContactExport::contacts(view, ContactExport::Which::All);
        // The photo folder's name is given as in the first export, because it is part of the
        // photo's cell and so of the bytes compared.
        QCOMPARE(vcard ? ContactExport::vCard(again, testFolders())
                       : ContactExport::csv(again, "out photos", testFolders()).bytes,
            bytes);
    }

    void exportOfTickedOnly()
    {
        ContactsFixture fixture;
        fixture.add({ "Ann", "Lee", "", "", true });
        fixture.add({ "Bob", "Kay" });
        store::DataView view(fixture.data());
        const QByteArray csv
            = ContactExport::csv(ContactExport::contacts(view, ContactExport::Which::Ticked));
        // The literal is broken after \xBF because the F of "First" would otherwise be read as one
        // more hex digit.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                               "First Name,Last Name,E-mail Address,"));
        // Two line ends: the headings and Ann. Bob, who is not ticked, would make a third.
        QCOMPARE(csv.count('\n'), 2);
        QVERIFY(csv.contains("Ann,Lee"));
        // write() does not make missing folders. The failure names the path as the person's system
        // writes it.
        const QString path = fixture.root() + "/no/such/folder/out.csv";
        QVERIFY(ContactExport::write(path, csv).sentence.contains(QDir::toNativeSeparators(path)));
    }
};

// No window is opened here and QImage works without a GUI application, so a QCoreApplication is
// enough and the test needs no display. A test using widgets or QPixmap could not be added without
// changing this.
QTEST_GUILESS_MAIN(tst_ContactImport)

#include "tst_contactimport.moc"
