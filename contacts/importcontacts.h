#pragma once

#include "ContactImport.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace store {
class DataView;
}

namespace contacts {

class ImportPreviewModel;

/// The import window: for a CSV file whose columns are not recognised, first a column → field chooser
/// with the first rows; then the preview of every contact to import with what could not be mapped,
/// what looks wrong and the stored contact it may duplicate, each with its action. "Import" stores
/// them all in one transaction and says how many were added, updated and skipped; "  Cancel" stores
/// nothing.
class importcontacts : public QWidget
{
    Q_OBJECT

public:
    importcontacts(ContactImport::File file, QWidget *parent = nullptr);
    /// The same preview for contacts read elsewhere (the cards of an online address book); `stored`
    /// runs once "Import" has stored them.
    importcontacts(const QString &source, QList<ImportEntry> entries, std::function<void()> stored,
        QWidget *parent = nullptr);
    ~importcontacts() override;

    ImportPreviewModel *model() const { return m_model; }
    QTableView *preview() const { return m_preview; }
    QTableWidget *mapping() const { return m_mapping; }
    QCheckBox *firstLineIsContact() const { return m_firstLineIsContact; }
    bool showsMapping() const;

    /// Reads a file chosen by the person and opens the window on it; a file that cannot be imported is
    /// reported and nothing opens. Returns the window, or nullptr.
    static importcontacts *open(const QString &path, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override; ///< Escape closes, as Cancel/Close do

private:
    QWidget *makeMappingPage();
    QWidget *makePreviewPage();
    void fillMapping();
    QStringList chosenMapping() const;
    void applyMapping();
    void showPreview();
    void importAll();

    std::unique_ptr<store::DataView> m_view;
    ContactImport::File m_file;
    std::optional<QList<ImportEntry>> m_prepared;
    std::function<void()> m_stored;
    QStackedWidget *m_pages = nullptr;
    QTableWidget *m_mapping = nullptr;
    QCheckBox *m_firstLineIsContact = nullptr;
    QLabel *m_leftOut = nullptr;
    QTableView *m_preview = nullptr;
    ImportPreviewModel *m_model = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_changeColumns = nullptr;
};

} // namespace contacts
