#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace output {
class RenderContext;
}

namespace editor {

class EditorState;

/// Keeps the line under the main-text box current: whether the main text, as typed, fits the chosen
/// layout, and how much of it will not print. It measures a moment after the typing pauses, on a worker
/// thread from a copy of the record, so a keystroke never waits for it; a result that a newer change
/// has overtaken is dropped.
class MainTextFitWatch : public QObject
{
    Q_OBJECT

public:
    /// Measures through the given render context (the one the editor's pages paint with).
    MainTextFitWatch(
        EditorState &state, std::shared_ptr<output::RenderContext> context, QObject *parent = nullptr);
    ~MainTextFitWatch() override;

    /// Measures again a moment from now (the main text, the layout or the border changed).
    void schedule();
    void measureNow(); ///< starts a measurement at once (for the first showing)
    QString text() const { return m_text; } ///< empty while the text fits
    bool isMeasuring() const { return m_pending > 0; }

    static constexpr int pauseMs = 350;

signals:
    void fitChanged(const QString &text);

private:
    struct Link;
    void take(quint64 generation, const QString &text, bool fromWorker);

    EditorState &m_state;
    std::shared_ptr<output::RenderContext> m_context;
    QTimer m_pause;
    QString m_text;
    quint64 m_generation = 0;
    int m_pending = 0;
    std::shared_ptr<Link> m_link;
};

} // namespace editor
