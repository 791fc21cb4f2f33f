#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QGridLayout;

namespace output {
class RenderContext;
}

namespace editor {

/// A page of suggestions: occasions for newsletters and invitations, and where to order stationery.
/// Modeless; it reads and writes nothing.
class ideas : public QDialog
{
    Q_OBJECT

public:
    /// The window's pictures come along the context's folders and draw through it.
    explicit ideas(std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);

    /// Opens the window, or brings the one already open to the front.
    static ideas *showIdeas(const std::shared_ptr<output::RenderContext> &context, QWidget *parent);

    static const QStringList &holidays();
    static const QStringList &events();
    static const QStringList &periodic();
    static const QStringList &invitations();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::shared_ptr<output::RenderContext> m_context;
    QWidget *makeHeading();
    QWidget *makeBox(const QString &heading, const QStringList &lines, int columns);
    QWidget *makeStationery();
    QLayout *makeButtons();
};

} // namespace editor
