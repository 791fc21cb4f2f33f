#include "SendLoop.h"

#include "MailSettings.h"
#include "PasswordStore.h"
#include "SmtpSender.h"

#include "DataView.h"
#include "PageDocument.h"
#include "ReportEngine.h"
#include "Scratch.h"

#include <QDir>

#include <exception>

namespace mail {

namespace {

const QString additionalReport = QStringLiteral("additionalimages");

QString contactName(const store::Table &row)
{
    return (row.text(QStringLiteral("fname")).trimmed() + u' ' + row.text(QStringLiteral("lname")).trimmed()).trimmed();
}

} // namespace

QList<SendLoop::ContactResult> SendLoop::Outcome::failures() const
{
    QList<ContactResult> failed;
    for (const ContactResult &result : results) {
        if (!result.ok)
            failed.append(result);
    }
    return failed;
}

SendLoop::SendLoop(store::DataView &view, Design design)
    : m_view(view)
    , m_design(std::move(design))
{
}

QString SendLoop::reportName() const
{
    return output::newsletterReport(m_design.whichpage, m_design.tborder, true);
}

// Ticks shown in the list are stored by buildScratch before it reads them; setting the newsletter record
// again stores the editor's pending edits, which the reports then read.
int SendLoop::buildSelection()
{
    store::Table &newsletter = m_view[QStringLiteral("newsletter")];
    const QString mainText = newsletter.text(QStringLiteral("memo1"));
    int rows = store::buildScratch(m_view, QStringLiteral("tcontacts2"), mainText, true);
    if (!newsletter.setAgain())
        newsletter.throwIfStoreFailed(); // a refused store ends the run before anything is sent
    return rows;
}

bool SendLoop::nextRow(int row)
{
    store::Table &selection = m_view[QStringLiteral("tcontacts2")];
    return row == 1 ? selection.first() : selection.next();
}

void SendLoop::keepPainting() const
{
    if (m_keepPainting)
        m_keepPainting();
}

// Copies the current selection row into tcontacts and writes page 1 of the report as a JPEG file.
// Returns why it failed, or an empty text.
QString SendLoop::renderPage(const QString &report, const QString &file)
{
    if (report.isEmpty())
        return QStringLiteral("There is no page layout \"%1\".").arg(m_design.whichpage);
    try {
        store::refillOneRecord(m_view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
        std::unique_ptr<output::PageDocument> page = output::runReport(m_view, report, m_design.swhatbackcolor, 1, 1);
        QString error;
        if (!page || page->pageCount() < 1)
            return QStringLiteral("The report %1 gave no page.").arg(report);
        if (!output::writeJpeg(*page, 0, file, 150, 85, &error))
            return error.isEmpty() ? QStringLiteral("Cannot write %1.").arg(file) : error;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

SendLoop::Outcome SendLoop::send(const QString &subject, const QString &body, const QString &pictureFolder)
{
    Outcome outcome;
    outcome.contacts = buildSelection();
    PasswordStore defaultPasswords;
    MailSettings settings = MailSettings::read(m_view, m_passwords ? *m_passwords : defaultPasswords);
    outcome.note = settings.passwordNote;
    SmtpAccount account = settings.account();
    if (m_tuning)
        m_tuning(account);
    SmtpSender sender(account); // one connection for the whole run
    sender.setKeepAlive(m_keepPainting);
    const QString folder = QDir(pictureFolder).absolutePath() + u'/';
    if (m_progress)
        m_progress(0, outcome.contacts);

    for (int row = 1; row <= outcome.contacts && nextRow(row); ++row) {
        store::Table &selection = m_view[QStringLiteral("tcontacts2")];
        ContactResult result;
        result.row = row;
        result.name = contactName(selection);
        result.address = selection.text(QStringLiteral("email")).trimmed();
        QString page = folder + QStringLiteral("newsletter%1.jpg").arg(row);
        QStringList attachments{page};
        result.error = renderPage(reportName(), page);
        if (result.error.isEmpty() && m_design.extraimages == u"t") {
            attachments.append(folder + QStringLiteral("additionalimages.jpg"));
            result.error = renderPage(additionalReport, attachments.last());
        }
        if (result.error.isEmpty()) {
            MailMessage message{settings.senderAddress, settings.senderName, result.address, {}, {},
                                subject, body, attachments};
            if (m_sending)
                m_sending(result.address);
            SmtpSender::Result sent = sender.send(message);
            result.ok = sent.ok;
            result.error = sent.error;
        }
        outcome.sent += result.ok ? 1 : 0;
        outcome.results.append(result);
        if (m_progress)
            m_progress(row, outcome.contacts);
        keepPainting();
    }
    return outcome;
}

int SendLoop::preview()
{
    int rows = buildSelection();
    int shown = 0;
    const QString report = reportName();
    for (int row = 1; row <= rows && nextRow(row) && !report.isEmpty(); ++row) {
        QStringList reports{report};
        if (m_design.extraimages == u"t")
            reports.append(additionalReport);
        for (const QString &name : reports) {
            store::refillOneRecord(m_view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
            std::unique_ptr<output::PageDocument> page = output::runReport(m_view, name, m_design.swhatbackcolor, 1, 1);
            store::asker().preview(*page);
            ++shown;
        }
    }
    return shown;
}

QString SendLoop::summary(const Outcome &outcome)
{
    if (outcome.contacts == 0)
        return QStringLiteral("No contact is ticked, so no newsletter was sent.");
    QString text = outcome.contacts == 1
        ? (outcome.sent == 1 ? QStringLiteral("The newsletter was sent.") : QStringLiteral("The newsletter was not sent."))
        : QStringLiteral("%1 of %2 newsletters were sent.").arg(outcome.sent).arg(outcome.contacts);
    const QList<ContactResult> failed = outcome.failures();
    if (!failed.isEmpty()) {
        text += QStringLiteral("\n\nNot sent:");
        for (const ContactResult &result : failed) {
            QString who = result.name.isEmpty() ? QStringLiteral("(no name)") : result.name;
            QString where = result.address.isEmpty() ? QStringLiteral("no e-mail address") : result.address;
            text += QStringLiteral("\n%1 (%2): %3").arg(who, where, result.error);
        }
    }
    if (!outcome.note.isEmpty())
        text += QStringLiteral("\n\n") + outcome.note;
    return text;
}

} // namespace mail
