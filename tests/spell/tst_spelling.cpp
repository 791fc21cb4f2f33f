// Spell checking as the person types: which words are underlined in the text boxes, the words the
// program knows besides the dictionary, the context menu, and the person's own word list.

#include "TestFolders.h"

#include "DataFolder.h"
#include "DataView.h"
#include "LineUnderline.h"
#include "SpellCheck.h"
#include "SpellHighlighter.h"
#include "SpellMenu.h"
#include "Spelling.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

using spell::Spelling;
using spell::WordRange;

// A new Spelling on the same data folder stands for a restart of the program: what must last is
// read again by the second object, and what lasts for one run is lost with the first.
class tst_spelling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void underlined_data();
    void underlined();
    void suggestions();
    void dictionaryOfEachLanguage_data();
    void dictionaryOfEachLanguage();
    void addToDictionarySurvivesRestart();
    void ignoreAllLastsForTheRun();
    void languageIsRememberedPerFamily();
    void contextMenuOffersSuggestionsFirst();
    void longTextIsCheckedToTheEndAndChangedParagraphsAgain();
    void underliningIsNoChangeOfTheText();
    void boxesMadeBeforeTheDictionaryIsReadAreUnderlinedWhenItIs();

private:
    QStringList underlinedWords(const QString &text, const QString &language);
    QStringList wordsOf(const QString &text, const QList<WordRange> &ranges);

    // Replaced by init() before each test and data row, so own words and contacts do not carry
    // over.
    std::unique_ptr<TestFolders> m_folders;
    // Holds the settings for the whole test run; init() empties them instead of replacing the
    // folder.
    QTemporaryDir m_settings;
};

void tst_spelling::initTestCase()
{
    // A QSettings made without arguments finds its store by these two names, so they are set
    // before the first one is made.
    QCoreApplication::setOrganizationName(QStringLiteral("FendryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_spelling"));
    // Sends the tests' settings to the temporary folder, so that the clear() in init() does not
    // reach the person's own. It affects objects made afterwards, hence its place here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the dictionary follows it
    QVERIFY2(spell::SpellDictionary::installed().contains(QStringLiteral("en_US")),
        "hunspell-en-us must be installed");
}

// Besides an empty state, each test gets one contact whose names and address are in no dictionary,
// so a text using them stays free of underlines only if the contacts are consulted.
void tst_spelling::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    QSettings().clear();
    store::DataView view(m_folders->data());
    store::Table &contacts = view.open(QStringLiteral("contacts"));
    contacts.append();
    contacts.setValue(QStringLiteral("fname"), QStringLiteral("Ottoline"));
    contacts.setValue(QStringLiteral("lname"), QStringLiteral("Quarshie-Mbeki"));
    contacts.setValue(QStringLiteral("address"), QStringLiteral("14 Grzybowska Lane\nWroclawek"));
    // The Spelling objects are given just the folder, so the record must be stored before a test
    // makes one.
    QVERIFY(contacts.commit());
}

// Cuts out the words by start and length, in the order of the ranges. The text must be the one the
// ranges were counted in: for a text block, that block's own text and not the whole document.
QStringList tst_spelling::wordsOf(const QString &text, const QList<WordRange> &ranges)
{
    QStringList words;
    for (const WordRange &range : ranges)
        words << text.mid(range.start, range.length);
    return words;
}

void tst_spelling::underlined_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wrong");
    QTest::newRow("a misspelt word") << "We had a lovly day at the lake." << QStringList { "lovly" };
    QTest::newRow("correct words") << "We had a lovely day at the lake." << QStringList {};
    // "Ottolin" is one letter short of the contact's name and must still be underlined: a known
    // name does not excuse words that merely resemble it.
    QTest::newRow("a contact's first and last name")
        << "Ottoline Quarshie-Mbeki came too, and Ottolin did not." << QStringList { "Ottolin" };
    QTest::newRow("a contact's address") << "They moved to Grzybowska Lane in Wroclawek." << QStringList {};
    QTest::newRow("the placeholder") << "Dear <CONTACTNAME>, hello!" << QStringList {};
    // No space follows the placeholder, so skipping has to stop at its end and not run on to the
    // next blank.
    QTest::newRow("the placeholder against a misspelt word")
        << "<CONTACTNAME>,lovly to see you" << QStringList { "lovly" };
    // "exampel" would be wrong as a word; the address has to be left out as a whole. The same
    // holds for "nwes" in the web address below.
    QTest::newRow("an e-mail address") << "Write to gran.qzx@exampel.org soon." << QStringList {};
    QTest::newRow("web addresses") << "See https://fendry.example/nwes and www.qzxfamily.example."
                                   << QStringList {};
    QTest::newRow("numbers") << "We came 3rd on 12/07/2026, 1,500 people." << QStringList {};
    // Both the straight and the typographic apostrophe belong to a word, while leaving it out is a
    // mistake.
    QTest::newRow("apostrophes") << "It's the children\u2019s boat, isnt it?" << QStringList { "isnt" };
}

// Checks one text in both kinds of box, requires the same result from each and returns it. Only
// the first block is read, so the text must be a single paragraph.
QStringList tst_spelling::underlinedWords(const QString &text, const QString &language)
{
    Spelling spelling(m_folders->data());
    spelling.setLanguage(spell::family::mainText, language);
    QPlainTextEdit box;
    box.setPlainText(text);
    auto *highlighter = spell::checkSpelling(&box, spell::family::mainText, spelling);
    box.show();
    // The Qt Test macros contain a plain return, which does not compile in a function that returns
    // a value; the lambda gives them a void one. A failure is recorded, but this function goes on.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!highlighter->isPending(), 20000); }();
    QCoreApplication::processEvents();
    const QTextBlock block = box.document()->firstBlock();
    const QStringList inBox = wordsOf(text, spell::SpellHighlighter::underlined(block));

    QLineEdit line;
    auto *underline = spell::checkSpelling(&line, spell::family::mainText, spelling);
    // Here the text arrives after checking was attached, whereas the box above had its text
    // before; both orders must work. The result is read without waiting, since the dictionary is
    // in by now.
    line.setText(text);
    const QStringList inLine = wordsOf(text, underline->misspelt());
    [&] { QCOMPARE(inLine, inBox); }();
    return inBox;
}

void tst_spelling::underlined()
{
    QFETCH(QString, text);
    QFETCH(QStringList, wrong);
    QCOMPARE(underlinedWords(text, QStringLiteral("en_US")), wrong);
}

void tst_spelling::suggestions()
{
    Spelling spelling(m_folders->data());
    const QStringList offered = spelling.suggestions(QStringLiteral("en_US"), u"Newsleter");
    QVERIFY2(offered.contains(QStringLiteral("Newsletter")), qPrintable(offered.join(u',')));
    QVERIFY(offered.size() <= 5);
}

// Each text holds a word in its right and its wrong spelling, so a dictionary that accepts
// everything fails just as one that knows nothing does.
void tst_spelling::dictionaryOfEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wrong");
    QTest::newRow("German") << "de_DE"
                            << "Die Familie und die Famillie" << QStringList { "Famillie" };
    QTest::newRow("French") << "fr_FR"
                            << "La famille et la familel" << QStringList { "familel" };
    QTest::newRow("Spanish") << "es_ES"
                             << "La familia y la familai" << QStringList { "familai" };
    QTest::newRow("British English") << "en_GB"
                                     << "The colour and the colr" << QStringList { "colr" };
}

void tst_spelling::dictionaryOfEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QStringList, wrong);
    // Names the missing dictionary in the failure, instead of leaving a puzzling difference in the
    // underlined words.
    QVERIFY2(spell::SpellDictionary::installed().contains(language), qPrintable(language));
    QCOMPARE(underlinedWords(text, language), wrong);
}

void tst_spelling::addToDictionarySurvivesRestart()
{
    const QString word = QStringLiteral("Fendryish");
    {
        Spelling spelling(m_folders->data());
        // Shows that the word is unknown at first; otherwise the later "Correct" would prove
        // nothing.
        QCOMPARE(spelling.check(QStringLiteral("en_US"), word), Spelling::Answer::Misspelt);
        spelling.addToDictionary(word);
        QCOMPARE(spelling.check(QStringLiteral("en_US"), word), Spelling::Answer::Correct);
    }
    // The first object is gone by now, so the word can come from the stored list alone.
    Spelling again(m_folders->data());
    QCOMPARE(again.check(QStringLiteral("en_US"), word), Spelling::Answer::Correct);
    // Added under no particular language, the word counts in German as well.
    QCOMPARE(again.check(QStringLiteral("de_DE"), word), Spelling::Answer::Correct);
    QFile list(Spelling::ownWordsFile(m_folders->data()));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The whole file is compared: one word, once, ended by a line feed.
    QCOMPARE(list.readAll(), QByteArray("Fendryish\n"));
}

void tst_spelling::ignoreAllLastsForTheRun()
{
    {
        Spelling spelling(m_folders->data());
        // Ignoring the capitalised form covers the small one too, as the empty result for both
        // words shows.
        spelling.ignoreAll(QStringLiteral("Grandpaish"));
        QCOMPARE(
            spelling.misspelt(QStringLiteral("en_US"), u"Grandpaish and grandpaish"), QList<WordRange> {});
    }
    Spelling again(m_folders->data());
    QCOMPARE(again.misspelt(QStringLiteral("en_US"), u"Grandpaish").size(), 1);
}

void tst_spelling::languageIsRememberedPerFamily()
{
    {
        Spelling spelling(m_folders->data());
        // Nothing has been chosen yet, so this is the language of the locale set in
        // initTestCase().
        QCOMPARE(spelling.language(spell::family::mail), QStringLiteral("en_US"));
        spelling.setLanguage(spell::family::mail, QStringLiteral("fr_FR"));
    }
    Spelling again(m_folders->data());
    QCOMPARE(again.language(spell::family::mail), QStringLiteral("fr_FR"));
    // The choice for one family leaves the others at the default.
    QCOMPARE(again.language(spell::family::headline), QStringLiteral("en_US"));
}

void tst_spelling::contextMenuOffersSuggestionsFirst()
{
    Spelling spelling(m_folders->data());
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("Our Newsleter is here"));
    spell::checkSpelling(&box, spell::family::mainText, spelling);
    box.show();
    // The click position is taken from the layout of the text, so the box must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTextCursor inWord(box.document());
    // "Newsleter" begins at position 4, so 6 lies inside it, after "Ne".
    inWord.setPosition(6);
    const QPoint at = box.cursorRect(inWord).center();
    std::unique_ptr<QMenu> menu(spell::SpellMenu::menuFor(&box, spelling, spell::family::mainText, at));
    QStringList texts;
    // Separators have no text of their own; the dash makes their place in the list testable.
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts.first(), QStringLiteral("Newsletter"));
    const int learn = int(texts.indexOf(QStringLiteral("Add to Dictionary")));
    // At least one suggestion and a separator come before the entry, so its index is 2 or more;
    // with five suggestions at 0 to 4 and the separator at 5, it is at most 6.
    QVERIFY2(learn > 1 && learn <= 6, qPrintable(texts.join(u'|')));
    QCOMPARE(texts.value(learn - 1), QStringLiteral("-"));
    QCOMPARE(texts.value(learn + 1), QStringLiteral("Ignore All"));
    QCOMPARE(texts.value(learn + 2), QStringLiteral("Spelling Language"));
    QMenu *languages = menu->findChild<QMenu *>(QStringLiteral("spellinglanguage"));
    QVERIFY(languages);
    QCOMPARE(languages->actions().size(), spelling.languages().size());

    // Choosing a suggestion replaces just the word under the pointer and leaves the rest of the
    // line.
    menu->actions().first()->trigger();
    QCOMPARE(box.toPlainText(), QStringLiteral("Our Newsletter is here"));

    // On a correct word only the language is offered above the usual entries.
    std::unique_ptr<QMenu> plain(spell::SpellMenu::menuFor(&box, spelling, spell::family::mainText, at));
    QCOMPARE(plain->actions().first()->text(), QStringLiteral("Spelling Language"));
}

void tst_spelling::longTextIsCheckedToTheEndAndChangedParagraphsAgain()
{
    Spelling spelling(m_folders->data());
    QString text;
    // About 1,600 paragraphs, far more than the box shows at once.
    for (int n = 0; text.size() < 100000; ++n)
        text += QStringLiteral("Paragraph %1 of a long letter about the summer at the lake.\n").arg(n);
    // The one mistake stands in the last paragraph, so it is found only if checking goes on beyond
    // the visible part.
    text += QStringLiteral("The very lastt line.");
    QPlainTextEdit box;
    box.setPlainText(text);
    auto *highlighter = spell::checkSpelling(&box, spell::family::mainText, spelling);
    box.show();
    QTRY_VERIFY_WITH_TIMEOUT(!highlighter->isPending(), 30000);
    const QTextBlock last = box.document()->lastBlock();
    QCOMPARE(wordsOf(last.text(), spell::SpellHighlighter::underlined(last)), QStringList { "lastt" });

    QTextCursor cursor(box.document()->findBlockByNumber(3));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" Wrongg"));
    // This works because the edit makes the highlighter pending again at once; the wait would
    // otherwise end before the paragraph had been checked.
    QTRY_VERIFY_WITH_TIMEOUT(!highlighter->isPending(), 30000);
    // The block is fetched again, since the edit came after the earlier look at the document.
    const QTextBlock changed = box.document()->findBlockByNumber(3);
    QCOMPARE(wordsOf(changed.text(), spell::SpellHighlighter::underlined(changed)), QStringList { "Wrongg" });
}

// Boxes bound to the newsletter record store what they show at each change: an underline set in the
// background must not look like one, or a box not yet filled would store its emptiness.
void tst_spelling::underliningIsNoChangeOfTheText()
{
    Spelling spelling(m_folders->data());
    QPlainTextEdit box;
    QString text;
    for (int n = 0; n < 2000; ++n)
        text += QStringLiteral("Paragraf %1 with a lovly word.\n").arg(n);
    box.setPlainText(text);
    int changes = 0;
    // Connected after the text was set, which is a change itself; from here on the count must stay
    // at 0.
    connect(&box, &QPlainTextEdit::textChanged, this, [&changes] { ++changes; });
    auto *highlighter = spell::checkSpelling(&box, spell::family::mainText, spelling);
    box.show();
    QTRY_VERIFY_WITH_TIMEOUT(!highlighter->isPending(), 30000);
    // Makes the finished text be checked again, so taking underlines away is covered as well as
    // setting them.
    spelling.ignoreAll(QStringLiteral("lovly"));
    QTRY_VERIFY_WITH_TIMEOUT(!highlighter->isPending(), 30000);
    // The text ends with a line feed, which leaves an empty last block; the one before it holds
    // the last words.
    const QTextBlock last = box.document()->lastBlock().previous();
    QCOMPARE(wordsOf(last.text(), spell::SpellHighlighter::underlined(last)), QStringList { "Paragraf" });
    QCOMPARE(changes, 0);
    QCOMPARE(box.toPlainText(), text);
}

// The dictionary is read on a thread of its own while the first window comes up: boxes made before it
// is in are underlined when it arrives, without being typed in.
void tst_spelling::boxesMadeBeforeTheDictionaryIsReadAreUnderlinedWhenItIs()
{
    Spelling spelling(m_folders->data()); // nothing read yet
    spelling.setLanguage(spell::family::mainText, QStringLiteral("en_US"));
    const QString text = QStringLiteral("We had a lovly day.");
    QLineEdit line;
    line.setText(text);
    auto *underline = spell::checkSpelling(&line, spell::family::mainText, spelling);
    QPlainTextEdit box;
    box.setPlainText(text);
    auto *highlighter = spell::checkSpelling(&box, spell::family::mainText, spelling);
    box.show();
    // The underline of a line edit is awaited by its result. No event loop has run since the boxes
    // were made, so the arrival of the dictionary falls into these waits.
    QTRY_COMPARE_WITH_TIMEOUT(wordsOf(text, underline->misspelt()), QStringList { "lovly" }, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!highlighter->isPending(), 20000);
    QCOMPARE(wordsOf(text, spell::SpellHighlighter::underlined(box.document()->firstBlock())),
        QStringList { "lovly" });
}

QTEST_MAIN(tst_spelling)
#include "tst_spelling.moc"
