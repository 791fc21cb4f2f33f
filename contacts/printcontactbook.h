#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QGridLayout;
class QSpinBox;

namespace output {
class RenderContext;
}

namespace store {
class DataView;
}

namespace contacts {

class ContactChoiceModel;
class ContactChoiceView;

/// Contact-book printing: the tick list of contacts (stored at once), the seven reports, the return
/// address, the theme colour and the print run through `tcontacts5`.
class printcontactbook : public QWidget
{
    Q_OBJECT

public:
    /// hasThemeColour false: opened without a colour, no colour option is marked and nothing is coloured.
    /// Works in the data folder of the context's folders; the pages draw through the context.
    printcontactbook(const QString &themeColour, bool hasThemeColour,
        std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);
    ~printcontactbook() override;

    QString swhatbackcolor() const { return m_colour; }
    store::DataView &view() const { return *m_view; }
    ContactChoiceModel *model() const { return m_model; }
    int reportChoice() const; ///< index into ContactBookPrint::choices()
    int firstLabel() const; ///< "Start at label", 1-30

    /// The printer offset remembered for a printer (millimetres right and down; 0,0 when none is).
    static QPointF printerOffset(const QString &printer);
    static void storePrinterOffset(const QString &printer, const QPointF &millimetres);

private:
    QWidget *makeContactList();
    QWidget *makeReportChoice();
    QWidget *makeColourChoice();
    QWidget *makeButtons();
    static QString colourCaption(const QString &name);
    void addSwatches(QGridLayout *grid, int row, int column, QAbstractButton *option, const QString &name);
    void markColour(const QString &colour, bool hasColour);
    void previewPrint();
    void openReturnAddress();
    QWidget *makeSheetChoice();
    void printAlignmentTest();
    QPointF offset() const;
    static QString printerName();

    std::shared_ptr<output::RenderContext> m_context;
    std::unique_ptr<store::DataView> m_view;
    ContactChoiceModel *m_model = nullptr;
    ContactChoiceView *m_list = nullptr;
    QButtonGroup *m_reports = nullptr;
    QButtonGroup *m_colours = nullptr;
    QString m_colour;
    QSpinBox *m_firstLabel = nullptr;
    QDoubleSpinBox *m_offsetRight = nullptr;
    QDoubleSpinBox *m_offsetDown = nullptr;
};

} // namespace contacts
