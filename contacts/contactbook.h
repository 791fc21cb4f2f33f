#pragma once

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

/// The contact book: a read-only list of the contacts (whole-table buffering in a private data view),
/// from which contacts are added, edited, deleted and printed. Redraws whenever any window stores a
/// change to `contacts`.
class contactbook : public QWidget
{
    Q_OBJECT

public:
    /// Works in the data folder of the context's folders; its print windows draw through the context.
    contactbook(const QString &themeColour, std::shared_ptr<output::RenderContext> context,
        QWidget *parent = nullptr);
    ~contactbook() override;

    QString swhatbackcolor() const { return m_themeColour; }
    store::DataView &view() const { return *m_view; }
    ContactChoiceModel *model() const { return m_model; }
    ContactChoiceView *list() const { return m_list; }

private:
    void removeUnfinishedImportPhotos();
    QWidget *makeButtons();
    void editContact(qint64 recno);
    void newContact();
    void deleteContact();
    void previewPrint();
    void importContacts();
    void importOnline();
    void updateOnline();
    void exportContacts();
    void findDuplicates();

    std::shared_ptr<output::RenderContext> m_context;
    std::unique_ptr<store::DataView> m_view;
    QString m_themeColour;
    ContactChoiceModel *m_model = nullptr;
    ContactChoiceView *m_list = nullptr;
};

} // namespace contacts
