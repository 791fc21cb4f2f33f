#pragma once

#include <QObject>
#include <QString>

namespace store {

/// Tells every window of this program instance that a table's stored content changed (a commit,
/// an append, a deletion or a scratch rebuild), so lists can redraw.
class ChangeNotifier : public QObject
{
    Q_OBJECT

public:
    static ChangeNotifier &instance();
    void notify(const QString &table) { emit tableChanged(table); }

signals:
    void tableChanged(const QString &table);
};

} // namespace store
