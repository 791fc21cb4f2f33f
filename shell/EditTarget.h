#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace shell {

/// The text box that the Edit bars work on: the one with the focus, followed across the application.
/// The menu bar and its popups take the focus while they are worked with the keyboard (Alt+E); they
/// leave the target where it was, and the selection a line edit drops on losing the focus to the menu
/// bar is kept and given back, so that Alt+E, T still cuts what was selected.
class EditTarget : public QObject
{
    Q_OBJECT

public:
    explicit EditTarget(QObject *parent = nullptr);

    static bool isTextBox(QWidget *widget);

    /// The target, its selection restored; null while no text box has the focus.
    QWidget *box();

signals:
    void availableChanged(bool available);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *now);
    QLineEdit *lineEdit() const;
    void restoreSelection();

    QPointer<QWidget> m_box;
    int m_keptStart = -1;
    int m_keptLength = 0;
};

} // namespace shell
