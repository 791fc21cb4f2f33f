/*
 * Offers eight colours and a colourless choice as radio buttons in one exclusive group and reports
 * which one becomes marked. The table of tones drives it: a row's position is at once the button's
 * id, its place in m_colourOptions and its place in colourNames(), so names, options and swatch
 * colours are found from one another by index. Swatches only mark the option beside them, so a
 * click on either ends in the same group signal.
 */
#include "ColorThemeArea.h"

#include "PlainLabel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

namespace {

// One past the last row of themeTones, whose eight rows take the ids 0 to 7. It has to grow with
// the table, since themeColour() takes each id below it for a colour.
constexpr int noThemeId = 8;

struct Tone
{
    // The untranslated key: it is looked up, reported in the signal and used in object names, so
    // it must stay the same in each language.
    const char *name;
    const char *caption; ///< spoken by screen readers: the options carry no text
    // Written as 0xRRGGBB with no alpha byte; QColor::fromRgb() ignores alpha and gives an opaque
    // colour.
    QRgb full;
    QRgb tint;
};

// QT_TRANSLATE_NOOP just marks the captions for translation; tr() translates them when the widgets
// are built. The order of the rows is the order on the screen.
const Tone themeTones[] = {
    { "blue", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Blue"), 0x2f6db5, 0xcfe0f5 },
    { "orange", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Orange"), 0xf08a24, 0xfde2c6 },
    { "green", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Green"), 0x3a9a47, 0xd2ebd4 },
    { "red", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Red"), 0xc62f38, 0xf5cfd1 },
    { "purple", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Purple"), 0x7a4ea6, 0xe3d7ef },
    { "tan", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Tan"), 0xc9a877, 0xf1e6d4 },
    { "gray", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Gray"), 0x7f7f7f, 0xdedede },
    { "white", QT_TRANSLATE_NOOP("editor::ColorThemeArea", "White"), 0xffffff, 0xf6f6f6 },
};

} // namespace

ColorThemeArea::ColorThemeArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("colortheme"));
    m_options = new QButtonGroup(this);
    m_options->setExclusive(true);

    auto *label = shell::plainLabel(tr("  Color Theme  "), this);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    // Two cells to a row: index 5, tan, goes to row 2, column 1, counted from 0.
    for (int index = 0; index < int(colourNames().size()); ++index)
        grid->addWidget(makeColourCell(index), index / 2, index % 2);

    m_noTheme = new QRadioButton(tr("No Color"), this);
    m_noTheme->setObjectName(QStringLiteral("notheme"));
    m_options->addButton(m_noTheme, noThemeId);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(grid);
    layout->addWidget(m_noTheme);
    layout->addStretch(1);

    // Marked before the group is connected, so building the area reports no change of colour.
    m_colourOptions.first()->setChecked(true);
    // A change toggles two buttons, the one losing its mark and the one gaining it; reporting only
    // the second gives one signal per change.
    connect(m_options, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit themeColourChanged(themeColour());
    });
}

const QStringList &ColorThemeArea::colourNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (const Tone &tone : themeTones)
            all.append(QString::fromLatin1(tone.name));
        return all;
    }();
    return names;
}

// An unknown name gives an invalid QColor, and a tone other than 0 gives the tint.
QColor ColorThemeArea::swatchColour(const QString &name, int tone)
{
    const int index = int(colourNames().indexOf(name));
    if (index < 0)
        return {};
    return QColor::fromRgb(tone == 0 ? themeTones[index].full : themeTones[index].tint);
}

QWidget *ColorThemeArea::makeColourCell(int index)
{
    auto *cell = new QWidget(this);
    auto *option = new QRadioButton(cell);
    option->setObjectName(colourNames().at(index));
    option->setAccessibleName(tr(themeTones[index].caption));
    m_options->addButton(option, index);
    // Has to come before the makeSwatch() calls, which look the option up at this index.
    m_colourOptions.append(option);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(option);
    row->addWidget(makeSwatch(index, 0));
    row->addWidget(makeSwatch(index, 1));
    row->addStretch(1);
    return cell;
}

QToolButton *ColorThemeArea::makeSwatch(int index, int tone)
{
    const QString name = colourNames().at(index);
    auto *swatch = new QToolButton(this);
    swatch->setObjectName(QStringLiteral("swatch_%1_%2").arg(name).arg(tone + 1));
    swatch->setAccessibleName(tr("%1 swatch").arg(tr(themeTones[index].caption)));
    swatch->setToolTip(tr(themeTones[index].caption));
    swatch->setFixedSize(24, 18);
    swatch->setFocusPolicy(Qt::NoFocus); // the option beside it takes the keyboard
    swatch->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #707070; }")
                              .arg(swatchColour(name, tone).name()));
    QRadioButton *option = m_colourOptions.at(index);
    // With the option as the connection's context, the connection ends when the option is
    // destroyed, so the captured pointer is not used after that.
    connect(swatch, &QToolButton::clicked, option, [option] { option->setChecked(true); });
    m_swatches.append(swatch);
    return swatch;
}

QString ColorThemeArea::themeColour() const
{
    // The id is -1 when nothing is marked and 8 for "No Color"; both give an empty name.
    const int id = m_options->checkedId();
    return id >= 0 && id < noThemeId ? colourNames().at(id) : QString();
}

QString ColorThemeArea::colourForContactBook() const
{
    const QString colour = themeColour();
    return colour.isEmpty() ? QStringLiteral(" ") : colour;
}

void ColorThemeArea::setThemeColour(const QString &name)
{
    // option() returns null for an unknown name, which then marks "No Color". If the mark moves,
    // themeColourChanged goes out just as it does after a click.
    QRadioButton *marked = option(name);
    (marked ? marked : m_noTheme)->setChecked(true);
}

QRadioButton *ColorThemeArea::option(const QString &name) const
{
    if (name.isEmpty() || name == QLatin1String("notheme"))
        return m_noTheme;
    // The search minds upper and lower case: "blue" is found, "Blue" is not.
    const int index = int(colourNames().indexOf(name));
    return index >= 0 ? m_colourOptions.at(index) : nullptr;
}

} // namespace editor
