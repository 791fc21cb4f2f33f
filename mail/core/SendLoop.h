#pragma once

#include "DesignSettings.h"

#include "SmtpAccount.h"

#include <QList>
#include <QString>

#include <functional>

namespace store {
class DataView;
}

namespace mail {

class PasswordStore;

/// The e-mail window's Send Emails and Preview, without the window: builds the selection of ticked
/// contacts in `tcontacts2`, renders each contact's page through `tcontacts`, and sends one message per
/// contact over one SMTP connection, or shows the pages. Works in the editor's data view.
class SendLoop
{
public:
    /// The design settings the window was opened with.
    using Design = output::DesignSettings;

    struct ContactResult
    {
        int row = 0;      ///< N of "newsletter" N ".jpg"
        QString name;     ///< first and last name
        QString address;  ///< the e-mail address as stored, trimmed
        bool ok = false;
        QString error;    ///< the page or the server's reason when not sent
    };

    struct Outcome
    {
        int contacts = 0; ///< rows of the selection
        int sent = 0;
        QList<ContactResult> results;
        QString note;     ///< something the person should know besides (the keyring did not answer)
        QList<ContactResult> failures() const;
    };

    SendLoop(store::DataView &view, Design design);

    void setProgress(std::function<void(int done, int total)> progress) { m_progress = std::move(progress); }
    /// Told each recipient address (trimmed) just before its message is handed to the server.
    void setSending(std::function<void(const QString &recipient)> sending) { m_sending = std::move(sending); }
    /// Called between contacts and while a message travels, so that the windows stay painted.
    void setKeepPainting(std::function<void()> keepPainting) { m_keepPainting = std::move(keepPainting); }
    /// Lets tests point the run at a server with a certificate of their own and shorter time-outs.
    void setAccountTuning(std::function<void(SmtpAccount &)> tuning) { m_tuning = std::move(tuning); }
    void setPasswordStore(PasswordStore *passwords) { m_passwords = passwords; }

    /// Send Emails: one message per ticked contact with the subject and text as typed; the pages go as
    /// "newsletter" N ".jpg" (and "additionalimages.jpg") into the picture folder. Goes on after a
    /// failure; every contact's result is in the outcome.
    Outcome send(const QString &subject, const QString &body, const QString &pictureFolder);

    /// Preview: each contact's page, then (flag "t") the additional-images page, one preview after the
    /// other through the Asker. No file is written and nothing is sent. Returns the previews shown.
    int preview();

    /// The one message at the end of a send: how many went out, and each contact that failed with why.
    static QString summary(const Outcome &outcome);

    QString reportName() const; ///< the single-contact report of the layout code and border flag

private:
    int buildSelection();
    bool nextRow(int row);
    QString renderPage(const QString &report, const QString &file);
    void keepPainting() const;

    store::DataView &m_view;
    Design m_design;
    std::function<void(int, int)> m_progress;
    std::function<void()> m_keepPainting;
    std::function<void(const QString &)> m_sending;
    std::function<void(SmtpAccount &)> m_tuning;
    PasswordStore *m_passwords = nullptr;
};

} // namespace mail
