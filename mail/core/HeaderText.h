#pragma once

#include <QByteArray>
#include <QString>

namespace mail {

/// Building blocks of message headers. Everything the person typed passes through here before it
/// reaches a header, so that no text can add a header line or an SMTP command.
namespace HeaderText {

/// The text with every line break (and other control character but tab) turned into a blank.
QString stripLineBreaks(const QString &text);

/// A header value: the text itself when it is printable ASCII, else RFC 2047 encoded words
/// (UTF-8, base64), folded between words so that no line grows past 76 characters.
QByteArray encodeValue(const QString &text);

/// "Name <address>" for From and To; the name quoted or encoded as needed, left out when empty.
QByteArray mailbox(const QString &name, const QString &address);

/// Whether an address may be given to the server: it holds an "@" with text on both sides and no
/// blank, control character or angle bracket (which would end the address inside the SMTP command).
bool isSafeAddress(const QString &address);

/// The parameters of an attachment's Content-Disposition: filename="..." (ASCII, or an RFC 2047
/// encoded word for older readers) and, when not ASCII, RFC 2231's filename*=UTF-8''....
QByteArray fileNameParameters(const QString &fileName);

/// "Tue, 22 Dec 2026 00:51:21 +0000" for the Date header.
QByteArray dateNow();

/// A fresh "<unique@domain>" taken from the sender's domain.
QByteArray messageId(const QString &senderAddress);

} // namespace HeaderText

} // namespace mail
