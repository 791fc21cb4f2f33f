#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace nuspell {
inline namespace v5 {
class Dictionary;
}
} // namespace nuspell

namespace spell {

/// One language's Hunspell dictionary, read by Nuspell, with the answers it gave kept so that a word
/// is looked up once however often it is written. Used on one thread.
class SpellDictionary
{
public:
    /// Reads the dictionary of language ("en_US", "de_DE") from the places Hunspell dictionaries are
    /// installed; without one every word is taken as spelt right.
    explicit SpellDictionary(const QString &language);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary &) = delete;
    SpellDictionary &operator=(const SpellDictionary &) = delete;

    QString language() const { return m_language; }
    bool isKnown(const QString &word) const { return m_answers.contains(word); } ///< answered before
    bool spell(const QString &word); ///< true when the dictionary has the word (true when none loaded)
    QStringList suggest(const QString &word, int most) const;

    /// The languages a dictionary is installed for, of those the program offers.
    static QStringList installed();
    static QString pathOf(const QString &language); ///< the .aff file; empty when not installed

private:
    QString m_language;
    std::unique_ptr<nuspell::Dictionary> m_dictionary;
    QHash<QString, bool> m_answers;
};

} // namespace spell
