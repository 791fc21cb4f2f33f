// libFuzzer target: the vCard reader on any bytes (built with FENDRY_FUZZ=ON, run by scripts/ci-checks.sh).
#include "FuzzReaders.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv); // Qt's picture readers are plugins found through it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::readVCard(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
