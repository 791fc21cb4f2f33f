// What the print dialog's printer is given: the report's own page size and orientation, even after the
// dialog put the queue's default paper (A4) in their place, and pages on other paper scaled evenly and
// centred. Printed to a PDF file and read back with poppler-utils.

#include "PagePrinting.h"
#include "QtAsker.h"

#include "../output/ReportFixture.h"

#include "DataFolder.h"
#include "DataView.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "ReportEngine.h"
#include "TestFolders.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int readDpi = 36; // the PDF's pages are read back at this resolution

// Pages of the given sizes, each filled edge to edge with grey.
class FilledPages : public ask::PageSet
{
public:
    explicit FilledPages(QList<QSizeF> sizes, QStringList names = {})
        : m_sizes(std::move(sizes))
        , m_names(std::move(names))
    {
    }
    QString title() const override { return QStringLiteral("Filled"); }
    int pageCount() const override { return int(m_sizes.size()); }
    QSizeF pageSizePoints(int page) const override { return m_sizes.value(page); }
    void paintPage(QPainter *painter, int, const QRectF &target) const override
    {
        painter->fillRect(target, QColor(80, 80, 80));
    }
    QString pageName(int page) const override { return m_names.value(page); }

private:
    QList<QSizeF> m_sizes;
    QStringList m_names;
};

// The size of each page of a PDF file in points, as pdfinfo reads it.
QList<QSizeF> pdfPageSizes(const QString &pdf)
{
    QProcess info;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // numbers with a decimal point
    info.setProcessEnvironment(environment);
    info.start(QStringLiteral("pdfinfo"),
        { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), pdf });
    info.waitForFinished();
    QList<QSizeF> sizes;
    const QRegularExpression line(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    for (const auto &match : line.globalMatch(QString::fromUtf8(info.readAllStandardOutput())))
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

// Where an image read at readDpi has ink, in points.
QRectF inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(QRectF(ink).topLeft() * 72.0 / readDpi, QRectF(ink).size() * 72.0 / readDpi);
}

// Where each page of the PDF has ink, in points.
QList<QRectF> inkOfPages(const QString &pdf, const QString &prefix)
{
    QList<QRectF> inks;
    if (QProcess::execute(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QString::number(readDpi), QStringLiteral("-gray"), pdf, prefix })
        != 0)
        return inks;
    for (int page = 1;; ++page) {
        const QImage image(QStringLiteral("%1-%2.pgm").arg(prefix).arg(page));
        if (image.isNull())
            break;
        inks << inkOf(image);
    }
    return inks;
}

bool near(const QRectF &a, const QRectF &b)
{
    const double slack = 2 * 72.0 / readDpi; // a pixel's edge either way when read back
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack
        && std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

QString describe(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class tst_PagePrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportPaperReachesThePrinter_data();
    void reportPaperReachesThePrinter();
    void envelopeComesOutUndistorted();
    void previewShowsTheReportPaper();
    void previewHasNamedPrintAndCloseButtons();
    void previewStatusLineSaysWhosePageItIs();
};

void tst_PagePrinting::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdftoppm and pdfinfo (poppler-utils) are not installed");
}

void tst_PagePrinting::reportPaperReachesThePrinter_data()
{
    QTest::addColumn<QList<QSizeF>>("pages");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<QList<QSizeF>>("paper"); // each printed page's paper
    QTest::addColumn<QList<QRectF>>("placed"); // where each printed page's content stands on it

    const QSizeF letter(612, 792);
    const QSizeF envelope(684, 297);
    const QSizeF card(288, 432); // 4" x 6"
    QTest::newRow("newsletter on Letter") << QList<QSizeF> { letter } << 0 << 0 << QList<QSizeF> { letter }
                                          << QList<QRectF> { QRectF(QPointF(), letter) };
    QTest::newRow("envelope, landscape") << QList<QSizeF> { envelope } << 0 << 0 << QList<QSizeF> { envelope }
                                         << QList<QRectF> { QRectF(QPointF(), envelope) };
    // A later page of another size goes on the first page's paper, scaled evenly and centred.
    QTest::newRow("card after a letter")
        << QList<QSizeF> { letter, card } << 0 << 0 << QList<QSizeF> { letter, letter }
        << QList<QRectF> { QRectF(QPointF(), letter),
               QRectF((612 - 288 * 792 / 432.0) / 2, 0, 288 * 792 / 432.0, 792) };
    QTest::newRow("only the pages asked for")
        << QList<QSizeF> { letter, letter, letter } << 2 << 3 << QList<QSizeF> { letter, letter }
        << QList<QRectF> { QRectF(QPointF(), letter), QRectF(QPointF(), letter) };
}

// The print dialog leaves A4 portrait on the printer, as a queue whose default paper is A4 does.
void tst_PagePrinting::reportPaperReachesThePrinter()
{
    QFETCH(QList<QSizeF>, pages);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(QList<QSizeF>, paper);
    QFETCH(QList<QRectF>, placed);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    const FilledPages document(pages);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    const QPageLayout wanted = shell::reportPageLayout(document);
    printer.setPageLayout(wanted);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (fromPage > 0)
        printer.setFromTo(fromPage, toPage);
    QVERIFY(shell::printPages(&printer, document, wanted));

    QCOMPARE(pdfPageSizes(pdf), paper);
    const QList<QRectF> inks = inkOfPages(pdf, folder.filePath(QStringLiteral("page")));
    QCOMPARE(inks.size(), placed.size());
    for (int i = 0; i < inks.size(); ++i)
        QVERIFY2(near(inks[i], placed[i]),
            qPrintable(QStringLiteral("page %1: ink at %2, expected %3")
                           .arg(i + 1)
                           .arg(describe(inks[i]), describe(placed[i]))));
}

// The program's own envelope report: its page printed is the 9.5" x 4.125" landscape page, with the
// design where the report puts it (not squeezed onto a portrait page).
void tst_PagePrinting::envelopeComesOutUndistorted()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    const auto document = fixture::envelopeForOneContact(view, folders.root() + QStringLiteral("/faces"));

    const QString pdf = folders.root() + QStringLiteral("/envelope.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    const QPageLayout wanted = shell::reportPageLayout(*document);
    QCOMPARE(wanted.orientation(), QPageLayout::Landscape);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QVERIFY(shell::printPages(&printer, *document, wanted));
    QCOMPARE(pdfPageSizes(pdf), QList<QSizeF> { QSizeF(684, 297) });

    // The ink where the same page painted as a picture has it.
    const QRectF expected = inkOf(output::renderPage(*document, 0, readDpi));
    QVERIFY(!expected.isEmpty());
    const QList<QRectF> inks = inkOfPages(pdf, folders.root() + QStringLiteral("/envelope"));
    QCOMPARE(inks.size(), 1);
    QVERIFY2(near(inks.first(), expected),
        qPrintable(QStringLiteral("ink at %1, expected %2").arg(describe(inks.first()), describe(expected))));
}

// The program's preview window: its printer carries the report's paper and every page is shown.
void tst_PagePrinting::previewShowsTheReportPaper()
{
    const FilledPages document({ QSizeF(684, 297), QSizeF(684, 297) });
    QPageLayout shownLayout;
    int shownPages = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(window);
            if (!dialog)
                continue;
            if (auto *view = dialog->findChild<QPrintPreviewWidget *>()) {
                view->updatePreview();
                shownPages = view->pageCount();
            }
            shownLayout = dialog->printer()->pageLayout();
            dialog->reject();
        }
    });
    shell::QtAsker().preview(document);
    QCOMPARE(shownPages, 2);
    QCOMPARE(shownLayout.orientation(), QPageLayout::Landscape);
    QCOMPARE(shownLayout.fullRectPoints().size(), QSize(684, 297));
}

// Beside Qt's icons the preview has "Print…", which is the icon bar's own print command, and "Close".
void tst_PagePrinting::previewHasNamedPrintAndCloseButtons()
{
    const FilledPages document({ QSizeF(612, 792) });
    QStringList texts;
    bool printIsTheBarsOwn = false;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(window);
            if (!dialog)
                continue;
            auto *print = dialog->findChild<QPushButton *>(QStringLiteral("print"));
            auto *close = dialog->findChild<QPushButton *>(QStringLiteral("close"));
            if (!print || !close)
                return;
            texts << print->text() << close->text();
            // In the row above the pages, at its right end beside the icon bar (which folds icons away in
            // a narrow window), never cut.
            auto *bar = dialog->findChild<QToolBar *>();
            auto *view = dialog->findChild<QPrintPreviewWidget *>();
            const QRect pages(view->mapTo(dialog, QPoint()), view->size());
            const QRect named(print->mapTo(dialog, QPoint()), print->size());
            printIsTheBarsOwn = print->isVisible() && close->isVisible()
                && print->width() >= print->sizeHint().width() && close->width() >= close->sizeHint().width()
                && named.bottom() < pages.top() && bar->isVisible() && bar->width() > dialog->width() / 2
                && close->mapTo(dialog, QPoint(close->width(), 0)).x() > dialog->width() - 20;
            QSignalSpy finished(dialog, &QDialog::finished);
            close->click();
            closed = finished.size() == 1;
        }
    });
    shell::QtAsker().preview(document);
    QCOMPARE(texts, QStringList({ QStringLiteral("Print\u2026"), QStringLiteral("Close") }));
    QVERIFY(printIsTheBarsOwn);
    QVERIFY(closed);
}

// The e-mail window's preview holds every contact's pages in one window: the line below the pages says
// which page is shown and whose it is, as the person pages through.
void tst_PagePrinting::previewStatusLineSaysWhosePageItIs()
{
    const QSizeF letter(612, 792);
    const FilledPages named({ letter, letter, letter },
        { QStringLiteral("Ann Smith"), QStringLiteral("Ann Smith \u2013 Additional Images"),
            QStringLiteral("Bob Jones") });
    const FilledPages unnamed({ letter });
    QStringList seen;
    const auto look = [&seen] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(window);
            if (!dialog)
                continue;
            auto *status = dialog->findChild<QLabel *>(QStringLiteral("pagestatus"));
            auto *view = dialog->findChild<QPrintPreviewWidget *>();
            if (!status || !view) {
                dialog->reject();
                return;
            }
            QTest::qWaitFor([&] { return view->pageCount() > 0; }, 10000);
            QAction *next = nullptr; // the icon bar's, as the person pages
            for (QAction *action : dialog->findChild<QToolBar *>()->actions()) {
                if (action->text() == QLatin1String("Next page"))
                    next = action;
            }
            for (int page = 1; page <= view->pageCount(); ++page) {
                if (page > 1 && next)
                    next->trigger();
                QTest::qWaitFor(
                    [&] { return status->text().startsWith(QStringLiteral("Page %1 ").arg(page)); }, 5000);
                seen << status->text();
            }
            seen << view->accessibleName();
            dialog->reject();
        }
    };
    QTimer::singleShot(0, look);
    shell::QtAsker().preview(named);
    QCOMPARE(seen,
        QStringList({ "Page 1 of 3: Ann Smith", "Page 2 of 3: Ann Smith \u2013 Additional Images",
            "Page 3 of 3: Bob Jones", "Page 3 of 3 of Filled: Bob Jones" }));
    seen.clear();
    QTimer::singleShot(0, look);
    shell::QtAsker().preview(unnamed);
    QCOMPARE(seen, QStringList({ "Page 1 of 1", "Page 1 of 1 of Filled" }));
}

QTEST_MAIN(tst_PagePrinting)
#include "tst_pageprinting.moc"
