/*
 * Brings a previously imported online address book up to date, with a decision for each contact.
 * open() loads the saved account and calls start(), which waits for the password, then fetch()
 * asks the server for changes in the background and fetched() turns the answer into m_items.
 * fill() shows these as table rows whose boxes write the person's choice back into the items, and
 * update() applies them together with the new sync token. Until then nothing is written, so
 * leaving early means the same changes are offered next time.
 */
#include "OnlineUpdateWindow.h"

#include "Asker.h"
#include "Attempt.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "OnlineFetchTask.h"
#include "PasswordStore.h"
#include "PlainLabel.h"
#include "TlsTrust.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace contacts {

// Only builds the window; no request is made until start() is called. The folders are used just to
// open the view, and a password store passed in must outlive the window.
OnlineUpdateWindow::OnlineUpdateWindow(
    const store::Folders &folders, OnlineAccount account, QWidget *parent, mail::PasswordStore *passwords)
    : QWidget(parent, Qt::Window)
    , m_view(std::make_unique<store::DataView>(folders.data(), store::DataSettings::brief()))
    , m_passwords(passwords)
    , m_account(std::move(account))
{
    if (!m_passwords) {
        m_ownPasswords = std::make_unique<mail::PasswordStore>();
        m_passwords = m_ownPasswords.get();
    }
    m_passwords->setKind(QStringLiteral("carddav"));
    setObjectName(QStringLiteral("onlineupdate"));
    setWindowTitle(tr("Update from Online Address Book"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_task = new OnlineFetchTask(this);
    auto *layout = new QVBoxLayout(this);
    // An account without a title is named by its server.
    layout->addWidget(shell::headingLabel(
        tr("Update from %1").arg(m_account.title.isEmpty() ? m_account.server : m_account.title), this, 1.3));
    layout->addWidget(shell::plainLabel(tr("Changes made here stay on this computer."), this));
    m_status = shell::plainLabel(QString(), this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Cards fetched"));
    layout->addWidget(m_progress);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("changes"));
    m_table->setAccessibleName(tr("Changes on the server"));
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels(
        { tr(" What happened"), tr(" Contact"), tr(" Action"), tr(" Details") });
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_table->hide();
    layout->addWidget(m_table, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_update = new QPushButton(tr("Update"), this);
    m_update->setObjectName(QStringLiteral("update"));
    // Enabled only once a plan with at least one item is on screen.
    m_update->setEnabled(false);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(m_update);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_update, &QPushButton::clicked, this, &OnlineUpdateWindow::update);
    // While a run is going this only asks it to stop; a second press after it has ended closes the
    // window.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_task->isRunning()) {
            m_task->cancel(); // nothing is stored
            m_status->setText(tr("Cancelling…"));
        } else {
            close();
        }
    });
    connect(m_task, &OnlineFetchTask::finished, this, &OnlineUpdateWindow::fetched);
    connect(m_task, &OnlineFetchTask::progress, this, [this](int done, int total) {
        // The lower limit of 1 keeps a total of 0 from turning the bar into an endless busy
        // indicator.
        m_progress->setRange(0, std::max(1, total));
        m_progress->setValue(done);
        m_progress->setFormat(OnlineFetchTask::progressText(done, total));
    });
    resize(900, 520);
}

OnlineUpdateWindow::~OnlineUpdateWindow() = default;

// Returns null, after telling the person, when no account has been saved. A returned window
// deletes itself when closed, so a caller that keeps the pointer should guard it.
OnlineUpdateWindow *OnlineUpdateWindow::open(
    const store::Folders &folders, QWidget *parent, mail::PasswordStore *passwords)
{
    store::DataView view(folders.data(), store::DataSettings::brief());
    const OnlineAccount account = OnlineAccount::load(view);
    if (!account.isSet()) {
        ask::asker().message(tr("Update from Online Address Book"),
            tr("No online address book has been brought in yet. Use “From an online address book…” "
               "first."),
            ask::Asker::Buttons::Ok, ask::Asker::Icon::Information);
        return nullptr;
    }
    auto *window = new OnlineUpdateWindow(folders, account, parent, passwords);
    window->show();
    window->start();
    return window;
}

void OnlineUpdateWindow::start()
{
    m_status->setText(tr("Asking the server what changed…"));
    // Busy indicator: it covers both the wait for the password and the time before the first card
    // count.
    m_progress->setRange(0, 0);
    // The password arrives later, when the window may already be closed and deleted; the guarded
    // pointer makes that answer go nowhere.
    QPointer<OnlineUpdateWindow> self(this);
    m_passwords->readLater(
        m_account.server, m_account.userName, this, [self](const mail::PasswordStore::Result &r) {
            if (self)
                self->fetch(r.password);
        });
}

// Rebuilds the connection data from the saved account alone, since there are no boxes to read
// here, and gives the background run copies of everything.
void OnlineUpdateWindow::fetch(const QString &password)
{
    DavAccount a;
    a.server = m_account.server;
    a.userName = m_account.userName;
    a.password = password;
    const QUrl start = DavHttp::startUrl(m_account.server);
    if (start.isValid())
        a.pinnedKey = mail::TlsTrust::pinFor(m_account.pins, DavHttp::hostKey(start));
    // The book the person chose, wherever discovery led them (with their say when it was elsewhere).
    const QUrl bookUrl(m_account.book);
    const QString bookServer = DavHttp::hostKey(bookUrl);
    // The book may lie on another host than the server typed. With the server dav.example.com and
    // a book on cards.example.com, the second host is allowed here and given its own pin; without
    // this the run would have no leave to go there. When both are the same, the main pin is
    // enough.
    if (!start.isValid() || bookServer != DavHttp::hostKey(start)) {
        a.allowedHosts << bookServer;
        const QByteArray pin = mail::TlsTrust::pinFor(m_account.pins, bookServer);
        if (!pin.isEmpty())
            a.otherPins.insert(bookServer, pin);
    }
    // The last field depends on whether an earlier fetch left a sync token.
    const DavBook book { bookUrl, m_account.title, -1, !m_account.syncToken.isEmpty() };
    // Maps each linked contact's address on the server to the version tag last stored. It is read
    // here, before the run starts, so that the task has no need of the view.
    QHash<QString, QString> stored;
    for (const LinkedContact &c : OnlineContacts::linked(*m_view, m_account.book))
        stored.insert(c.href, c.etag);
    const QString token = m_account.syncToken;
    m_task->start(
        [a, book, token, stored](const std::atomic<bool> *cancel, const OnlineBook::Progress &progress) {
            return OnlineBook::fetchChanges(a, book, token, stored, cancel, progress);
        });
}

// Unlike the import window, this one never asks to trust a certificate or follow a redirect; it
// reports the failure and ends the run. A redirect gets an added hint, because choosing the book
// again is where another host can be agreed to.
void OnlineUpdateWindow::fetched(const OnlineFetch &result)
{
    m_progress->hide();
    m_status->clear();
    if (!result.ok()) {
        QString text = result.failure.text;
        if (result.failure.kind == DavFailure::Kind::Redirect)
            text += QLatin1Char(' ')
                + tr("Nothing was fetched. To use that server, choose your address book again with "
                     "“From an online address book…”.");
        m_status->setText(text);
        // The status line shows the text in every case, but a cancelled run gets no message box on
        // top.
        if (result.failure.kind != DavFailure::Kind::Cancelled)
            ask::asker().message(windowTitle(), text, ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
        return;
    }
    shell::attempt(this, [&] {
        m_items = OnlineBook::plan(*m_view, m_account.book, result);
        // Kept aside and not put into m_account: saving it before the changes are applied would
        // make the server leave them out next time.
        m_newToken = result.changes.syncToken;
        // Update stays disabled here, so closing is the only thing left to do.
        if (m_items.isEmpty()) {
            m_status->setText(tr("Nothing has changed on the server since the last update."));
            m_cancel->setText(tr("Close"));
            return;
        }
        fill();
        m_status->setText(
            tr("%1 changes on the server. Choose what to do with each; nothing is stored until you "
               "press Update.")
                .arg(m_items.size()));
        m_update->setEnabled(true);
    });
}

QString OnlineUpdateWindow::happened(UpdateItem::Kind kind)
{
    switch (kind) {
    case UpdateItem::Kind::New:
        return tr("New on the server");
    case UpdateItem::Kind::Changed:
        return tr("Changed on the server");
    case UpdateItem::Kind::Both:
        return tr("Changed here and on the server");
    case UpdateItem::Kind::Deleted:
        return tr("Deleted on the server");
    }
    return {};
}

// Each kind gives exactly two captions in a fixed order: first the one that leaves this computer's
// data alone, then the one that takes the server's change. fill() relies on these positions.
QStringList OnlineUpdateWindow::choices(const UpdateItem &item)
{
    switch (item.kind) {
    case UpdateItem::Kind::New:
        return { tr("Skip"), tr("Add") };
    case UpdateItem::Kind::Changed:
        return { tr("Keep it as it is"), tr("Update it") };
    case UpdateItem::Kind::Both:
        return { tr("Keep this computer's version"), tr("Take the server's version") };
    case UpdateItem::Kind::Deleted:
        return { tr("Keep it"), tr("Delete it") };
    }
    return {};
}

// Row r always stands for m_items[r], and the boxes remember r. Sorting the table or reordering
// the items afterwards would send choices to the wrong contact.
void OnlineUpdateWindow::fill()
{
    m_table->setRowCount(int(m_items.size()));
    for (int r = 0; r < m_items.size(); ++r) {
        const UpdateItem &item = m_items[r];
        m_table->setItem(r, 0, new QTableWidgetItem(happened(item.kind)));
        // A new card has no local contact yet, so its values are empty. The conditional yields a
        // temporary, which the reference keeps alive to the end of this pass.
        const QHash<QString, QString> &values
            = item.kind == UpdateItem::Kind::New ? QHash<QString, QString>() : item.local.values;
        QString name = item.kind == UpdateItem::Kind::New
            ? item.entry.card.value(QStringLiteral("fname")) + u' '
                + item.entry.card.value(QStringLiteral("lname"))
            : values.value(QStringLiteral("fname")) + u' ' + values.value(QStringLiteral("lname"));
        // Trimming removes the joining space when one part is missing: an empty first name and
        // "Smith" give "Smith".
        m_table->setItem(r, 1, new QTableWidgetItem(name.trimmed()));
        auto *box = new QComboBox(m_table);
        box->setAccessibleName(tr("What to do with %1").arg(name.trimmed()));
        const QStringList captions = choices(item);
        box->addItem(captions[0], false);
        // An item with a problem offers only the first choice, so index 1 exists, and may be
        // preselected below, only without one.
        if (item.problem.isEmpty())
            box->addItem(captions[1], true);
        box->setCurrentIndex(item.take && item.problem.isEmpty() ? 1 : 0);
        // activated fires only on the person's own choice, so the preselection above does not
        // write to the item.
        connect(box, &QComboBox::activated, this,
            [this, r, box] { m_items[r].take = box->currentData().toBool(); });
        m_table->setCellWidget(r, 2, box);
        // The first text that applies wins: the problem, then for contacts on both sides the
        // differences one per line, then for a new card its e-mail address. A deletion without a
        // problem stays blank.
        QString details = item.problem;
        if (details.isEmpty() && item.kind != UpdateItem::Kind::New && item.kind != UpdateItem::Kind::Deleted)
            details = OnlineBook::differences(item.local.values, item.entry.card).join(u'\n');
        if (details.isEmpty() && item.kind == UpdateItem::Kind::New)
            details = item.entry.card.value(QStringLiteral("email"));
        m_table->setItem(r, 3, new QTableWidgetItem(details));
    }
    // Sized after filling, so that rows grow to fit several lines of differences.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->show();
}

void OnlineUpdateWindow::update()
{
    shell::attempt(this, [&] {
        // The new token goes into a copy, leaving m_account as it was if applying fails. The
        // window then stays open with the choices intact for another try.
        OnlineAccount next = m_account;
        next.syncToken = m_newToken;
        const ImportSummary summary = OnlineBook::apply(*m_view, m_items, next);
        if (!summary.ok()) {
            ask::asker().message(
                windowTitle(), summary.failure.sentence, ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
            return;
        }
        // The summary comes before close(), which sets off the window's deletion.
        ask::asker().message(
            windowTitle(), summary.text(), ask::Asker::Buttons::Ok, ask::Asker::Icon::Information);
        close();
    });
}

} // namespace contacts
