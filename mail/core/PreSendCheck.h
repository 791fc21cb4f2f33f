#pragma once

#include "SendPlanner.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace output {
class EditionPages;
}

namespace mail {

struct MailSettings;

/// What would go wrong in a send, found before it starts; the window lists it with "Send Anyway" and
/// "Cancel", and shows nothing when the list is empty. No widgets, no network: tests give it the facts.
class PreSendCheck
{
public:
    struct Contact
    {
        QString name;
        QString address;
    };

    struct Input
    {
        QString server; ///< the mail settings' server and sender, as stored
        QString senderAddress;
        QList<Contact> contacts; ///< the ticked contacts, in the order of the run
        QString mainText; ///< as typed, with its placeholder
        QString subject;
        QStringList missingPictures; ///< pictures that would print as "Image not available"
        qint64 messageBytes = 0; ///< one message with its pictures, on the way
        QString textOverflow; ///< how much of the main text will not print; empty when it fits
        int misspeltWords = 0; ///< in the main text, by the spelling of the main text's boxes
    };

    static constexpr qint64 largestMessage = 10 * 1024 * 1024;

    /// One plain sentence per problem, in the order the person would mend them.
    static QStringList problems(const Input &input);

    /// The facts of the coming run, from its edition: the ticked contacts, the first one's pages built
    /// as the run will build them (their missing pictures, what they weigh in a message; nothing is
    /// written), the fit of the main text, and the server and sender of the mail settings.
    static Input gather(const SendPlanner::Gathered &gathered, const MailSettings &settings);
    /// What a message of this text and pages of these sizes weighs on the way (base64, line ends,
    /// headers), the pages' words included: at the end of the text and, escaped, as the pictures'
    /// alternative text.
    static qint64 wireSize(const QString &text, const QList<qint64> &pageBytes, bool inlinePages,
        const QStringList &pageWords = {});
    /// Lists the problems through the Asker with "Send Anyway" and "Cancel"; true when there are none or
    /// the person sends anyway. Nothing is shown when all is well.
    static bool confirm(const QStringList &problems);

    /// Spellings of the placeholder that are not replaced ("<CONTACT NAME>", "{CONTACTNAME}", ...).
    static QStringList nearMisses(const QString &mainText);

private:
    static void lookAtFirstPages(const output::EditionPages &pages, const QString &body, Input &input);
};

} // namespace mail
