#pragma once

#include <QWidget>

#include <memory>

namespace store {
class DataView;
}

namespace contacts {
class ContactChoiceModel;
class ContactChoiceView;
}

namespace output {

/// Print to contacts: the tick list of contacts (ticks and name edits stored at once) and the run that
/// prints one personalised newsletter page for each ticked contact.
class printcontacts : public QWidget
{
    Q_OBJECT

public:
    /// The design settings, copied: layout code, additional-images flag, theme colour, border flag.
    printcontacts(const QString &whichpage, const QString &extraimages, const QString &swhatbackcolor,
                  const QString &tborder, QWidget *parent = nullptr);
    ~printcontacts() override;

    QString whichpage() const { return m_whichpage; }
    QString extraimages() const { return m_extraimages; }
    QString swhatbackcolor() const { return m_swhatbackcolor; }
    QString tborder() const { return m_tborder; }
    store::DataView &view() const { return *m_view; }
    contacts::ContactChoiceModel *model() const { return m_model; }

private:
    QWidget *makeButtons();
    void previewPrint();

    std::unique_ptr<store::DataView> m_view;
    QString m_whichpage;
    QString m_extraimages;
    QString m_swhatbackcolor;
    QString m_tborder;
    contacts::ContactChoiceModel *m_model = nullptr;
    contacts::ContactChoiceView *m_list = nullptr;
};

} // namespace output
