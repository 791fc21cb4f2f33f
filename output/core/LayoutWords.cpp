// The words the installed report layouts (reports/*.json) print themselves, listed for the
// translators: lupdate reads no layout files. ElementBuilder::expand looks each text up in the
// "reports" context as it prints it, so a layout text missing here prints in English. The language
// test finds a layout text missing from this list.

#include <QCoreApplication>

namespace output {

namespace {

[[maybe_unused]] const char *const layoutWords[] = {
    QT_TRANSLATE_NOOP("reports", "Address"),
    QT_TRANSLATE_NOOP("reports", "Address Book"),
    QT_TRANSLATE_NOOP("reports", "Birthday"),
    QT_TRANSLATE_NOOP("reports", "Birthday List"),
    QT_TRANSLATE_NOOP("reports", "Cell"),
    QT_TRANSLATE_NOOP("reports", "Cell  {record.cellphone}"),
    QT_TRANSLATE_NOOP("reports", "E-mail"),
    QT_TRANSLATE_NOOP("reports", "E-mail and phone"),
    QT_TRANSLATE_NOOP("reports", "Fax"),
    QT_TRANSLATE_NOOP("reports", "Fax  {record.fax}"),
    QT_TRANSLATE_NOOP("reports", "Home"),
    QT_TRANSLATE_NOOP("reports", "Home  {record.hphone}"),
    QT_TRANSLATE_NOOP("reports", "Interests"),
    QT_TRANSLATE_NOOP("reports", "More Pictures"),
    QT_TRANSLATE_NOOP("reports", "Name"),
    QT_TRANSLATE_NOOP("reports", "Name and address"),
    QT_TRANSLATE_NOOP("reports", "No contacts are ticked for printing."),
    QT_TRANSLATE_NOOP("reports", "Notes"),
    QT_TRANSLATE_NOOP("reports", "Page {page}"),
    QT_TRANSLATE_NOOP("reports", "Phone"),
    QT_TRANSLATE_NOOP("reports", "Phone Book"),
    QT_TRANSLATE_NOOP("reports", "Work"),
    QT_TRANSLATE_NOOP("reports", "Work  {record.cophone}"),
};

} // namespace

} // namespace output
