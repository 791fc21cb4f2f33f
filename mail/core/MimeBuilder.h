#pragma once

#include "MailMessage.h"

#include <QByteArray>
#include <QList>
#include <QString>

typedef void CURL;
struct curl_mime;

namespace mail {

/// The body of one message as libcurl's MIME parts. With the page inside the message, the text goes
/// with an HTML twin that shows the pictures in place:
///
///     multipart/mixed
///       multipart/related
///         multipart/alternative
///           text/plain   (the message as typed)
///           text/html    (the message, then each picture as <img src="cid:...">)
///         image/jpeg     Content-ID, inline, its own file name
///
/// so each picture travels once and can still be saved under its name. Without it: the text, then each
/// picture as an attachment.
class MimeBuilder
{
public:
    MimeBuilder(const MailMessage &message, bool inlinePages);
    ~MimeBuilder();
    MimeBuilder(const MimeBuilder &) = delete;
    MimeBuilder &operator=(const MimeBuilder &) = delete;

    /// Parts for the handle; owned by this builder, which must outlive the transfer.
    curl_mime *build(CURL *curl);

    /// The HTML part: the text escaped, line breaks kept, then one picture per Content-ID.
    static QByteArray html(const QString &subject, const QString &text, const QList<QByteArray> &contentIds,
        const QStringList &fileNames);
    /// The text with CR LF line ends, as UTF-8.
    static QByteArray crlfText(QString text);

private:
    MailMessage m_message;
    bool m_inline;
    QByteArray m_text;
    QByteArray m_html;
    curl_mime *m_mime = nullptr;
};

} // namespace mail
