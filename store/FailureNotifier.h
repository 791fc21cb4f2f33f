#pragma once

#include <QObject>
#include <QString>

namespace store {

class StoreError;

/// Tells the program of a store failure that the code meeting it cannot hand up as a value: a read for
/// a list, a model or a page that found a damaged or locked file. Such code shows what it has; the shell
/// tells the person once, outside any paint or model call (it connects queued).
class FailureNotifier : public QObject
{
    Q_OBJECT

public:
    static FailureNotifier &instance();
    void notify(const StoreError &error);

signals:
    void failed(const QString &message, const QString &file);
};

} // namespace store
