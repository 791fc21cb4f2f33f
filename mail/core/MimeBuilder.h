#pragma once

#include "MailMessage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

typedef void CURL;
struct curl_mime;
struct curl_mimepart;

namespace mail {

/// The body of one message as libcurl's MIME parts. With the page inside the message, the text goes
/// with an HTML twin that shows the pictures in place:
///
///     multipart/mixed
///       multipart/related
///         multipart/alternative
///           text/plain   (the message as typed, then what the pages read)
///           text/html    (the message, then each picture as <img src="cid:..." alt="its words">)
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

    /// Called on the sending thread when every byte of the message but its last few has been handed to
    /// libcurl, which ends the text (and so lets the server accept it) only after them. The message goes
    /// on when it returns true and is abandoned, unsent, when it returns false. Set before build().
    void setBeforeEnd(std::function<bool()> beforeEnd) { m_beforeEnd = std::move(beforeEnd); }

    /// The HTML part: the text escaped, line breaks kept, then one picture per Content-ID, its page's
    /// words (escaped) as its alternative text, or its file name where they are not known.
    static QByteArray html(const QString &subject, const QString &text, const QList<QByteArray> &contentIds,
        const QStringList &fileNames, const QStringList &pageWords = {});
    /// A page's words as one line for an alternative text, each paragraph ending as a sentence.
    static QString altText(const QString &words);
    /// The plain-text part: the message as typed, then a blank line, "The newsletter reads:" and the
    /// pages' words; the message alone when no words are known.
    static QString plainText(const QString &text, const QStringList &pageWords);
    /// The text with CR LF line ends, as UTF-8.
    static QByteArray crlfText(QString text);

private:
    struct HeldEnd;
    void holdEnd(curl_mimepart *last, const QString &file, const QByteArray *bytes);

    MailMessage m_message;
    bool m_inline;
    QByteArray m_text;
    QByteArray m_html;
    curl_mime *m_mime = nullptr;
    std::function<bool()> m_beforeEnd;
    std::unique_ptr<HeldEnd> m_heldEnd; ///< the last part's source while beforeEnd holds its end
};

} // namespace mail
