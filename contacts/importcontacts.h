#pragma once

#include "ContactImport.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace store {
class Folders;
class DataView;
} // namespace store

namespace contacts {

class ColumnMappingForm;
class ImportPreviewModel;
class ImportReadTask;
class StoredContacts;

/// The import window: first the file is read on a worker thread, with a progress bar and "  Cancel"
/// (which closes the window: nothing is stored); for a CSV file whose columns are not recognised, a
/// column → field chooser with the first rows; then the preview of every contact to import with what could
/// not be mapped, what looks wrong and the stored contact it may duplicate, each with its action. "Import"
/// stores them all in one transaction and says how many were added, updated and skipped; "  Cancel" stores
/// nothing.
class importcontacts : public QWidget
{
    Q_OBJECT

public:
    /// The same preview for contacts read elsewhere (the cards of an online address book); `stored`
    /// runs once "Import" has stored them.
    importcontacts(const store::Folders &folders, const QString &source, QList<ImportEntry> entries,
        std::function<void()> stored, QWidget *parent = nullptr);
    ~importcontacts() override;

    ImportPreviewModel *model() const { return m_model; }
    QTableView *preview() const { return m_preview; }
    ColumnMappingForm *mapping() const { return m_mapping; }
    QCheckBox *firstLineIsContact() const { return m_firstLineIsContact; }
    bool showsMapping() const;
    bool isReading() const; ///< the file is being read (the progress page is shown)
    QProgressBar *progress() const { return m_progress; }

    /// Opens the window on a file chosen by the person and starts reading it; a file that cannot be
    /// imported is reported once it has been read, and the window closes. Throws StoreError when the
    /// stored contacts, against which duplicates are found, cannot be read.
    static importcontacts *open(
        const store::Folders &folders, const QString &path, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override; ///< Escape closes, as Cancel/Close do

private:
    importcontacts(const store::Folders &folders, const QString &source, QWidget *parent);
    QWidget *makeReadingPage();
    QWidget *makeMappingPage();
    QWidget *makePreviewPage();
    void fillMapping();
    void applyMapping();
    void read(std::function<ContactImport::Preview(const ImportProgress &)> work, bool again);
    void readDone(const ContactImport::Preview &result);
    void showPreview(QList<ImportEntry> entries);
    void fitColumns();
    void importAll();

    std::unique_ptr<store::DataView> m_view;
    ContactImport::File m_file;
    std::function<void()> m_stored;
    ImportReadTask *m_task = nullptr;
    bool m_readingAgain = false; ///< reading after the mapping step: Cancel goes back to it
    bool m_cancelPressed = false;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_readingText = nullptr;
    QProgressBar *m_progress = nullptr;
    ColumnMappingForm *m_mapping = nullptr;
    QCheckBox *m_firstLineIsContact = nullptr;
    QLabel *m_leftOut = nullptr;
    QTableView *m_preview = nullptr;
    ImportPreviewModel *m_model = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_changeColumns = nullptr;
    QList<QPushButton *> m_duplicateButtons; ///< "Skip/Update/Add All Duplicates", usable only with some
};

} // namespace contacts
