// Imports one address-book file into a data folder, every contact added: the child process that
// tst_ImportKill kills at random points. Prints "stored N" when the import is committed.
#include "ContactImport.h"
#include "DataView.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    store::DataView view(args[1]);
    const contacts::ContactImport::File file = contacts::ContactImport::readFile(args[2]);
    if (!file.read.ok())
        return 3;
    QList<contacts::ImportEntry> entries = contacts::ContactImport::entries(view, file.read.cards);
    for (contacts::ImportEntry &e : entries)
        e.action = contacts::ImportAction::Add;
    const contacts::ImportSummary summary = contacts::ContactImport::store(view, entries);
    if (!summary.ok())
        return 4;
    QTextStream(stdout) << "stored " << summary.added << Qt::endl;
    return 0;
}
