#pragma once

#include "ElementBuilder.h"
#include "PageDocument.h"
#include "ReportData.h"
#include "ReportLayout.h"

#include <memory>

namespace output {

/// Builds the page document of one report run: a layout over gathered report data.
/// Kinds: "page" (one page; one per record on one-contact layouts), "perRecord" (one page per record),
/// "list" (header, detail bands flowing over pages, footer) and "labels" (a grid of cells per sheet).
class ReportBuilder
{
public:
    /// The context is the one the pages will paint with.
    ReportBuilder(const ReportLayout &layout, const ReportData &data, std::shared_ptr<RenderContext> context);

    /// Pages firstPage..lastPage (1-based; lastPage -1 means to the end).
    std::unique_ptr<PageDocument> build(int firstPage = 1, int lastPage = -1) const;

private:
    void buildPages(PageDocument &document, int first, int last) const;
    void buildList(PageDocument &document) const;
    void buildLabels(PageDocument &document) const;
    void addPageElements(Page &page, const QVariantHash *record, int number) const;
    void addBorder(Page &page) const;
    Page &startListPage(PageDocument &document) const;
    void addEmptyNote(PageDocument &document, int first) const;

    const ReportLayout &m_layout;
    const ReportData &m_data;
    std::shared_ptr<RenderContext> m_context;
    ElementBuilder m_elements;
};

} // namespace output
