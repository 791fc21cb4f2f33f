#pragma once

#include "DesignSettings.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace store {
class DataView;
}

namespace contacts {
class ContactChoiceModel;
class ContactChoiceView;
} // namespace contacts

namespace mail {

class SendLoop;

/// "Email Newsletter": ticks contacts and sends each the newsletter page made for them, or previews the
/// pages. Works in the editor's data view and keeps its own copies of the design settings.
class emailcontacts2 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString whichpage MEMBER m_whichpage)
    Q_PROPERTY(QString extraimages MEMBER m_extraimages)
    Q_PROPERTY(QString swhatbackcolor MEMBER m_swhatbackcolor)
    Q_PROPERTY(QString tborder MEMBER m_tborder)
    Q_PROPERTY(QString subject READ subject)
    Q_PROPERTY(QString body READ body)
    Q_PROPERTY(QString emailto MEMBER m_emailto)

public:
    /// The design settings are copied: the window keeps its own.
    emailcontacts2(store::DataView &editorView, const output::DesignSettings &design, QWidget *parent = nullptr);
    ~emailcontacts2() override;

    QString subject() const;
    QString body() const;
    contacts::ContactChoiceView *list() const { return m_list; }

    /// Lets tests adjust the run (their server's certificate, short time-outs, their password store).
    void setRunTuning(std::function<void(SendLoop &)> tuning) { m_tuning = std::move(tuning); }

    void sendEmails();
    void preview();
    void configureSettings();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildList();
    QWidget *buildTexts();
    QWidget *buildButtons();
    QPushButton *addButton(QWidget *parent, const QString &text, const QString &name);
    SendLoop makeLoop();
    void openContact(qint64 recno);

    store::DataView &m_view;
    QString m_whichpage;
    QString m_extraimages;
    QString m_swhatbackcolor;
    QString m_tborder;
    QString m_emailto;
    contacts::ContactChoiceModel *m_model = nullptr;
    contacts::ContactChoiceView *m_list = nullptr;
    QLineEdit *m_subject = nullptr;
    QPlainTextEdit *m_body = nullptr;
    std::function<void(SendLoop &)> m_tuning;
    bool m_busy = false; ///< a send or preview is running inside a button's handler
};

} // namespace mail
