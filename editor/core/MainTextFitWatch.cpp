#include "MainTextFitWatch.h"

#include "EditorState.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "StoreError.h"
#include "TextFit.h"

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

// No page prints more than a few thousand words, so a long text is measured by its beginning: what of
// that prints is what prints of the whole, and the rest is left out. Laying out a whole book (or one
// endless word) would keep a processor busy for minutes.
output::MainTextFit measureCapped(output::ReportData data, const QString &report, const QString &text,
    const std::shared_ptr<output::RenderContext> &context)
{
    constexpr int cap = 20000;
    if (text.size() <= cap) {
        data.newsletter.insert(QStringLiteral("memo1"), text);
        return output::measureMainText(data, report, context);
    }
    int cut = cap;
    while (cut > cap / 2 && !text.at(cut).isSpace())
        --cut;
    data.newsletter.insert(QStringLiteral("memo1"), text.left(cut > cap / 2 ? cut : cap));
    output::MainTextFit fit = output::measureMainText(data, report, context);
    if (fit.fits) { // a page that holds this much: measure it all after all
        data.newsletter.insert(QStringLiteral("memo1"), text);
        return output::measureMainText(data, report, context);
    }
    const int printed = fit.words - fit.wordsLeftOut;
    fit.words = output::wordCount(text);
    fit.wordsLeftOut = std::max(1, fit.words - printed);
    fit.percentLeftOut = std::max(1, int(std::lround(100.0 * fit.wordsLeftOut / std::max(1, fit.words))));
    return fit;
}

} // namespace

// What a worker needs to hand its answer back: the watch while it lives.
struct MainTextFitWatch::Link
{
    QMutex lock;
    MainTextFitWatch *watch = nullptr;
};

MainTextFitWatch::MainTextFitWatch(
    EditorState &state, std::shared_ptr<output::RenderContext> context, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_context(std::move(context))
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
    const QString mainText = m_state.field(QStringLiteral("memo1"));
    ++m_pending;
    QThreadPool::globalInstance()->start(
        [link = m_link, context = m_context, data = std::move(data), report, generation, mainText] {
            QString text;
            try {
                text = output::describeFit(measureCapped(data, report, mainText, context));
            } catch (const store::StoreError &error) {
                qWarning().noquote() << "The fit of the main text could not be measured:" << error.message();
            }
            const QMutexLocker locked(&link->lock);
            if (link->watch) {
                MainTextFitWatch *watch = link->watch;
                QMetaObject::invokeMethod(
                    watch, [watch, generation, text] { watch->take(generation, text, true); },
                    Qt::QueuedConnection);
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
