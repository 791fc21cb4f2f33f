/*
 * Runs either a fetch or a search for books on one worker thread and hands the outcome back as
 * queued signals. start() and startDiscovery() share run(), and with it the one thread and the one
 * cancel flag, so a second call blocks until the first has ended. The work gets a pointer to the
 * flag and has to look at it itself.
 */
#include "OnlineFetchTask.h"

#include <QLocale>
#include <QPointer>

namespace contacts {

OnlineFetchTask::OnlineFetchTask(QObject *parent)
    : QObject(parent)
{
}

OnlineFetchTask::~OnlineFetchTask()
{
    // The thread reads the flag through `this`, so it must be over before the object goes; raising
    // the flag first shortens the wait.
    m_cancel = true;
    if (m_thread)
        m_thread->wait();
}

QString OnlineFetchTask::progressText(int done, int total)
{
    const QLocale locale;
    return tr("%1 of %2 cards").arg(locale.toString(done), locale.toString(total));
}

void OnlineFetchTask::run(std::function<void()> body)
{
    if (m_thread)
        m_thread->wait();
    // Cleared after the wait, so that a cancel meant for the earlier work cannot be lost to it.
    m_cancel = false;
    m_thread.reset(QThread::create(std::move(body)));
    m_thread->start();
}

void OnlineFetchTask::start(Work work)
{
    QPointer<OnlineFetchTask> self(this);
    run([this, self, work] {
        const OnlineFetch result = work(&m_cancel, [this, self](int done, int total) {
            QMetaObject::invokeMethod(
                this,
                [self, done, total] {
                    if (self)
                        emit self->progress(done, total);
                },
                Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            this,
            [self, result] {
                if (self)
                    emit self->finished(result);
            },
            Qt::QueuedConnection);
    });
}

void OnlineFetchTask::startDiscovery(Books work)
{
    QPointer<OnlineFetchTask> self(this);
    run([this, self, work] {
        DavFailure failure;
        // The failure is filled in by the work and travels with the list, so booksFound() is
        // emitted on failure too.
        const QList<DavBook> books = work(&m_cancel, &failure);
        QMetaObject::invokeMethod(
            this,
            [self, books, failure] {
                if (self)
                    emit self->booksFound(books, failure);
            },
            Qt::QueuedConnection);
    });
}

} // namespace contacts
