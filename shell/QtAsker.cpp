#include "QtAsker.h"
#include "HelpWindow.h"
#include "Notice.h"
#include "PagePrinting.h"
#include "PictureChooser.h"
#include "WebLinks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

namespace shell {

namespace {

// The page shown is a picture: the status line and a screen reader say which page of what it is, and
// whose page it is when the pages are named ("Page 3 of 48: Ann Smith").
void namePreviewPage(
    QPrintPreviewWidget *view, const ask::PageSet &pages, const QString &title, QLabel *status)
{
    auto name = [view, &pages, title, status] {
        const QString page = pages.pageName(view->currentPage() - 1);
        const auto named = [&page](const QString &where) {
            return page.isEmpty()
                ? where
                : QCoreApplication::translate("shell::QtAsker", "%1: %2", "which page, whose page")
                      .arg(where, page);
        };
        if (status) {
            status->setText(named(QCoreApplication::translate("shell::QtAsker", "Page %1 of %2")
                                      .arg(view->currentPage())
                                      .arg(view->pageCount())));
        }
        const QString text = named(QCoreApplication::translate("shell::QtAsker", "Page %1 of %2 of %3")
                                       .arg(view->currentPage())
                                       .arg(view->pageCount())
                                       .arg(title));
        view->setAccessibleName(text);
        if (auto *pageView = view->findChild<QGraphicsView *>())
            pageView->setAccessibleName(text);
    };
    QObject::connect(view, &QPrintPreviewWidget::previewChanged, view, name);
    // Paging with the icon bar or the page number box moves the page without that signal; the box
    // shows the page then.
    if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(view->window())) {
        for (auto *number : dialog->findChildren<QLineEdit *>())
            QObject::connect(number, &QLineEdit::textChanged, view, name, Qt::QueuedConnection);
    }
    name();
}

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
    // An icon value not listed above shows a box without an icon.
    default:
        return QMessageBox::NoIcon;
    }
}

// Beside Qt's row of icons, the two things a person looks for by name: "Print…" (the icon bar's own
// print command, so the print dialog and the pages printed are the same) and "Close". They sit in the
// icon bar's row but outside the bar, so a narrow window folds icons away, never these two. Below the
// pages, a status line says which page is shown; it is returned.
QLabel *addNamedButtons(QPrintPreviewDialog &dialog)
{
    // Qt keeps the bar in a main window of its own inside the dialog's box layout; the row takes the
    // bar from it and goes above it in that layout.
    auto *bar = dialog.findChild<QToolBar *>();
    auto *box = qobject_cast<QBoxLayout *>(dialog.layout());
    if (!bar || !box)
        return nullptr;
    auto *status = new QLabel(&dialog);
    status->setObjectName(QStringLiteral("pagestatus"));
    status->setTextFormat(Qt::PlainText);
    status->setContentsMargins(6, 2, 6, 4);
    box->addWidget(status);
    QAction *print = nullptr;
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : bar->actions()) {
        if (action->text().remove(QLatin1Char('&')) == printText)
            print = action;
    }
    auto *row = new QWidget(&dialog);
    row->setObjectName(QStringLiteral("previewbar"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 6, 0);
    if (auto *holder = qobject_cast<QMainWindow *>(bar->parentWidget()))
        holder->removeToolBar(bar);
    layout->addWidget(bar, 1);
    bar->show();
    box->insertWidget(0, row);
    const auto add = [&](const QString &text, const QString &name) {
        auto *button = new QPushButton(text, row);
        button->setObjectName(name);
        button->setAutoDefault(false);
        layout->addWidget(button);
        return button;
    };
    if (print) {
        QObject::connect(add(QObject::tr("Print\u2026"), QStringLiteral("print")), &QPushButton::clicked,
            print, &QAction::trigger);
    }
    QObject::connect(
        add(QObject::tr("Close"), QStringLiteral("close")), &QPushButton::clicked, &dialog, &QDialog::reject);
    return status;
}

} // namespace

ask::Asker::Button QtAsker::message(
    const QString &title, const QString &text, Buttons buttons, Icon icon, Button defaultButton)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse); // an address or a reason can be copied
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
    // With buttons of its own the box cannot tell which one means cancel by a standard code, so it
    // is named here; Escape then ends as No.
    box.setEscapeButton(no);
    box.exec();
    // The clicked button is compared because the result of exec() does not identify added buttons
    // in a useful way.
    return box.clickedButton() == yes ? Button::Yes : Button::No;
}

void QtAsker::notice(const QString &text) { Notice::show(text); }

QString QtAsker::choosePicture(const QString &startFolder)
{
    return PictureChooser::choose(QApplication::activeWindow(), startFolder, m_folders);
}

// Gives an empty text when the person cancels, for opening and saving alike.
QString QtAsker::chooseFile(
    const QString &title, const QString &filter, bool forSaving, const QString &suggested)
{
    QWidget *parent = QApplication::activeWindow();
    return forSaving ? QFileDialog::getSaveFileName(parent, title, suggested, filter)
                     : QFileDialog::getOpenFileName(parent, title, suggested, filter);
}

bool QtAsker::openWebPage(const QUrl &url)
{
    // xdg-open starts whatever browser the desktop names and only later says whether there was one, so
    // it runs here and its answer is waited for without holding up the window.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess(qApp);
    QObject::connect(
        process, &QProcess::finished, process, [process, url](int code, QProcess::ExitStatus how) {
            if (how != QProcess::NormalExit || code != 0)
                WebLinks::tellCannotOpen(url);
            process->deleteLater();
        });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, url](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                WebLinks::tellCannotOpen(url);
                process->deleteLater();
            }
        });
    process->start(opener, { url.toString(QUrl::FullyEncoded) });
    return true;
}

void QtAsker::openHelp(const QString &helpFile) { HelpWindow::showHelp(helpFile); }

void QtAsker::preview(const ask::PageSet &pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.title());
    printer.setFullPage(true);
    const QPageLayout wanted = reportPageLayout(pages);
    printer.setPageLayout(wanted);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(
        pages.title().isEmpty() ? QCoreApplication::translate("shell", "Preview") : pages.title());
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this, &pages, wanted](QPrinter *target) {
            if (printPages(target, pages, wanted))
                return;
            const QString text = target->outputFormat() == QPrinter::PdfFormat
                ? QCoreApplication::translate("shell",
                    "The PDF file \"%1\" could not be written. Choose a folder you can write "
                    "to, then try again.")
                      .arg(QDir::toNativeSeparators(target->outputFileName()))
                : QCoreApplication::translate("shell",
                    "The pages could not be sent to the printer \"%1\". Check that it is "
                    "switched on and connected, then try again.")
                      .arg(target->printerName());
            message(pages.title(), text, Buttons::Ok, Icon::Exclamation, Button::Ok);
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
    QLabel *status = addNamedButtons(dialog);
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        view->setZoomMode(QPrintPreviewWidget::FitInView);
        namePreviewPage(view, pages, dialog.windowTitle(), status);
    }
    dialog.exec();
}

} // namespace shell
