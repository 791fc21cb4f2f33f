#pragma once

#include "LayoutCatalogue.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTabWidget;

namespace output {
class RenderContext;
}

namespace editor {

class BoundLineEdit;
class BoundTextEdit;
class EditorState;
class PictureSlot;
class TitleBox;

/// One of the twelve layout pages, built from its row of the page table: the headline and main-text
/// boxes, and the side texts, title boxes and picture slots the layout has, on tabs where it has tabs.
class LayoutPage : public QWidget
{
    Q_OBJECT

public:
    /// The page's pictures draw through the context.
    LayoutPage(EditorState &state, std::shared_ptr<output::RenderContext> context,
        const PageContents &contents, QWidget *parent = nullptr);

    const PageContents &contents() const { return m_contents; }
    BoundLineEdit *headline() const { return m_headline; }
    BoundTextEdit *mainText() const { return m_mainText; }
    QLabel *fitLine() const { return m_fitLine; } ///< under the main text: how much will not print
    void showFit(const QString &text);
    QTabWidget *tabs() const { return m_tabs; } ///< nullptr on pages without tabs
    BoundTextEdit *sideText(int sideText) const;
    QList<TitleBox *> titleBoxes(int titleBox) const;
    PictureSlot *pictureSlot(int slot) const;

    void reloadMainText();
    void reloadPictures();
    /// Brings the boxes that can be seen up to date with changes made while they were hidden.
    void bringUpToDate();

signals:
    void backgroundClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *makeLowerArea();
    QWidget *makeSection(const SectionContents &section);
    QWidget *makeSideColumn(int sideText);
    QWidget *makePictures(const SectionContents &section);

    EditorState &m_state;
    std::shared_ptr<output::RenderContext> m_context;
    PageContents m_contents;
    BoundLineEdit *m_headline;
    BoundTextEdit *m_mainText;
    QLabel *m_fitLine;
    QTabWidget *m_tabs = nullptr;
};

} // namespace editor
