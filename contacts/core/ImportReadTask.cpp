/*
 * Passes a read's progress and result from the worker thread to the object's own thread: both
 * travel as queued calls, so the signals are emitted where the object lives. start() waits for an
 * earlier thread before it makes a new one. A std::exception thrown by the work ends in finished()
 * too, with an empty preview that holds only the failure.
 */
#include "ImportReadTask.h"

#include <QPointer>

namespace contacts {

ImportReadTask::ImportReadTask(QObject *parent)
    : QObject(parent)
{
}

ImportReadTask::~ImportReadTask()
{
    // Raised before the wait, so that the read can stop early; the thread uses m_cancel and
    // `this`, so it must end before they go.
    m_cancel = true;
    if (m_thread)
        m_thread->wait();
}

void ImportReadTask::start(Work work)
{
    if (m_thread)
        m_thread->wait();
    // Cleared only after the wait, or the earlier read could miss its cancel.
    m_cancel = false;
    QPointer<ImportReadTask> self(this);
    m_thread.reset(QThread::create([this, self, work = std::move(work)] {
        const ImportProgress progress(&m_cancel, [this, self](int permille) {
            QMetaObject::invokeMethod(
                this,
                [self, permille] {
                    if (self)
                        emit self->progress(permille);
                },
                Qt::QueuedConnection);
        });
        auto result = std::make_shared<ContactImport::Preview>();
        try {
            *result = work(progress);
        } catch (const std::exception &failure) {
            // Nothing is stored by a read: the person is told, and what is stored stays as it was.
            *result = ContactImport::Preview();
            result->file.read.failure = { tr("The file could not be read: %1 Nothing was imported.")
                                              .arg(QString::fromLocal8Bit(failure.what())),
                QString() };
        }
        QMetaObject::invokeMethod(
            this,
            [self, result] {
                if (self)
                    emit self->finished(*result);
            },
            Qt::QueuedConnection);
    }));
    m_thread->start();
}

} // namespace contacts
