#pragma once

#include "SpellDictionary.h"
#include "TextWords.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <future>
#include <map>
#include <memory>

namespace spell {

/// The families of text boxes; each keeps its own spelling language.
namespace family {
inline const QString headline = QStringLiteral("headline");
inline const QString mainText = QStringLiteral("maintext");
inline const QString sideTexts = QStringLiteral("sidetexts"); ///< side texts and their titles
inline const QString captions = QStringLiteral("captions");
inline const QString mail = QStringLiteral("mail"); ///< the e-mail's subject and message
} // namespace family

/// The spell checking of one program run: the dictionaries (read when first needed), the words the
/// program knows besides them (the contacts' names and addresses, the person's own word list in the
/// data folder, the words ignored in this run) and the language chosen for each family of text boxes
/// ("newsletter", "mail"). Used on the GUI thread.
class Spelling : public QObject
{
    Q_OBJECT

public:
    explicit Spelling(const QString &dataFolder);
    ~Spelling() override;
    /// The run's one instance; start-up gives it the run's data folder (useDataFolder).
    static Spelling &shared();

    QString dataFolder() const { return m_dataFolder; }
    void useDataFolder(const QString &dataFolder); ///< rereads the own words and contacts when it changes
    static QString ownWordsFile(const QString &dataFolder);

    /// The languages a dictionary is installed for; the locale's first, English when it has none.
    QStringList languages() const;
    static QString defaultLanguage();
    QString language(const QString &family) const; ///< the family's choice, remembered between runs
    void setLanguage(const QString &family, const QString &language);
    static QString languageName(const QString &language); ///< "Deutsch (Deutschland)"

    /// Whether the language's dictionary has been read. When not, it is read on a thread of its own
    /// (reading one takes longer than the program takes to show its first window), and wordsChanged()
    /// says when it is in. Text boxes, which must not wait, underline only once it is; everything else
    /// that asks about a word waits for the dictionary.
    bool isReady(const QString &language);

    enum class Answer { Correct, Misspelt, NotLookedUp };
    /// One word's spelling; a word the dictionary was not asked about before is looked up only when
    /// mayLookUp is true (callers that must not wait pass false, and ask again later).
    Answer check(const QString &language, QStringView word, bool mayLookUp = true);
    QList<WordRange> misspelt(const QString &language, QStringView text);
    QStringList suggestions(const QString &language, QStringView word, int most = 5);

    void addToDictionary(const QString &word); ///< kept in the own word list in the data folder
    void ignoreAll(const QString &word); ///< for this run only
    bool isOwnWord(QStringView word) const;

signals:
    void wordsChanged(); ///< the known words changed: every underline is looked at again
    void languageChanged(const QString &family);

private:
    SpellDictionary &dictionary(const QString &language);
    void readOwnWords();
    void readContactWords();
    void addWordsOf(const QString &text, QSet<QString> *words);

    QString m_dataFolder;
    std::map<QString, std::unique_ptr<SpellDictionary>> m_dictionaries;
    std::map<QString, std::future<std::unique_ptr<SpellDictionary>>> m_reading; ///< begun by isReady()
    QSet<QString> m_unannounced; ///< languages read in the background whose arrival is not told yet
    QSet<QString> m_ownWords; ///< folded to lower case, as every known word
    QSet<QString> m_contactWords;
    QSet<QString> m_ignored;
    bool m_contactsStale = true;
    mutable QHash<QString, QString> m_languages; ///< family -> language, as remembered
};

} // namespace spell
