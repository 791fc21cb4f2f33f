#pragma once

// What each fuzz target does with one input: the same call the libFuzzer targets (fuzz_vcard.cpp,
// fuzz_csv.cpp) and the regression test of the inputs kept in regressions/ (tst_fuzzregressions.cpp) make.

#include "ContactImport.h"
#include "CsvReader.h"
#include "VCardReader.h"

#include <QByteArray>

namespace fuzz {

inline void readVCard(const QByteArray &data)
{
    if (contacts::VCardReader::looksLikeVCard(data) || data.size() % 2 == 0)
        (void)contacts::VCardReader::read(data);
}

inline void readCsv(const QByteArray &data)
{
    contacts::ContactImport::File file = contacts::ContactImport::readData(data, QStringLiteral("fuzz.csv"));
    if (file.isCsv && !file.csv.failure.failed()) {
        // Every column mapped in turn to a field, and the first line taken as a contact.
        QStringList mapping;
        const auto &targets = contacts::CsvReader::targets();
        for (int c = 0; c < file.csv.headers.size(); ++c)
            mapping << targets[c % targets.size()].key;
        contacts::ContactImport::remap(file, mapping, true);
    }
}

} // namespace fuzz
