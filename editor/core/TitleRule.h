#pragma once

#include <QString>

namespace store {
class DataView;
}

namespace editor {

/// The longest side-column title the pages have room for.
inline constexpr int maxTitleLength = 30;

/// Stores a chosen side-column title, the editor's title boxes and the title list window alike: trimmed,
/// cut to maxTitleLength characters, written into the current record of the side-title table and
/// committed forced (the person's latest choice wins). Returns false when the table has no current
/// record; throws store::StoreError when the file refused the commit.
bool storeChosenTitle(store::DataView &view, const QString &sideTitleTable, const QString &text);

} // namespace editor
