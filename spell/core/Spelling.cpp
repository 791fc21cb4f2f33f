/*
 * Decides whether a word is spelt right, from the language's dictionary and three sets of further
 * known words: own, contacts' and ignored. A dictionary comes in either through isReady(), which
 * reads it on another thread and announces it with wordsChanged(), or through dictionary(), which
 * waits for it. Words pass through TextWords on the way into the sets and into check(), so both
 * sides are cut and folded alike. The contacts are read again at the next check() after their
 * table has changed. The sets and maps are not locked and belong to one thread.
 */
#include "Spelling.h"

#include "ChangeNotifier.h"
#include "DataFolder.h"
#include "RowWriter.h"
#include "Schema.h"
#include "StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>

namespace spell {

namespace {

QString settingsKey(const QString &family) { return QStringLiteral("spelling/") + family; }

QString folded(QStringView word) { return TextWords::normalised(word).toLower(); }

} // namespace

Spelling::Spelling(const QString &dataFolder)
    : m_dataFolder(dataFolder)
{
    readOwnWords();
    connect(&store::ChangeNotifier::instance(), &store::ChangeNotifier::tableChanged, this,
        [this](const QString &table) {
            if (table == QLatin1String("contacts"))
                m_contactsStale = true;
        });
}

Spelling::~Spelling()
{
    // A reading thread posts its arrival to this object as its last step, so the object must stay
    // whole until those threads have ended.
    for (auto &[language, reading] : m_reading)
        reading.wait();
}

Spelling &Spelling::shared()
{
    // Process-wide because the dictionaries are read once for the whole run and every text box of every
    // window shares them and the words ignored; the windows' thread only. Start-up points it at the run's
    // data folder (useDataFolder).
    static Spelling *run = new Spelling(QString());
    return *run;
}

void Spelling::useDataFolder(const QString &dataFolder)
{
    if (dataFolder == m_dataFolder)
        return;
    m_dataFolder = dataFolder;
    readOwnWords();
    // The own words are read at once, the contacts only at the next check(). The ignored words
    // stay, as they belong to the run and not to the folder.
    m_contactsStale = true;
    emit wordsChanged();
}

QString Spelling::ownWordsFile(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("own-words.txt"));
}

QStringList Spelling::languages() const
{
    QStringList languages = SpellDictionary::installed();
    const QString first = defaultLanguage();
    // The default can be a language without a dictionary; then nothing is removed and it is not
    // put into the list.
    if (languages.removeAll(first) > 0)
        languages.prepend(first);
    return languages;
}

QString Spelling::defaultLanguage()
{
    const QStringList installed = SpellDictionary::installed();
    const QLocale locale;
    const QString name = locale.name(); // "de_DE"
    if (installed.contains(name))
        return name;
    // Another country's form of the same language will do: "de_AT" gives the prefix "de_" and
    // finds "de_DE". "en_AU" gets "en_US" before "en_GB" when both are installed, as installed()
    // lists it first.
    const QString prefix = name.section(u'_', 0, 0) + u'_';
    for (const QString &language : installed)
        if (language.startsWith(prefix))
            return language;
    return QStringLiteral("en_US");
}

QString Spelling::language(const QString &family) const
{
    auto found = m_languages.constFind(family);
    if (found == m_languages.constEnd()) {
        QString chosen = QSettings().value(settingsKey(family)).toString();
        // A remembered language whose dictionary is gone gives way to the default for this run.
        // The setting is left as it is, so the choice holds again once the dictionary is back.
        if (chosen.isEmpty() || SpellDictionary::pathOf(chosen).isEmpty())
            chosen = defaultLanguage();
        found = m_languages.insert(family, chosen);
    }
    return *found;
}

void Spelling::setLanguage(const QString &family, const QString &language)
{
    if (this->language(family) == language)
        return;
    m_languages.insert(family, language);
    QSettings().setValue(settingsKey(family), language);
    emit languageChanged(family);
}

QString Spelling::languageName(const QString &language)
{
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return QStringLiteral("%1 (%2)").arg(name, locale.nativeTerritoryName());
}

SpellDictionary &Spelling::dictionary(const QString &language)
{
    // The map entry is made empty here and filled below, from the background reading if one was
    // begun, else by reading on the spot. Entries are not removed or replaced later, so the
    // returned reference stays good.
    auto &slot = m_dictionaries[language];
    if (!slot) {
        if (auto reading = m_reading.find(language); reading != m_reading.end()) {
            // get() waits until the reading is done and can be called only once on a future, hence
            // the erase that follows.
            slot = reading->second.get();
            m_reading.erase(reading);
        } else {
            slot = std::make_unique<SpellDictionary>(language);
        }
    }
    return *slot;
}

bool Spelling::isReady(const QString &language)
{
    // Asked before m_dictionaries, because check() may already have taken the dictionary in
    // through dictionary() while its announcement is still queued.
    if (m_unannounced.contains(language))
        return false; // being read, or read with its arrival not told yet
    if (m_dictionaries.count(language) > 0)
        return true;
    // Marked before the thread starts, so a second call does not start another reading.
    m_unannounced.insert(language);
    // A dictionary is plain data once read: it is made on the reading thread and then used here only.
    // Its arrival is told once, from the event loop, whoever took it in first.
    m_reading.emplace(language, std::async(std::launch::async, [this, language] {
        auto read = std::make_unique<SpellDictionary>(language);
        QMetaObject::invokeMethod(
            this,
            [this, language] {
                if (!m_unannounced.remove(language))
                    return;
                dictionary(language); // its reading thread is ending: waits a moment at most
                emit wordsChanged();
            },
            Qt::QueuedConnection);
        return read;
    }));
    return false;
}

Spelling::Answer Spelling::check(const QString &language, QStringView word, bool mayLookUp)
{
    if (m_contactsStale)
        readContactWords();
    const QString plain = TextWords::normalised(word);
    SpellDictionary &words = dictionary(language);
    // Without leave to look up, the sets are still asked, since they need no dictionary. A word
    // found there is settled now; another one has to be asked about again.
    if (!mayLookUp && !words.isKnown(plain)) {
        const QString lower = plain.toLower();
        if (m_ownWords.contains(lower) || m_contactWords.contains(lower) || m_ignored.contains(lower))
            return Answer::Correct;
        return Answer::NotLookedUp;
    }
    // The dictionary gets the word with its capitals, which can matter to the spelling; the sets
    // compare in lower case. SpellDictionary keeps only the dictionary's own answer, so a word
    // added or ignored later counts at once without clearing anything.
    if (words.spell(plain))
        return Answer::Correct;
    const QString lower = plain.toLower();
    if (m_ownWords.contains(lower) || m_contactWords.contains(lower) || m_ignored.contains(lower))
        return Answer::Correct;
    return Answer::Misspelt;
}

QList<WordRange> Spelling::misspelt(const QString &language, QStringView text)
{
    QList<WordRange> wrong;
    for (const WordRange &word : TextWords::split(text))
        if (check(language, text.mid(word.start, word.length)) == Answer::Misspelt)
            wrong.append(word);
    return wrong;
}

QStringList Spelling::suggestions(const QString &language, QStringView word, int most)
{
    return dictionary(language).suggest(TextWords::normalised(word), most);
}

bool Spelling::isOwnWord(QStringView word) const { return m_ownWords.contains(folded(word)); }

void Spelling::addToDictionary(const QString &word)
{
    const QString plain = TextWords::normalised(word).trimmed();
    // The file holds one word a line, so a line break inside a word would make two entries of it.
    if (plain.isEmpty() || plain.contains(u'\n') || isOwnWord(plain))
        return;
    QFile file(ownWordsFile(m_dataFolder));
    // Appended, so a word list written by hand keeps its order and its comments.
    if (file.open(QIODevice::Append)) {
        // A list edited by hand may end without a line break, and the new word would then run into
        // the last one. A second handle reads the last byte, as the first is open for appending
        // only.
        const bool needsBreak = file.size() > 0 && [&] {
            QFile last(file.fileName());
            return last.open(QIODevice::ReadOnly) && last.seek(last.size() - 1) && last.read(1) != "\n";
        }();
        if (needsBreak)
            file.write("\n");
        file.write(plain.toUtf8() + '\n');
    }
    // The file is not read again after the write, so the set is brought up to date here.
    m_ownWords.insert(plain.toLower());
    emit wordsChanged();
}

void Spelling::ignoreAll(const QString &word)
{
    m_ignored.insert(folded(word));
    emit wordsChanged();
}

void Spelling::readOwnWords()
{
    m_ownWords.clear();
    QFile file(ownWordsFile(m_dataFolder));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // Trimming also takes off the carriage return of Windows line ends. A line is one entry as
        // a whole, so one with a blank inside matches no word, because split() cuts at blanks.
        const QString word = line.trimmed();
        if (!word.isEmpty())
            m_ownWords.insert(folded(word));
    }
}

void Spelling::addWordsOf(const QString &text, QSet<QString> *words)
{
    // Cut as the checked text is: "12 Mill Lane" adds "mill" and "lane", and a hyphenated name is
    // known only as a whole.
    for (const WordRange &word : TextWords::split(text))
        words->insert(folded(QStringView(text).mid(word.start, word.length)));
}

void Spelling::readContactWords()
{
    // Cleared before the reading, so a failed one is not tried again for every word but only after
    // the next change of the contacts or the data folder.
    m_contactsStale = false;
    m_contactWords.clear();
    const QString file = store::tableFile(m_dataFolder, QStringLiteral("contacts"));
    if (m_dataFolder.isEmpty() || !QFileInfo::exists(file))
        return;
    try {
        store::RowWriter contacts(m_dataFolder, QStringLiteral("contacts"), 1);
        const QList<store::RowWriter::Record> records
            = contacts.select({ QStringLiteral("fname"), QStringLiteral("lname"), QStringLiteral("address") },
                { { QStringLiteral("deleted"), false } });
        for (const store::RowWriter::Record &record : records)
            for (const QVariant &value : record.values)
                addWordsOf(value.toString(), &m_contactWords);
    } catch (const store::StoreError &) {
        // The contact book is told about by the windows that use it; spelling just knows no names.
    }
}

} // namespace spell
