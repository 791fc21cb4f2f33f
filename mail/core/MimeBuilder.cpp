/*
 * Turns a mail message into a tree of libcurl MIME parts that can be sent as its body. The
 * constructor fixes the layout and prepares the plain text; build() then makes the tree, with
 * pictures attached or shown in place, and can be called again for a fresh one. If a callback was
 * set before that, holdEnd() swaps the source of the tree's last part for a HeldEnd, whose read
 * function asks the callback during the transfer. The tree points into that HeldEnd, so the two
 * are kept and replaced together.
 */
#include "MimeBuilder.h"

#include "HeaderText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <curl/curl.h>

namespace mail {

namespace {

curl_slist *headerList(const QByteArrayList &lines)
{
    curl_slist *list = nullptr;
    for (const QByteArray &line : lines)
        list = curl_slist_append(list, line.constData());
    return list;
}

curl_mimepart *addPicture(
    curl_mime *mime, const QString &file, const QByteArray &disposition, const QByteArray &contentId)
{
    curl_mimepart *part = curl_mime_addpart(mime);
    curl_mime_filedata(part, QFile::encodeName(file).constData());
    curl_mime_filename(part, nullptr); // the disposition below names it, encoded where needed
    curl_mime_type(part, "image/jpeg");
    curl_mime_encoder(part, "base64");
    QByteArrayList lines;
    if (!contentId.isEmpty())
        lines.append("Content-ID: <" + contentId + ">");
    lines.append("Content-Disposition: " + disposition + "; "
        + HeaderText::fileNameParameters(QFileInfo(file).fileName()));
    // The 1 passes ownership of the list to the part, which frees it.
    curl_mime_headers(part, headerList(lines), 1);
    return part;
}

curl_mimepart *addText(curl_mime *mime, const QByteArray &bytes, const char *type)
{
    curl_mimepart *part = curl_mime_addpart(mime);
    curl_mime_data(part, bytes.constData(), size_t(bytes.size()));
    curl_mime_type(part, type);
    curl_mime_encoder(part, "quoted-printable");
    return part;
}

} // namespace

// The last part of a message read through a callback, so that its last bytes wait for beforeEnd: after
// them libcurl sends only the closing boundary and the end of the text.
struct MimeBuilder::HeldEnd
{
    std::unique_ptr<QIODevice> source;
    qint64 size = 0;
    std::function<bool()> beforeEnd;
    bool passed = false;

    // Asks beforeEnd once, ahead of the first read that could reach the end. With a size of 40000
    // and requests of 16384 bytes, the reads at 0 and 16384 go straight through (16384 + 16384 =
    // 32768), while the one at 32768 asks first. An empty source asks at its first read. A refusal
    // aborts the transfer.
    static size_t read(char *buffer, size_t size, size_t count, void *self)
    {
        auto *held = static_cast<HeldEnd *>(self);
        const qint64 wanted = qint64(size * count);
        if (!held->passed && held->source->pos() + wanted >= held->size) {
            if (!held->beforeEnd())
                return CURL_READFUNC_ABORT;
            held->passed = true;
        }
        const qint64 got = held->source->read(buffer, wanted);
        return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
    }
    // Lets libcurl rewind to send the data again. `passed` is left set, so a second reading does
    // not ask beforeEnd again.
    static int seek(void *self, curl_off_t offset, int origin)
    {
        auto *held = static_cast<HeldEnd *>(self);
        if (origin != SEEK_SET)
            return CURL_SEEKFUNC_CANTSEEK;
        return held->source->seek(qint64(offset)) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
    }
    /// Makes `part` read from `device` (open) through this; false when it could not be opened.
    bool take(curl_mimepart *part, std::unique_ptr<QIODevice> device)
    {
        source = std::move(device);
        size = source->size();
        // libcurl keeps `this` as the callback argument, so the object must not move or go away
        // while the part can be read. No free callback is given because `source` owns the device.
        curl_mime_data_cb(part, curl_off_t(size), &HeldEnd::read, &HeldEnd::seek, nullptr, this);
        return true;
    }
};

void MimeBuilder::holdEnd(curl_mimepart *last, const QString &file, const QByteArray *bytes)
{
    if (!m_beforeEnd || !last)
        return;
    std::unique_ptr<QIODevice> device;
    if (bytes) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(*bytes);
        device = std::move(buffer);
    } else {
        device = std::make_unique<QFile>(file);
    }
    if (!device->open(QIODevice::ReadOnly))
        return; // libcurl reads the part itself and says the file could not be read
    m_heldEnd = std::make_unique<HeldEnd>();
    m_heldEnd->beforeEnd = m_beforeEnd;
    m_heldEnd->take(last, std::move(device));
}

// Without pictures the inline layout is dropped, so the inline branch of build() can rely on a
// last attachment.
MimeBuilder::MimeBuilder(const MailMessage &message, bool inlinePages)
    : m_message(message)
    , m_inline(inlinePages && !message.attachments.isEmpty())
    , m_text(crlfText(plainText(message.text, message.pageWords)))
{
}

// Blank pages are skipped and trailing line breaks cut, so one blank line precedes the heading:
// "Hi\n\n\n" with the pages "A ", "" and "B" becomes "Hi\n\nThe newsletter reads:\n\nA\n\nB\n".
QString MimeBuilder::plainText(const QString &text, const QStringList &pageWords)
{
    QStringList words;
    for (const QString &page : pageWords) {
        if (!page.trimmed().isEmpty())
            words.append(page.trimmed());
    }
    if (words.isEmpty())
        return text;
    QString plain = text;
    while (plain.endsWith(u'\n') || plain.endsWith(u'\r'))
        plain.chop(1);
    if (!plain.trimmed().isEmpty())
        plain += QStringLiteral("\n\n");
    return plain + QCoreApplication::translate("mail::MimeBuilder", "The newsletter reads:")
        + QStringLiteral("\n\n") + words.join(QStringLiteral("\n\n")) + u'\n';
}

MimeBuilder::~MimeBuilder() { curl_mime_free(m_mime); }

// Line ends are first brought to \n, CR LF before the lone CR, so that none is doubled:
// "a\r\nb\rc" becomes "a\nb\nc", then "a\r\nb\r\nc".
QByteArray MimeBuilder::crlfText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8();
}

// A page's words on one line, each part ending as a sentence does, so a screen reader pauses between the
// headline, the text and each column.
QString MimeBuilder::altText(const QString &words)
{
    QStringList parts;
    for (const QString &paragraph :
        QString(words).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QStringLiteral("\n\n"))) {
        // simplified() also turns single line breaks into blanks: "Sale\n\nOpen 9\nto 5!" ends up
        // as "Sale. Open 9 to 5!".
        QString part = paragraph.simplified();
        if (part.isEmpty())
            continue;
        if (part.back().isLetterOrNumber())
            part += u'.';
        parts.append(part);
    }
    return parts.join(u' ');
}

QByteArray MimeBuilder::html(const QString &subject, const QString &text, const QList<QByteArray> &contentIds,
    const QStringList &fileNames, const QStringList &pageWords)
{
    QString body;
    QString lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Escaping comes first; done later it would also escape the break tags added here.
    if (!lines.trimmed().isEmpty())
        body += QStringLiteral("<p>") + lines.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>\r\n"))
            + QStringLiteral("</p>\r\n");
    for (int i = 0; i < contentIds.size(); ++i) {
        // The page's words stand in for the picture where it is not seen; its file name where they are
        // not known. Line breaks become blanks: an attribute keeps to one line of the message.
        const QString words = altText(pageWords.value(i));
        const QString alt = words.isEmpty() ? fileNames.value(i) : words;
        // Both values go into one arg() call, so a "%2" inside a name or a page's words is left as
        // it is.
        body += QStringLiteral(
            "<p><img src=\"cid:%1\" alt=\"%2\" style=\"max-width:100%;height:auto\"></p>\r\n")
                    .arg(QString::fromLatin1(contentIds[i]), alt.toHtmlEscaped());
    }
    return (QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>")
        + HeaderText::stripLineBreaks(subject).toHtmlEscaped()
        + QStringLiteral("</title></head>\r\n<body>\r\n") + body + QStringLiteral("</body></html>\r\n"))
        .toUtf8();
}

curl_mime *MimeBuilder::build(CURL *curl)
{
    // The old tree is freed before m_heldEnd is reset, because its last part may still point
    // there.
    curl_mime_free(m_mime);
    m_mime = curl_mime_init(curl);
    m_heldEnd.reset();
    if (!m_inline) {
        curl_mimepart *last = addText(m_mime, m_text, "text/plain; charset=UTF-8");
        for (const QString &file : m_message.attachments)
            last = addPicture(m_mime, file, "attachment", {});
        if (m_message.attachments.isEmpty())
            holdEnd(last, {}, &m_text);
        else
            holdEnd(last, m_message.attachments.last(), nullptr);
        return m_mime;
    }
    const QByteArray unique = QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QList<QByteArray> ids;
    QStringList names;
    for (int i = 0; i < m_message.attachments.size(); ++i) {
        // The page number separates the pictures and the fresh UUID separates messages. The same
        // id goes bare into the HTML's cid: address and in angle brackets into the picture's
        // header.
        ids.append("page" + QByteArray::number(i + 1) + "." + unique + "@fendry-newsletter");
        names.append(QFileInfo(m_message.attachments[i]).fileName());
    }
    m_html = html(m_message.subject, m_message.text, ids, names, m_message.pageWords);

    curl_mime *alternative = curl_mime_init(curl);
    addText(alternative, m_text, "text/plain; charset=UTF-8");
    addText(alternative, m_html, "text/html; charset=UTF-8");
    curl_mime *related = curl_mime_init(curl);
    curl_mimepart *alternativePart = curl_mime_addpart(related);
    // Attaching hands ownership to the parent, here and below, so freeing m_mime frees the whole
    // tree.
    curl_mime_subparts(alternativePart, alternative);
    curl_mime_type(alternativePart, "multipart/alternative");
    curl_mimepart *last = nullptr;
    for (int i = 0; i < m_message.attachments.size(); ++i)
        last = addPicture(related, m_message.attachments[i], "inline", ids[i]);
    // The related part is the only child of the root, so its last picture also ends the whole
    // message.
    holdEnd(last, m_message.attachments.last(), nullptr);
    curl_mimepart *relatedPart = curl_mime_addpart(m_mime);
    curl_mime_subparts(relatedPart, related);
    curl_mime_type(relatedPart, "multipart/related; type=\"multipart/alternative\"");
    return m_mime;
}

} // namespace mail
