#include "sendresults.h"

#include "HeaderText.h"
#include "PlainLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mail {

sendresults::sendresults(const SendOutcome &outcome, QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("sendresults"));
    setWindowTitle(sendresults::tr("Email Results"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    m_total = shell::plainLabel(totalLine(outcome), this);
    m_total->setObjectName(QStringLiteral("total"));
    m_total->setWordWrap(true);
    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("results"));
    // Spoken as the window's title; the line over it, a summary, describes it.
    m_table->setAccessibleName(windowTitle());
    m_table->setAccessibleDescription(m_total->text());
    m_table->setHorizontalHeaderLabels({ sendresults::tr("Name"), sendresults::tr("E-mail"),
        sendresults::tr("Result"), sendresults::tr("Reason") });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    fill(outcome);
    m_detail = shell::plainLabel(QString(), this);
    m_detail->setObjectName(QStringLiteral("detail"));
    m_detail->setWordWrap(true);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        QTableWidgetItem *reason = m_table->item(row, 3);
        m_detail->setText(reason ? reason->text() : QString()); // the whole reason, wrapped
    });

    auto *copy = new QPushButton(sendresults::tr("Copy"), this);
    copy->setObjectName(QStringLiteral("copy"));
    copy->setAutoDefault(false);
    auto *tick = new QPushButton(sendresults::tr("Tick only the failed ones"), this);
    tick->setObjectName(QStringLiteral("tickfailed"));
    tick->setAutoDefault(false);
    tick->setEnabled(!m_failed.isEmpty());
    auto *close = new QPushButton(sendresults::tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true); // Enter closes, as Escape does
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(tableText()); });
    connect(tick, &QPushButton::clicked, this, [this] { emit tickOnly(m_failed); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(tick);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_total);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_detail);
    layout->addLayout(buttons);
    fitScreen();
    close->setFocus();
}

QString sendresults::stateText(SendState state)
{
    switch (state) {
    case SendState::Sent:
        return sendresults::tr("Sent");
    case SendState::Failed:
        return sendresults::tr("Failed");
    default:
        return sendresults::tr("Not sent");
    }
}

QString sendresults::reasonText(const ContactResult &result)
{
    // The Result column already says "Not sent"; the reason starts with what happened.
    // As the send run writes it, in the language of the run that wrote it.
    QString said = QCoreApplication::translate("mail", "Not sent: ");
    if (!result.error.startsWith(said))
        said = QStringLiteral("Not sent: ");
    if (result.state != SendState::NotSent || !result.error.startsWith(said))
        return result.error;
    QString reason = result.error.mid(said.size());
    if (!reason.isEmpty())
        reason[0] = reason.at(0).toUpper();
    return reason;
}

QString sendresults::totalLine(const SendOutcome &outcome)
{
    if (outcome.contacts == 0)
        return sendresults::tr("No contact is ticked, so no newsletter was sent.");
    QString text = sendresults::tr("%1 of %2 sent").arg(outcome.sent).arg(outcome.contacts);
    const int failed = outcome.count(SendState::Failed);
    const int notSent = outcome.contacts - outcome.sent - failed;
    if (failed > 0)
        text += sendresults::tr(", %1 failed").arg(failed);
    if (notSent > 0)
        text += sendresults::tr(", %1 not sent").arg(notSent);
    text += u'.';
    if (!outcome.stopReason.isEmpty())
        text += sendresults::tr(" The run stopped: ") + outcome.stopReason;
    else if (outcome.stopped)
        text += sendresults::tr(" The run was stopped.");
    if (!outcome.note.isEmpty())
        text += u' ' + outcome.note;
    return HeaderText::stripLineBreaks(text);
}

void sendresults::fill(const SendOutcome &outcome)
{
    m_table->setRowCount(int(outcome.results.size()));
    // Those who did not get it come first: they are what the person has to act on.
    QList<ContactResult> ordered = outcome.results;
    std::stable_sort(ordered.begin(), ordered.end(), [](const ContactResult &a, const ContactResult &b) {
        return (a.state == SendState::Sent ? 1 : 0) < (b.state == SendState::Sent ? 1 : 0);
    });
    int row = 0;
    for (const ContactResult &result : ordered) {
        const QString where
            = result.address.isEmpty() ? sendresults::tr("(no e-mail address)") : result.address;
        const QStringList cells { HeaderText::stripLineBreaks(result.name),
            HeaderText::stripLineBreaks(where), stateText(result.state),
            HeaderText::stripLineBreaks(reasonText(result)) };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            m_table->setItem(row, column, item);
        }
        if (!result.ok && result.recno > 0)
            m_failed.append(result.recno);
        ++row;
    }
    m_table->resizeColumnsToContents();
    for (int column = 0; column < 3; ++column)
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), 260));
}

void sendresults::fitScreen()
{
    const QRect screen = (parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                     : QGuiApplication::primaryScreen())
                             ->availableGeometry();
    const int rows = std::min(m_table->rowCount(), 14);
    // Height grows with the rows up to 14, after which the table scrolls. With rows of 30 pixels,
    // 14 or more give 170 + 420 = 590; on a free area of 800 by 600 the 90 % limit then makes it
    // 720 by 540.
    const QSize wanted(760, 170 + rows * m_table->verticalHeader()->defaultSectionSize());
    resize(wanted.boundedTo(screen.size() * 0.9));
}

QString sendresults::totalText() const { return m_total->text(); }

QString sendresults::tableText() const
{
    QStringList lines { totalText() };
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        // item() is not checked for null: fill puts an item in all four columns of every row, and
        // code that adds rows must do the same.
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells.append(m_table->item(row, column)->text());
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

void sendresults::showOver(QWidget *window)
{
    const QRect screen = window->screen() ? window->screen()->availableGeometry() : QRect();
    QRect place(QPoint(), size());
    place.moveCenter(window->frameGeometry().center());
    if (screen.isValid())
        place.moveTopLeft(QPoint(
            std::clamp(place.left(), screen.left(), std::max(screen.left(), screen.right() - place.width())),
            std::clamp(place.top(), screen.top(), std::max(screen.top(), screen.bottom() - place.height()))));
    move(place.topLeft());
    show();
}

} // namespace mail
