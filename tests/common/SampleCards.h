#pragma once

// vCards as a phone's address book holds them: accents, CJK names, photos, groups.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace testing {

inline QByteArray samplePhoto(int i)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

/// The i-th person: "card-i.vcf", UID "card-i"; every 10th has a photo, every 7th a CJK name.
inline QByteArray sampleCard(int i, const QString &noteSuffix = {})
{
    static const QStringList first
        = { QStringLiteral("Élodie"), QStringLiteral("Søren"), QStringLiteral("François"),
              QStringLiteral("Zoë"), QStringLiteral("Jürgen"), QStringLiteral("Ana María") };
    static const QStringList last
        = { QStringLiteral("Brünner"), QStringLiteral("Ågård"), QStringLiteral("Lefèvre"),
              QStringLiteral("Núñez"), QStringLiteral("Dvořák"), QStringLiteral("O'Connor") };
    QString given = first[i % first.size()];
    QString family = last[(i / first.size()) % last.size()] + QString::number(i);
    if (i % 7 == 3) {
        given = QStringLiteral("小明");
        family = QStringLiteral("王%1").arg(i);
    }
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-" + QByteArray::number(i) + "\r\n";
    card += "N:" + family.toUtf8() + ";" + given.toUtf8() + ";;;\r\n";
    card += "FN:" + given.toUtf8() + " " + family.toUtf8() + "\r\n";
    card += "EMAIL;TYPE=INTERNET:person" + QByteArray::number(i) + "@example.org\r\n";
    card += "TEL;TYPE=CELL:+44 7700 9" + QByteArray::number(10000 + i) + "\r\n";
    card += "CATEGORIES:" + QByteArray(i % 2 ? "Family" : "Friends") + "\r\n";
    if (!noteSuffix.isEmpty())
        card += "NOTE:" + noteSuffix.toUtf8() + "\r\n";
    if (i % 10 == 0) {
        const QByteArray photo = samplePhoto(i).toBase64();
        QByteArray line = "PHOTO;ENCODING=b;TYPE=JPEG:" + photo;
        for (int at = 75; at < line.size(); at += 76)
            line.insert(at, "\r\n ");
        card += line + "\r\n";
    }
    card += "END:VCARD\r\n";
    return card;
}

/// A group card as phones keep them.
inline QByteArray sampleGroup(const QString &name)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:group-" + name.toUtf8() + "\r\nFN:" + name.toUtf8()
        + "\r\nN:" + name.toUtf8()
        + ";;;;\r\nX-ADDRESSBOOKSERVER-KIND:group\r\nX-ADDRESSBOOKSERVER-MEMBER:urn:uuid:card-1\r\nEND:"
          "VCARD\r\n";
}

/// A card the server stores but the reader refuses: a card inside the card.
inline QByteArray refusedCard()
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:nested\r\nFN:Nested Agent\r\nN:Agent;Nested;;;\r\n"
           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Inner\r\nEND:VCARD\r\nEND:VCARD\r\n";
}

} // namespace testing
