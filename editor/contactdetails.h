#pragma once

#include "EditorState.h"
#include "MainTextFitWatch.h"

#include <QList>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace output {
class RenderContext;
}

namespace shell {
class MainWindow;
}

namespace editor {

class BorderThemeArea;
class ColorThemeArea;
class LayoutPage;
class LayoutSketch;
class PrintPanel;

/// The newsletter editor: the main window's working surface for the whole run. It shows the layout page
/// of the current layout code, the command buttons, the print panel and the theme areas.
class contactdetails : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString whichpage READ whichpage)
    Q_PROPERTY(QString extraimages READ extraimages)
    Q_PROPERTY(QString swhatbackcolor READ swhatbackcolor)
    Q_PROPERTY(QString tborder READ tborder)
    Q_PROPERTY(QString picturelocation READ picturelocation)

public:
    /// Works in the data folder of the context's folders; the pages and pictures draw through the context,
    /// which the editor hands to every window it opens.
    explicit contactdetails(std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);
    ~contactdetails() override;

    /// The editor as the main window's central widget; pending edits are stored when the run ends.
    static QWidget *create(shell::MainWindow *mainWindow, std::shared_ptr<output::RenderContext> context);

    QString whichpage() const { return m_state.whichpage(); }
    QString extraimages() const { return m_state.extraimages(); }
    QString swhatbackcolor() const { return m_state.swhatbackcolor(); }
    QString tborder() const { return m_state.tborder(); }
    QString picturelocation() const { return m_state.picturelocation(); }

    EditorState &state() { return m_state; }
    MainTextFitWatch &fit() { return m_fit; }
    store::DataView &dataView() { return m_state.view(); }
    int pageCount() const;
    /// The page of the layout at `index`, built when first asked for; nullptr past the last layout.
    LayoutPage *page(int index);
    LayoutPage *currentPage() const;
    PrintPanel *printPanel() const { return m_panel; }
    ColorThemeArea *colourArea() const { return m_colourArea; }
    BorderThemeArea *borderArea() const { return m_borderArea; }
    QPushButton *button(const QString &text) const; ///< a command button by its exact text
    LayoutSketch *currentSketch() const { return m_currentSketch; } ///< beside " Select Template"
    QLabel *currentLayoutName() const { return m_currentName; }

    /// What " Select Template" does with the picker's answer: layout code, flag, page, redraw.
    void applyTemplateAnswer(const QString &answer);
    /// Stores the pending edits of the newsletter record (at the end of the run, before printing).
    bool storePending();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *makePageArea();
    QWidget *makeCommandColumn();
    QWidget *makeThemeAreas();
    QPushButton *addCommand(const QString &text, void (contactdetails::*handler)());
    void hidePanel();
    QWidget *makeTemplateRow(QPushButton *selectTemplate, QWidget *parent);
    void showCurrentLayout();

    void openContactBook();
    void openIdeas();
    void showPrintPanel();
    void openEmail();
    void selectTemplate();
    void openHelp();
    void previewPrint();
    void printToContacts();

    QString markedColour() const;
    QList<LayoutPage *> builtPages() const;
    void placeInTabOrder(LayoutPage *built, QWidget *standIn);
    void takeDesignSettings();

    std::shared_ptr<output::RenderContext> m_context;
    EditorState m_state;
    MainTextFitWatch m_fit;
    QStackedWidget *m_pages = nullptr;
    PrintPanel *m_panel = nullptr;
    ColorThemeArea *m_colourArea = nullptr;
    BorderThemeArea *m_borderArea = nullptr;
    QList<QPushButton *> m_commands;
    LayoutSketch *m_currentSketch = nullptr;
    QLabel *m_currentName = nullptr;
    QString m_fitText; ///< what the fit line says, for a page built later
};

} // namespace editor
