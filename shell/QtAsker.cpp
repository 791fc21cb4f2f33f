#include "QtAsker.h"
#include "HelpWindow.h"
#include "Notice.h"
#include "PictureChooser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>

namespace shell {

namespace {

QMessageBox::Icon toQt(store::Asker::Icon icon)
{
    switch (icon) {
    case store::Asker::Icon::Information:
        return QMessageBox::Information;
    case store::Asker::Icon::Exclamation:
        return QMessageBox::Warning;
    case store::Asker::Icon::Question:
        return QMessageBox::Question;
    case store::Asker::Icon::Critical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

store::Asker::Button QtAsker::message(const QString &title, const QString &text, Buttons buttons, Icon icon,
                                      Button defaultButton)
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

void QtAsker::notice(const QString &text)
{
    Notice::show(text);
}

QString QtAsker::choosePicture(const QString &startFolder)
{
    return PictureChooser::choose(QApplication::activeWindow(), startFolder);
}

void QtAsker::openWebPage(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void QtAsker::openHelp(const QString &helpFile)
{
    HelpWindow::showHelp(helpFile);
}

void QtAsker::preview(const store::PageSet &pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.title());
    if (pages.pageCount() > 0) {
        const QSizeF size = pages.pageSizePoints(0);
        printer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    } else {
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(pages.title().isEmpty() ? QStringLiteral("Preview") : pages.title());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages](QPrinter *target) {
        QPainter painter(target);
        const int first = target->fromPage() > 0 ? target->fromPage() - 1 : 0;
        const int last = target->toPage() > 0 ? std::min(target->toPage(), pages.pageCount()) : pages.pageCount();
        for (int page = first; page < last; ++page) {
            if (page > first)
                target->newPage();
            pages.paintPage(&painter, page, QRectF(QPointF(0, 0), target->pageLayout().fullRectPixels(target->resolution()).size()));
        }
    });
    // Within the screen the person is working on, the whole page in view.
    QScreen *screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen()
                                                   : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = QSize(900, 1000).boundedTo(available.size() - QSize(40, 60));
    dialog.resize(size);
    dialog.move(available.topLeft()
        + QPoint((available.width() - size.width()) / 2, qMax(0, (available.height() - size.height() - 40) / 2)));
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    dialog.exec();
}

} // namespace shell
