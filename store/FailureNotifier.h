#pragma once

#include <QObject>
#include <QString>

namespace store {

class StoreError;
struct CommitResult;

/// Tells the program of a store failure that the code meeting it cannot hand up as a value: a read for
/// a list, a model or a page that found a damaged or locked file. Such code shows what it has; the shell
/// tells the person once, from the event loop, outside any paint or model call.
class FailureNotifier : public QObject
{
    Q_OBJECT

public:
    static FailureNotifier &instance();
    void notify(const StoreError &error);
    /// For code that cannot hand a commit's result up (a model writing a tick through): tells a failed
    /// commit's error. Returns whether the commit succeeded.
    bool tell(const CommitResult &result);

signals:
    void failed(const QString &message, const QString &file);
};

} // namespace store
