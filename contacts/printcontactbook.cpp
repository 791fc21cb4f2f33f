/*
 * Lets a person tick contacts, choose a report, a colour and the placement on label sheets, and
 * then previews or prints the result. One DataView, opened in the constructor, feeds the contact
 * list and is later handed to ContactBookPrint::run, so both work on the same tables. The report
 * is read from its button group at print time, while the colour is kept in m_colour, which the
 * group's toggle handler updates. Sheet offsets are loaded from and saved to QSettings under the
 * default printer's name. The constructor opens the tables before it builds the list, and marks
 * the colour once its options exist.
 */
#include "printcontactbook.h"

#include "Asker.h"
#include "Attempt.h"
#include "ContactBookPrint.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "PageDocument.h"
#include "PlainLabel.h"
#include "RenderContext.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ThemePalette.h"
#include "WindowKeys.h"
#include "editcontact.h"
#include "returnaddress.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace contacts {

// The context argument is moved from and null once m_context holds it, so m_view is built through
// m_context. Members are initialised in declaration order, so m_context has to be declared ahead
// of m_view. The window deletes itself on closing and must therefore be created with new.
printcontactbook::printcontactbook(const QString &themeColour, bool hasThemeColour,
    std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(std::move(context))
    , m_view(std::make_unique<store::DataView>(m_context->folders().data(), store::DataSettings::full()))
{
    setObjectName(QStringLiteral("printcontactbook"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(tr("Print"));
    setAttribute(Qt::WA_DeleteOnClose);
    ContactBookPrint::openTables(*m_view);

    auto *options = new QVBoxLayout;
    options->addWidget(makeReportChoice());
    options->addWidget(makeColourChoice());
    options->addWidget(makeSheetChoice());
    options->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addWidget(makeContactList(), 1);
    columns->addLayout(options);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(makeButtons());
    markColour(themeColour, hasThemeColour);
    resize(640, 500);
}

// Defined here, where DataView.h is included, so that m_view can destroy a complete type.
printcontactbook::~printcontactbook() = default;

QWidget *printcontactbook::makeContactList()
{
    using Column = ContactChoiceModel::Column;
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new ContactChoiceModel((*m_view)[QStringLiteral("contacts")],
        { Column::tickBox(),
            Column::textField(
                QStringLiteral("fname"), tr(" First Name"), true, QStringLiteral("NEWSLETTER"), true),
            Column::textField(
                QStringLiteral("lname"), tr(" Last Name"), true, QStringLiteral("LNAME"), false) },
        this);
    m_list = new ContactChoiceView(m_model, box);
    m_list->setObjectName(QStringLiteral("contactlist"));
    // Column 1 is the first name: the tick box takes column 0 and the last name column 2.
    m_list->setColumnWidth(1, 130);
    auto *label = shell::plainLabel(tr("Select Contacts"), box);
    label->setBuddy(m_list);
    m_list->setAccessibleName(tr("Select Contacts"));
    connect(m_list, &ContactChoiceView::contactActivated, this, [this](qint64 recno) {
        // The editor gets this window's parent, not this window, as its parent. As a child of this
        // window it would be destroyed with it when the print window closes.
        shell::attempt(
            this, [&] { (new editcontact(m_context, recno, QString(), false, parentWidget()))->show(); });
    });
    auto *selectAll = new QPushButton(tr("Select All"), box);
    selectAll->setObjectName(QStringLiteral("selectall"));
    auto *deselectAll = new QPushButton(tr("Deselect All"), box);
    deselectAll->setObjectName(QStringLiteral("deselectall"));
    connect(selectAll, &QPushButton::clicked, this, [this] { m_model->setAllTicked(true); });
    connect(deselectAll, &QPushButton::clicked, this, [this] { m_model->setAllTicked(false); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(deselectAll);
    buttons->addStretch();
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    return box;
}

QWidget *printcontactbook::makeReportChoice()
{
    auto *group = new QGroupBox(this);
    group->setAccessibleName(tr("Report"));
    auto *grid = new QGridLayout(group);
    m_reports = new QButtonGroup(this);
    const auto &choices = ContactBookPrint::choices();
    for (int i = 0; i < choices.size(); ++i) {
        auto *option = new QRadioButton(choices.at(i).caption, group);
        option->setObjectName(QStringLiteral("report_") + choices.at(i).report);
        // The button id is the index into ContactBookPrint::choices(), and also the grid row.
        // reportChoice() returns this id and previewPrint() uses it as the index, so the three
        // must stay in step.
        m_reports->addButton(option, i);
        grid->addWidget(option, i, 0);
    }
    // One report is checked from the start; this needs choices() to hold at least one entry.
    m_reports->button(0)->setChecked(true);
    auto *returnAddress = new QToolButton(group);
    returnAddress->setText(QStringLiteral(".."));
    returnAddress->setObjectName(QStringLiteral("returnaddress"));
    returnAddress->setAccessibleName(tr("Return Address"));
    returnAddress->setToolTip(tr("Return Address"));
    connect(returnAddress, &QToolButton::clicked, this, &printcontactbook::openReturnAddress);
    // Because rows equal choice indexes, choiceOf("envelope") puts the return address button
    // beside the envelope option wherever that stands in the list.
    grid->addWidget(returnAddress, ContactBookPrint::choiceOf(QStringLiteral("envelope")), 1);
    return group;
}

QWidget *printcontactbook::makeColourChoice()
{
    auto *group = new QGroupBox(this);
    group->setAccessibleName(tr("Colour"));
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setColumnMinimumWidth(3, 16);
    m_colours = new QButtonGroup(this);
    const QStringList names = output::ThemePalette::names();
    for (int i = 0; i < names.size(); ++i) {
        auto *option = new QRadioButton(group);
        option->setObjectName(QStringLiteral("colour_") + names.at(i));
        option->setAccessibleName(colourCaption(names.at(i)));
        option->setToolTip(colourCaption(names.at(i)));
        option->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_colours->addButton(option, i);
        // Colours run downwards, four to a block, and each block takes four grid columns: option,
        // two swatches and a gap. Colour 5 gets row 1 and column 4, with its swatches in columns 5
        // and 6. Column 3 is the 16 pixel gap set above.
        const int row = i % 4, column = (i / 4) * 4;
        grid->addWidget(option, row, column);
        addSwatches(grid, row, column + 1, option, names.at(i));
    }
    auto *none = new QRadioButton(tr("None"), group);
    none->setObjectName(QStringLiteral("colour_none"));
    // "None" takes the first id after the colours, which the toggle handler and markColour() both
    // rely on. Its row 4 is always free, since colours use rows 0 to 3.
    m_colours->addButton(none, int(names.size()));
    grid->addWidget(none, 4, 0, 1, 4, Qt::AlignLeft);
    // Listens to toggles rather than clicks, because swatches and markColour() change the option
    // with setChecked(), which emits no click. Switching colours also reports the option being
    // turned off, which the checked test ignores so that its name is not stored. The list is
    // captured by value as the handler outlives this method.
    connect(m_colours, &QButtonGroup::idToggled, this, [this, names](int id, bool checked) {
        if (checked)
            m_colour = id < names.size() ? names.at(id) : QString();
    });
    return group;
}

// A colour's name as the newsletter's colour choice shows it ("Blue" for "blue").
QString printcontactbook::colourCaption(const QString &name)
{
    // The table keeps the untranslated captions; QT_TRANSLATE_NOOP only marks them for extraction,
    // and the lookup in the same context happens at each call.
    static const QHash<QString, const char *> captions {
        { QStringLiteral("blue"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Blue") },
        { QStringLiteral("orange"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Orange") },
        { QStringLiteral("green"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Green") },
        { QStringLiteral("red"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Red") },
        { QStringLiteral("purple"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Purple") },
        { QStringLiteral("tan"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Tan") },
        { QStringLiteral("gray"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "Gray") },
        { QStringLiteral("white"), QT_TRANSLATE_NOOP("editor::ColorThemeArea", "White") },
    };
    const char *caption = captions.value(name);
    // A name that is not in the table yields a null caption and is shown as it stands.
    return caption ? QCoreApplication::translate("editor::ColorThemeArea", caption) : name;
}

// Two swatches of a colour (its band and its tint); a click marks the colour's option.
void printcontactbook::addSwatches(
    QGridLayout *grid, int row, int column, QAbstractButton *option, const QString &name)
{
    const output::ThemePalette palette(name);
    // The order decides the object names: the band becomes swatch_blue_1 and the tint
    // swatch_blue_2 for "blue".
    const QList<QColor> shades = { palette.band(), palette.tint() };
    for (int s = 0; s < shades.size(); ++s) {
        auto *swatch = new QToolButton(grid->parentWidget());
        swatch->setObjectName(QStringLiteral("swatch_%1_%2").arg(name).arg(s + 1));
        swatch->setAccessibleName(colourCaption(name));
        swatch->setToolTip(colourCaption(name));
        swatch->setFixedSize(22, 22);
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #808080; }")
                                  .arg(shades.at(s).name()));
        // setChecked(true) does not toggle, so clicking the swatch of the colour already chosen
        // leaves it chosen.
        connect(swatch, &QToolButton::clicked, option, [option] { option->setChecked(true); });
        grid->addWidget(swatch, row, column + s);
    }
}

QWidget *printcontactbook::makeButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *print = new QPushButton(tr(" Preview / Print"), row);
    print->setObjectName(QStringLiteral("previewprint"));
    print->setDefault(true); // Enter previews, as the window is for
    auto *close = new QPushButton(tr("Close"), row);
    close->setObjectName(QStringLiteral("close"));
    // Previewing does not close the window, so the choices remain for another run.
    connect(print, &QPushButton::clicked, this, &printcontactbook::previewPrint);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addStretch();
    layout->addWidget(print);
    layout->addWidget(close);
    return row;
}

// Takes over the colour given to the constructor, trimmed and in lower case, so " Blue " matches
// "blue". Without a colour, m_colour is empty as for "None", but no option is marked.
void printcontactbook::markColour(const QString &colour, bool hasColour)
{
    m_colour = hasColour ? colour.trimmed().toLower() : QString();
    if (!hasColour)
        return;
    // An empty colour that was given on purpose selects "None", whose id is the number of colour
    // names. An unknown name gives -1.
    const int index = m_colour.isEmpty() ? int(output::ThemePalette::names().size())
                                         : int(output::ThemePalette::names().indexOf(m_colour));
    // No button has the id -1, so for an unknown name nothing is checked and m_colour keeps that
    // name.
    if (QAbstractButton *option = m_colours->button(index))
        option->setChecked(true);
}

// checkedId() is -1 when nothing is checked; the first report is then used instead of an invalid
// index.
int printcontactbook::reportChoice() const { return std::max(0, m_reports->checkedId()); }

// Labels and envelopes on real stock: the first free label of a partly used sheet, and the printer's
// offset (remembered for each printer) with a one-page test to find it.
QWidget *printcontactbook::makeSheetChoice()
{
    auto *group = new QGroupBox(tr("Labels and Envelopes"), this);
    auto *form = new QFormLayout(group);
    m_firstLabel = new QSpinBox(group);
    m_firstLabel->setObjectName(QStringLiteral("firstlabel"));
    // Labels are counted from 1, so 1 means an unused sheet.
    m_firstLabel->setRange(1, 30);
    auto *first = shell::plainLabel(tr("Start at label"), group);
    first->setBuddy(m_firstLabel);
    form->addRow(first, m_firstLabel);
    const QPointF remembered = printerOffset(printerName());
    const auto makeOffset = [group](const QString &name, double value) {
        auto *box = new QDoubleSpinBox(group);
        box->setObjectName(name);
        // Range and decimals are set before the value, because setValue() clamps and rounds to
        // them. With the default lower limit of 0, a remembered -1.5 would turn into 0.
        box->setRange(-20, 20);
        box->setSingleStep(0.5);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" mm"));
        box->setValue(value);
        return box;
    };
    m_offsetRight = makeOffset(QStringLiteral("offsetright"), remembered.x());
    m_offsetDown = makeOffset(QStringLiteral("offsetdown"), remembered.y());
    auto *right = shell::plainLabel(tr("Printer offset right"), group);
    right->setBuddy(m_offsetRight);
    auto *down = shell::plainLabel(tr("Printer offset down"), group);
    down->setBuddy(m_offsetDown);
    form->addRow(right, m_offsetRight);
    form->addRow(down, m_offsetDown);
    const auto remember = [this] { storePrinterOffset(printerName(), offset()); };
    // Connected only after both boxes hold their remembered values, so filling them in does not
    // write the settings. From here each change to either box stores both offsets at once, without
    // waiting for a print.
    connect(m_offsetRight, &QDoubleSpinBox::valueChanged, this, remember);
    connect(m_offsetDown, &QDoubleSpinBox::valueChanged, this, remember);
    auto *test = new QPushButton(tr("Print Alignment Test"), group);
    test->setObjectName(QStringLiteral("alignmenttest"));
    connect(test, &QPushButton::clicked, this, &printcontactbook::printAlignmentTest);
    form->addRow(test);
    return group;
}

// Falls back to the first label while the box does not exist.
int printcontactbook::firstLabel() const { return m_firstLabel ? m_firstLabel->value() : 1; }

QPointF printcontactbook::offset() const
{
    // Testing one box is enough, since makeSheetChoice() creates both before anything there can
    // call this. The result is in millimetres, x to the right and y down.
    return m_offsetRight ? QPointF(m_offsetRight->value(), m_offsetDown->value()) : QPointF();
}

QString printcontactbook::printerName()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    // Without a default printer the offsets are kept under "default", so the settings group never
    // has an empty name.
    return name.isEmpty() ? QStringLiteral("default") : name;
}

QPointF printcontactbook::printerOffset(const QString &printer)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("printerOffset"));
    settings.beginGroup(printer);
    // A printer with nothing stored yet gets an offset of 0 in both directions. The group and key
    // names must match those in storePrinterOffset(), or remembered offsets are no longer found.
    return { settings.value(QStringLiteral("right"), 0.0).toDouble(),
        settings.value(QStringLiteral("down"), 0.0).toDouble() };
}

void printcontactbook::storePrinterOffset(const QString &printer, const QPointF &millimetres)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("printerOffset"));
    settings.beginGroup(printer);
    settings.setValue(QStringLiteral("right"), millimetres.x());
    settings.setValue(QStringLiteral("down"), millimetres.y());
}

void printcontactbook::printAlignmentTest()
{
    shell::attempt(this, [&] {
        output::SheetPlacement placement;
        // Only the offset is set, taken from the boxes as they stand now; the start label chosen
        // in the window does not affect the test page.
        placement.offsetMillimetres = offset();
        ask::asker().preview(*output::labelAlignmentPage(placement, m_context));
    });
}

void printcontactbook::previewPrint()
{
    shell::attempt(this, [&] {
        // Every choice is read at this moment, so changes made since the last preview count. The
        // colour comes from m_colour rather than the button group, which keeps a name that has no
        // option of its own.
        ContactBookPrint::run(*m_view, ContactBookPrint::choices().at(reportChoice()), m_colour, m_context,
            firstLabel(), offset());
    });
}

void printcontactbook::openReturnAddress()
{
    // Parented like the contact editor, so the address window can stay open after this one closes.
    shell::attempt(this, [&] { (new returnaddress(m_context->folders(), parentWidget()))->show(); });
}

} // namespace contacts
