#include "QtAsker.h"
#include "HelpWindow.h"
#include "Notice.h"
#include "PictureChooser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace shell {

namespace {

QMessageBox::Icon toQt(ask::Asker::Icon icon)
{
    switch (icon) {
    case ask::Asker::Icon::Information:
        return QMessageBox::Information;
    case ask::Asker::Icon::Exclamation:
        return QMessageBox::Warning;
    case ask::Asker::Icon::Question:
        return QMessageBox::Question;
    case ask::Asker::Icon::Critical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

ask::Asker::Button QtAsker::message(
    const QString &title, const QString &text, Buttons buttons, Icon icon, Button defaultButton)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(defaultButton == Button::Yes ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (buttons == Buttons::Ok)
        return Button::Ok;
    return answer == QMessageBox::Yes ? Button::Yes : Button::No;
}

ask::Asker::Button QtAsker::choose(const QString &title, const QString &text, const QString &yesText,
    const QString &noText, Icon icon, Button defaultButton)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(yesText, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(noText, QMessageBox::RejectRole);
    box.setDefaultButton(defaultButton == Button::Yes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Button::Yes : Button::No;
}

void QtAsker::notice(const QString &text) { Notice::show(text); }

QString QtAsker::choosePicture(const QString &startFolder)
{
    return PictureChooser::choose(QApplication::activeWindow(), startFolder);
}

QString QtAsker::chooseFile(
    const QString &title, const QString &filter, bool forSaving, const QString &suggested)
{
    QWidget *parent = QApplication::activeWindow();
    return forSaving ? QFileDialog::getSaveFileName(parent, title, suggested, filter)
                     : QFileDialog::getOpenFileName(parent, title, suggested, filter);
}

void QtAsker::openWebPage(const QUrl &url) { QDesktopServices::openUrl(url); }

void QtAsker::openHelp(const QString &helpFile) { HelpWindow::showHelp(helpFile); }

namespace {

// The page layout a report's first page asks for: its size given upright with the orientation the
// printer feeds it in (an envelope is a landscape page, not a squeezed portrait one).
QPageLayout layoutFor(const ask::PageSet &pages)
{
    const QSizeF size = pages.pageCount() > 0 ? pages.pageSizePoints(0) : QSizeF(612, 792);
    const bool landscape = size.width() > size.height();
    const QSizeF upright = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

} // namespace

void QtAsker::preview(const ask::PageSet &pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.title());
    printer.setFullPage(true);
    const QPageLayout wanted = layoutFor(pages);
    printer.setPageLayout(wanted);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(pages.title().isEmpty() ? QStringLiteral("Preview") : pages.title());
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages, wanted](QPrinter *target) {
            // A print dialog puts the queue's default paper in place of the report's: the report's own size
            // and orientation are set again, and where the printer still has other paper the page is scaled
            // evenly to fit it and centred, never stretched one way.
            if (target->pageLayout().fullRectPoints().size() != wanted.fullRectPoints().size())
                target->setPageLayout(wanted);
            QPainter painter(target);
            const int first = target->fromPage() > 0 ? target->fromPage() - 1 : 0;
            const int last
                = target->toPage() > 0 ? std::min(target->toPage(), pages.pageCount()) : pages.pageCount();
            const QSizeF paper = target->pageLayout().fullRectPixels(target->resolution()).size();
            for (int page = first; page < last; ++page) {
                if (page > first)
                    target->newPage();
                const QSizeF points = pages.pageSizePoints(page);
                const QSizeF shown = points.isEmpty() ? paper : points.scaled(paper, Qt::KeepAspectRatio);
                const QRectF place((paper.width() - shown.width()) / 2, (paper.height() - shown.height()) / 2,
                    shown.width(), shown.height());
                pages.paintPage(&painter, page, place);
            }
        });
    // Within the screen the person is working on, the whole page in view.
    QScreen *screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen()
                                                   : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = QSize(900, 1000).boundedTo(available.size() - QSize(40, 60));
    dialog.resize(size);
    dialog.move(available.topLeft()
        + QPoint(
            (available.width() - size.width()) / 2, qMax(0, (available.height() - size.height() - 40) / 2)));
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    dialog.exec();
}

} // namespace shell
