/*
 * Pins down, word for word and in order, the sentences PreSendCheck gives before a newsletter is
 * sent. fine() supplies an input that gives no sentence, the tests replace some of its fields, and
 * problems() must return exactly the expected list, so a missing, extra or reordered sentence
 * fails. nearMisses(), which finds miswritten name placeholders in a text, is also tested by
 * itself. A new check in problems() needs a fitting value in fine(), or the rows that expect no
 * sentence fail.
 */
#include "PreSendCheck.h"

#include <QTest>

using mail::PreSendCheck;
using Contacts = QList<PreSendCheck::Contact>;

// QTest keeps data columns as meta-type values, so the list type is made known here, before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Contacts)

class tst_PreSendCheck : public QObject
{
    Q_OBJECT

private:
    static PreSendCheck::Input fine()
    {
        // The fields not set below, missingPictures, textOverflow and misspeltWords, keep their
        // defaults. Those have to mean "nothing to report" too, since some tests rely on them.
        PreSendCheck::Input input;
        input.server = QStringLiteral("smtp.example.com");
        input.senderAddress = QStringLiteral("family@example.com");
        input.contacts = { { QStringLiteral("Ann Smith"), QStringLiteral("ann@example.org") },
            { QStringLiteral("Bob Jones"), QStringLiteral("bob@example.org") } };
        input.mainText = QStringLiteral("Dear <CONTACTNAME>, here is our news.");
        input.subject = QStringLiteral("Our news");
        // 409600 bytes, well below the 10485760 that the row for exactly 10 MB uses.
        input.messageBytes = 400 * 1024;
        return input;
    }

private slots:
    // Each row changes one thing of a message that is fine and names the sentences it must give.
    void findsWhatWouldGoWrong_data()
    {
        QTest::addColumn<Contacts>("contacts");
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("overflow");
        QTest::addColumn<QStringList>("expected");
        // Each row carries all six inputs; the unchanged ones are copied from here, so the changed
        // one stands out as a literal.
        const PreSendCheck::Input ok = fine();
        const QString none;
        QTest::newRow("all is well") << ok.contacts << ok.mainText << ok.subject << QStringList()
                                     << ok.messageBytes << none << QStringList();
        // The placeholder is matched without regard to case, so this spelling is neither missing
        // nor a near miss.
        QTest::newRow("mixed-case placeholder is fine")
            << ok.contacts << "Dear <ContactName>," << ok.subject << QStringList() << ok.messageBytes << none
            << QStringList();
        // An empty text and an empty subject each give a sentence once a contact is ticked; with
        // no contact the list has to stay empty.
        QTest::newRow("nobody ticked: nothing to say")
            << Contacts() << ""
            << "" << QStringList() << qint64(0) << none << QStringList();
        // Two blanks count as no address. Bob's good address adds nothing, so one sentence is
        // expected.
        QTest::newRow("no address") << Contacts { { "Ann Smith", "  " }, { "Bob Jones", "bob@example.org" } }
                                    << ok.mainText << ok.subject << QStringList() << ok.messageBytes << none
                                    << QStringList { "Ann Smith has no e-mail address." };
        // An address that is filled in but has no @ gets a different sentence from a missing one,
        // and the empty name is replaced by "A contact without a name".
        QTest::newRow("unusable address") << Contacts { { "", "ann at example.org" } } << ok.mainText
                                          << ok.subject << QStringList() << ok.messageBytes << none
                                          << QStringList { "A contact without a name has the e-mail address "
                                                           "\"ann at example.org\", which cannot be used." };
        QTest::newRow("address ticked twice, any case")
            << Contacts { { "Ann Smith", "ann@example.org" }, { "Annie", " ANN@example.org" },
                   { "Bob", "bob@example.org" } }
            << ok.mainText << ok.subject << QStringList() << ok.messageBytes << none
            << QStringList { "ann@example.org is ticked 2 times (Ann Smith, Annie) and would get the "
                             "newsletter 2 times." };
        QTest::newRow("no placeholder")
            << ok.contacts << "Dear all," << ok.subject << QStringList() << ok.messageBytes << none
            << QStringList { "The main text has no <CONTACTNAME>, so every contact gets the same page "
                             "without their name." };
        // A near miss takes the place of the sentence about a missing placeholder: the text has no
        // exact one, yet only the miswritten one is reported.
        QTest::newRow("near miss with a blank")
            << ok.contacts << "Dear <CONTACT NAME>," << ok.subject << QStringList() << ok.messageBytes << none
            << QStringList {
                   "The main text has \"<CONTACT NAME>\", which is not replaced by the first name. Write it "
                   "as <CONTACTNAME>."
               };
        // An opening bracket alone makes a near miss. The quoted part ends with the name, without
        // the comma and the text behind it.
        QTest::newRow("near miss without its bracket")
            << ok.contacts << "Dear <ContactName, hello" << ok.subject << QStringList() << ok.messageBytes
            << none
            << QStringList {
                   "The main text has \"<ContactName\", which is not replaced by the first name. Write it as "
                   "<CONTACTNAME>."
               };
        // A correct placeholder does not excuse a wrong one beside it, as the wrong one would not
        // be replaced.
        QTest::newRow("near miss in braces beside the right one")
            << ok.contacts << "Dear <CONTACTNAME> and {CONTACTNAME}" << ok.subject << QStringList()
            << ok.messageBytes << none
            << QStringList { "The main text has \"{CONTACTNAME}\", which is not replaced by the first name. "
                             "Write it as "
                             "<CONTACTNAME>." };
        // Counted without regard to case, so the upper-case and the lower-case one make 2.
        QTest::newRow("placeholder twice")
            << ok.contacts << "Dear <CONTACTNAME>, yes <contactname>!" << ok.subject << QStringList()
            << ok.messageBytes << none
            << QStringList {
                   "The main text has <CONTACTNAME> 2 times; only the first is replaced by the first name, "
                   "the others print as typed."
               };
        // The overflow text arrives as a finished sentence and is passed on unchanged.
        QTest::newRow("main text too long")
            << ok.contacts << ok.mainText << ok.subject << QStringList() << ok.messageBytes
            << "The main text does not fit the page: about 40 words will not print."
            << QStringList { "The main text does not fit the page: about 40 words will not print." };
        QTest::newRow("missing picture")
            << ok.contacts << ok.mainText << ok.subject << QStringList { "/home/ann/gone.jpg" }
            << ok.messageBytes << none
            << QStringList {
                   "The picture /home/ann/gone.jpg is missing or cannot be read; it would print as \"Image "
                   "not available\"."
               };
        QTest::newRow("empty subject") << ok.contacts << ok.mainText << "   " << QStringList()
                                       << ok.messageBytes << none << QStringList { "The subject is empty." };
        // The limit is inclusive: 10 * 1024 * 1024 = 10485760 bytes gives no sentence.
        QTest::newRow("exactly 10 MB is still fine")
            << ok.contacts << ok.mainText << ok.subject << QStringList() << qint64(10 * 1024 * 1024) << none
            << QStringList();
        // The size is shown in millions of bytes, 12500000 / 1000000 = 12.5, while the row above
        // counts in steps of 1024; dividing by 1048576 would show 11.9.
        QTest::newRow("over 10 MB")
            << ok.contacts << ok.mainText << ok.subject << QStringList() << qint64(12500000) << none
            << QStringList {
                   "Each message would be about 12.5 MB with its pictures; many mail servers refuse messages "
                   "over 10 MB."
               };
        // Fixes the order of the list: contacts first, then the main text, then the subject.
        QTest::newRow("several at once, in order") << Contacts { { "Ann Smith", "" } } << "Hello"
                                                   << "" << QStringList() << ok.messageBytes << none
                                                   << QStringList { "Ann Smith has no e-mail address.",
                                                          "The main text has no <CONTACTNAME>, so every "
                                                          "contact gets the same page without their name.",
                                                          "The subject is empty." };
    }
    void findsWhatWouldGoWrong()
    {
        QFETCH(Contacts, contacts);
        QFETCH(QString, mainText);
        QFETCH(QString, subject);
        QFETCH(QStringList, missing);
        QFETCH(qint64, bytes);
        QFETCH(QString, overflow);
        QFETCH(QStringList, expected);
        // Starting from fine() keeps server and sender valid; the six fields the row carries are
        // then overwritten.
        PreSendCheck::Input input = fine();
        input.contacts = contacts;
        input.mainText = mainText;
        input.subject = subject;
        input.missingPictures = missing;
        input.messageBytes = bytes;
        input.textOverflow = overflow;
        QCOMPARE(PreSendCheck::problems(input), expected);
    }

    // Misspelt words are one line among the others, never a reason to stop on their own.
    void misspeltWordsAreAWarning_data()
    {
        QTest::addColumn<int>("misspelt");
        QTest::addColumn<QStringList>("expected");
        // 0 must give no line at all, not one that speaks of 0 words. The rows for 1 and 7 cover
        // singular and plural.
        QTest::newRow("none") << 0 << QStringList();
        QTest::newRow("one") << 1 << QStringList { "1 word may be misspelt in the main text." };
        QTest::newRow("seven") << 7 << QStringList { "7 words may be misspelt in the main text." };
    }
    void misspeltWordsAreAWarning()
    {
        QFETCH(int, misspelt);
        QFETCH(QStringList, expected);
        PreSendCheck::Input input = fine();
        input.misspeltWords = misspelt;
        QCOMPARE(PreSendCheck::problems(input), expected);
    }

    void mailSettingsAreThere_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both set") << "smtp.example.com"
                                  << "family@example.com" << QStringList();
        // An empty server and a sender of blanks only both count as not set, and the server's
        // sentence comes first.
        QTest::newRow("nothing set")
            << ""
            << "   "
            << QStringList { "No mail server is set. Fill it in under \"Configure Email Settings\".",
                   "No sender address is set. Fill it in under \"Configure Email Settings\"." };
        // A sender that is filled in but is no address is quoted back, so the person sees which
        // entry is meant.
        QTest::newRow("sender not an address")
            << "smtp.example.com"
            << "The Fendrys"
            << QStringList {
                   "The sender address \"The Fendrys\" is not a usable e-mail address. Check it under "
                   "\"Configure Email Settings\"."
               };
    }
    void mailSettingsAreThere()
    {
        QFETCH(QString, server);
        QFETCH(QString, sender);
        QFETCH(QStringList, expected);
        // Contacts, text and subject stay those of fine(), so a sentence in the result can come
        // only from the server or the sender.
        PreSendCheck::Input input = fine();
        input.server = server;
        input.senderAddress = sender;
        QCOMPARE(PreSendCheck::problems(input), expected);
    }

    void nearMisses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("misses");
        QTest::newRow("exact") << "Hi <CONTACTNAME>!" << QStringList();
        // Without any bracket the words are ordinary text, even with "contact" and "name" side by
        // side.
        QTest::newRow("plain words are not a placeholder") << "your contact name here" << QStringList();
        // The spelling comes back as typed, brackets included, in the form the sentences of
        // problems() quote.
        QTest::newRow("underscore") << "Hi <CONTACT_NAME>" << QStringList { "<CONTACT_NAME>" };
        QTest::newRow("square brackets") << "Hi [ContactName]" << QStringList { "[ContactName]" };
        QTest::newRow("closing only") << "Hi CONTACTNAME>" << QStringList { "CONTACTNAME>" };
        // The same spelling twice gives one entry, so the person is not told the same thing again.
        QTest::newRow("each spelling once")
            << "{CONTACTNAME} {CONTACTNAME}" << QStringList { "{CONTACTNAME}" };
    }
    void nearMisses()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, misses);
        QCOMPARE(PreSendCheck::nearMisses(text), misses);
    }
};

// The checks work on plain values, so no GUI application is started.
QTEST_GUILESS_MAIN(tst_PreSendCheck)
#include "tst_PreSendCheck.moc"
