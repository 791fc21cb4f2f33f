/*
 * Leads the person from a typed server to a preview of its contacts, in two background runs:
 * findBooks() lists the address books and fetchCards() reads the chosen one. Each run works on a
 * snapshot from account() and comes back by signal to booksFound() or fetched(). A certificate or
 * redirect failure goes through offerFailure(), whose accepted answer changes m_pins or
 * m_allowedHosts so that the same step can be run again with a different snapshot. Nothing about
 * the account is saved until the preview calls back into storeAccount().
 */
#include "OnlineBookWindow.h"

#include "Asker.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "OnlineFetchTask.h"
#include "PasswordStore.h"
#include "PlainLabel.h"
#include "TlsTrust.h"
#include "importcontacts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace contacts {

namespace {

// Builds the text of the trust question: what went wrong, what the certificate says about itself,
// and the fingerprint to compare. The validity line is left out when the certificate gives no
// usable date.
QString certificateQuestion(const DavFailure &failure, const QString &server)
{
    const mail::TlsTrust::Certificate &c = failure.certificate;
    QString text = failure.text + QStringLiteral("\n\n");
    text += QObject::tr(
        "A private or self-made server can still be used if you trust exactly this certificate. "
        "Only do so if it is your own server or your provider confirms the fingerprint.\n\n");
    // All values go into one arg() call on purpose: chained calls would also replace a "%2" that
    // happens to stand inside a certificate's own names.
    text += QObject::tr("Server: %1\nIssued to: %2\nIssued by: %3\n").arg(server, c.issuedTo, c.issuedBy);
    if (c.validUntil.isValid())
        text += QObject::tr("Valid until: %1\n").arg(c.validUntil.toString(QStringLiteral("yyyy-MM-dd")));
    text += QObject::tr("SHA-256 fingerprint:\n%1\n\nTrust this certificate for %2?")
                .arg(c.fingerprint, server);
    return text;
}

} // namespace

// The view is built from m_folders, so that member must stay declared before m_view. A password
// store passed in remains the caller's and must outlive the window; without one the window makes
// and owns its own.
OnlineBookWindow::OnlineBookWindow(
    const store::Folders &folders, QWidget *parent, mail::PasswordStore *passwords)
    : QWidget(parent, Qt::Window)
    , m_folders(folders)
    , m_view(std::make_unique<store::DataView>(m_folders.data(), store::DataSettings::brief()))
    , m_passwords(passwords)
{
    if (!m_passwords) {
        m_ownPasswords = std::make_unique<mail::PasswordStore>();
        m_passwords = m_ownPasswords.get();
    }
    // This applies to a passed-in store too, so the caller's object keeps this kind afterwards.
    m_passwords->setKind(QStringLiteral("carddav"));
    setObjectName(QStringLiteral("onlineaddressbook"));
    setWindowTitle(tr("From an Online Address Book"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_task = new OnlineFetchTask(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(shell::headingLabel(tr("From an online address book"), this, 1.3));
    QLabel *help = shell::plainLabel(helpText(), this);
    help->setWordWrap(true);
    layout->addWidget(help);
    QLabel *stays = shell::plainLabel(tr("Changes made here stay on this computer."), this);
    stays->setObjectName(QStringLiteral("staysnote"));
    layout->addWidget(stays);

    auto *form = new QFormLayout;
    m_server = new QLineEdit(this);
    m_server->setObjectName(QStringLiteral("server"));
    m_server->setPlaceholderText(tr("dav.example.com or https://dav.example.com/contacts/"));
    // Going on to another server was agreed for the server typed then, not for another one typed now.
    connect(m_server, &QLineEdit::textChanged, this, [this] { m_allowedHosts.clear(); });
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("user"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Server:"), m_server);
    form->addRow(tr("User name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    layout->addLayout(form);

    // Filling the server box fires the handler above, which is harmless here because no host has
    // been agreed to yet. The password is not filled in and must be typed again.
    const OnlineAccount stored = OnlineAccount::load(*m_view);
    m_server->setText(stored.server);
    m_user->setText(stored.userName);
    m_pins = stored.pins;

    m_find = new QPushButton(tr("Find Address Books"), this);
    m_find->setObjectName(QStringLiteral("findbooks"));
    layout->addWidget(m_find, 0, Qt::AlignLeft);
    QLabel *booksLabel = shell::plainLabel(tr("Address books:"), this);
    layout->addWidget(booksLabel);
    m_books = new QListWidget(this);
    m_books->setObjectName(QStringLiteral("books"));
    m_books->setAccessibleName(tr("Address books"));
    booksLabel->setBuddy(m_books);
    layout->addWidget(m_books, 1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Cards fetched"));
    m_progress->hide();
    layout->addWidget(m_progress);
    m_status = shell::plainLabel(QString(), this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_fetch = new QPushButton(tr("Fetch Cards"), this);
    m_fetch->setObjectName(QStringLiteral("fetch"));
    // Stays off until a row is current; setBusy() and the row handler below both keep to that
    // rule.
    m_fetch->setEnabled(false);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(m_fetch);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_find, &QPushButton::clicked, this, &OnlineBookWindow::findBooks);
    connect(m_fetch, &QPushButton::clicked, this, &OnlineBookWindow::fetchCards);
    // One button with two meanings: during a run it asks the task to stop, and the outcome still
    // arrives through the task's signals; otherwise it closes the window.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_task->isRunning()) {
            m_task->cancel(); // nothing is stored; the window stays for another try
            m_status->setText(tr("Cancelling…"));
        } else {
            close();
        }
    });
    // Clearing the list reports row -1, which switches the button off as well.
    connect(m_books, &QListWidget::currentRowChanged, this,
        [this](int row) { m_fetch->setEnabled(row >= 0 && !m_task->isRunning()); });
    connect(m_task, &OnlineFetchTask::booksFound, this, &OnlineBookWindow::booksFound);
    connect(m_task, &OnlineFetchTask::finished, this, &OnlineBookWindow::fetched);
    connect(m_task, &OnlineFetchTask::progress, this, [this](int done, int total) {
        // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 becomes the
        // range 0 to 1.
        m_progress->setRange(0, std::max(1, total));
        m_progress->setValue(done);
        m_progress->setFormat(OnlineFetchTask::progressText(done, total));
    });
    resize(620, 560);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full definitions.
OnlineBookWindow::~OnlineBookWindow() = default;

QString OnlineBookWindow::helpText()
{
    return tr("Type the address of your online address book (CardDAV), your user name and your password. "
              "Many providers want an app password for other programs: make one in your account's security "
              "settings on their web site. Providers that allow signing in only through their own web page "
              "(OAuth2) are not supported yet: export the contacts from your phone as a vCard file and use "
              "Import… with that file instead.");
}

// Takes everything a run needs out of the boxes by value, so the background work never reaches for
// a widget. It is built afresh for each run, which is how newly agreed pins and hosts take effect.
DavAccount OnlineBookWindow::account() const
{
    DavAccount a;
    a.server = m_server->text().trimmed();
    a.userName = m_user->text().trimmed();
    a.password = m_password->text();
    a.caFile = m_caFile;
    a.allowedHosts = m_allowedHosts;
    const QUrl start = DavHttp::startUrl(a.server);
    if (start.isValid())
        a.pinnedKey = mail::TlsTrust::pinFor(m_pins, DavHttp::hostKey(start));
    // Pins are handed on only for hosts agreed to in this window; a pin kept for some other host
    // stays out of the run.
    for (const QString &host : m_allowedHosts) {
        const QByteArray pin = mail::TlsTrust::pinFor(m_pins, host);
        if (!pin.isEmpty())
            a.otherPins.insert(host, pin);
    }
    return a;
}

// Cancel is deliberately not touched, since it has to work during a run. Releasing the controls
// enables Fetch only if a book is selected.
void OnlineBookWindow::setBusy(bool busy)
{
    m_find->setEnabled(!busy);
    m_fetch->setEnabled(!busy && m_books->currentRow() >= 0);
    m_server->setEnabled(!busy);
    m_user->setEnabled(!busy);
    m_password->setEnabled(!busy);
    m_books->setEnabled(!busy);
}

void OnlineBookWindow::findBooks()
{
    // The list rows and m_found share their indexes, so they are emptied together.
    m_books->clear();
    m_found.clear();
    setBusy(true);
    m_status->setText(tr("Looking for address books…"));
    const DavAccount a = account();
    m_task->startDiscovery([a](const std::atomic<bool> *cancel, DavFailure *failure) {
        CardDavClient client(a, cancel);
        const QList<DavBook> books = client.discover();
        *failure = client.failure();
        return books;
    });
}

// Turns a failure into a question where the person can resolve it, and otherwise just reports it.
// One run may need several rounds: a typed server that redirects asks about the new host first,
// and if that host has a self-made certificate, the retry fails again and asks about that. Both
// questions default to No.
bool OnlineBookWindow::offerFailure(const DavFailure &failure)
{
    if (failure.kind == DavFailure::Kind::Certificate && failure.certificate.isValid()) {
        // The certificate of the server typed, or of one the person agreed to be sent on to.
        const QUrl server = failure.url.isValid() ? failure.url : DavHttp::startUrl(m_server->text());
        if (ask::asker().choose(windowTitle(), certificateQuestion(failure, server.host()),
                tr("Trust This Certificate"), tr("Cancel"), ask::Asker::Icon::Exclamation,
                ask::Asker::Button::No)
            != ask::Asker::Button::Yes)
            return false;
        // The pin is filed under the host that presented the certificate, which may not be the one
        // typed. account() then finds it either as the main pin or among those of the agreed
        // hosts.
        m_pins = mail::TlsTrust::withPin(m_pins, DavHttp::hostKey(server), failure.certificate.pin);
        return true;
    }
    if (failure.kind == DavFailure::Kind::Redirect && failure.redirectTo.isValid()) {
        if (ask::asker().message(windowTitle(),
                failure.text + QLatin1Char(' ')
                    + tr("Your user name and password would be sent there too. Go on there?"),
                ask::Asker::Buttons::YesNo, ask::Asker::Icon::Question, ask::Asker::Button::No)
            != ask::Asker::Button::Yes)
            return false;
        m_allowedHosts << DavHttp::hostKey(failure.redirectTo);
        return true;
    }
    // A cancelled run needs no message box, as the person asked for it.
    if (failure.kind != DavFailure::Kind::Cancelled)
        ask::asker().message(
            windowTitle(), failure.text, ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
    return false;
}

void OnlineBookWindow::booksFound(const QList<DavBook> &books, const DavFailure &failure)
{
    // Released before the failure is handled: a retry makes the controls busy again, and releasing
    // them later would open them in the middle of that run.
    setBusy(false);
    m_status->clear();
    if (failure.isFailure()) {
        if (offerFailure(failure))
            findBooks();
        return;
    }
    m_found = books;
    for (const DavBook &b : books)
        m_books->addItem(b.cards == 1 ? tr("%1 (1 card)").arg(b.displayName)
                                      : tr("%1 (%2 cards)").arg(b.displayName, QLocale().toString(b.cards)));
    // The book used last time is selected if the server still lists its exact address. Failing
    // that, a single book is selected by itself, while among several none is, so the person has to
    // choose.
    const OnlineAccount stored = OnlineAccount::load(*m_view);
    int chosen = books.size() == 1 ? 0 : -1;
    for (int i = 0; i < books.size(); ++i) {
        if (books[i].url.toString() == stored.book)
            chosen = i;
    }
    // The controls were released while the list was still empty, so it is this change of row that
    // lets the handler enable Fetch.
    m_books->setCurrentRow(chosen);
    m_status->setText(books.size() == 1 ? tr("One address book found.")
                                        : tr("%1 address books found: choose one.").arg(books.size()));
}

void OnlineBookWindow::fetchCards()
{
    const int row = m_books->currentRow();
    if (row < 0 || row >= m_found.size())
        return;
    setBusy(true);
    // Shows a busy indicator until the first progress report brings a real total.
    m_progress->setRange(0, 0);
    m_progress->setFormat(QString());
    m_progress->show();
    m_status->setText(tr("Fetching the cards…"));
    // Copies are captured, so later changes to the boxes or to m_found cannot affect the running
    // fetch.
    const DavAccount a = account();
    const DavBook book = m_found[row];
    m_task->start([a, book](const std::atomic<bool> *cancel, const OnlineBook::Progress &progress) {
        return OnlineBook::fetchAll(a, book, cancel, progress);
    });
}

// A failure either ends here or, after an accepted question, starts the whole fetch again; a
// success only opens the preview and leaves this window standing.
void OnlineBookWindow::fetched(const OnlineFetch &result)
{
    setBusy(false);
    m_progress->hide();
    m_status->clear();
    if (!result.ok()) {
        if (result.failure.kind == DavFailure::Kind::Cancelled)
            m_status->setText(result.failure.text);
        else if (offerFailure(result.failure))
            fetchCards();
        return;
    }
    const QList<ImportEntry> entries = OnlineBook::entries(*m_view, result.book.url.toString(), result.cards);
    // The preview belongs to this window's parent and can outlive this window, which deletes
    // itself on closing. The guarded pointer is then null and the account is not stored.
    QPointer<OnlineBookWindow> self(this);
    auto *preview = new importcontacts(
        m_folders, result.book.displayName, entries,
        [self, result] {
            if (self)
                self->storeAccount(result);
        },
        parentWidget());
    preview->show();
}

// Saves what a later update needs: where the book is, the sync token this fetch ended with, and
// the pins agreed to, which until now lived only in memory.
void OnlineBookWindow::storeAccount(const OnlineFetch &result)
{
    OnlineAccount stored;
    stored.server = m_server->text().trimmed();
    stored.userName = m_user->text().trimmed();
    stored.book = result.book.url.toString();
    stored.title = result.book.displayName;
    stored.syncToken = result.changes.syncToken;
    stored.pins = m_pins;
    stored.save(*m_view);
    QPointer<OnlineBookWindow> self(this);
    // The password is filed under the same server and user name as the saved account, the pair the
    // update window looks it up by. Closing waits for the callback because it deletes the window,
    // along with a password store it owns.
    m_passwords->writeLater(stored.server, stored.userName, m_password->text(), this, [self](const auto &) {
        if (self)
            self->close();
    });
}

} // namespace contacts
