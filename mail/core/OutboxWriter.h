#pragma once

#include "Outbox.h"
#include "SendResult.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace mail {

class Outbox;

/// A send run's outbox writes, made one after another in the order they were asked for on a thread of
/// their own, so that the next message can travel while the last contact's result waits for the disk.
/// Each write is numbered; waitFor() tells when a write and every one before it is on disk.
///
/// This is what lets a run overlap its commits and still keep its promise (see SendRun::sendOne): a
/// contact's "sent" is queued only after the server accepted the text, and the next message's end is
/// held back until that write is on disk, so a kill or a power cut finds at most one message accepted
/// by the server and not recorded: the one in flight.
///
/// Thread rule: every member but the constructor and the destructor may be called from any thread.
class OutboxWriter
{
public:
    /// One write, made on the writer's thread; it returns the Outbox step's Failure.
    using Write = std::function<store::Failure(Outbox &)>;

    /// Opens the outbox of the data folder on the writer's thread; see openFailure().
    explicit OutboxWriter(const QString &dataFolder, Outbox::Sync sync = Outbox::Sync::Full);
    ~OutboxWriter(); ///< makes every queued write, then ends the thread

    OutboxWriter(const OutboxWriter &) = delete;
    OutboxWriter &operator=(const OutboxWriter &) = delete;

    /// Why the outbox could not be opened; none when it is open (set before the constructor returns).
    store::Failure openFailure() const { return m_openFailure; }

    /// Queues a write; `about` is the contact it records, told back by failure(). Returns the write's
    /// number, counting from 1.
    quint64 post(Write write, const ContactResult &about = {});
    quint64 posted() const;
    /// Blocks until write `number` and every write before it are made, one fails, or `*stop` is set.
    /// True when all of them were made.
    bool waitFor(quint64 number, const std::atomic<bool> *stop = nullptr);
    bool waitForAll() { return waitFor(posted()); }

    struct LostWrite
    {
        store::Failure failure; ///< the outbox's own (none while every write was made)
        ContactResult about; ///< the contact the write was for
        bool failed() const { return failure.failed(); }
    };
    /// The first write that could not be made.
    LostWrite failure() const;

private:
    void run(const QString &dataFolder, Outbox::Sync sync);

    struct Queued
    {
        quint64 number = 0;
        Write write;
        ContactResult about;
    };
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Queued> m_queue;
    quint64 m_posted = 0;
    quint64 m_made = 0;
    bool m_ending = false;
    bool m_started = false;
    store::Failure m_openFailure;
    LostWrite m_failure;
    std::unique_ptr<QThread> m_thread;
};

} // namespace mail
