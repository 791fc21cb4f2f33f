/*
 * Keeps the tables opened in one view in a map keyed by lower-cased name, handing out references
 * while the map keeps ownership. A request looks in that map first; a miss goes on to the schema,
 * a connection and a new Table. A plain pointer marks the current table, so closing clears it
 * before the table it points at is destroyed.
 */
#include "DataView.h"
#include "Connection.h"
#include "DataFolder.h"
#include "StoreError.h"
#include <QCoreApplication>

namespace store {

DataView::DataView(const QString &dataFolder, DataSettings settings)
    : m_dataFolder(dataFolder)
    , m_settings(settings)
{
}

DataView::~DataView() { closeAll(); }

Table &DataView::open(const QString &name, Buffering buffering)
{
    const QString key = name.toLower();
    // The buffering argument has no effect on a table that is already open.
    if (Table *existing = table(key)) {
        m_current = existing;
        return *existing;
    }
    // Schema and connection come before any change to the view, so if either throws, the open
    // tables and the current one stay as they were.
    const TableDef &def = Schema::table(key);
    auto connection = Connection::open(tableFile(m_dataFolder, key), def, m_settings.lockRetries);
    auto table = std::make_unique<Table>(*this, def, connection);
    table->setBuffering(buffering);
    Table *raw = table.get();
    m_tables.emplace(key, std::move(table));
    m_current = raw;
    return *raw;
}

Table *DataView::table(const QString &name) const
{
    auto it = m_tables.find(name.toLower());
    return it == m_tables.end() ? nullptr : it->second.get();
}

Table &DataView::operator[](const QString &name) const
{
    Table *t = table(name);
    if (!t)
        throw StoreError(QCoreApplication::translate("store", "The table %1 is not open here.").arg(name));
    return *t;
}

void DataView::close(const QString &name)
{
    auto it = m_tables.find(name.toLower());
    if (it == m_tables.end())
        return;
    if (m_current == it->second.get())
        m_current = nullptr;
    m_tables.erase(it);
}

void DataView::closeAll()
{
    m_current = nullptr;
    m_tables.clear();
}

void DataView::select(const QString &name) { m_current = &(*this)[name]; }

QString DataView::currentName() const { return m_current ? m_current->name() : QString(); }

} // namespace store
