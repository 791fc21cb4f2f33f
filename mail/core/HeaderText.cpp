/*
 * Turns typed text into header values by first replacing control characters with blanks and then
 * choosing a form by content. Printable ASCII stays readable, plain or in quotes, while other text
 * becomes base64 encoded words. Addresses are only cleaned here, not judged, so isSafeAddress() is
 * a separate check for the caller. The date and the message identifier are built from the clock, a
 * random UUID and the sender's domain.
 */
#include "HeaderText.h"

#include <QDateTime>
#include <QLocale>
#include <QUuid>

namespace mail {
namespace HeaderText {

namespace {

bool isPrintableAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// UTF-8 bytes cut into pieces of at most maxBytes, never inside a character.
QList<QByteArray> utf8Pieces(const QString &text, int maxBytes)
{
    QList<QByteArray> pieces;
    QByteArray piece;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is converted as one unit of four UTF-8 bytes; its halves have no valid
        // encoding of their own.
        int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QByteArray bytes = text.mid(i, length).toUtf8();
        i += length - 1;
        // The piece is closed before the character that would overflow it: with a limit of 45, 22
        // two-byte characters fill 44 bytes and the next one starts a new piece.
        if (piece.size() + bytes.size() > maxBytes) {
            pieces.append(piece);
            piece.clear();
        }
        piece += bytes;
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

QByteArray encodedWords(const QString &text)
{
    // 45 bytes give 60 base64 characters: with "=?UTF-8?B?" and "?=" one word stays under 76.
    QByteArrayList words;
    for (const QByteArray &piece : utf8Pieces(text, 45))
        words.append("=?UTF-8?B?" + piece.toBase64() + "?=");
    // The line break and blank fold the header. Readers drop such space between neighbouring
    // encoded words, so the text joins up again.
    return words.join("\r\n ");
}

// Callers pass printable ASCII only, so toLatin1() loses nothing. Quotes and backslashes are
// escaped, or they would end or alter the quoted string.
QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (char c : text.toLatin1()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

QString stripLineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        bool control = c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c.unicode() == 0x85;
        // One blank replaces one character, so the length stays the same and "a\r\nb" becomes "a",
        // two blanks and "b".
        out += control && c != u'\t' ? QChar(u' ') : c;
    }
    return out;
}

QByteArray encodeValue(const QString &text)
{
    QString clean = stripLineBreaks(text);
    // A tab survives the cleaning but is not printable ASCII, so text with a tab is sent encoded.
    return isPrintableAscii(clean) ? clean.toLatin1() : encodedWords(clean);
}

QByteArray mailbox(const QString &name, const QString &address)
{
    QByteArray angle = "<" + stripLineBreaks(address).trimmed().toUtf8() + ">";
    QString clean = stripLineBreaks(name).trimmed();
    if (clean.isEmpty())
        return angle;
    return (isPrintableAscii(clean) ? quoted(clean) : encodedWords(clean)) + " " + angle;
}

bool isSafeAddress(const QString &address)
{
    int at = address.lastIndexOf(u'@');
    // Covers a missing "@" (-1), nothing before it (0) and nothing after it.
    if (at <= 0 || at == address.size() - 1)
        return false;
    for (QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == u'<' || c == u'>' || c.isSpace()
            || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

QByteArray fileNameParameters(const QString &fileName)
{
    QString clean = stripLineBreaks(fileName);
    if (isPrintableAscii(clean))
        return "filename=" + quoted(clean);
    QByteArray encoded = clean.toUtf8().toPercentEncoding(QByteArray(), "!#$&+-.^_`|~");
    // Both forms are sent: "é.jpg" gives an encoded word in filename and UTF-8''%C3%A9.jpg in
    // filename*. The folds are turned back into blanks because the encoded words stand inside
    // quotes here.
    return "filename=\"" + encodedWords(clean).replace("\r\n ", " ") + "\";\r\n filename*=UTF-8''" + encoded;
}

QByteArray dateNow()
{
    QDateTime now = QDateTime::currentDateTime();
    int offset = now.offsetFromUtc() / 60;
    // The sign is written apart from the absolute value: -210 minutes becomes "-0330". Dividing a
    // negative offset such as -30 would give 0 hours and lose the sign.
    QString zone
        = QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', qAbs(offset) / 60, qAbs(offset) % 60);
    // The C locale keeps day and month names English, as mail headers require, whatever language
    // the desktop uses.
    return (QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

QByteArray messageId(const QString &senderAddress)
{
    QString domain = senderAddress.mid(senderAddress.lastIndexOf(u'@') + 1).trimmed();
    // The domain is tested as part of a made-up address so that isSafeAddress() can be reused. An
    // empty or unsuitable domain is replaced by a fixed one.
    if (domain.isEmpty() || !isSafeAddress(QStringLiteral("x@") + domain) || !isPrintableAscii(domain))
        domain = QStringLiteral("fendry-newsletter.invalid");
    return "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" + domain.toLatin1()
        + ">";
}

} // namespace HeaderText
} // namespace mail
