#pragma once

#include "DataView.h"
#include "TemplateChoice.h"

#include <QDialog>
#include <QList>

#include <memory>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace output {
class RenderContext;
}

namespace editor {

/// The template picker: one of twelve layouts and whether the additional page of pictures goes with the
/// newsletter. Works in a private data view on the newsletter record, in which the additional-images
/// window writes; those writes are stored when the picker closes. There is no cancel: closing the window
/// in any way answers with the choice as it stands.
class templates : public QDialog
{
    Q_OBJECT

public:
    /// Works along the context's folders; the pictures it opens draw through the context.
    templates(const QString &whichpage, const QString &extraimages,
        std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);
    ~templates() override;

    /// Shows the picker modally and returns the layout code followed by "t" or "f".
    static QString choose(QWidget *parent, const QString &whichpage, const QString &extraimages,
        const std::shared_ptr<output::RenderContext> &context);

    QString answer() const { return m_choice.answer(); }
    const TemplateChoice &choice() const { return m_choice; }
    store::DataView &dataView() { return m_view; }

public slots:
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeTab(int firstIndex);
    QWidget *makeSketchCell(int index);
    QWidget *makeAttachArea();
    void markFromChoice();
    void chooseLayout(int index);
    void answerAttach(bool attach);
    void selectPictures();
    void storePictures();

    std::shared_ptr<output::RenderContext> m_context;
    store::DataView m_view;
    TemplateChoice m_choice;
    QTabWidget *m_tabs = nullptr;
    QButtonGroup *m_layouts = nullptr;
    QList<QRadioButton *> m_options;
    QRadioButton *m_yes = nullptr;
    QRadioButton *m_no = nullptr;
    QPushButton *m_selectPictures = nullptr;
};

} // namespace editor
