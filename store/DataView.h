#pragma once

#include "DataSettings.h"
#include "Table.h"

#include <QString>
#include <map>

#include <memory>

namespace store {

/// A set of open tables with their own current records, orders, buffering and pending edits, and the
/// data settings they run under. A window owns a private view or works in its opener's.
class DataView
{
public:
    explicit DataView(const QString &dataFolder, DataSettings settings = DataSettings::full());
    ~DataView();
    DataView(const DataView &) = delete;
    DataView &operator=(const DataView &) = delete;

    QString dataFolder() const { return m_dataFolder; }
    const DataSettings &settings() const { return m_settings; }
    void apply(const DataSettings &settings) { m_settings = settings; }

    /// Opens a table of the data folder by name (shared), positioned on its first visible record in
    /// stored order; a table already open in this view is returned as it stands. Makes it current.
    Table &open(const QString &name, Buffering buffering = Buffering::None);
    Table *table(const QString &name) const;
    Table &operator[](const QString &name) const; ///< throws StoreError when not open
    bool isOpen(const QString &name) const { return table(name) != nullptr; }
    void close(const QString &name); ///< pending edits are dropped
    void closeAll();

    Table *current() const { return m_current; }
    void select(const QString &name); ///< makes an open table the current one
    QString currentName() const;

private:
    QString m_dataFolder;
    DataSettings m_settings;
    std::map<QString, std::unique_ptr<Table>> m_tables;
    Table *m_current = nullptr;
};

} // namespace store
