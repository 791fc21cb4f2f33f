#pragma once

#include "SendResult.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace mail {

/// "Email Results": every contact of the run with Sent, Failed or Not sent and the reason, a one-line
/// total, "Copy" (the table as text), "Tick only the failed ones" (for a second run) and "Close".
/// Scrolls whatever the number of contacts and fits the screen; Enter and Escape close it.
class sendresults : public QDialog
{
    Q_OBJECT

public:
    explicit sendresults(const SendOutcome &outcome, QWidget *parent = nullptr);

    QString totalText() const;
    QString tableText() const; ///< what "Copy" puts on the clipboard
    QTableWidget *table() const { return m_table; }
    /// Shows the results centred over the window they came from, on the screen whole however large
    /// that window is.
    void showOver(QWidget *window);

    static QString totalLine(const SendOutcome &outcome);
    static QString stateText(SendState state);
    /// The Reason cell of a result row.
    static QString reasonText(const ContactResult &result);

signals:
    /// The records of the contacts that were not sent (failed or not reached).
    void tickOnly(const QList<qint64> &recnos);

private:
    void fill(const SendOutcome &outcome);
    void fitScreen();

    QLabel *m_total = nullptr;
    QLabel *m_detail = nullptr; ///< the chosen row's reason in full
    QTableWidget *m_table = nullptr;
    QList<qint64> m_failed;
};

} // namespace mail
