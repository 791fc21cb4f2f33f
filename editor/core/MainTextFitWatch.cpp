#include "MainTextFitWatch.h"

#include "EditorState.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "StoreError.h"
#include "TextFit.h"

#include <QDebug>
#include <QMutex>
#include <QThreadPool>

namespace editor {

// What a worker needs to hand its answer back: the watch while it lives.
struct MainTextFitWatch::Link
{
    QMutex lock;
    MainTextFitWatch *watch = nullptr;
};

MainTextFitWatch::MainTextFitWatch(EditorState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_link(std::make_shared<Link>())
{
    m_link->watch = this;
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &MainTextFitWatch::measureNow);
    connect(&m_state, &EditorState::fieldChanged, this, [this](const QString &field) {
        if (field == QLatin1String("memo1"))
            schedule();
    });
}

MainTextFitWatch::~MainTextFitWatch()
{
    const QMutexLocker locked(&m_link->lock);
    m_link->watch = nullptr;
}

void MainTextFitWatch::schedule() { m_pause.start(); }

void MainTextFitWatch::measureNow()
{
    m_pause.stop();
    const QString report = output::newsletterReport(m_state.whichpage(), m_state.tborder(), false);
    const quint64 generation = ++m_generation;
    if (report.isEmpty()) {
        take(generation, QString(), false);
        return;
    }
    output::ReportData data;
    try {
        data = output::gatherReportData(m_state.view(), m_state.swhatbackcolor());
    } catch (const store::StoreError &error) {
        qWarning().noquote() << "The fit of the main text could not be measured:" << error.message();
        take(generation, QString(), false);
        return;
    }
    data.newsletter.insert(QStringLiteral("memo1"), m_state.field(QStringLiteral("memo1")));
    ++m_pending;
    QThreadPool::globalInstance()->start([link = m_link, data = std::move(data), report, generation] {
        QString text;
        try {
            text = output::describeFit(output::measureMainText(data, report));
        } catch (const store::StoreError &error) {
            qWarning().noquote() << "The fit of the main text could not be measured:" << error.message();
        }
        const QMutexLocker locked(&link->lock);
        if (link->watch) {
            MainTextFitWatch *watch = link->watch;
            QMetaObject::invokeMethod(
                watch, [watch, generation, text] { watch->take(generation, text, true); }, Qt::QueuedConnection);
        }
    });
}

void MainTextFitWatch::take(quint64 generation, const QString &text, bool fromWorker)
{
    if (fromWorker && m_pending > 0)
        --m_pending;
    if (generation != m_generation || text == m_text)
        return; // a newer change is being measured, or nothing to tell
    m_text = text;
    emit fitChanged(m_text);
}

} // namespace editor
