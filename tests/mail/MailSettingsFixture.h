#pragma once

// A fresh data folder for the mail settings tests, and a password store whose encrypted fallback keeps
// to a temporary folder of its own (these tests run without a keyring).

#include "DataFolder.h"
#include "PasswordStore.h"
#include "TestFolders.h"

#include <QTemporaryDir>

struct MailSettingsFixture
{
    MailSettingsFixture() { store::ensureDataFolder(folders.data()); }

    QString data() const { return folders.data(); }

    TestFolders folders;
    QTemporaryDir config;
    mail::PasswordStore passwords { 2000, config.path() };
};
