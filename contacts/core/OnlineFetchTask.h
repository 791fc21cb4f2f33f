#pragma once

#include "OnlineBook.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace contacts {

/// Runs a fetch from an online address book on a thread of its own, so the window stays usable: the
/// progress and the result come back through the event loop. cancel() gives the fetch up within about
/// a second; nothing is stored by a fetch either way.
class OnlineFetchTask : public QObject
{
    Q_OBJECT

public:
    /// `work` gets the cancel flag and a progress function to call.
    using Work = std::function<OnlineFetch(const std::atomic<bool> *, const OnlineBook::Progress &)>;
    using Books = std::function<QList<DavBook>(const std::atomic<bool> *, DavFailure *)>;

    explicit OnlineFetchTask(QObject *parent = nullptr);
    ~OnlineFetchTask() override; ///< cancels and waits for the thread

    void start(Work work);
    void startDiscovery(Books work);
    void cancel() { m_cancel = true; }
    bool isRunning() const { return m_thread && m_thread->isRunning(); }
    /// "312 of 1,040 cards", with the digits grouped as the person's locale groups them.
    static QString progressText(int done, int total);

signals:
    void progress(int done, int total);
    void finished(const contacts::OnlineFetch &result);
    void booksFound(const QList<contacts::DavBook> &books, const contacts::DavFailure &failure);

private:
    void run(std::function<void()> body);

    std::atomic<bool> m_cancel { false };
    std::unique_ptr<QThread> m_thread;
};

} // namespace contacts
