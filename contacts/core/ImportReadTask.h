#pragma once

#include "ContactImport.h"
#include "ImportProgress.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace contacts {

/// Reads an import file on a thread of its own, so that the window stays usable: how far it has come
/// and the result come back through the event loop. cancel() gives the read up soon after; a read stores
/// nothing either way (the window stores what the person chose once the read is over).
class ImportReadTask : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<ContactImport::Preview(const ImportProgress &)>;

    explicit ImportReadTask(QObject *parent = nullptr);
    ~ImportReadTask() override; ///< cancels and waits for the thread

    void start(Work work);
    void cancel() { m_cancel = true; }
    bool isRunning() const { return m_thread && m_thread->isRunning(); }

signals:
    void progress(int permille);
    void finished(const contacts::ContactImport::Preview &result);

private:
    std::atomic<bool> m_cancel { false };
    std::unique_ptr<QThread> m_thread;
};

} // namespace contacts
