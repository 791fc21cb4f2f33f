#pragma once

#include <QDialog>
#include <QStringList>

class QGridLayout;

namespace editor {

/// A page of suggestions: occasions for newsletters and invitations, and where to order stationery.
/// Modeless; it reads and writes nothing.
class ideas : public QDialog
{
    Q_OBJECT

public:
    explicit ideas(QWidget *parent = nullptr);

    /// Opens the window, or brings the one already open to the front.
    static ideas *showIdeas(QWidget *parent);

    static const QStringList &holidays();
    static const QStringList &events();
    static const QStringList &periodic();
    static const QStringList &invitations();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeHeading();
    QWidget *makeBox(const QString &heading, const QStringList &lines, int columns);
    QWidget *makeStationery();
    QLayout *makeButtons();
};

} // namespace editor
