/*
 * Trims a chosen title before cutting it, so leading spaces use up none of the 30 characters.
 */
#include "TitleRule.h"

#include "Scratch.h"

namespace editor {

bool storeChosenTitle(store::DataView &view, const QString &sideTitleTable, const QString &text)
{
    return store::storeCurrentValue(
        view, sideTitleTable, QStringLiteral("title1"), text.trimmed().left(maxTitleLength));
}

} // namespace editor
