#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace shell {

/// The language the program speaks: the first of the person's languages (LANGUAGE, then LC_ALL,
/// LC_MESSAGES, LANG, as the desktop's programs read them) that the program is translated into,
/// English otherwise. Qt's own dialogs (print, files) are put in the same language from Qt's
/// translations. Only what people read changes: stored data never does.
class Language
{
public:
    /// The languages asked for, most wanted first: "de_DE", "de", ... ; empty for English or "C".
    static QStringList wanted(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    /// Puts the program (and Qt) in the first wanted language found in folder (fendry_<code>.qm);
    /// English when none is. Replaces what an earlier call put in. Returns the language used ("de",
    /// "en").
    static QString use(const QString &folder, const QStringList &wanted);
    static QString active(); ///< "en" until use() finds a translation
    /// The active language as its own speakers name it: "Deutsch", "English".
    static QString activeName();
    /// Where the program's translations are installed: "translations" beside the program, or the
    /// system install's shared folder.
    static QString installedFolder();
};

} // namespace shell
