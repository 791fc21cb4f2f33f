#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace shell {

namespace {

// The language in use and its translators: process-wide because Qt's translators are
// (QCoreApplication::installTranslator). The windows' thread only, before windows open or on a change.
QString activeCode = QStringLiteral("en");
std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" mean no language of their own.
QString localeName(const QString &value)
{
    QString name = value.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    return name;
}

void addWithLanguageOnly(const QString &name, QStringList *into)
{
    if (name.isEmpty())
        return;
    if (!into->contains(name))
        into->append(name);
    const QString language = name.section(u'_', 0, 0);
    if (!into->contains(language))
        into->append(language);
}

void dropTranslators()
{
    if (programTranslator)
        QCoreApplication::removeTranslator(programTranslator.get());
    if (qtTranslator)
        QCoreApplication::removeTranslator(qtTranslator.get());
    programTranslator.reset();
    qtTranslator.reset();
}

} // namespace

QStringList Language::wanted(const QProcessEnvironment &environment)
{
    // The locale itself: the first of LC_ALL, LC_MESSAGES, LANG that is set.
    QString locale;
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    const QString own = localeName(locale);
    QStringList languages;
    // LANGUAGE, a list by preference, counts only when a locale other than C is set.
    if (!own.isEmpty()) {
        const QStringList listed
            = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
        for (const QString &entry : listed)
            addWithLanguageOnly(localeName(entry), &languages);
    }
    addWithLanguageOnly(own, &languages);
    return languages;
}

QString Language::use(const QString &folder, const QStringList &wanted)
{
    dropTranslators();
    activeCode = QStringLiteral("en");
    for (const QString &code : wanted) {
        if (code == QLatin1String("en") || code.startsWith(QLatin1String("en_")))
            break; // English is the program's own language
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("fendry_") + code, folder))
            continue;
        QCoreApplication::installTranslator(translator.get());
        // "fendry_de_AT" is read from fendry_de.qm when there is no Austrian one: the file names the
        // language.
        activeCode = QFileInfo(translator->filePath()).completeBaseName().section(u'_', 1);
        programTranslator = std::move(translator);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + activeCode.section(u'_', 0, 0),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtTranslator = std::move(qt);
        }
        break;
    }
    return activeCode;
}

QString Language::active() { return activeCode; }

QString Language::activeName()
{
    if (activeCode == QLatin1String("en"))
        return QCoreApplication::translate("shell", "English");
    if (activeCode == QLatin1String("pseudo"))
        return QCoreApplication::translate("shell", "Pseudo");
    QString name = QLocale(activeCode).nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString Language::installedFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    return program.filePath(QStringLiteral("../share/fendry-newsletter/translations"));
}

} // namespace shell
