#include "emailcontacts2.h"

#include "KeyringWaitRow.h"
#include "MailSettings.h"
#include "Outbox.h"
#include "PasswordStore.h"
#include "PasswordTask.h"
#include "PlainLabel.h"
#include "PreSendCheck.h"
#include "SendPlanner.h"
#include "SendRun.h"
#include "SmtpSender.h"
#include "TestSend.h"
#include "WindowKeys.h"
#include "emailsettings.h"
#include "sendprogress.h"
#include "sendresults.h"

#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "editcontact.h"

#include "Asker.h"
#include "Attempt.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "SpellCheck.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace mail {

namespace {

// The decorative picture; a picture that cannot be read leaves an empty frame.
QLabel *decoration(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAccessibleName(emailcontacts2::tr("Newsletter picture"));
    picture->setFixedSize(120, 90);
    picture->setFrameShape(QFrame::StyledPanel);
    QImageReader reader(store::Folders::image(QStringLiteral("newsletter.jpg")));
    reader.setAutoTransform(true);
    QSize size
        = reader.size().isValid() ? reader.size().scaled(picture->size(), Qt::KeepAspectRatio) : QSize();
    if (size.isValid()) {
        reader.setScaledSize(size);
        QImage image = reader.read();
        if (!image.isNull())
            picture->setPixmap(QPixmap::fromImage(image));
    }
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

} // namespace

emailcontacts2::emailcontacts2(
    store::DataView &editorView, const output::DesignSettings &design, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(editorView)
    , m_whichpage(design.whichpage)
    , m_extraimages(design.extraimages)
    , m_swhatbackcolor(design.swhatbackcolor)
    , m_tborder(design.tborder)
{
    setObjectName(QStringLiteral("emailcontacts2"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(emailcontacts2::tr("Email Newsletter"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_view.apply(store::DataSettings::full());
    if (!m_view.isOpen(QStringLiteral("contacts"))) {
        const QString current = m_view.currentName();
        m_view.open(QStringLiteral("contacts"), store::Buffering::Record); // as the editor holds it
        if (!current.isEmpty())
            m_view.select(current);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(decoration(this), 0, Qt::AlignTop);
    top->addWidget(buildList(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildResumeBar());
    layout->addLayout(top, 1);
    layout->addWidget(buildTexts());
    m_waiting = new KeyringWaitRow(
        [this]() -> PasswordTask * {
            return m_keyring && m_keyring->isRunning() ? m_keyring.data() : nullptr;
        },
        this);
    layout->addWidget(m_waiting);
    layout->addWidget(buildButtons());
    resize(620, 560);
    m_runControls = { m_list, m_subject, m_body };
    for (const char *name : { "selectall", "deselectall", "sendemails", "sendtest", "preview", "configure" })
        m_runControls.append(findChild<QPushButton *>(QLatin1String(name)));
    refreshResumeBar();
    if (!m_resumeBar->isHidden()) // the list keeps its room below the offers
        resize(width(), height() + m_resumeBar->sizeHint().height());
}

emailcontacts2::~emailcontacts2()
{
    stopTest();
    if (m_run) {
        m_run->stop();
        m_run->wait();
    }
}

QWidget *emailcontacts2::buildList()
{
    auto *area = new QWidget(this);
    using Column = contacts::ContactChoiceModel::Column;
    m_model = new contacts::ContactChoiceModel(m_view[QStringLiteral("contacts")],
        { Column::tickBox(),
            Column::textField(QStringLiteral("fname"), QStringLiteral(" First Name"), true,
                QStringLiteral("NEWSLETTER"), true),
            Column::textField(QStringLiteral("email"), QStringLiteral(" Email:"), true) },
        this);
    m_list = new contacts::ContactChoiceView(m_model, area);
    m_list->setObjectName(QStringLiteral("contactlist"));
    connect(m_list, &contacts::ContactChoiceView::contactActivated, this,
        [this](qint64 recno) { shell::attempt(this, [this, recno] { openContact(recno); }); });
    QLabel *label = shell::plainLabel(emailcontacts2::tr("Select Contacts to Email Newsletter to:"), area);
    label->setBuddy(m_list);
    m_list->setAccessibleName(label->text()); // a list is spoken as the label over it reads
    auto *all = addButton(area, emailcontacts2::tr("Select All"), QStringLiteral("selectall"));
    auto *none = addButton(area, emailcontacts2::tr("Deselect All"), QStringLiteral("deselectall"));
    connect(all, &QPushButton::clicked, m_model, [this] { m_model->setAllTicked(true); });
    connect(none, &QPushButton::clicked, m_model, [this] { m_model->setAllTicked(false); });
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(all);
    ticks->addWidget(none);
    ticks->addStretch();
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addLayout(ticks);
    return area;
}

QWidget *emailcontacts2::buildTexts()
{
    auto *area = new QWidget(this);
    m_subject = new QLineEdit(area);
    m_subject->setObjectName(QStringLiteral("subject"));
    m_body = new QPlainTextEdit(area);
    m_body->setObjectName(QStringLiteral("body"));
    m_body->setTabChangesFocus(true);
    QLabel *subject = shell::plainLabel(emailcontacts2::tr("Subject:"), area);
    subject->setBuddy(m_subject);
    QLabel *message = shell::plainLabel(emailcontacts2::tr("Message:"), area);
    message->setBuddy(m_body);
    m_subject->setAccessibleName(emailcontacts2::tr("Subject"));
    m_body->setAccessibleName(emailcontacts2::tr("Message"));
    spell::checkSpelling(m_subject, spell::family::mail);
    spell::checkSpelling(m_body, spell::family::mail);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(subject);
    layout->addWidget(m_subject);
    layout->addWidget(message);
    layout->addWidget(m_body);
    return area;
}

QWidget *emailcontacts2::buildButtons()
{
    auto *area = new QWidget(this);
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *send = addButton(area, emailcontacts2::tr("Send Emails"), QStringLiteral("sendemails"));
    QPushButton *test = addButton(area, emailcontacts2::tr("Send Test"), QStringLiteral("sendtest"));
    m_testButton = test;
    test->setToolTip(emailcontacts2::tr("Sends the first ticked contact's message to your own address"));
    connect(test, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { sendTest(); }); });
    QPushButton *show = addButton(area, emailcontacts2::tr("Preview"), QStringLiteral("preview"));
    QPushButton *settings
        = addButton(area, emailcontacts2::tr("Configure Email Settings"), QStringLiteral("configure"));
    QPushButton *close = addButton(area, emailcontacts2::tr("Close"), QStringLiteral("close"));
    connect(send, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { sendEmails(); }); });
    connect(show, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { preview(); }); });
    connect(settings, &QPushButton::clicked, this,
        [this] { shell::attempt(this, [this] { configureSettings(); }); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *button : { send, test, show, settings })
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(close);
    return area;
}

QPushButton *emailcontacts2::addButton(QWidget *parent, const QString &text, const QString &name)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QString emailcontacts2::subject() const { return m_subject->text(); }

QString emailcontacts2::body() const { return m_body->toPlainText(); }

SendPlanner emailcontacts2::makePlanner()
{
    SendPlanner loop(m_view, { m_whichpage, m_extraimages, m_swhatbackcolor, m_tborder });
    if (m_tuning)
        m_tuning(loop);
    return loop;
}

PasswordStore &emailcontacts2::passwords()
{
    if (PasswordStore *tuned = makePlanner().passwordStore())
        return *tuned;
    if (m_testPasswords)
        return *m_testPasswords;
    if (!m_ownPasswords)
        m_ownPasswords = std::make_unique<PasswordStore>();
    return *m_ownPasswords;
}

// The mail settings with the password, which the keyring may take a while to give (or ask the person
// for): the window stays usable meanwhile, says after a moment that it waits, and its Cancel sends
// nothing. The run's controls rest until the answer, so what is sent is what was there when asked.
void emailcontacts2::withSettings(std::function<void(const MailSettings &)> then)
{
    setRunning(true);
    auto answeredNow = std::make_shared<bool>(false);
    PasswordTask *task = MailSettings::readLater(
        m_view, passwords(), this, [this, then, answeredNow](const MailSettings &settings) {
            *answeredNow = true;
            m_keyring = nullptr;
            m_waiting->watch();
            setRunning(false);
            if (settings.passwordCancelled) {
                if (!m_closing)
                    ask::asker().notice(emailcontacts2::tr(
                        "Nothing was sent: you stopped waiting for the desktop's keyring."));
                return;
            }
            then(settings);
        });
    if (*answeredNow)
        return;
    m_keyring = task;
    m_waiting->watch();
}

bool emailcontacts2::isWaitingForKeyring() const { return m_keyring && m_keyring->isRunning(); }

// One click, one edition: the selection is built and the newsletter stored once, and the check, the
// run and its pages all read that edition. The run goes on a thread of its own: every window takes
// input meanwhile, and Stop ends it within a second. Edits made meanwhile do not change what it sends.
void emailcontacts2::sendEmails()
{
    if (m_busy || isSending() || isTesting() || isWaitingForKeyring())
        return;
    SendPlanner::Gathered gathered;
    {
        // Before the run: what would go wrong, with "Send Anyway" and "Cancel"; nothing when all is well.
        QScopedValueRollback<bool> busy(m_busy, true);
        gathered = makePlanner().gather(subject(), body());
        m_model->reload();
        if (!PreSendCheck::confirm(
                PreSendCheck::problems(PreSendCheck::gather(gathered, MailSettings::readFields(m_view)))))
            return;
    }
    withSettings([this, gathered](const MailSettings &settings) {
        startRun(makePlanner().plan(settings, gathered, QDir::currentPath()));
    });
}

void emailcontacts2::startRun(SendPlan plan)
{
    if (plan.jobs.isEmpty() || plan.refusal.failed()) {
        const QString problem = plan.refusal.sentence;
        SendOutcome none;
        none.contacts = int(plan.jobs.size());
        ask::asker().message(windowTitle(),
            problem.isEmpty() ? sendresults::totalLine(none)
                              : emailcontacts2::tr("Nothing was sent: ") + problem,
            ask::Asker::Buttons::Ok,
            problem.isEmpty() ? ask::Asker::Icon::Information : ask::Asker::Icon::Exclamation);
        return;
    }
    if (m_results)
        m_results->close();
    m_run = std::make_unique<SendRun>(std::move(plan));
    m_progress = new sendprogress(this);
    connect(m_run.get(), &SendRun::sending, m_progress, &sendprogress::setSending);
    connect(m_run.get(), &SendRun::sending, this,
        [this](int, int, const QString &, const QString &address) { m_emailto = address; });
    connect(m_run.get(), &SendRun::progress, m_progress, &sendprogress::setProgress);
    connect(m_run.get(), &SendRun::waiting, m_progress, &sendprogress::setWaiting);
    connect(m_run.get(), &SendRun::finished, this, &emailcontacts2::runEnded, Qt::QueuedConnection);
    connect(m_progress, &sendprogress::stopRequested, m_run.get(), &SendRun::stop);
    setRunning(true);
    m_progress->adjustSize();
    m_progress->move(frameGeometry().center() - m_progress->rect().center());
    m_progress->show();
    m_run->start();
}

void emailcontacts2::runEnded()
{
    if (!m_run)
        return;
    m_run->wait();
    m_outcome = m_run->outcome();
    m_run.reset();
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    setRunning(false);
    m_model->reload();
    refreshResumeBar();
    m_results = new sendresults(m_outcome, this);
    connect(m_results, &sendresults::tickOnly, this,
        [this](const QList<qint64> &recnos) { shell::attempt(this, [this, recnos] { tickOnly(recnos); }); });
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
    QRect place(QPoint(), m_results->size());
    place.moveCenter(frameGeometry().center());
    if (screen.isValid()) // on the screen whole, however large the window it was opened from
        place.moveTopLeft(QPoint(
            std::clamp(place.left(), screen.left(), std::max(screen.left(), screen.right() - place.width())),
            std::clamp(place.top(), screen.top(), std::max(screen.top(), screen.bottom() - place.height()))));
    m_results->move(place.topLeft());
    m_results->show();
    emit runFinished();
}

bool emailcontacts2::isSending() const { return m_run != nullptr; }

void emailcontacts2::setRunning(bool running)
{
    for (QWidget *control : m_runControls) {
        if (control)
            control->setEnabled(!running);
    }
    m_resumeBar->setEnabled(!running);
}

// "Tick only the failed ones": the contacts the run did not reach are ticked, every other is not.
void emailcontacts2::tickOnly(const QList<qint64> &recnos)
{
    m_model->setAllTicked(false);
    for (qint64 recno : recnos) {
        const int row = m_model->rowOf(recno);
        if (row >= 0)
            m_model->setData(m_model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    m_model->reload();
}

QWidget *emailcontacts2::buildResumeBar()
{
    m_resumeBar = new QFrame(this);
    m_resumeBar->setObjectName(QStringLiteral("resumebar"));
    static_cast<QFrame *>(m_resumeBar)->setFrameShape(QFrame::StyledPanel);
    m_resumeLabel = shell::plainLabel(QString(), m_resumeBar);
    m_resumeLabel->setObjectName(QStringLiteral("resumetext"));
    m_resumeLabel->setWordWrap(true);
    m_resumeNotSent = addButton(m_resumeBar, QString(), QStringLiteral("resumenotsent"));
    m_resumeFailed = addButton(m_resumeBar, QString(), QStringLiteral("resumefailed"));
    QPushButton *forget
        = addButton(m_resumeBar, emailcontacts2::tr("Forget it"), QStringLiteral("resumeforget"));
    connect(m_resumeNotSent, &QPushButton::clicked, this,
        [this] { shell::attempt(this, [this] { resumeNotSent(); }); });
    connect(m_resumeFailed, &QPushButton::clicked, this,
        [this] { shell::attempt(this, [this] { resumeFailed(); }); });
    connect(forget, &QPushButton::clicked, this, [this] {
        Outbox(m_view.dataFolder()).dismiss(m_resumeRun);
        refreshResumeBar();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_resumeNotSent);
    buttons->addWidget(m_resumeFailed);
    buttons->addStretch();
    buttons->addWidget(forget);
    auto *layout = new QVBoxLayout(m_resumeBar);
    layout->addWidget(m_resumeLabel);
    layout->addLayout(buttons);
    return m_resumeBar;
}

// Tells what the last run left undone (after a Stop, a crash, a kill or a power cut) and offers to go on.
void emailcontacts2::refreshResumeBar()
{
    const Outbox::Run last = Outbox(m_view.dataFolder()).lastRun();
    const int reached = last.sent + last.failed;
    const bool show = last.id > 0 && !last.dismissed && (last.notSent > 0 || last.failed > 0);
    m_resumeRun = show ? last.id : 0;
    m_resumeBar->setVisible(show);
    if (!show) {
        m_resumeLabel->clear();
        return;
    }
    m_resumeLabel->setText(last.notSent > 0
            ? emailcontacts2::tr("The last run stopped after %1 of %2: %3 not sent yet")
                  .arg(reached)
                  .arg(last.total)
                  .arg(last.notSent)
            : emailcontacts2::tr("The last run sent %1 of %2: %3 failed")
                  .arg(last.sent)
                  .arg(last.total)
                  .arg(last.failed));
    m_resumeNotSent->setText(emailcontacts2::tr("Send to the %1 not sent").arg(last.notSent));
    m_resumeNotSent->setVisible(last.notSent > 0);
    m_resumeFailed->setText(last.failed == 1
            ? emailcontacts2::tr("Send again to the one that failed")
            : emailcontacts2::tr("Send again to the %1 that failed").arg(last.failed));
    m_resumeFailed->setVisible(last.failed > 0);
}

QString emailcontacts2::resumeText() const
{
    return m_resumeBar->isVisibleTo(this) ? m_resumeLabel->text() : QString();
}

void emailcontacts2::resume(const QList<SendState> &states)
{
    if (m_busy || isSending() || isTesting() || isWaitingForKeyring() || m_resumeRun == 0)
        return;
    withSettings([this, states, runId = m_resumeRun](const MailSettings &settings) {
        SendPlanner loop = makePlanner();
        SendPlan plan = loop.resumePlan(settings, runId, states, QDir::currentPath());
        if (!plan.refusal.failed() && !SendPlanner::confirmResume(windowTitle(), plan))
            return;
        startRun(std::move(plan));
    });
}

void emailcontacts2::resumeNotSent()
{
    resume({ SendState::Waiting, SendState::Sending, SendState::NotSent });
}

void emailcontacts2::resumeFailed() { resume({ SendState::Failed }); }

// The test is made here (its page is rendered from the window's data) and sent from a thread of its
// own: the window takes input meanwhile, and closing it stops the test.
void emailcontacts2::sendTest()
{
    if (m_busy || isSending() || isTesting() || isWaitingForKeyring())
        return;
    withSettings([this, subject = subject(), body = body()](const MailSettings &settings) {
        auto test = std::make_shared<TestRun>();
        {
            QScopedValueRollback<bool> busy(m_busy, true);
            const SendPlanner::Design design { m_whichpage, m_extraimages, m_swhatbackcolor, m_tborder };
            test->prepared = TestSend::prepare(
                SendPlanner(m_view, design).gather(subject, body), settings, m_testTuning);
            m_model->reload();
        }
        if (!test->prepared.ready) {
            testEnded(test->prepared.result);
            return;
        }
        m_test = test;
        setRunning(true);
        m_testButton->setText(emailcontacts2::tr("Sending Test\u2026"));
        test->sender = std::make_unique<SmtpSender>(test->prepared.account);
        m_testThread = QThread::create(
            [test] { test->result = TestSend::send(test->prepared, *test->sender, &test->stop); });
        connect(m_testThread, &QThread::finished, this, [this, test] {
            m_testThread->deleteLater();
            m_testThread = nullptr;
            m_test.reset();
            setRunning(false);
            m_testButton->setText(emailcontacts2::tr("Send Test"));
            testEnded(test->result);
        });
        m_testThread->start();
    });
}

bool emailcontacts2::isTesting() const { return m_testThread != nullptr; }

void emailcontacts2::testEnded(const TestSend::Result &result)
{
    ask::asker().message(windowTitle(), result.text, ask::Asker::Buttons::Ok,
        result.ok ? ask::Asker::Icon::Information : ask::Asker::Icon::Exclamation);
}

// A test still on its way is given up at once (unless the server has taken it) and waited for.
void emailcontacts2::stopTest()
{
    if (!m_testThread)
        return;
    m_testThread->disconnect(this);
    m_test->stop = true;
    m_test->sender->abort(); // a wait for a silent server ends now
    m_testThread->wait();
    delete m_testThread;
    m_testThread = nullptr;
    m_test.reset();
}

void emailcontacts2::preview()
{
    if (m_busy || isSending() || isTesting() || isWaitingForKeyring())
        return;
    QScopedValueRollback<bool> busy(m_busy, true);
    makePlanner().preview();
    m_model->reload();
}

// During a run the window asks before it closes; a Yes stops the run (within a second) first.
void emailcontacts2::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    stopTest(); // closing gives a test on its way up
    if (isWaitingForKeyring()) { // closing stops waiting: nothing is sent
        QPointer<PasswordTask> task = m_keyring;
        m_keyring = nullptr;
        QScopedValueRollback<bool> closing(m_closing, true);
        task->cancel();
    }
    if (isSending()) {
        const auto answer = ask::asker().message(windowTitle(),
            emailcontacts2::tr("The newsletter is still being sent. Stop sending and close the window?"),
            ask::Asker::Buttons::YesNo, ask::Asker::Icon::Question, ask::Asker::Button::No);
        if (answer != ask::Asker::Button::Yes || !m_run) {
            event->ignore();
            return;
        }
        m_run->stop();
        m_run->wait();
        m_run.reset();
        if (m_progress)
            m_progress->deleteLater();
    }
    event->accept();
}

void emailcontacts2::configureSettings()
{
    auto *settings = new emailsettings(nullptr);
    settings->show();
}

void emailcontacts2::openContact(qint64 recno)
{
    if (recno <= 0)
        return;
    auto *contact = new contacts::editcontact(recno);
    contact->show();
}

} // namespace mail
