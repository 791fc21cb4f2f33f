#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;
class QToolButton;

namespace editor {

/// The editor's colour-theme area: nine options (eight colours without captions and "No Color") and two
/// swatches per colour that mark their colour's option. Exactly one option is marked; "blue" at first.
class ColorThemeArea : public QWidget
{
    Q_OBJECT

public:
    explicit ColorThemeArea(QWidget *parent = nullptr);

    static const QStringList &colourNames(); ///< the eight colours in the order of their options
    /// The swatch colours of a theme colour: tone 0 the full colour, tone 1 its pale tint.
    static QColor swatchColour(const QString &name, int tone = 0);

    QString themeColour() const; ///< the marked colour's name, or blank while "No Color" is marked
    QString colourForContactBook() const; ///< the same, but a single space for "No Color"
    void setThemeColour(const QString &name); ///< marks that colour; anything else marks "No Color"

    QRadioButton *option(const QString &name) const; ///< "notheme" or "" for "No Color"
    QList<QToolButton *> swatches() const { return m_swatches; }

signals:
    void themeColourChanged(const QString &colour);

private:
    QWidget *makeColourCell(int index);
    QToolButton *makeSwatch(int index, int tone);

    QButtonGroup *m_options = nullptr;
    QList<QRadioButton *> m_colourOptions;
    QRadioButton *m_noTheme = nullptr;
    QList<QToolButton *> m_swatches;
};

} // namespace editor
