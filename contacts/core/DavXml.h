#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace contacts {

/// One property of a WebDAV answer: its text, the hrefs inside it and the names of the elements in it
/// ("DAV:collection", "urn:ietf:params:xml:ns:carddav:addressbook", ...).
struct DavProperty
{
    QString text;
    QStringList hrefs;
    QStringList elements;
};

/// One resource of a multistatus answer, with the properties the server found (status 200).
struct DavResource
{
    QString href;
    int status = 200; ///< the resource's own status (404: gone, in a sync-collection answer)
    QHash<QString, DavProperty> properties; ///< by "namespace:name"

    bool has(const QString &name) const { return properties.contains(name); }
    QString text(const QString &name) const { return properties.value(name).text; }
};

/// A multistatus answer read with QXmlStreamReader.
struct DavMultistatus
{
    QList<DavResource> resources;
    QString syncToken;
    QString error; ///< set when the answer is not a well-formed multistatus
};

/// Reading and writing the WebDAV XML of CardDAV (RFC 4918, 6352, 6578).
namespace DavXml {

inline const QString dav = QStringLiteral("DAV:");
inline const QString cardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

DavMultistatus read(const QByteArray &xml);

/// A PROPFIND body asking for the given properties ("DAV:displayname", "urn:...:carddav:..." ...).
QByteArray propfind(const QStringList &properties);
/// An addressbook-multiget for the hrefs, asking for the ETag and the card.
QByteArray multiget(const QStringList &hrefs);
/// A sync-collection report from the token (empty: everything), asking for the ETags.
QByteArray syncCollection(const QString &token);

} // namespace DavXml

} // namespace contacts
