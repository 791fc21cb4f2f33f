#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class QLineEdit;

namespace output {
class RenderContext;
}

namespace store {
class DataView;
class Table;
} // namespace store

namespace editor {

class PictureFrame;

/// The page of up to twelve captioned pictures that may go with the newsletter. Works on the newsletter
/// record in the data view of the window that opened it (the template picker), which stores the edits.
/// A chosen picture is written at once; a caption when its box is left, or at the latest on closing.
class additionalimages : public QDialog
{
    Q_OBJECT

public:
    static constexpr int slotCount = 12;

    additionalimages(
        store::DataView &view, std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);

    /// The fields this window writes: a view that read the newsletter record earlier takes them anew.
    static QStringList fields();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeSlot(int slot);
    void browse(int slot);
    void storeCaption(int slot);
    void loadPicture(int slot);

    std::shared_ptr<output::RenderContext> m_context; ///< the frames draw through it
    store::Table &m_newsletter;
    QList<PictureFrame *> m_frames;
    QList<QLineEdit *> m_captions;
};

} // namespace editor
