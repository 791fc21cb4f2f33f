#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;
class QRadioButton;

namespace output {
class RenderContext;
}

namespace editor {

/// The editor's border-theme area: four sample pictures, Yes/No for the bordered variant of the layout,
/// and " Select Images" (only while "Yes" is marked) for the seven border pictures.
class PictureFrame;

class BorderThemeArea : public QWidget
{
    Q_OBJECT

public:
    explicit BorderThemeArea(std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);

    /// Empty until Yes or No is chosen, then "t" or "f".
    QString borderFlag() const { return m_flag; }

    QRadioButton *yesOption() const { return m_yes; }
    QRadioButton *noOption() const { return m_no; }
    QPushButton *selectImagesButton() const { return m_selectImages; }
    /// Shows the chosen border pictures as the samples (the first four that are set); the two pumpkins
    /// while none is set.
    void showSamples(const QStringList &borderPictures);

signals:
    void borderFlagChanged(const QString &flag);
    /// The border-pictures window has closed; its pictures are stored (see borderimages::fields()).
    void borderImagesClosed();

private:
    QLayout *makeSamples();
    void answer(bool bordered);
    void selectImages();

    std::shared_ptr<output::RenderContext> m_context; ///< the samples draw through it
    QString m_flag;
    QRadioButton *m_yes = nullptr;
    QRadioButton *m_no = nullptr;
    QPushButton *m_selectImages = nullptr;
    QList<PictureFrame *> m_samples;
};

} // namespace editor
