#pragma once

// What the send tests start from: throw-away folders holding a newsletter with its photographs, a view
// of them that buffers per record as the editor's does, a folder for the pages a run writes and a
// password store whose encrypted fallback keeps to that folder (these tests run without a keyring).

#include "../output/ReportFixture.h"
#include "PasswordStore.h"
#include "TestFolders.h"

#include "DataFolder.h"
#include "DataView.h"

#include <QTemporaryDir>

struct SendFixture
{
    SendFixture()
        : editor(withNewsletter(folders))
    {
        editor.open(QStringLiteral("newsletter"), store::Buffering::Record);
    }

    TestFolders folders;
    QTemporaryDir pictures;
    mail::PasswordStore passwords { 2000, pictures.filePath(QStringLiteral("config")) };
    store::DataView editor;

private:
    static QString withNewsletter(const TestFolders &folders)
    {
        store::ensureDataFolder(folders.data());
        store::DataView setUp(folders.data());
        fixture::fillNewsletter(setUp, folders.root() + QStringLiteral("/photos"), QSize(300, 200));
        return folders.data();
    }
};
