/*
 * Lets the mail settings be edited and tried against the server, and stores them when the window
 * closes; there is no way to cancel. Edits go to a MailSettingsForm as they are typed, so the form
 * and not the boxes holds the current state. Work that may wait for the keyring goes through the
 * form's loadLater() and finishLater(), which answer by callback while the window keeps running. A
 * test passes from testSettings() through runTest() and a job to testFinished(), and trusting a
 * certificate there starts it again. Closing may take two passes through closeEvent(), the second
 * once the storing is done.
 */
#include "emailsettings.h"

#include "FallbackSecrets.h"
#include "KeyringWaitRow.h"
#include "MailProviders.h"
#include "MailSettingsForm.h"
#include "PasswordTask.h"
#include "ServerCheck.h"
#include "WindowKeys.h"

#include "Asker.h"
#include "Attempt.h"
#include "Folders.h"
#include "PlainLabel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

namespace mail {

namespace {

QString optionalHint() { return emailsettings::tr("(optional some ISP's don't require this)"); }
QString storedHint() { return emailsettings::tr("(stored \u2014 type to change)"); }

// Puts the failure first, then advice that depends on whether the certificate differs from an
// earlier one, then the details needed to compare it with what the provider says.
QString certificateQuestion(const ServerCheck::Result &result, const QString &server)
{
    const TlsTrust::Certificate &c = result.certificate;
    QString text = result.failed + QStringLiteral("\n\n");
    text += result.certificateChanged
        ? emailsettings::tr(
            "If your provider has changed its certificate, you can trust the new one instead.\n\n")
        : emailsettings::tr(
            "A private or self-made server can still be used if you trust exactly this certificate. "
            "Only do so if it is your own server or your provider confirms the fingerprint.\n\n");
    // The three texts go in with one arg() call. Chained calls would take a "%2" inside a
    // certificate's name for a place to fill.
    text += emailsettings::tr("Server: %1\nIssued to: %2\nIssued by: %3\n")
                .arg(server, c.issuedTo, c.issuedBy);
    // A certificate without a readable end date gets no such line, rather than an empty one.
    if (c.validUntil.isValid())
        text += emailsettings::tr("Valid until: %1\n")
                    .arg(c.validUntil.toString(QStringLiteral("yyyy-MM-dd")));
    text += emailsettings::tr("SHA-256 fingerprint:\n%1\n\nTrust this certificate for %2?")
                .arg(c.fingerprint, server);
    return text;
}

} // namespace

// The form is made in the initialiser list because addBox() reads its values while the window is
// being built. Each box's field name serves both as its object name and as its key in the form.
emailsettings::emailsettings(const QString &dataFolder, QWidget *parent, PasswordStore *passwords)
    : QWidget(parent, Qt::Window)
    , m_jobs(std::make_shared<MailJobs>())
    , m_form(std::make_unique<MailSettingsForm>(dataFolder, passwords))
{
    setObjectName(QStringLiteral("emailsettings"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(emailsettings::tr("Email Settings"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *note = shell::plainLabel(
        emailsettings::tr("If you don't know the information below, please contact your internet "
                          "service provider.  You may also find this information in your "
                          "Outlook Express or Outlook Program."),
        this);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);

    auto *grid = new QGridLayout;
    // Takes rows 0 and 1, the second for the advice, which is why the SMTP box starts at row 2.
    buildProviderRow(grid, 0);
    addBox(grid, 2, emailsettings::tr("SMTP:"), QStringLiteral("mailserver"),
        emailsettings::tr("example:  smtp.example.com"));
    QLabel *ports = shell::plainLabel(emailsettings::tr("smtp.example.com  uses port 587 with STARTTLS\n"
                                                        "smtp.example.com:465  uses TLS\n"
                                                        "smtp.example.com:25  uses port 25"),
        this);
    ports->setObjectName(QStringLiteral("serverhint"));
    grid->addWidget(ports, 3, 1, 1, 2);
    // textEdited comes from typing and not from setText(), so a server filled in by the drop-down
    // does not lead back here.
    connect(box(QStringLiteral("mailserver")), &QLineEdit::textEdited, this, &emailsettings::followServer);
    // Sets the drop-down from the stored server. It needs both the provider row and the SMTP box,
    // so it cannot come earlier.
    followServer();
    addBox(grid, 4, emailsettings::tr("Sender Email:"), QStringLiteral("msenderem"));
    addBox(grid, 5, emailsettings::tr("Sender Name:"), QStringLiteral("msenderna"));
    addBox(grid, 6, emailsettings::tr("Username:"), QStringLiteral("musername"), optionalHint());
    m_password = addBox(grid, 7, emailsettings::tr("Password:"), QStringLiteral("mpassword"), optionalHint());
    m_password->setEchoMode(QLineEdit::Password);
    // Typing is the one way a password gets from this box to the form. The state is shown again
    // after each change, as the form's view of a problem may have changed with it.
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_form->setPassword(text);
        showPasswordState();
    });
    m_passwordProblem = shell::plainLabel(QString(), this);
    m_passwordProblem->setObjectName(QStringLiteral("passwordproblem"));
    m_passwordProblem->setWordWrap(true);
    QPalette warning = m_passwordProblem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xa0, 0x20, 0x10));
    m_passwordProblem->setPalette(warning);
    m_passwordProblem->hide();
    grid->addWidget(m_passwordProblem, 8, 1, 1, 2);
    QLabel *protection = shell::plainLabel(FallbackSecrets::protectionNote(), this);
    protection->setObjectName(QStringLiteral("protection"));
    protection->setWordWrap(true);
    grid->addWidget(protection, 9, 1, 1, 2);
    // At most so many messages a minute, for providers that allow only a few; blank is no limit.
    QLineEdit *limit = addBox(grid, 10, emailsettings::tr("Limit:"), QStringLiteral("mpermin"),
        emailsettings::tr("messages a minute at most (blank: no limit)"));
    // Four characters go with the validator's upper end of 9999. Emptying the box is still
    // reported by textEdited, so a blank limit reaches the form.
    limit->setMaxLength(4);
    // Replaces the wide minimum set by addBox(); with minimum and maximum equal the box keeps room
    // for about eight characters.
    limit->setMinimumWidth(limit->fontMetrics().averageCharWidth() * 8);
    limit->setMaximumWidth(limit->minimumWidth());
    limit->setValidator(new QIntValidator(1, 9999, limit));
    limit->setAccessibleName(tr("Limit"));
    limit->setAccessibleDescription(tr("Messages a minute at most; blank for no limit"));

    m_inline = new QCheckBox(emailsettings::tr("Show the newsletter inside the message"), this);
    m_inline->setObjectName(QStringLiteral("minline"));
    m_inline->setAccessibleName(m_inline->text());
    // Set before the signal is connected, so showing the stored value does not count as a change.
    m_inline->setChecked(m_form->inlinePages());
    connect(m_inline, &QCheckBox::toggled, this, [this](bool on) { m_form->setInlinePages(on); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(grid);
    layout->addWidget(m_inline);
    m_waiting = new KeyringWaitRow([this] { return m_form->pendingTask(); }, this);
    layout->addWidget(m_waiting);
    layout->addWidget(buildButtons());

    showPasswordState();
    // The state is shown once with what is known now and again when the stored password has been
    // asked for. watch() comes after this call, so that the row can find the task it started.
    m_form->loadLater(this, [this] { showPasswordState(); });
    m_waiting->watch();
}

emailsettings::~emailsettings() = default; // a test still connecting is stopped and waited for

// Changes where test jobs come from. The form keeps the password store it was given in the
// constructor.
void emailsettings::setJobs(std::shared_ptr<MailJobs> jobs) { m_jobs = std::move(jobs); }

QWidget *emailsettings::buildButtons()
{
    auto *area = new QWidget(this);
    m_test = new QPushButton(emailsettings::tr("Test Settings"), area);
    m_test->setObjectName(QStringLiteral("testsettings"));
    m_test->setAutoDefault(false);
    connect(
        m_test, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { testSettings(); }); });
    auto *ok = new QPushButton(emailsettings::tr("OK"), area);
    ok->setObjectName(QStringLiteral("ok"));
    // Enter presses this button, while "Test Settings" is kept from becoming the default one.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout(area);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_test);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    return area;
}

QLineEdit *emailsettings::addBox(
    QGridLayout *grid, int row, const QString &label, const QString &field, const QString &hint)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(field);
    box->setMaxLength(MailSettingsForm::maxLength);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 34); // a typical address fits whole
    // Drops the colon for screen readers: "Username:" is announced as "Username". A label passed
    // in must therefore end in one character that can go.
    box->setAccessibleName(label.chopped(1));
    // The password box is neither filled nor connected here: its text goes to the form by
    // setPassword(), which the constructor connects, and not as an ordinary value.
    if (field != u"mpassword") {
        box->setText(m_form->value(field));
        connect(box, &QLineEdit::textEdited, this,
            [this, field](const QString &text) { m_form->setValue(field, text); });
    }
    QLabel *caption = shell::plainLabel(label, this);
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    if (!hint.isEmpty())
        grid->addWidget(shell::plainLabel(hint, this), row, 2);
    return box;
}

// Gives null for a name that addBox() has not used yet. Callers use the result unchecked, so the
// box must exist by then.
QLineEdit *emailsettings::box(const QString &field) const { return findChild<QLineEdit *>(field); }

// "Provider:": choosing a common provider fills the SMTP box with its server, port and security and
// says what it asks of mail programs; "Other" leaves the box to the person.
void emailsettings::buildProviderRow(QGridLayout *grid, int row)
{
    m_provider = new QComboBox(this);
    m_provider->setObjectName(QStringLiteral("provider"));
    m_provider->setAccessibleName(emailsettings::tr("Provider"));
    // The entries stand in the order of MailProviders::all(), so an entry's index is also the
    // provider's, and "Other" comes last. With five providers they are 0 to 4 and "Other" is 5.
    for (const MailProvider &provider : MailProviders::all())
        m_provider->addItem(provider.name);
    m_provider->addItem(emailsettings::tr("Other"));
    QLabel *caption = shell::plainLabel(emailsettings::tr("Provider:"), this);
    caption->setBuddy(m_provider);
    m_advice = shell::plainLabel(QString(), this);
    m_advice->setObjectName(QStringLiteral("provideradvice"));
    m_advice->setWordWrap(true);
    m_advice->setTextInteractionFlags(Qt::TextSelectableByMouse); // the help address can be copied
    m_advice->hide();
    grid->addWidget(caption, row, 0);
    grid->addWidget(m_provider, row, 1);
    grid->addWidget(m_advice, row + 1, 1, 1, 2);
    connect(m_provider, &QComboBox::currentIndexChanged, this, [this](int index) {
        // When followServer() moved the drop-down, the SMTP box must stay as typed; writing the
        // provider's text into it would change it under the person's hands. "Other" and an empty
        // selection leave the box alone as well.
        if (m_followingServer || index < 0 || index >= MailProviders::all().size()) {
            showAdvice();
            return;
        }
        const QString server = MailProviders::all().at(index).serverText();
        box(QStringLiteral("mailserver"))->setText(server);
        // setText() does not send textEdited, so the form has to be told separately or it would
        // keep the old server.
        m_form->setValue(QStringLiteral("mailserver"), server);
        showAdvice();
    });
}

// The drop-down names the provider whose server the box holds, "Other" for any other.
void emailsettings::followServer()
{
    const int known = MailProviders::indexOfServer(box(QStringLiteral("mailserver"))->text());
    // Set while the index changes, so that the drop-down's handler knows the change came from the
    // box. It is put back when this function ends.
    QScopedValueRollback<bool> following(m_followingServer, true);
    // An unknown server gives a negative index and selects the last entry, "Other": with six
    // entries that is index 5.
    m_provider->setCurrentIndex(known >= 0 ? known : m_provider->count() - 1);
    // Called here as well because setting the index it already has sends no signal.
    showAdvice();
}

void emailsettings::showAdvice()
{
    const int index = m_provider->currentIndex();
    const bool known = index >= 0 && index < MailProviders::all().size();
    m_advice->setText(known ? MailProviders::all().at(index).advice() : QString());
    m_provider->setAccessibleDescription(m_advice->text());
    // Goes on only when the note has to appear or disappear. A hidden note with no known provider
    // gives true against false and returns; a hidden note with a known one gives true against true
    // and is shown.
    if (m_advice->isHidden() != known)
        return;
    m_advice->setVisible(known);
    if (isVisible() && layout()) { // room for the note, nothing cut
        // The layout must be worked out anew first, or the size hint would not yet count the note.
        // The window only ever grows here: at 600 by 500 with a hint of 580 by 540 it becomes 600
        // by 540.
        layout()->activate();
        resize(size().expandedTo(sizeHint()));
    }
}

// The box never shows the stored password, only that there is one.
void emailsettings::showPasswordState()
{
    m_password->setPlaceholderText(m_form->passwordStored() ? storedHint() : QString());
    // A stored password that cannot be read is said beside the box until a new one is typed.
    const QString problem = m_form->passwordProblem();
    // An empty problem clears both the line and the description, so an old warning does not remain
    // for screen readers.
    m_passwordProblem->setText(problem);
    m_password->setAccessibleDescription(problem);
    // Both sides are equal when the line is already hidden without a problem or shown with one,
    // and then the size is left alone.
    if (m_passwordProblem->isHidden() == problem.isEmpty())
        return;
    m_passwordProblem->setVisible(!problem.isEmpty());
    if (isVisible() && layout()) { // the line came after the window was laid out: room for it, nothing cut
        layout()->activate();
        resize(size().expandedTo(sizeHint()));
    }
}

// "OK" and the title-bar close both come here: the edits are stored before the window goes, the
// keyring's part through the event loop.
void emailsettings::closeEvent(QCloseEvent *event)
{
    stopTest(); // closing ends a test still connecting
    // The storing is done, so this close goes through. The flag is set by the callback below and
    // never cleared.
    if (m_finished) {
        event->accept();
        return;
    }
    // The window stays by default until the form has answered.
    event->ignore();
    // Closing again while the storing is under way must not start it a second time.
    if (m_finishing)
        return;
    m_finishing = true;
    // The form may answer during finishLater() or later from the event loop. These two flags tell
    // the cases apart, and they are shared because a late answer comes when this function's own
    // variables are gone.
    auto answeredNow = std::make_shared<bool>(false);
    auto inside = std::make_shared<bool>(true);
    m_form->finishLater(this, [this, answeredNow, inside](const MailSettingsForm::Finished &finished) {
        m_finished = true;
        m_waiting->hide();
        tellAboutPassword(finished);
        // An answer during the call is only noted, and the event is accepted below. A late answer
        // has no event left to accept, so it calls close(), which comes back here with m_finished
        // set.
        if (*inside)
            *answeredNow = true;
        else
            close();
    });
    *inside = false;
    if (*answeredNow) {
        event->accept();
        return;
    }
    // Reached only when the answer is still to come, so the row can show what is being waited for.
    m_waiting->watch();
}

void emailsettings::tellAboutPassword(const MailSettingsForm::Finished &finished)
{
    // A failure to store comes before anything about the password. After that, a password written
    // to the fallback place is told with its reason and how it is protected, and one written
    // normally gets a short notice. If all went well and no password was written, nothing is said.
    if (!finished.ok) {
        ask::asker().message(windowTitle(),
            emailsettings::tr("The mail settings could not all be stored.\n%1")
                .arg(finished.problem.sentence),
            ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
    } else if (finished.fellBack && finished.passwordWritten) {
        ask::asker().message(windowTitle(),
            QStringLiteral("%1\n%2\n\n%3")
                .arg(finished.problem.sentence, finished.where, FallbackSecrets::protectionNote()),
            ask::Asker::Buttons::Ok, ask::Asker::Icon::Information);
    } else if (finished.passwordWritten) {
        ask::asker().notice(finished.where);
    }
}

void emailsettings::testSettings()
{
    // While the password is still being fetched there is no job yet, so the call does nothing.
    if (m_testing) { // the button reads "Stop Test" meanwhile
        if (m_job)
            m_job->stop();
        return;
    }
    m_testing = true;
    // Stays disabled until runTest() has a job that can be stopped.
    m_test->setEnabled(false);
    m_test->setText(emailsettings::tr("Testing\u2026"));
    // The stored password is needed for the login: asked of the keyring without holding up the window.
    m_form->loadLater(this, [this] { runTest(); });
    m_waiting->watch();
}

void emailsettings::runTest()
{
    showPasswordState();
    // An unreadable password matters only when there is a login. With an empty or blank username
    // the test goes ahead despite the problem.
    if (!m_form->passwordProblem().isEmpty()
        && !m_form->value(QStringLiteral("musername")).trimmed().isEmpty()) {
        showTestIdle(); // never a login with an empty password
        ask::asker().message(windowTitle(),
            emailsettings::tr("No test was made: ") + m_form->passwordProblem(), ask::Asker::Buttons::Ok,
            ask::Asker::Icon::Exclamation);
        return;
    }
    m_job = m_jobs->testSettings(m_form->account());
    // Connected before start(), so the result cannot be missed.
    connect(m_job.get(), &MailJob::finished, this, &emailsettings::testFinished);
    m_job->start();
    m_test->setText(emailsettings::tr("Stop Test"));
    m_test->setEnabled(true);
}

// A test still connecting is stopped and waited for (moments: libcurl looks at the flag often).
void emailsettings::stopTest()
{
    // Without a job there is nothing to end; a test still waiting for its password is left as it
    // is.
    if (!m_job)
        return;
    m_job.reset();
    showTestIdle(); // the window may stay a moment while its edits are stored
}

// Undoes what testSettings() and runTest() did to the button. Clearing m_testing is what makes the
// next click start a test instead of stopping one.
void emailsettings::showTestIdle()
{
    m_testing = false;
    m_test->setEnabled(true);
    m_test->setText(emailsettings::tr("Test Settings"));
}

void emailsettings::testFinished(const MailJob::Result &finished)
{
    // Releasing the job also empties m_job, so that a repeated test can put its own job there
    // while this one waits to be deleted.
    m_job.release()->deleteLater(); // it is the one telling
    // Must come before the call of testSettings() below, which would otherwise take the test for a
    // running one and return.
    showTestIdle();
    const ServerCheck::Result &result = finished.check;
    if (finished.stopped) // the person stopped it: nothing to report
        return;
    // The offer to trust needs a certificate to show, so a certificate failure without a valid one
    // is told by the ordinary message at the end.
    if (result.failure.kind == SendFailure::Kind::Certificate && result.certificate.isValid()) {
        if (ask::asker().choose(windowTitle(), certificateQuestion(result, finished.server),
                emailsettings::tr("Trust This Certificate"), emailsettings::tr("Cancel"),
                ask::Asker::Icon::Exclamation, ask::Asker::Button::No)
            == ask::Asker::Button::Yes) {
            // Only the pin of the certificate just shown is passed on. If the server then presents
            // another one that fails, the next result asks again.
            m_form->trustCertificate(result.certificate.pin);
            testSettings(); // and try again with it
        }
        return;
    }
    ask::asker().message(windowTitle(), result.text(), ask::Asker::Buttons::Ok,
        result.ok ? ask::Asker::Icon::Information : ask::Asker::Icon::Exclamation);
}

} // namespace mail
