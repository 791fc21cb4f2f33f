/*
 * Turns a server's multistatus answer into a DavMultistatus and writes the request bodies that ask
 * for one. Reading goes down the tree with one QXmlStreamReader, from read() through
 * readResponse() and readPropstat() to readProperty(); each helper must leave the reader at the
 * end of its element, or its caller's loop loses its place. Writing goes through start() and
 * writeProperties(). Both directions share one spelling of names, namespace and local name joined
 * by a colon, which nameOf() builds and split() cuts.
 */
#include "DavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>

namespace contacts {
namespace DavXml {

namespace {

// The colon is added only when the namespace does not end in one: "DAV:" and "href" give
// "DAV:href", while the CardDAV namespace gets one before "address-data". Lookups in
// DavResource::properties depend on this exact form.
QString nameOf(const QXmlStreamReader &xml)
{
    const QString ns = xml.namespaceUri().toString();
    return ns.endsWith(u':') ? ns + xml.name().toString() : ns + u':' + xml.name().toString();
}

// "DAV:getetag" → ("DAV:", "getetag"); "urn:ietf:params:xml:ns:carddav:address-data" likewise.
std::pair<QString, QString> split(const QString &name)
{
    const qsizetype colon = name.lastIndexOf(u':');
    const QString ns = name.startsWith(dav) ? dav : name.left(colon);
    return { ns, name.mid(colon + 1) };
}

int statusOf(const QString &line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.simplified().split(u' ');
    // A missing or non-numeric code gives 0, which is outside the 2xx range readPropstat()
    // accepts.
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Reads the element the reader stands on, to its end: its text, hrefs and inner element names.
DavProperty readProperty(QXmlStreamReader &xml)
{
    DavProperty p;
    // The start tag already read counts as 1, so the loop stops on its matching end tag, however
    // deep the inner elements go.
    int depth = 1;
    bool inHref = false;
    QString href;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            p.elements << nameOf(xml);
            if (nameOf(xml) == dav + QStringLiteral("href")) {
                inHref = true;
                href.clear();
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (inHref) {
                p.hrefs << href.trimmed();
                inHref = false;
            }
            break;
        case QXmlStreamReader::Characters:
            if (inHref)
                href += xml.text();
            else
                p.text += xml.text();
            break;
        default:
            break;
        }
    }
    return p;
}

void readPropstat(QXmlStreamReader &xml, DavResource &resource)
{
    // Held back until the whole propstat is read, because the status may follow the properties it
    // applies to. With 404 the quotient 404 / 100 is 4 and they are dropped; with 200 it is 2 and
    // they join those of earlier propstats. Without a status element 200 is assumed.
    QHash<QString, DavProperty> found;
    int status = 200;
    while (xml.readNextStartElement()) {
        const QString name = nameOf(xml);
        if (name == dav + QStringLiteral("status")) {
            status = statusOf(xml.readElementText());
        } else if (name == dav + QStringLiteral("prop")) {
            while (xml.readNextStartElement()) {
                const QString property = nameOf(xml);
                found.insert(property, readProperty(xml));
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (status / 100 == 2)
        resource.properties.insert(found);
}

DavResource readResponse(QXmlStreamReader &xml)
{
    DavResource resource;
    while (xml.readNextStartElement()) {
        const QString name = nameOf(xml);
        // The first href that is not empty names the resource; a later one falls through to
        // skipCurrentElement().
        if (name == dav + QStringLiteral("href") && resource.href.isEmpty())
            resource.href = xml.readElementText().trimmed();
        else if (name == dav + QStringLiteral("status"))
            resource.status = statusOf(xml.readElementText());
        else if (name == dav + QStringLiteral("propstat"))
            readPropstat(xml, resource);
        else
            xml.skipCurrentElement();
    }
    return resource;
}

// Leaves the root element open for the caller to fill; writeEndDocument() closes it. The
// namespaces are declared before the root starts, so that they land on it and the elements inside
// can use the prefixes.
void start(QXmlStreamWriter &xml, const QString &root)
{
    xml.writeStartDocument();
    xml.writeNamespace(dav, QStringLiteral("d"));
    xml.writeNamespace(cardDav, QStringLiteral("c"));
    const auto [ns, local] = split(root);
    xml.writeStartElement(ns, local);
}

void writeProperties(QXmlStreamWriter &xml, const QStringList &properties)
{
    xml.writeStartElement(dav, QStringLiteral("prop"));
    for (const QString &p : properties) {
        const auto [ns, local] = split(p);
        xml.writeEmptyElement(ns, local);
    }
    xml.writeEndElement();
}

} // namespace

// Resources read before an error stay in the result, so callers have to look at the error too: an
// answer cut off halfway can give both.
DavMultistatus read(const QByteArray &bytes)
{
    DavMultistatus result;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || nameOf(xml) != dav + QStringLiteral("multistatus")) {
        result.error = xml.hasError() ? xml.errorString() : QStringLiteral("no multistatus");
        return result;
    }
    while (xml.readNextStartElement()) {
        const QString name = nameOf(xml);
        if (name == dav + QStringLiteral("response"))
            result.resources << readResponse(xml);
        else if (name == dav + QStringLiteral("sync-token"))
            result.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

QByteArray propfind(const QStringList &properties)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    start(xml, dav + QStringLiteral("propfind"));
    writeProperties(xml, properties);
    xml.writeEndDocument();
    return out;
}

QByteArray multiget(const QStringList &hrefs)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    start(xml, cardDav + QStringLiteral(":addressbook-multiget"));
    writeProperties(xml, { dav + QStringLiteral("getetag"), cardDav + QStringLiteral(":address-data") });
    for (const QString &href : hrefs)
        xml.writeTextElement(dav, QStringLiteral("href"), href);
    xml.writeEndDocument();
    return out;
}

QByteArray syncCollection(const QString &token)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    start(xml, dav + QStringLiteral("sync-collection"));
    xml.writeTextElement(dav, QStringLiteral("sync-token"), token);
    xml.writeTextElement(dav, QStringLiteral("sync-level"), QStringLiteral("1"));
    writeProperties(xml, { dav + QStringLiteral("getetag") });
    xml.writeEndDocument();
    return out;
}

} // namespace DavXml
} // namespace contacts
