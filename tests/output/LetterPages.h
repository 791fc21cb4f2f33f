#pragma once

// A newsletter with pictures in throw-away folders and a render context of its own: what the tests
// that set a letter in every layout start from.

#include "PageDocument.h"
#include "RenderContext.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"

#include <memory>

struct LetterPages
{
    LetterPages()
    {
        store::ensureDataFolder(folders.data());
        store::DataView view(folders.data());
        fixture::fillNewsletter(view, folders.root() + QStringLiteral("/pictures"), QSize(240, 320));
    }

    /// The report's first page with the letter stored as the newsletter's main text; null when it could
    /// not be stored.
    std::unique_ptr<output::PageDocument> page(const QString &report, const QString &letter)
    {
        store::DataView view(folders.data());
        store::Table &newsletter = view.open(QStringLiteral("newsletter"));
        newsletter.first();
        newsletter.setValue(QStringLiteral("memo1"), letter);
        if (!newsletter.commit(true))
            return {};
        return output::runReport(view, report, QStringLiteral("blue"), context, 1, 1);
    }

    TestFolders folders;
    std::shared_ptr<output::RenderContext> context = testContext();
};
