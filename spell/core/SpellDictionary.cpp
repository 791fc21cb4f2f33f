/*
 * Reads one Hunspell dictionary through Nuspell and answers whether words are spelt right. The
 * constructor finds the file with pathOf() and loads it; after that spell() keeps each answer it
 * gets, while suggest() works its list out anew at every call. With no dictionary loaded, every
 * word passes and there are no suggestions.
 */
#include "SpellDictionary.h"

#include <QFileInfo>

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <filesystem>
#include <string>
#include <vector>

namespace spell {

namespace {

// The order matters to callers: installed() keeps it, and a search for the first match ends at the
// earlier entry.
const QStringList offered = { QStringLiteral("en_US"), QStringLiteral("en_GB"), QStringLiteral("de_DE"),
    QStringLiteral("fr_FR"), QStringLiteral("es_ES") };

} // namespace

SpellDictionary::SpellDictionary(const QString &language)
    : m_language(language)
{
    const QString path = pathOf(language);
    if (path.isEmpty())
        return;
    auto dictionary = std::make_unique<nuspell::Dictionary>();
    try {
        dictionary->load_aff_dic(std::filesystem::path(path.toStdString()));
        // Set only after loading has succeeded, so a non-null pointer means a dictionary that can
        // be asked.
        m_dictionary = std::move(dictionary);
    } catch (const std::exception &) {
        // A damaged dictionary checks nothing: no word is underlined, typing goes on.
    }
}

// Defined here because the header only declares nuspell::Dictionary, and unique_ptr needs the
// whole type to delete it.
SpellDictionary::~SpellDictionary() = default;

bool SpellDictionary::spell(const QString &word)
{
    // This answer is not kept, so isKnown() stays false for the word.
    if (!m_dictionary)
        return true;
    const auto found = m_answers.constFind(word);
    if (found != m_answers.constEnd())
        return *found;
    const QByteArray utf8 = word.toUtf8();
    const bool correct = m_dictionary->spell(std::string_view(utf8.constData(), size_t(utf8.size())));
    m_answers.insert(word, correct);
    return correct;
}

QStringList SpellDictionary::suggest(const QString &word, int most) const
{
    QStringList out;
    if (!m_dictionary)
        return out;
    std::vector<std::string> found;
    m_dictionary->suggest(word.toStdString(), found);
    for (const std::string &one : found) {
        if (out.size() >= most)
            break;
        out.append(QString::fromStdString(one));
    }
    return out;
}

QStringList SpellDictionary::installed()
{
    QStringList languages;
    for (const QString &language : offered)
        if (!pathOf(language).isEmpty())
            languages.append(language);
    return languages;
}

QString SpellDictionary::pathOf(const QString &language)
{
    std::vector<std::filesystem::path> dirs;
    nuspell::append_default_dir_paths(dirs);
    const auto found = nuspell::search_dirs_for_one_dict(dirs, language.toStdString());
    if (found.empty())
        return {};
    return QString::fromStdString(found.string());
}

} // namespace spell
