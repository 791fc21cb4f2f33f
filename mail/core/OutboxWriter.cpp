/*
 * Carries out outbox writes on one background thread, so the poster does not wait for the disk
 * unless it chooses to. post() numbers each write from 1 and queues it; the thread makes them in
 * that order and raises m_made to each finished number, which waitFor() compares with the one it
 * was given. One mutex guards the queue, the counters and the failure, and one condition variable
 * signals their changes.
 */
#include "OutboxWriter.h"

#include "Outbox.h"

#include <QThread>

#include <chrono>

namespace mail {

OutboxWriter::OutboxWriter(const QString &dataFolder, Outbox::Sync sync)
{
    m_thread.reset(QThread::create([this, dataFolder, sync] { run(dataFolder, sync); }));
    m_thread->start();
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns only after the thread has tried to open the outbox, so m_openFailure is settled by
    // then.
    m_changed.wait(lock, [this] { return m_started; });
}

OutboxWriter::~OutboxWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread->wait();
}

void OutboxWriter::run(const QString &dataFolder, Outbox::Sync sync)
{
    Outbox outbox(dataFolder, sync); // its connection belongs to this thread
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_openFailure = outbox.openFailure();
        m_started = true;
    }
    m_changed.notify_all();
    for (;;) {
        Queued next;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_ending || !m_queue.empty(); });
            if (m_queue.empty())
                return; // ending, with every write made
            // Taken out under the lock but written without it, so post() can queue more meanwhile.
            next = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // A write on an outbox that is not open fails with the reason it is not.
        const store::Failure made = next.write(outbox);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The first failure is kept, and m_made rises after failed writes too; later writes
            // are still tried.
            if (made.failed() && !m_failure.failed())
                m_failure = { made, next.about };
            m_made = next.number;
        }
        m_changed.notify_all();
    }
}

quint64 OutboxWriter::post(Write write, const ContactResult &about)
{
    quint64 number = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        number = ++m_posted;
        m_queue.push_back({ number, std::move(write), about });
    }
    m_changed.notify_all();
    return number;
}

quint64 OutboxWriter::posted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_posted;
}

bool OutboxWriter::waitFor(quint64 number, const std::atomic<bool> *stop)
{
    // An earlier failure of any write makes the answer false, even if `number` itself was made.
    std::unique_lock<std::mutex> lock(m_mutex);
    // The stop flag is set without this lock: it is looked at every few milliseconds.
    while (m_made < number && !m_failure.failed() && !(stop && stop->load()))
        m_changed.wait_for(lock, std::chrono::milliseconds(20));
    return m_made >= number && !m_failure.failed();
}

OutboxWriter::LostWrite OutboxWriter::failure() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failure;
}

} // namespace mail
