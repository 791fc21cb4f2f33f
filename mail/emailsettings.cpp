#include "emailsettings.h"

#include "MailSettingsForm.h"

#include "Asker.h"
#include "Folders.h"
#include "PlainLabel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mail {

namespace {

const QString optionalHint = QStringLiteral("(optional some ISP's don't require this)");

} // namespace

emailsettings::emailsettings(QWidget *parent, PasswordStore *passwords)
    : QWidget(parent, Qt::Window)
    , m_form(std::make_unique<MailSettingsForm>(store::Folders::data(), passwords))
{
    setObjectName(QStringLiteral("emailsettings"));
    setWindowTitle(QStringLiteral("Email Settings"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *note = shell::plainLabel(
        QStringLiteral("If you don't know the information below, please contact your internet "
                       "service provider.  You may also find this information in your "
                       "Outlook Express or Outlook Program."),
        this);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);

    auto *grid = new QGridLayout;
    addBox(grid, 0, QStringLiteral("SMTP:"), QStringLiteral("mailserver"), QStringLiteral("example:  smtp.example.com"));
    addBox(grid, 1, QStringLiteral("Sender Email:"), QStringLiteral("msenderem"));
    addBox(grid, 2, QStringLiteral("Sender Name:"), QStringLiteral("msenderna"));
    addBox(grid, 3, QStringLiteral("Username:"), QStringLiteral("musername"), optionalHint);
    QLineEdit *password = addBox(grid, 4, QStringLiteral("Password:"), QStringLiteral("mpassword"), optionalHint);
    password->setEchoMode(QLineEdit::Password);
    password->setText(m_form->password());
    connect(password, &QLineEdit::textEdited, this, [this](const QString &text) { m_form->setPassword(text); });
    // At most so many messages a minute, for providers that allow only a few; blank is no limit.
    QLineEdit *limit = addBox(grid, 5, QStringLiteral("Limit:"), QStringLiteral("mpermin"),
                              QStringLiteral("messages a minute at most (blank: no limit)"));
    limit->setMaxLength(4);
    limit->setMinimumWidth(limit->fontMetrics().averageCharWidth() * 8);
    limit->setMaximumWidth(limit->minimumWidth());
    limit->setValidator(new QIntValidator(1, 9999, limit));
    limit->setAccessibleName(QStringLiteral("Messages a minute at most"));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

emailsettings::~emailsettings() = default;

QLineEdit *emailsettings::addBox(QGridLayout *grid, int row, const QString &label, const QString &field,
                                 const QString &hint)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(field);
    box->setMaxLength(MailSettingsForm::maxLength);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 34); // a typical address fits whole
    box->setAccessibleName(label.chopped(1));
    if (field != u"mpassword") {
        box->setText(m_form->value(field));
        connect(box, &QLineEdit::textEdited, this, [this, field](const QString &text) { m_form->setValue(field, text); });
    }
    QLabel *caption = shell::plainLabel(label, this);
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    if (!hint.isEmpty())
        grid->addWidget(shell::plainLabel(hint, this), row, 2);
    return box;
}

QLineEdit *emailsettings::box(const QString &field) const
{
    return findChild<QLineEdit *>(field);
}

// "OK" and the title-bar close both come here: the edits are stored before the window goes.
void emailsettings::closeEvent(QCloseEvent *event)
{
    if (!m_finished) {
        m_finished = true;
        MailSettingsForm::Finished finished = m_form->finish();
        tellAboutPassword(finished.ok, finished.fellBack, finished.problem);
    }
    event->accept();
}

void emailsettings::tellAboutPassword(bool ok, bool fellBack, const QString &problem)
{
    if (!ok) {
        store::asker().message(windowTitle(),
                               QStringLiteral("The mail settings could not all be stored.\n%1").arg(problem),
                               store::Asker::Buttons::Ok, store::Asker::Icon::Exclamation);
    } else if (fellBack) {
        store::asker().message(windowTitle(),
                               QStringLiteral("%1\nThe password is kept encrypted in your own settings folder "
                                              "instead, readable by your user account only.")
                                   .arg(problem),
                               store::Asker::Buttons::Ok, store::Asker::Icon::Information);
    }
}

} // namespace mail
