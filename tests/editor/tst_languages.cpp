// The program in the family's language: the language chosen from the locale, the main menu, the
// contact book and the e-mail results in German and French, and the pseudo-language of the build
// (every text wrapped as "⟦…⟧" and a third longer), which finds texts that escape translation or
// are cut at their widget's size.

#include "TestFolders.h"

#include "DataFolder.h"
#include "Language.h"
#include "MainWindow.h"
#include "about.h"
#include "contactbook.h"
#include "it.h"
#include "sendresults.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <functional>

using shell::Language;

namespace {

const QString translations = QStringLiteral(FENDRY_BINARY_DIR "/translations");

QProcessEnvironment environment(const QStringList &settings)
{
    QProcessEnvironment env;
    for (const QString &setting : settings)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return env;
}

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
    void init();
    void cleanup() { Language::use(translations, {}); }
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void windowsReadTheLanguage_data();
    void windowsReadTheLanguage();
    void pseudoLanguageWrapsEveryText_data();
    void pseudoLanguageWrapsEveryText();
    void layoutWordsAreTranslated();

private:
    QWidget *open(const QString &window);
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<shell::MainWindow> m_main;
};

void tst_languages::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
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
    QTest::newRow("LANGUAGE first") << QStringList { "LANG=de_DE.UTF-8", "LANGUAGE=fr_CA:de" }
                                    << QStringList { "fr_CA", "fr", "de", "de_DE" } << "fr";
    QTest::newRow("LANGUAGE is not read under C")
        << QStringList { "LC_ALL=C", "LANGUAGE=de" } << QStringList {} << "en";
    QTest::newRow("Austrian German") << QStringList { "LANG=de_AT.UTF-8" } << QStringList { "de_AT", "de" }
                                     << "de";
    QTest::newRow("no translation: English")
        << QStringList { "LANG=it_IT.UTF-8" } << QStringList { "it_IT", "it" } << "en";
    QTest::newRow("English asked first") << QStringList { "LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de" }
                                         << QStringList { "en_GB", "en", "de", "de_DE" } << "en";
    QTest::newRow("nothing set") << QStringList {} << QStringList {} << "en";
}

void tst_languages::languageFollowsTheLocale()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, wanted);
    QFETCH(QString, used);
    QCOMPARE(Language::wanted(environment(settings)), wanted);
    QCOMPARE(Language::use(translations, wanted), used);
    QCOMPARE(Language::active(), used);
}

QWidget *tst_languages::open(const QString &window)
{
    QWidget *shown = nullptr;
    if (window == QLatin1String("main")) {
        m_main = std::make_unique<shell::MainWindow>();
        shell::it::install(m_main.get());
        shown = m_main.get();
    } else if (window == QLatin1String("about")) {
        shown = shell::about::display();
    } else if (window == QLatin1String("contactbook")) {
        shown = new contacts::contactbook(QStringLiteral("blue"));
    } else if (window == QLatin1String("sendresults")) {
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
    }
    if (window != QLatin1String("main") && window != QLatin1String("about"))
        shown->setAttribute(Qt::WA_DeleteOnClose);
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
                                      << "" << QStringList { "&Fichier", "&Édition", "&Autres", "&Aide" };
    QTest::newRow("English main menu") << "C.UTF-8"
                                       << "main"
                                       << "" << QStringList { "&File", "&Edit", "&Other", "&Help" };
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
    Language::use(translations, Language::wanted(environment({ QStringLiteral("LC_ALL=") + locale })));
    QPointer<QWidget> shown = open(window);
    QStringList seen;
    if (window == QLatin1String("main")) {
        seen = menuTitles(m_main->menuBar());
    } else {
        seen << shown->windowTitle();
        if (auto *table = shown->findChild<QTableView *>()) {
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
    if (shown && shown != m_main.get())
        shown->close();
    m_main.reset();
}

void tst_languages::pseudoLanguageWrapsEveryText_data()
{
    QTest::addColumn<QString>("window");
    // The objects whose text is the person's data or the program's own numbers, not a text of the program.
    QTest::addColumn<QStringList>("data");
    QTest::newRow("main window and its menus") << "main" << QStringList {};
    QTest::newRow("About") << "about" << QStringList { "version" };
    QTest::newRow("contact book") << "contactbook" << QStringList {};
    QTest::newRow("e-mail results") << "sendresults" << QStringList { "detail" };
}

void tst_languages::pseudoLanguageWrapsEveryText()
{
    QFETCH(QString, window);
    QFETCH(QStringList, data);
    QVERIFY(QFile::exists(translations + QStringLiteral("/fendry_pseudo.qm")));
    QCOMPARE(Language::use(translations, { QStringLiteral("pseudo") }), QStringLiteral("pseudo"));
    QPointer<QWidget> shown = open(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QStringList escaped;
    QStringList cut;
    auto look = [&](const QString &text, const QString &where) {
        if (!text.trimmed().isEmpty() && !text.contains(u'\u27e6'))
            escaped << where + QStringLiteral(": ") + text;
    };
    look(shown->windowTitle(), QStringLiteral("title"));
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(shown) || data.contains(widget->objectName()))
            continue;
        const QString where = widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
        look(widget->toolTip(), where + QStringLiteral(" tool tip"));
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            look(label->text(), where);
            if (!label->wordWrap() && label->width() < label->minimumSizeHint().width())
                cut << where + QStringLiteral(": ") + label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            look(button->text(), where);
            if (!button->text().isEmpty() && button->width() < button->minimumSizeHint().width())
                cut << where + QStringLiteral(": ") + button->text();
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            look(group->title(), where);
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            for (int section = 0; section < header->count(); ++section)
                look(header->model()->headerData(section, header->orientation()).toString(), where);
        }
    }
    const QList<QMenu *> menus = shown->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        look(menu->title(), QStringLiteral("menu"));
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                look(action->text(), QStringLiteral("menu ") + menu->title());
    }
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(u'\n')));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    if (shown && shown != m_main.get())
        shown->close();
    m_main.reset();
}

// The words the report layouts print themselves ("Phone Book", "Page {page}") reach the translators
// through the list in output/core/LayoutWords.cpp, which lupdate reads.
void tst_languages::layoutWordsAreTranslated()
{
    QCOMPARE(Language::use(translations, { QStringLiteral("pseudo") }), QStringLiteral("pseudo"));
    const QRegularExpression reference(QStringLiteral("\\{[^}]*\\}"));
    QStringList missing;
    std::function<void(const QJsonValue &)> walk = [&](const QJsonValue &value) {
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                walk(item);
            return;
        }
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString text = it.value().toString();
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

QTEST_MAIN(tst_languages)
#include "tst_languages.moc"
