#include "ReportLayout.h"

#include "Folders.h"
#include "StoreError.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace output {

namespace {

// A layout file read once per run, read again when it changes on disk.
struct ReadFile
{
    QDateTime modified;
    qint64 size = -1;
    QJsonObject json;
};

QSizeF namedSize(const QString &name)
{
    if (name == QLatin1String("envelope10"))
        return { 9.5 * 72, 4.125 * 72 };
    return { 8.5 * 72, 11 * 72 }; // US Letter
}

} // namespace

ReportLayout ReportLayout::load(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(name).hasMatch())
        throw store::StoreError(QStringLiteral("\"%1\" is not a report name.").arg(name));
    return fromJson(name, read(name, 0));
}

ReportLayout ReportLayout::fromJson(const QString &name, const QJsonObject &json)
{
    ReportLayout layout;
    layout.m_name = name;
    layout.m_json = json;
    return layout;
}

QJsonObject ReportLayout::read(const QString &name, int depth)
{
    if (depth > 8)
        throw store::StoreError(
            QStringLiteral("The report layout \"%1\" names its bases in a circle.").arg(name));
    const QString relative = QStringLiteral("reports/") + name + QStringLiteral(".json");
    const QString path = store::Folders::resolve(relative);
    if (path.isEmpty())
        throw store::StoreError(
            QStringLiteral("The report layout \"%1\" was not found.").arg(name), relative);
    const QJsonObject own = parse(name, path);
    const QString base = own.value(QLatin1String("base")).toString();
    if (base.isEmpty())
        return own;
    return merge(read(base, depth + 1), own);
}

QJsonObject ReportLayout::parse(const QString &name, const QString &path)
{
    static QHash<QString, ReadFile> files;
    const QFileInfo info(path);
    const auto found = files.constFind(path);
    if (found != files.constEnd() && found->modified == info.lastModified() && found->size == info.size())
        return found->json;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw store::StoreError(QStringLiteral("The report layout \"%1\" cannot be read.").arg(name), path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        const QString what = error.error == QJsonParseError::NoError
            ? QStringLiteral("it holds no layout")
            : QStringLiteral("%1 at character %2").arg(error.errorString()).arg(error.offset);
        throw store::StoreError(QStringLiteral("The report layout file %1 cannot be used: %2.\n\nPut back the "
                                               "layout as installed (reinstall the program), or mend your own "
                                               "copy of it.")
                                    .arg(QDir::toNativeSeparators(path), what),
            path);
    }
    if (files.size() > 200)
        files.clear();
    files.insert(path, { info.lastModified(), info.size(), document.object() });
    return document.object();
}

QJsonObject ReportLayout::merge(const QJsonObject &base, const QJsonObject &own)
{
    QJsonObject merged = base;
    for (auto it = own.begin(); it != own.end(); ++it) {
        if (it.key() == QLatin1String("base"))
            continue;
        if (it.key() == QLatin1String("elements") || it.key() == QLatin1String("header")
            || it.key() == QLatin1String("footer")) {
            QJsonArray elements = base.value(it.key()).toArray();
            for (const QJsonValue &element : it.value().toArray())
                elements.append(element);
            merged.insert(it.key(), elements);
        } else if (it.key() == QLatin1String("styles")) {
            QJsonObject styles = base.value(it.key()).toObject();
            const QJsonObject added = it.value().toObject();
            for (auto style = added.begin(); style != added.end(); ++style)
                styles.insert(style.key(), style.value());
            merged.insert(it.key(), styles);
        } else {
            merged.insert(it.key(), it.value());
        }
    }
    return merged;
}

QString ReportLayout::kind() const
{
    return m_json.value(QLatin1String("kind")).toString(QStringLiteral("page"));
}

QSizeF ReportLayout::pageSize() const
{
    const QJsonValue page = m_json.value(QLatin1String("page"));
    if (page.isObject()) {
        const QJsonObject size = page.toObject();
        return { size.value(QLatin1String("width")).toDouble(612),
            size.value(QLatin1String("height")).toDouble(792) };
    }
    return namedSize(page.toString(QStringLiteral("letter")));
}

bool ReportLayout::hasBorder() const { return m_json.value(QLatin1String("border")).toBool(); }

bool ReportLayout::isOneContact() const { return m_json.value(QLatin1String("oneContact")).toBool(); }

} // namespace output
