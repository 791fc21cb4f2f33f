#include "emailcontacts2.h"

#include "PlainLabel.h"
#include "SendLoop.h"
#include "emailsettings.h"

#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "editcontact.h"
#include "thermom.h"

#include "Asker.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"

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
#include <QVBoxLayout>

#include <memory>

namespace mail {

namespace {

// The decorative picture; a picture that cannot be read leaves an empty frame.
QLabel *decoration(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAccessibleName(QStringLiteral("Newsletter picture"));
    picture->setFixedSize(120, 90);
    picture->setFrameShape(QFrame::StyledPanel);
    QImageReader reader(store::Folders::image(QStringLiteral("newsletter.jpg")));
    reader.setAutoTransform(true);
    QSize size = reader.size().isValid() ? reader.size().scaled(picture->size(), Qt::KeepAspectRatio) : QSize();
    if (size.isValid()) {
        reader.setScaledSize(size);
        QImage image = reader.read();
        if (!image.isNull())
            picture->setPixmap(QPixmap::fromImage(image));
    }
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// Keeps the windows painted while the send runs inside the button's handler; the person's clicks and
// keys wait until it is over.
void keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

emailcontacts2::emailcontacts2(store::DataView &editorView, const output::DesignSettings &design, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(editorView)
    , m_whichpage(design.whichpage)
    , m_extraimages(design.extraimages)
    , m_swhatbackcolor(design.swhatbackcolor)
    , m_tborder(design.tborder)
{
    setObjectName(QStringLiteral("emailcontacts2"));
    setWindowTitle(QStringLiteral("Email Newsletter"));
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
    layout->addLayout(top, 1);
    layout->addWidget(buildTexts());
    layout->addWidget(buildButtons());
    resize(620, 560);
}

emailcontacts2::~emailcontacts2() = default;

QWidget *emailcontacts2::buildList()
{
    auto *area = new QWidget(this);
    using Column = contacts::ContactChoiceModel::Column;
    m_model = new contacts::ContactChoiceModel(
        m_view[QStringLiteral("contacts")],
        {Column::tickBox(), Column::textField(QStringLiteral("fname"), QStringLiteral(" First Name"), true,
                                              QStringLiteral("NEWSLETTER"), true),
         Column::textField(QStringLiteral("email"), QStringLiteral(" Email:"), true)},
        this);
    m_list = new contacts::ContactChoiceView(m_model, area);
    m_list->setObjectName(QStringLiteral("contactlist"));
    m_list->setAccessibleName(QStringLiteral("Contacts"));
    connect(m_list, &contacts::ContactChoiceView::contactActivated, this, &emailcontacts2::openContact);
    QLabel *label = shell::plainLabel(QStringLiteral("Select Contacts to Email Newsletter to:"), area);
    label->setBuddy(m_list);
    auto *all = addButton(area, QStringLiteral("Select All"), QStringLiteral("selectall"));
    auto *none = addButton(area, QStringLiteral("Deselect All"), QStringLiteral("deselectall"));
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
    QLabel *subject = shell::plainLabel(QStringLiteral("Subject:"), area);
    subject->setBuddy(m_subject);
    QLabel *message = shell::plainLabel(QStringLiteral("Message:"), area);
    message->setBuddy(m_body);
    m_subject->setAccessibleName(QStringLiteral("Subject"));
    m_body->setAccessibleName(QStringLiteral("Message"));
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
    QPushButton *send = addButton(area, QStringLiteral("Send Emails"), QStringLiteral("sendemails"));
    QPushButton *show = addButton(area, QStringLiteral("Preview"), QStringLiteral("preview"));
    QPushButton *settings = addButton(area, QStringLiteral("Configure Email Settings"), QStringLiteral("configure"));
    QPushButton *close = addButton(area, QStringLiteral("Close"), QStringLiteral("close"));
    connect(send, &QPushButton::clicked, this, &emailcontacts2::sendEmails);
    connect(show, &QPushButton::clicked, this, &emailcontacts2::preview);
    connect(settings, &QPushButton::clicked, this, &emailcontacts2::configureSettings);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *button : {send, show, settings})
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

QString emailcontacts2::subject() const
{
    return m_subject->text();
}

QString emailcontacts2::body() const
{
    return m_body->toPlainText();
}

SendLoop emailcontacts2::makeLoop()
{
    SendLoop loop(m_view, {m_whichpage, m_extraimages, m_swhatbackcolor, m_tborder});
    if (m_tuning)
        m_tuning(loop);
    return loop;
}

// The global error handler stays in force throughout; the run reports its own outcome at the end.
void emailcontacts2::sendEmails()
{
    if (m_busy)
        return;
    QScopedValueRollback<bool> busy(m_busy, true);
    SendLoop loop = makeLoop();
    loop.setSending([this](const QString &recipient) { m_emailto = recipient; });
    std::unique_ptr<classlib::thermom> progress;
    loop.setProgress([this, &progress](int done, int total) {
        if (!progress && total > 0) {
            progress = std::make_unique<classlib::thermom>(QStringLiteral("Sending Email"), double(total),
                                                           QVariant(), QVariant(), this);
            progress->show();
        }
        if (progress)
            progress->update(done);
    });
    loop.setKeepPainting(&keepPainting);
    SendLoop::Outcome outcome = loop.send(subject(), body(), QDir::currentPath());
    progress.reset();
    m_model->reload();
    const bool allSent = outcome.failures().isEmpty();
    store::asker().message(windowTitle(), SendLoop::summary(outcome), store::Asker::Buttons::Ok,
                           allSent ? store::Asker::Icon::Information : store::Asker::Icon::Exclamation);
}

void emailcontacts2::preview()
{
    if (m_busy)
        return;
    QScopedValueRollback<bool> busy(m_busy, true);
    makeLoop().preview();
    m_model->reload();
}

// While the windows are kept painted during a send, a close from outside must wait: the run is still
// working in this window's handler.
void emailcontacts2::closeEvent(QCloseEvent *event)
{
    if (m_busy)
        event->ignore();
    else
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
