#pragma once

#include "MailMessage.h"
#include "SendLoop.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace store {
class DataView;
}

namespace mail {

/// The message the first ticked contact would get, made ahead of a run: its personalised page (and the
/// additional page) rendered and written as in a send, the subject and text as typed. "Send Test" sends
/// it to the sender; the check before a send looks at it (pictures drawn as placeholders, its size)
/// and at the list of ticked contacts.
class TrialMessage
{
public:
    struct Contact
    {
        QString name; ///< first and last name
        QString address; ///< `email`, trimmed
    };

    struct Made
    {
        QList<Contact> contacts; ///< every ticked contact, in the order of the run
        MailMessage message; ///< the first contact's message; its recipient is that contact
        QStringList missingPictures; ///< pictures of the pages that print as "Image not available"
        QString mainText; ///< the main text as typed (not personalised)
        QString textOverflow; ///< how much of the main text will not print; empty when it fits
        qint64 bytes = 0; ///< about what the message weighs on the way, encoding included
        QString error; ///< why no message could be made; empty when it was
    };

    /// Rebuilds the selection as a send does (storing the editor's pending edits) and renders the first
    /// contact's pages into `folder` under the names a send uses ("newsletter1.jpg", ...).
    static Made make(store::DataView &view, const SendLoop::Design &design, const QString &subject,
        const QString &body, const QString &folder);

    /// What a message of this text and these files weighs on the way (base64, line ends, headers).
    static qint64 wireSize(const QString &text, const QStringList &files, bool inlinePages);
};

} // namespace mail
