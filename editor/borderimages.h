#pragma once

#include "DataView.h"

#include <QDialog>

class QComboBox;
#include <QList>
#include <QStringList>

#include <memory>

namespace output {
class RenderContext;
}

namespace store {
class Folders;
}

namespace editor {

class PictureFrame;

/// The seven pictures of the border theme. Works in a private data view without buffering, so every
/// picture chosen is stored at once; "Close" only closes.
class borderimages : public QDialog
{
    Q_OBJECT

public:
    static constexpr int pictureCount = 7;

    /// The window's pictures come along the context's folders and its frames draw through it.
    explicit borderimages(std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);

    /// The fields this window writes: a view that read the newsletter record earlier takes them anew.
    static QStringList fields();

    store::DataView &dataView() { return m_view; }
    /// The folder of border clipart: a folder per theme (leaves, snowflakes, ...) with its seven pictures.
    static QString clipartFolder(const store::Folders &folders);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makePicture(int slot);
    QLayout *makeButtons();
    void browse(int slot);
    void loadPicture(int slot);
    QLayout *makeThemeRow();
    void useSet(const QString &theme);
    QString currentThemeFolder() const;

    std::shared_ptr<output::RenderContext> m_context;
    store::DataView m_view;
    store::Table &m_newsletter;
    QList<PictureFrame *> m_frames;
    QComboBox *m_themes = nullptr;
};

} // namespace editor
