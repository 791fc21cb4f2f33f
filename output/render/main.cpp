// fendry-render: renders a report layout over a data folder to PNG, JPEG or PDF, for looking at the
// layouts and for timing them. Not part of the program the family uses.

#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "RenderContext.h"
#include "ReportEngine.h"
#include "Scratch.h"
#include "StoreError.h"
#include "ThemePalette.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Picks the table a report draws from by its name alone: "phonebook" is in the list and gives
// tcontacts5, "themestyle7a" ends in "a" and gives tcontacts, and other names fall through to the
// newsletter record.
QString tableFor(const QString &layout)
{
    static const QStringList contactBook { "phonebook", "phonebookpics", "addressbook", "addressbookdetails",
        "addresslabels", "envelope", "birthdaylist" };
    if (contactBook.contains(layout))
        return QStringLiteral("tcontacts5");
    if (layout.endsWith(QLatin1Char('a')) && layout != QLatin1String("additionalimages"))
        return QStringLiteral("tcontacts");
    return QStringLiteral("newsletter");
}

// A scratch table left empty by the program is filled from the ticked contacts, so a fresh data folder
// still shows something.
void prepare(store::DataView &view, const QString &table, const QString &layout)
{
    // Only an empty scratch table is filled; rows already there are kept as they are. The
    // newsletter table is never filled from contacts, even when it is empty.
    store::Table &current = view.open(table);
    if (table == QLatin1String("newsletter") || !current.isEmpty())
        return;
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    const QString mainText = newsletter.text(QStringLiteral("memo1"));
    // The newsletter's main text goes along into the scratch rows. The flag is true for tcontacts
    // alone, and only the birthday list asks for birthday order.
    output::buildScratch(view, table, mainText, table == QLatin1String("tcontacts"),
        layout == QLatin1String("birthdaylist") ? store::ScratchOrder::Birthday
                                                : store::ScratchOrder::Stored);
    view.select(table);
}

// "--set field=value" fills a field of the newsletter record first, for sample pages.
void applySettings(store::DataView &view, const QStringList &settings)
{
    // Settings are applied in the order given, so when a field is named twice the later value
    // wins.
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    for (const QString &setting : settings) {
        const int at = int(setting.indexOf(QLatin1Char('=')));
        // The split is at the first "=", so "memo1=a=b" stores "a=b" and "memo1=" stores a blank.
        // Position -1 (no "=") and 0 (no field name) are both refused.
        if (at <= 0)
            throw store::StoreError(QStringLiteral("--set takes field=value, not %1").arg(setting));
        QString value = setting.mid(at + 1);
        // A backslash followed by n, as typed in a shell, becomes a real line break.
        value.replace(QLatin1String("\\n"), QLatin1String("\n"));
        newsletter.setValue(setting.left(at), value);
    }
}

// "all": every report the program runs as PNG pages in the output folder, named
// <report>-<colour>.png, the theme colour changing from report to report, for looking over the layouts.
int renderAll(store::DataView &view, const std::shared_ptr<output::RenderContext> &context,
    const QString &folder, int dpi)
{
    QDir().mkpath(folder);
    // The last entry is the blank colour, written as "none" in the file name. With nine entries
    // the ninth report is drawn without colour and the tenth starts again at blue.
    const QStringList colours { "blue", "orange", "green", "red", "purple", "tan", "gray", "white", "" };
    int n = 0;
    for (const QString &name : output::reportNames()) {
        const QString table = tableFor(name);
        prepare(view, table, name);
        view.select(table);
        const QString colour = colours[n++ % colours.size()];
        const auto document = output::runReport(view, name, colour, context);
        const QString file = folder + QLatin1Char('/') + name + QLatin1Char('-')
            + (colour.isEmpty() ? QStringLiteral("none") : colour) + QStringLiteral(".png");
        // Only the first page of each report is written. The first failure ends the run with exit
        // code 1 and leaves the pictures written so far in the folder.
        if (const store::Failure failed = output::writeImage(*document, 0, file, dpi); failed.failed()) {
            std::fprintf(stderr, "fendry-render: %s\n", qPrintable(failed.sentence));
            return 1;
        }
    }
    std::printf("%d report(s) written to %s\n", n, qPrintable(folder));
    return 0;
}

// A number option within its range, or a StoreError naming the option, its range and what was given.
int numberOption(const QCommandLineParser &parser, const QString &name, int low, int high)
{
    // Both limits are allowed values. Blank text, "1.5" and "12x" all fail the conversion and get
    // the same message as a number out of range.
    const QString given = parser.value(name);
    bool ok = false;
    const int value = given.toInt(&ok);
    if (!ok || value < low || value > high)
        throw store::StoreError(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                                    .arg(name)
                                    .arg(low)
                                    .arg(high)
                                    .arg(given));
    return value;
}

// A blank colour passes, as it stands for no colour. The comparison is case-sensitive, so "Blue"
// is refused where "blue" is a theme name.
void checkColour(const QCommandLineParser &parser)
{
    const QString colour = parser.value(QStringLiteral("colour"));
    if (!colour.isEmpty() && !output::ThemePalette::names().contains(colour))
        throw store::StoreError(QStringLiteral("--colour takes one of %1 (or nothing), not \"%2\".")
                                    .arg(output::ThemePalette::names().join(QStringLiteral(", ")), colour));
}

// Runs the whole job and returns the process's exit code: 0 when the output was written, 1 when
// writing reported a failure. Bad options and settings leave as a StoreError instead, which main()
// turns into a message and exit code 1.
int render(const QCommandLineParser &parser)
{
    // Options are checked before anything is read, so a slip is named for what it is.
    const int dpi
        = numberOption(parser, QStringLiteral("dpi"), output::lowestPaintDpi, output::highestPaintDpi);
    // The upper limit here is only a rough one, because the page count is not known until the
    // report has run; the real comparison comes further down.
    const int wantedPage = numberOption(parser, QStringLiteral("page"), 1, 100000);
    checkColour(parser);
    const QStringList args = parser.positionalArguments();
    // The three indexes rely on main() having checked that there are exactly three positional
    // arguments.
    const QString layout = args[0];
    const QString data = QFileInfo(args[1]).absoluteFilePath();
    const QString out = args[2];
    // Without --working: the "sources" beside the program, or the shared one of a system install.
    const QString installed = store::Folders::installedWorking(QCoreApplication::applicationDirPath());
    // An explicit --working wins, then the installed folder, and "../sources" relative to the
    // program is used only when no installed one was found.
    const QString working = parser.isSet(QStringLiteral("working"))
        ? QFileInfo(parser.value(QStringLiteral("working"))).absoluteFilePath()
        : installed.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../sources"))
        : installed;
    // The tool's one render context, over its folders.
    const auto context = std::make_shared<output::RenderContext>(
        store::Folders(QCoreApplication::applicationDirPath(), working, data));
    // Must come before the view is made over the same folder.
    store::ensureDataFolder(data);
    store::DataView view(data);
    applySettings(view, parser.values(QStringLiteral("set")));
    // isSet() is true only for an option typed on the command line, not for its default. So "all"
    // draws at 72 dpi unless --dpi is given, while a single report uses the default of 150.
    // --colour and --page are still checked for "all" but have no effect on it.
    if (layout == QLatin1String("all"))
        return renderAll(view, context, out, parser.isSet(QStringLiteral("dpi")) ? dpi : 72);
    const QString table = tableFor(layout);
    prepare(view, table, layout);
    view.select(table);
    const auto document = output::runReport(view, layout, parser.value(QStringLiteral("colour")), context);
    store::Failure failed;
    // The ending decides the format, in either letter case. A PDF takes the whole document, so
    // --page and --dpi play no part in it.
    if (out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        failed = output::writePdf(*document, out);
    } else if (wantedPage > document->pageCount() && document->pageCount() > 0) {
        // For a report of 3 pages, --page 5 ends here with the range 1 to 3 in the message. A
        // report with no pages skips this branch, since "1 to 0" would make no sense, and goes on
        // to writeImage().
        throw store::StoreError(QStringLiteral("--page takes a page from 1 to %1 of this report, not %2.")
                                    .arg(document->pageCount())
                                    .arg(wantedPage));
    } else {
        // Pages count from 1 on the command line and from 0 in the document.
        failed = output::writeImage(*document, wantedPage - 1, out, dpi);
    }
    if (failed.failed()) {
        std::fprintf(stderr, "fendry-render: %s\n", qPrintable(failed.sentence));
        return 1;
    }
    std::printf("%s: %d page(s)\n", qPrintable(layout), document->pageCount());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before QGuiApplication is constructed, because that is when Qt chooses its
    // platform plugin. A value already in the environment is left alone.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // a batch tool: no window, no display needed
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a report layout over a data folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("layout"),
        QStringLiteral("Report name, e.g. themestyle7a; \"all\" writes every report as PNG into the "
                       "folder given as out."));
    parser.addPositionalArgument(QStringLiteral("datafolder"), QStringLiteral("Folder holding the tables."));
    parser.addPositionalArgument(
        QStringLiteral("out"), QStringLiteral("Output file: .png, .jpg or .pdf (a folder for \"all\")."));
    parser.addOption({ QStringLiteral("colour"), QStringLiteral("Theme colour name (blank: none)."),
        QStringLiteral("NAME"), QStringLiteral("blue") });
    parser.addOption({ QStringLiteral("dpi"), QStringLiteral("Resolution of PNG/JPEG output, 1 to 1200."),
        QStringLiteral("N"), QStringLiteral("150") });
    parser.addOption({ QStringLiteral("page"), QStringLiteral("Page to write as a picture (from 1)."),
        QStringLiteral("N"), QStringLiteral("1") });
    parser.addOption({ QStringLiteral("working"), QStringLiteral("Working folder holding reports/."),
        QStringLiteral("FOLDER") });
    parser.addOption({ QStringLiteral("set"),
        QStringLiteral("Store field=value in the newsletter record first (\\n: new line)."),
        QStringLiteral("FIELD=VALUE") });
    // process() ends the program itself for --help and for unknown options, so the code after it
    // sees only options declared above.
    parser.process(app);
    // showHelp() does not return: it prints the usage and exits with code 2, which sets a wrong
    // number of arguments apart from a failed rendering.
    if (parser.positionalArguments().size() != 3)
        parser.showHelp(2);
    try {
        return render(parser);
    } catch (const store::StoreError &error) {
        std::fprintf(stderr, "fendry-render: %s\n", qPrintable(error.message()));
        return 1;
    }
}
