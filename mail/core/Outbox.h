#pragma once

#include "SendResult.h"

#include <QJsonObject>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantHash>

namespace mail {

/// The record of every send run, in `outbox.db` in the data folder: the run (time, subject, text,
/// design settings, the edition its pages are made from) and, per contact, its row, record, name, address,
/// state, the server's reason, the time and the Message-ID. Each change is committed (synchronously) before
/// the run goes on, so that after a Stop, a crash, a kill or a power cut the next run knows whom the last one
/// reached. One connection per object: make it in the thread that uses it.
class Outbox
{
public:
    struct Run
    {
        qint64 id = 0;
        QString started; ///< ISO time, UTC
        QString subject;
        QString body;
        QString whichpage;
        QString extraimages;
        QString swhatbackcolor;
        QString tborder;
        bool finished = false; ///< the run reached its end (all sent, or stopped and the rest marked)
        bool dismissed = false; ///< the person chose not to be reminded of it
        int total = 0;
        int sent = 0;
        int failed = 0;
        int notSent = 0; ///< waiting, in flight or not sent
        /// What the run's pages share (output::Edition::toJson without its recipients, who are kept one
        /// an entry); empty for a run recorded before editions were kept.
        QJsonObject edition;
    };

    struct Entry
    {
        int row = 0;
        qint64 recno = 0;
        QString name;
        QString address;
        SendState state = SendState::Waiting;
        QString reason;
        QString stamp;
        QString messageId;
        QVariantHash record; ///< the contact's row as the page was made from it
    };

    /// Whether each change waits for the disk. Off only for the benchmark that measures the page pipeline
    /// alone, to tell the disk's share of a run from the rest.
    enum class Sync { Full, Off };

    explicit Outbox(const QString &dataFolder, Sync sync = Sync::Full);
    ~Outbox();
    Outbox(const Outbox &) = delete;
    Outbox &operator=(const Outbox &) = delete;

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    static QString fileName(const QString &dataFolder);

    /// Records a new run with all its contacts waiting, in one transaction. Returns its id, 0 on failure.
    qint64 startRun(const Run &run, const QList<Entry> &entries);
    /// Changes one contact's state; committed when it returns. False when the file could not be written.
    bool mark(
        qint64 run, int row, SendState state, const QString &reason = {}, const QByteArray &messageId = {});
    /// Marks several contacts at once, in one transaction (the rest of a stopped run).
    bool markMany(qint64 run, const QList<int> &rows, SendState state, const QString &reason);
    /// Marks the run as at its end, and drops older runs: the last keptRuns are kept, and every run
    /// that still has contacts waiting or not sent.
    bool finish(qint64 run);
    static constexpr int keptRuns = 20;
    bool dismiss(qint64 run);
    /// Puts the run back to unfinished (a resume), so that a kill during it is noticed again.
    bool reopen(qint64 run);

    /// The newest run with its counts; id 0 when there is none.
    Run lastRun();
    Run run(qint64 id);
    /// The contacts of a run in row order, only those in the given states (all when empty).
    QList<Entry> entries(qint64 run, const QList<SendState> &states = {});

    static QString stateName(SendState state);
    static SendState stateFromName(const QString &name);

private:
    bool exec(const QString &sql, const QVariantList &binds = {});
    bool addEditionColumn();
    bool prune();
    void fillCounts(Run &run);

    QString m_connection;
    bool m_open = false;
    QString m_error;
};

} // namespace mail
