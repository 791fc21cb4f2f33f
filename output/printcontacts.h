#pragma once

#include "DesignSettings.h"

#include <QWidget>

#include <memory>

namespace output {
class RenderContext;
}

namespace store {
class DataView;
}

namespace contacts {
class ContactChoiceModel;
class ContactChoiceView;
} // namespace contacts

namespace output {

/// Print to contacts: the tick list of contacts (ticks and name edits stored at once) and the run that
/// prints one personalised newsletter page for each ticked contact.
class printcontacts : public QWidget
{
    Q_OBJECT

public:
    /// The design settings, copied: layout code, additional-images flag, theme colour, border flag.
    /// Works in the data folder of the context's folders; the pages draw through the context.
    printcontacts(
        const DesignSettings &design, std::shared_ptr<RenderContext> context, QWidget *parent = nullptr);
    ~printcontacts() override;

    const DesignSettings &design() const { return m_design; }
    QString whichpage() const { return m_design.whichpage; }
    QString extraimages() const { return m_design.extraimages; }
    QString swhatbackcolor() const { return m_design.swhatbackcolor; }
    QString tborder() const { return m_design.tborder; }
    store::DataView &view() const { return *m_view; }
    contacts::ContactChoiceModel *model() const { return m_model; }

private:
    QWidget *makeButtons();
    void previewPrint();

    std::shared_ptr<RenderContext> m_context;
    std::unique_ptr<store::DataView> m_view;
    DesignSettings m_design;
    contacts::ContactChoiceModel *m_model = nullptr;
    contacts::ContactChoiceView *m_list = nullptr;
};

} // namespace output
