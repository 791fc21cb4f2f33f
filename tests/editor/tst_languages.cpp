// The program in the family's language: the language chosen from the locale, the main menu, the
// contact book and the e-mail results in German and French, and the pseudo-language of the build
// (every text wrapped as "⟦…⟧" and a third longer), which finds texts that escape translation or
// are cut at their widget's size.

#include "TestFolders.h"
#include "TestRender.h"
#include "WindowsFixture.h"

#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "DesignSettings.h"
#include "Folders.h"
#include "HelpWindow.h"
#include "Language.h"
#include "MainWindow.h"
#include "PageDocument.h"
#include "PasswordStore.h"
#include "Personalisation.h"
#include "ReportEngine.h"
#include "Table.h"
#include "TextPrimitive.h"
#include "about.h"
#include "additionalimages.h"
#include "borderimages.h"
#include "contactbook.h"
#include "contactdetails.h"
#include "editcontact.h"
#include "emailcontacts2.h"
#include "emailsettings.h"
#include "findduplicates.h"
#include "ideas.h"
#include "importcontacts.h"
#include "it.h"
#include "oneimage.h"
#include "printcontactbook.h"
#include "printcontacts.h"
#include "returnaddress.h"
#include "sendprogress.h"
#include "sendresults.h"
#include "sidetitlewindow.h"
#include "templates.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMultiMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using shell::Language;

namespace {

// Switches the program's language and then reads what windows, menus, reports and pictures show in
// it. Most tests go the same way: environment() turns settings into a made-up environment,
// Language::wanted() derives the languages to try, Language::use() loads the first one it can from
// this folder, and only then is a window or report built. The language holds for the whole
// process, so cleanup() sets it back after each test. The pseudo-language is asked for by name and
// marks translated text with a bracket, which shows up any text that went round the translation.
const QString translations = QStringLiteral(FENDRY_BINARY_DIR "/translations");

// Starts from an empty environment and not from the process's own, so the locale of the machine
// running the tests has no influence.
QProcessEnvironment environment(const QStringList &settings)
{
    QProcessEnvironment env;
    // Splits at the first equals sign: "LANG=de_DE.UTF-8" gives the name "LANG" and the value
    // "de_DE.UTF-8". A further equals sign would stay in the value.
    for (const QString &setting : settings)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return env;
}

// Returns the titles in menu-bar order with their "&" marks left in, so a comparison covers the
// access keys too.
QStringList menuTitles(QMenuBar *bar)
{
    QStringList titles;
    for (QAction *action : bar->actions())
        titles << action->text();
    return titles;
}

} // namespace

class tst_languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void windowsReadTheLanguage_data();
    void windowsReadTheLanguage();
    void pseudoLanguageWrapsEveryText_data();
    void pseudoLanguageWrapsEveryText();
    void layoutWordsAreTranslated();
    void accessKeysStayOneEachInEveryLanguage_data();
    void accessKeysStayOneEachInEveryLanguage();
    void listsNameTheMonthsInTheLanguage_data();
    void listsNameTheMonthsInTheLanguage();
    void missingPictureCardInTheLanguage_data();
    void missingPictureCardInTheLanguage();

private:
    QWidget *open(const QString &window);
    QTemporaryDir m_settingsFolder;
    WindowsFixture m_windows;
    // Set only when open() makes the main window. As a QPointer it turns null when that window is
    // destroyed, so it cannot dangle into the next test.
    QPointer<shell::MainWindow> m_main;
};

void tst_languages::initTestCase()
{
    // QSettings builds its file path from these two names. Together with the path set below, they
    // keep the tests' settings apart from those of the real program.
    QCoreApplication::setOrganizationName(QStringLiteral("FendryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_languages"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
}

void tst_languages::init() { m_windows.init(); }

// The windows go first, while their own language is still in use. An empty list of wanted
// languages then brings back English, as the "nothing set" row shows.
void tst_languages::cleanup()
{
    m_windows.cleanup();
    Language::use(translations, {});
}

void tst_languages::languageFollowsTheLocale_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("used");
    QTest::newRow("LANG") << QStringList { "LANG=de_DE.UTF-8" } << QStringList { "de_DE", "de" } << "de";
    QTest::newRow("LC_ALL before LANG")
        << QStringList { "LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8" } << QStringList { "fr_FR", "fr" } << "fr";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList { "LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8" }
                                             << QStringList { "es_ES", "es" } << "es";
    // LANGUAGE is a list and goes before the locale, and a regional name is followed by its plain
    // language: fr_CA gives fr_CA and fr, then comes de, and LANG adds de_DE. The "de" that LANG
    // would give as well is not repeated.
    QTest::newRow("LANGUAGE first") << QStringList { "LANG=de_DE.UTF-8", "LANGUAGE=fr_CA:de" }
                                    << QStringList { "fr_CA", "fr", "de", "de_DE" } << "fr";
    // The C locale switches translation off, so the list in LANGUAGE counts for nothing and no
    // language is wanted.
    QTest::newRow("LANGUAGE is not read under C")
        << QStringList { "LC_ALL=C", "LANGUAGE=de" } << QStringList {} << "en";
    // No Austrian translation is needed: de_AT is tried first, and the plain "de" after it is
    // found.
    QTest::newRow("Austrian German") << QStringList { "LANG=de_AT.UTF-8" } << QStringList { "de_AT", "de" }
                                     << "de";
    QTest::newRow("no translation: English")
        << QStringList { "LANG=it_IT.UTF-8" } << QStringList { "it_IT", "it" } << "en";
    // English needs no translation file, but it still ends the search: German comes later in the
    // list and must not win merely because a file for it exists.
    QTest::newRow("English asked first") << QStringList { "LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de" }
                                         << QStringList { "en_GB", "en", "de", "de_DE" } << "en";
    QTest::newRow("nothing set") << QStringList {} << QStringList {} << "en";
}

// Tests the two steps apart: first which names the environment leads to, then which of them the
// translations folder can serve. use() returns the language it settled on, and active() must
// report the same one afterwards.
void tst_languages::languageFollowsTheLocale()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, wanted);
    QFETCH(QString, used);
    QCOMPARE(Language::wanted(environment(settings)), wanted);
    QCOMPARE(Language::use(translations, wanted), used);
    QCOMPARE(Language::active(), used);
}

// Builds and shows the window of the given name. Call it after Language::use(), because the texts
// are translated as the window is built. The fixture makes nearly all of them; the results window
// is built here, since it needs an outcome to show.
QWidget *tst_languages::open(const QString &window)
{
    QWidget *shown = nullptr;
    if (window == QLatin1String("main")) {
        m_main = static_cast<shell::MainWindow *>(m_windows.make(QStringLiteral("main window")));
        shown = m_main;
    } else if (window == QLatin1String("sendresults")) {
        // One contact sent and one failed out of two, which are the numbers in the expected
        // totals, such as "1 von 2 gesendet, 1 fehlgeschlagen."
        mail::SendOutcome outcome;
        outcome.contacts = 2;
        outcome.sent = 1;
        mail::ContactResult sent;
        sent.name = QStringLiteral("Ann Smith");
        sent.address = QStringLiteral("ann@example.org");
        sent.state = mail::SendState::Sent;
        mail::ContactResult failed;
        failed.row = 1;
        failed.name = QStringLiteral("Bob Jones");
        failed.state = mail::SendState::Failed;
        failed.error = QStringLiteral("The server refused this address.");
        outcome.results = { sent, failed };
        shown = new mail::sendresults(outcome);
        // Hands the window to the fixture, as this function made it without the fixture's help.
        m_windows.keep(shown);
    } else {
        shown = m_windows.make(window);
    }
    // The result can be null, so callers have to check it before use when they are not sure of the
    // window's name.
    if (shown)
        shown->show();
    return shown;
}

void tst_languages::windowsReadTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("German main menu")
        << "de_DE.UTF-8"
        << "main"
        << "" << QStringList { "&Datei", "&Bearbeiten", "&Sonstiges", "&Hilfe" };
    QTest::newRow("French main menu") << "fr_FR.UTF-8"
                                      << "main"
                                      << "" << QStringList { "&Fichier", "&Édition", "A&utres", "&Aide" };
    QTest::newRow("English main menu") << "C.UTF-8"
                                       << "main"
                                       << "" << QStringList { "&File", "&Edit", "&Other", "&Help" };
    // The blanks in front of the headers are part of the texts, so a translation has to keep them.
    QTest::newRow("German contact book")
        << "de_DE.UTF-8"
        << "contactbook"
        << "window title, headers"
        << QStringList { "Adressbuch", " Vorname", " Nachname", " E-Mail", " Telefon", " Handy" };
    QTest::newRow("French contact book")
        << "fr_FR.UTF-8"
        << "contactbook"
        << "window title, headers"
        << QStringList { "Carnet d’adresses", " Prénom", " Nom", " E-mail", " Téléphone", " Portable" };
    QTest::newRow("German e-mail results") << "de_DE.UTF-8"
                                           << "sendresults"
                                           << "window title, headers, total"
                                           << QStringList { "E-Mail-Ergebnisse", "Name", "E-Mail", "Ergebnis",
                                                  "Grund", "1 von 2 gesendet, 1 fehlgeschlagen." };
    QTest::newRow("French e-mail results") << "fr_FR.UTF-8"
                                           << "sendresults"
                                           << "window title, headers, total"
                                           << QStringList { "Résultats de l’envoi", "Nom", "E-mail",
                                                  "Résultat", "Motif", "1 sur 2 envoyés, 1 en échec." };
    QTest::newRow("About in German") << "de_DE.UTF-8"
                                     << "about"
                                     << "language"
                                     << QStringList { "Über", "Deutsch (die Hilfe ist auf Englisch)" };
    QTest::newRow("About in English") << "C.UTF-8"
                                      << "about"
                                      << "language" << QStringList { "About", "English" };
}

void tst_languages::windowsReadTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    // LC_ALL goes before the other locale settings, so one value is enough to choose the language.
    Language::use(translations, Language::wanted(environment({ QStringLiteral("LC_ALL=") + locale })));
    QPointer<QWidget> shown = open(window);
    QStringList seen;
    if (window == QLatin1String("main")) {
        seen = menuTitles(m_main->menuBar());
    } else {
        seen << shown->windowTitle();
        if (auto *table = shown->findChild<QTableView *>()) {
            // Headers are taken only until as many texts are seen as the row expects. The
            // contact-book rows list the title and five headers, so further columns are not
            // compared. The results rows leave room for one text after the title and four headers,
            // and the total fills it.
            for (int column = 0; column < table->model()->columnCount() && seen.size() < texts.size();
                 ++column)
                seen << table->model()->headerData(column, Qt::Horizontal).toString();
        }
        if (window == QLatin1String("sendresults"))
            seen << static_cast<mail::sendresults *>(shown.data())->totalText();
        if (window == QLatin1String("about"))
            seen << shown->findChild<QLabel *>(QStringLiteral("language"))->text();
    }
    QCOMPARE(seen, texts);
}

void tst_languages::pseudoLanguageWrapsEveryText_data()
{
    QTest::addColumn<QString>("window");
    // The objects whose text is the person's data or the program's own numbers, not a text of the program.
    QTest::addColumn<QStringList>("data");
    QTest::newRow("main window, its menus and the editor") << "main" << QStringList {};
    QTest::newRow("About") << "about" << QStringList { "version" };
    QTest::newRow("contact book") << "contactbook" << QStringList {};
    QTest::newRow("contact editor") << "editcontact" << QStringList {};
    QTest::newRow("contact-book printing") << "printcontactbook" << QStringList {};
    QTest::newRow("return address") << "returnaddress" << QStringList {};
    QTest::newRow("contact import") << "importcontacts" << QStringList {};
    QTest::newRow("duplicates") << "findduplicates" << QStringList {};
    QTest::newRow("print to contacts") << "printcontacts" << QStringList {};
    QTest::newRow("e-mail settings") << "emailsettings" << QStringList {};
    QTest::newRow("e-mail window") << "emailcontacts2" << QStringList {};
    QTest::newRow("send progress") << "sendprogress" << QStringList {};
    QTest::newRow("e-mail results") << "sendresults" << QStringList { "detail" };
    QTest::newRow("ideas") << "ideas" << QStringList {};
    QTest::newRow("templates") << "templates" << QStringList {};
    QTest::newRow("side titles") << "sidetitlewindow" << QStringList {};
    QTest::newRow("additional images") << "additionalimages" << QStringList {};
    QTest::newRow("borders") << "borderimages" << QStringList {};
    QTest::newRow("help") << "help" << QStringList {};
    QTest::newRow("enlarged picture") << "oneimage" << QStringList {};
}

// Opens each window in the pseudo-language and collects two kinds of trouble: texts without the
// opening bracket, which never passed through the translation, and texts wider than their widget.
// Both lists are filled before anything fails, so one run names every place found.
void tst_languages::pseudoLanguageWrapsEveryText()
{
    QFETCH(QString, window);
    QFETCH(QStringList, data);
    QVERIFY(QFile::exists(translations + QStringLiteral("/fendry_pseudo.qm")));
    QCOMPARE(Language::use(translations, { QStringLiteral("pseudo") }), QStringLiteral("pseudo"));
    QPointer<QWidget> shown = open(window);
    // The width checks below compare real sizes, which are settled only once the window has been
    // laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QStringList escaped;
    QStringList cut;
    // A caption without letters ("...", "<<") needs no translation; a picture's tool tip is its file.
    const QRegularExpression letter(QStringLiteral("\\p{L}"));
    // Decides whether a text counts as words at all: "..." has no letter, and a picture's full
    // path has letters but is absolute, so both are passed over.
    auto words = [&](const QString &text) { return text.contains(letter) && !QFileInfo(text).isAbsolute(); };
    auto look = [&](const QString &text, const QString &where) {
        // U+27E6 is the opening bracket that the pseudo-language puts before a text. An English
        // text without it reached the widget untranslated.
        if (words(text) && !text.contains(u'\u27e6'))
            escaped << where + QStringLiteral(": ") + text;
    };
    look(shown->windowTitle(), QStringLiteral("title"));
    auto lookAtWidgets = [&] {
        for (QWidget *widget : shown->findChildren<QWidget *>()) {
            // isVisibleTo() asks whether the widget would show along with the window. It leaves
            // out the pages of a tab box that are not in front, which is why the loop further down
            // turns the pages.
            if (!widget->isVisibleTo(shown) || data.contains(widget->objectName()))
                continue;
            const QString where
                = widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
            look(widget->toolTip(), where + QStringLiteral(" tool tip"));
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                look(label->text(), where);
                // A label that wraps can grow downwards, so only one that must fit on a single
                // line is measured against the width it needs.
                if (!label->wordWrap() && label->width() < label->minimumSizeHint().width())
                    cut << where + QStringLiteral(": ") + label->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                look(button->text(), where);
                // Buttons with a sign in place of words, such as "<<", may be narrower than the
                // style's usual minimum, so only worded ones are measured.
                if (words(button->text()) && button->width() < button->minimumSizeHint().width())
                    cut << where + QStringLiteral(": ") + button->text();
            } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
                look(group->title(), where);
            } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    look(tabs->tabText(tab), where);
                    look(tabs->tabToolTip(tab), where + QStringLiteral(" tool tip"));
                }
            } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
                // The text in a line edit may be the person's own data; only its placeholder is
                // sure to come from the program.
                look(line->placeholderText(), where + QStringLiteral(" placeholder"));
            } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
                for (int section = 0; section < header->count(); ++section)
                    look(header->model()->headerData(section, header->orientation()).toString(), where);
            }
        }
    };
    lookAtWidgets();
    // What the other pages of a tab box show (the main window's "Images" tab) is looked at too.
    for (QTabWidget *tabs : shown->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(shown))
            continue;
        // Page 0 was covered by the first look, so turning starts at page 1.
        for (int page = 1; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // Lets the newly shown page take its layout before its widths are read.
            QCoreApplication::processEvents();
            lookAtWidgets();
        }
        tabs->setCurrentIndex(0);
    }
    // Each turn of a page looks again at the widgets outside the tab box, so the same finding can
    // come up several times.
    escaped.removeDuplicates();
    cut.removeDuplicates();
    // A closed menu is not visible, so the widget search passes it over. Its title and entries are
    // read from its actions instead.
    const QList<QMenu *> menus = shown->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        look(menu->title(), QStringLiteral("menu"));
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                look(action->text(), QStringLiteral("menu ") + menu->title());
    }
    for (const QString &text : std::as_const(escaped))
        qInfo().noquote() << "escaped translation:" << text;
    for (const QString &text : std::as_const(cut))
        qInfo().noquote() << "cut:" << text;
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(u'\n')));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// Three languages times twenty windows make sixty rows, named like "de main" from the first two
// letters of the locale and the window.
void tst_languages::accessKeysStayOneEachInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    for (const char *locale : { "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8" }) {
        for (const char *window : { "main", "about", "contactbook", "editcontact", "printcontactbook",
                 "returnaddress", "importcontacts", "findduplicates", "printcontacts", "emailsettings",
                 "emailcontacts2", "sendprogress", "sendresults", "ideas", "templates", "sidetitlewindow",
                 "additionalimages", "borderimages", "help", "oneimage" })
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(locale).left(2), QLatin1String(window))))
                << QString::fromLatin1(locale) << QString::fromLatin1(window);
    }
}

// A translation chooses its own access keys (Alt+letter): no two controls of a window, and no two
// entries of a menu, may share one.
void tst_languages::accessKeysStayOneEachInEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    Language::use(translations, Language::wanted(environment({ QStringLiteral("LC_ALL=") + locale })));
    QPointer<QWidget> shown = open(window);
    QVERIFY(shown);
    // Captures the character after the mark: "D" from "&Datei", "u" from "A&utres".
    const QRegularExpression mark(QStringLiteral("&([^&])"));
    QStringList twice;
    // Files each text under its access key and reports a key that holds more than one. "&Datei"
    // and "&Drucken" in the same group would both be filed under "d" and give one line with Alt+D
    // and both texts. A text without a mark is left out.
    auto unique = [&](const QStringList &texts, const QString &where) {
        QMultiMap<QChar, QString> keys;
        for (const QString &text : texts) {
            // In a menu entry, what follows a tab is the shortcut shown at the right, which has no
            // part in the access keys.
            const QRegularExpressionMatch found = mark.match(text.section(u'\t', 0, 0));
            // Lower case makes "&D" and "&d" the same key, as they are on the keyboard.
            if (found.hasMatch())
                keys.insert(found.captured(1).at(0).toLower(), text);
        }
        for (const QChar key : keys.uniqueKeys()) {
            if (keys.count(key) > 1)
                twice << QStringLiteral("%1 Alt+%2: %3")
                             .arg(where, key.toUpper(),
                                 QStringList(keys.values(key)).join(QStringLiteral(", ")));
        }
    };
    QStringList controls;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        // Controls on a hidden tab page do not answer to Alt+letter while another page is in
        // front, so they are not held against the visible ones.
        if (!widget->isVisibleTo(shown))
            continue;
        // Buttons, labels, group boxes, tabs and menu-bar titles go into one list because they all
        // compete for Alt+letter in the same window. A label counts only when it has a buddy,
        // since without one Qt gives its "&" no shortcut.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            controls << button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            controls << label->text();
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            controls << box->title();
        else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                controls << tabs->tabText(i);
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions())
                controls << action->text();
        }
    }
    unique(controls, QStringLiteral("window"));
    // Each menu is checked by itself: the letters of its entries matter only while it is open, so
    // two menus may use the same one.
    for (QMenu *menu : shown->findChildren<QMenu *>()) {
        QStringList entries;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        unique(entries, menu->title());
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
}

// The words the report layouts print themselves ("Phone Book", "Page {page}") reach the translators
// through the list in output/core/LayoutWords.cpp, which lupdate reads.
void tst_languages::layoutWordsAreTranslated()
{
    QCOMPARE(Language::use(translations, { QStringLiteral("pseudo") }), QStringLiteral("pseudo"));
    const QRegularExpression reference(QStringLiteral("\\{[^}]*\\}"));
    QStringList missing;
    // Goes through a layout to any depth and collects the texts that have no translation. It is a
    // std::function because the lambda has to call itself by name.
    std::function<void(const QJsonValue &)> walk = [&](const QJsonValue &value) {
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                walk(item);
            return;
        }
        // A number, a plain string or a null becomes an empty object here, so the loop does
        // nothing and the recursion ends.
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString text = it.value().toString();
            // Only a string stored under "text" is printed wording. Every other member, even a
            // "text" that is not a string, is searched further.
            if (it.key() != QLatin1String("text") || !it.value().isString()) {
                walk(it.value());
            } else if (QString(text).remove(reference).contains(
                           QRegularExpression(QStringLiteral("[A-Za-z]")))
                && !QCoreApplication::translate("reports", text.toUtf8().constData()).contains(u'\u27e6')) {
                missing << text;
            }
        }
    };
    const QDir reports(QStringLiteral(FENDRY_SOURCE_DIR "/reports"));
    const QStringList files = reports.entryList({ QStringLiteral("*.json") });
    // With no layouts found, the loop below would check nothing and the test would pass for the
    // wrong reason.
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        QFile file(reports.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        walk(QJsonDocument::fromJson(file.readAll()).object());
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("Add these to output/core/LayoutWords.cpp:\n") + missing.join(u'\n')));
}

// Each language needs two forms, one with a year and one without, because the second birthday is
// stored as "08/17". Word order and small words change along with the month: "5. März 1961", "5 de
// marzo de 1961".
void tst_languages::listsNameTheMonthsInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("dates"); ///< as the birthday list prints them, in its order
    QTest::newRow("English") << "C.UTF-8" << QStringList { "March 5, 1961", "August 17" };
    QTest::newRow("German") << "de_DE.UTF-8" << QStringList { "5. März 1961", "17. August" };
    QTest::newRow("French") << "fr_FR.UTF-8" << QStringList { "5 mars 1961", "17 août" };
    QTest::newRow("Spanish") << "es_ES.UTF-8" << QStringList { "5 de marzo de 1961", "17 de agosto" };
}

// The birthday list writes the month in the program's language; the stored birthday stays MM/DD/YYYY.
void tst_languages::listsNameTheMonthsInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, dates);
    Language::use(translations, Language::wanted(environment({ QStringLiteral("LC_ALL=") + locale })));
    store::DataView view(m_windows.folders().data());
    store::Table &contacts = view.open(QStringLiteral("contacts"));
    contacts.first();
    contacts.setValue(QStringLiteral("birthday"), QStringLiteral("03/05/1961"));
    QVERIFY(contacts.commit(true));
    contacts.next();
    contacts.setValue(QStringLiteral("birthday"), QStringLiteral("08/17"));
    QVERIFY(contacts.commit(true));
    // Both birthdays have to be committed before this line, since the list is built from the
    // stored contacts. In birthday order March 5 comes before August 17, which is the order of the
    // expected dates.
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false, store::ScratchOrder::Birthday);
    const auto document
        = output::runReport(view, QStringLiteral("birthdaylist"), QStringLiteral("tan"), testContext());
    QStringList shown;
    // The cast is unchecked and relies on the layout's "birthday" items being text.
    for (const auto *date : document->find(0, QStringLiteral("birthday")))
        shown << static_cast<const output::TextPrimitive *>(date)->text();
    QCOMPARE(shown, dates);
    // Goes back to the first contact and reads the field again: the month's name belongs to the
    // print only and must not find its way into the table.
    contacts.first();
    QCOMPARE(contacts.value(QStringLiteral("birthday")).toString(), QStringLiteral("03/05/1961"));
}

void tst_languages::missingPictureCardInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("card");
    QTest::newRow("English") << "C.UTF-8"
                             << "imagenotavailable.jpg";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "imagenotavailable_de.jpg";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "imagenotavailable_fr.jpg";
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << "imagenotavailable_es.jpg";
    // There is no card for the pseudo-language, so this row covers the fallback: the name is left
    // as it is and the English card is found.
    QTest::newRow("pseudo-language: the English card") << "pseudo"
                                                       << "imagenotavailable.jpg";
}

// A contact without a photo keeps "imagenotavailable.jpg"; what shows is the card in the program's language.
void tst_languages::missingPictureCardInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, card);
    // "pseudo" is not a locale, so it goes straight to use() and does not pass through the
    // environment.
    if (locale == QLatin1String("pseudo"))
        Language::use(translations, { locale });
    else
        Language::use(translations, Language::wanted(environment({ QStringLiteral("LC_ALL=") + locale })));
    // The name asked for is the same in every row; only the language in use changes the file that
    // comes back.
    const QString found = testFolders().resolve(QStringLiteral("imagenotavailable.jpg"));
    QCOMPARE(QFileInfo(found).fileName(), card);
    // A matching name alone would not show that the card is there. Loading it proves that the file
    // exists and can be read as a picture.
    QVERIFY(!QImage(found).isNull());
}

QTEST_MAIN(tst_languages)
#include "tst_languages.moc"
