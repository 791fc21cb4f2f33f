#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QPushButton;

namespace output {
class RenderContext;
}

namespace store {
class DataView;
class Table;
struct CommitResult;
} // namespace store

namespace contacts {

class ContactPicture;

/// The contact editor: one contact at a time in a private data view, buffered one record at a time.
/// Typing changes the pending copy; "<" and ">" store the contact being left and step in the order of
/// entry; "OK" stores everything pending (over other writers' changes) and closes; "  Cancel" and the
/// title-bar close drop what is pending.
class editcontact : public QWidget
{
    Q_OBJECT

public:
    /// hasThemeColour tells a colour that was passed (possibly a blank for "No Color") from none at all.
    /// Works in the data folder of the context's folders; its print window draws through the context.
    editcontact(std::shared_ptr<output::RenderContext> context, qint64 recno,
        const QString &themeColour = QString(), bool hasThemeColour = false, QWidget *parent = nullptr);
    ~editcontact() override;

    store::Table &table() const { return *m_table; }
    QString themeColour() const { return m_themeColour; }
    bool hasThemeColour() const { return m_hasThemeColour; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *makeFields();
    QWidget *makePicturePanel();
    QTabWidget *makeTabs();
    QWidget *makeBirthdayPage(QWidget *parent);
    QWidget *makeButtons();
    QLineEdit *addLine(const QString &field);
    void chooseBirthday(QWidget *button);
    QPlainTextEdit *addText(const QString &field);
    void showContact();
    void storeBirthday();
    void step(bool forward);
    void browse();
    void enlarge();
    void accept();
    void cancel();
    void previewPrint();
    void showConflict(const store::CommitResult &result);
    bool isGone(qint64 recno);
    QHash<QString, QString> typed() const;
    bool offerToKeep(qint64 gone);

    std::shared_ptr<output::RenderContext> m_context;
    std::unique_ptr<store::DataView> m_view;
    store::Table *m_table = nullptr;
    QString m_themeColour;
    bool m_hasThemeColour = false;
    bool m_loading = false;
    bool m_finished = false;
    QList<QPair<QString, QLineEdit *>> m_lines;
    QList<QPair<QString, QPlainTextEdit *>> m_texts;
    QLineEdit *m_birthday = nullptr;
    ContactPicture *m_picture = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_position = nullptr;
};

} // namespace contacts
