#pragma once

#include <QString>
#include <QStringList>

namespace mail {

/// One message as the newsletter window hands it to the sender: texts as typed, attachments as full paths.
struct MailMessage
{
    QString senderAddress;
    QString senderName;
    QString recipient;
    QStringList copies; ///< copy list; empty for the newsletter
    QStringList blindCopies; ///< blind-copy list; empty for the newsletter
    QString subject;
    QString text;
    QStringList attachments; ///< JPEG files, sent as image/jpeg under their own file names
    /// What each attachment's page reads (output::pageWords), in the order of the attachments: the
    /// pictures' alternative text, and the end of the plain text. Empty where unknown.
    QStringList pageWords;
};

} // namespace mail
