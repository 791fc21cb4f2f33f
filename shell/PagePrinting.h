#pragma once

#include "Asker.h"

#include <QPageLayout>

class QPrinter;

namespace shell {

/// The page layout a report's first page asks for: its size given upright with the orientation the
/// printer feeds it in (an envelope is a landscape page, not a squeezed portrait one).
QPageLayout reportPageLayout(const ask::PageSet &pages);

/// Paints the pages a print dialog asked for onto its printer. The dialog puts the queue's default paper
/// in place of the report's, so the report's own size and orientation (wanted) are set again; where the
/// printer still has other paper, each page is scaled evenly to fit it and centred, never stretched one
/// way. The printer's page range (from/to page) is kept. False when the printer cannot be painted on.
bool printPages(QPrinter *target, const ask::PageSet &pages, const QPageLayout &wanted);

} // namespace shell
