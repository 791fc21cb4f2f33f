#pragma once

#include <QJsonObject>
#include <QSizeF>
#include <QString>

namespace output {

class LayoutFileCache;
class RenderContext;

/// A report layout read from "reports/<name>.json" along the search path. A layout may name a "base"
/// and state only what differs: its elements (and list header and footer) are drawn after the base's, its
/// styles add to the base's and every other key replaces the base's.
class ReportLayout
{
public:
    /// Throws store::StoreError when the file is missing, unreadable or not a layout. The file is found
    /// along the context's folders; files already read are kept in its layout files. Any thread may
    /// load layouts.
    static ReportLayout load(const QString &name, RenderContext &context);
    static ReportLayout fromJson(const QString &name, const QJsonObject &json); ///< no base resolution

    QString name() const { return m_name; }
    const QJsonObject &json() const { return m_json; }
    QString kind() const; ///< "page", "perRecord", "list" or "labels"
    QSizeF pageSize() const; ///< points
    bool hasBorder() const; ///< the seven border pictures around the page
    bool isOneContact() const; ///< main text from smemo, one page per record of the current table

private:
    static QJsonObject read(const QString &name, int depth, RenderContext &context);
    static QJsonObject parse(const QString &name, const QString &path, LayoutFileCache &files);
    static QJsonObject merge(const QJsonObject &base, const QJsonObject &own);

    QString m_name;
    QJsonObject m_json;
};

} // namespace output
