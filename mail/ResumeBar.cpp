/*
 * Turns the outbox's record of its last run into a line of text and up to three buttons. refresh()
 * is the one place that decides what is shown; it runs at construction and after a dismissal, and
 * must be called again when the record changes. The resume signals carry no data: runId() tells a
 * receiver which run is meant.
 */
#include "ResumeBar.h"

#include "Outbox.h"
#include "PlainLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mail {

// The bar's words are the e-mail window's: they keep its translations.
ResumeBar::ResumeBar(const QString &dataFolder, QWidget *parent)
    : QFrame(parent)
    , m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("resumebar"));
    setFrameShape(QFrame::StyledPanel);
    m_label = shell::plainLabel(QString(), this);
    m_label->setObjectName(QStringLiteral("resumetext"));
    m_label->setWordWrap(true);
    m_notSent = addButton(QString(), QStringLiteral("resumenotsent"));
    m_failed = addButton(QString(), QStringLiteral("resumefailed"));
    QPushButton *forget = addButton(
        QCoreApplication::translate("mail::emailcontacts2", "Forget it"), QStringLiteral("resumeforget"));
    connect(m_notSent, &QPushButton::clicked, this, &ResumeBar::resumeNotSent);
    connect(m_failed, &QPushButton::clicked, this, &ResumeBar::resumeFailed);
    connect(forget, &QPushButton::clicked, this, [this] {
        // Dismisses the run on display, then reads the record again, which hides the bar once that
        // run is marked dismissed.
        Outbox(m_dataFolder).dismiss(m_run);
        refresh();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_notSent);
    buttons->addWidget(m_failed);
    buttons->addStretch();
    buttons->addWidget(forget);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(buttons);
    // Comes last because it fills in the label and both resume buttons, which must exist by then.
    refresh();
}

QPushButton *ResumeBar::addButton(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    // Keeps Enter in a surrounding dialog from pressing this button by accident.
    button->setAutoDefault(false);
    return button;
}

void ResumeBar::refresh()
{
    const Outbox::Run last = Outbox(m_dataFolder).lastRun();
    const int reached = last.sent + last.failed;
    const bool show = last.id > 0 && !last.dismissed && (last.notSent > 0 || last.failed > 0);
    // Zero while hidden, so runId() never names a run that is not on offer.
    m_run = show ? last.id : 0;
    setVisible(show);
    if (!show) {
        m_label->clear();
        return;
    }
    // Unsent messages take precedence over failures in the wording. With 6 sent, 1 failed and 3
    // not sent out of 10 it says "stopped after 7 of 10: 3 not sent yet"; the failure then appears
    // only on its button.
    m_label->setText(last.notSent > 0
            ? QCoreApplication::translate(
                "mail::emailcontacts2", "The last run stopped after %1 of %2: %3 not sent yet")
                  .arg(reached)
                  .arg(last.total)
                  .arg(last.notSent)
            : QCoreApplication::translate("mail::emailcontacts2", "The last run sent %1 of %2: %3 failed")
                  .arg(last.sent)
                  .arg(last.total)
                  .arg(last.failed));
    m_notSent->setText(
        QCoreApplication::translate("mail::emailcontacts2", "Send to the %1 not sent").arg(last.notSent));
    m_notSent->setVisible(last.notSent > 0);
    m_failed->setText(last.failed == 1
            ? QCoreApplication::translate("mail::emailcontacts2", "Send again to the one that failed")
            : QCoreApplication::translate("mail::emailcontacts2", "Send again to the %1 that failed")
                  .arg(last.failed));
    m_failed->setVisible(last.failed > 0);
}

QString ResumeBar::text() const
{
    // isVisibleTo() asks whether the bar would show once its parent does, so the text is available
    // even before the window is on screen.
    return parentWidget() && isVisibleTo(parentWidget()) ? m_label->text() : QString();
}

} // namespace mail
