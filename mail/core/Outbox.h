#pragma once

#include "Failure.h"
#include "SendResult.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantHash>

#include <functional>
#include <memory>

namespace store {
class RecordFile;
} // namespace store

namespace mail {

/// The record of every send run, in `outbox.db` in the data folder: the run (time, subject, text,
/// design settings, the edition its pages are made from) and, per contact, its row, record, name, address,
/// state, the server's reason, the time and the Message-ID. Each change is committed (synchronously) before
/// the run goes on, so that after a Stop, a crash, a kill or a power cut the next run knows whom the last one
/// reached. The file is a store::RecordFile: opened, journalled and locked under the table store's rules.
///
/// Errors: each step that writes returns its store::Failure (the store's sentence, naming the file); the
/// reads give nothing (no run, no entries) when the file cannot be read.
/// Thread rule: confined; one connection per object: make it in the thread that uses it.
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

    bool isOpen() const { return m_file != nullptr; }
    /// Why the outbox could not be opened; none when it is open.
    store::Failure openFailure() const { return m_openFailure; }
    static QString fileName(const QString &dataFolder);
    /// How long a lock another copy of the program holds on the file is waited for.
    static constexpr int lockWaitMs = 5000;

    struct Started
    {
        qint64 id = 0; ///< 0 when the run could not be recorded
        store::Failure failure;
    };
    /// Records a new run with all its contacts waiting, in one transaction.
    Started startRun(const Run &run, const QList<Entry> &entries);
    /// Changes one contact's state; committed when it returns.
    store::Failure mark(
        qint64 run, int row, SendState state, const QString &reason = {}, const QByteArray &messageId = {});
    /// Marks several contacts at once, in one transaction (the rest of a stopped run).
    store::Failure markMany(qint64 run, const QList<int> &rows, SendState state, const QString &reason);
    /// Marks the run as at its end, and drops older runs: the last keptRuns are kept, and every run
    /// that still has contacts waiting or not sent.
    store::Failure finish(qint64 run);
    static constexpr int keptRuns = 20;
    store::Failure dismiss(qint64 run);
    /// Puts the run back to unfinished (a resume), so that a kill during it is noticed again.
    store::Failure reopen(qint64 run);

    /// The newest run with its counts; id 0 when there is none.
    Run lastRun();
    Run run(qint64 id);
    /// The contacts of a run in row order, only those in the given states (all when empty).
    QList<Entry> entries(qint64 run, const QList<SendState> &states = {});

    static QString stateName(SendState state);
    static SendState stateFromName(const QString &name);

private:
    /// Runs a write; a StoreError it meets (or the outbox not being open) is its Failure.
    store::Failure attempt(const std::function<void(store::RecordFile &)> &write);
    void markIn(store::RecordFile &file, qint64 run, int row, SendState state, const QString &reason,
        const QByteArray &messageId);
    void addEditionColumn();
    void prune(store::RecordFile &file);
    void fillCounts(Run &run);

    std::unique_ptr<store::RecordFile> m_file;
    store::Failure m_openFailure;
};

} // namespace mail
