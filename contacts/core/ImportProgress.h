#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace contacts {

/// How far a long read of an import has come, and whether the person has cancelled it. A read is cut
/// into parts (reading the file, cutting it into records, building the contacts, finding duplicates);
/// each part fills its own range of the whole, in thousandths. A default one reports nothing and is
/// never cancelled.
///
/// Thread rule: copies share one state; step() and cancelled() may be called from any thread at once
/// (the contacts are built side by side). The report function is called from any of those threads, but
/// from one at a time, each time with a higher figure than the last.
class ImportProgress
{
public:
    using Report = std::function<void(int permille)>;

    ImportProgress() = default;
    ImportProgress(const std::atomic<bool> *cancel, Report report);

    bool cancelled() const { return m_shared && m_shared->cancel && m_shared->cancel->load(); }
    /// The part [from, to) of this one's range, in thousandths of it.
    ImportProgress part(int from, int to) const;
    /// `done` of `total` steps of this part are done; reports only when the whole moved on.
    void step(qint64 done, qint64 total) const;

private:
    struct Shared
    {
        const std::atomic<bool> *cancel = nullptr;
        Report report;
        std::atomic<int> last { -1 };
        std::mutex reporting; ///< held while a report goes out
    };
    std::shared_ptr<Shared> m_shared;
    int m_from = 0;
    int m_to = 1000;
};

} // namespace contacts
