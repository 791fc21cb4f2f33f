/*
 * Lays out a table's columns as rows of name, drop-down and sample, and reads the choices back
 * from the drop-downs. fill() rebuilds the whole form and records its widgets in three lists that
 * share the column number as index. mapping(), columnName() and firstRows() read those widgets
 * directly, so they reflect what the form holds now.
 */
#include "ColumnMappingForm.h"

#include "CsvReader.h"
#include "PlainLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace contacts {

namespace {

// What a column holds in its first three rows, one line each joined by " | ".
QString firstRowsOf(const CsvTable &csv, int column)
{
    QStringList first;
    // Without a header row, headers holds the file's first data row, so it counts as one of the
    // three: header Eva and rows Tom, Ann, Joe give "Eva | Tom | Ann".
    if (csv.headerless)
        first << csv.headers.value(column);
    for (qsizetype r = 0; r < csv.rows.size() && first.size() < 3; ++r)
        first << csv.rows[r].value(column);
    for (QString &value : first) {
        value.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        // Measured after line breaks have grown to three characters. A value of 61 becomes 59 plus
        // the ellipsis, 60 in all; one of exactly 60 stays whole.
        if (value.size() > 60)
            value = value.left(59) + QChar(0x2026);
    }
    return first.join(QStringLiteral(" | "));
}

} // namespace

ColumnMappingForm::ColumnMappingForm(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("columnmapping"));
    setWidgetResizable(true);
    setFrameShape(QFrame::StyledPanel);
}

void ColumnMappingForm::fill(const CsvTable &csv, const QStringList &mapping)
{
    // The lists hold bare pointers to widgets that setWidget() destroys below, so they are emptied
    // before the new rows are added.
    m_boxes.clear();
    m_names.clear();
    m_samples.clear();
    auto *rows = new QWidget;
    auto *grid = new QGridLayout(rows);
    int at = 0;
    for (const QString &caption : { tr("Column"), tr("Goes into"), tr("First rows") }) {
        QLabel *heading = shell::plainLabel(caption, rows);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, at++);
    }
    for (int c = 0; c < csv.headers.size(); ++c) {
        const QString name = csv.headerless ? tr("Column %1").arg(c + 1) : csv.headers[c];
        // The name is the drop-down's label; an "&" in it is a letter, not a shortcut.
        QLabel *label
            = shell::plainLabel(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")), rows);
        auto *box = new QComboBox(rows);
        box->setObjectName(QStringLiteral("field%1").arg(c + 1));
        box->setAccessibleName(tr("Field for the column %1").arg(name));
        for (const CsvReader::Target &t : CsvReader::targets())
            box->addItem(t.caption, t.key);
        // A mapping shorter than the table yields an empty key for the remaining columns. A key
        // that matches no target gives -1 and falls back to the entry stored under the empty key.
        const int chosen = box->findData(mapping.value(c));
        box->setCurrentIndex(chosen >= 0 ? chosen : box->findData(QString()));
        label->setBuddy(box);
        QLabel *sample = shell::plainLabel(firstRowsOf(csv, c), rows);
        sample->setTextInteractionFlags(Qt::NoTextInteraction);
        box->setAccessibleDescription(tr("The first rows hold: %1").arg(sample->text()));
        grid->addWidget(label, c + 1, 0);
        grid->addWidget(box, c + 1, 1);
        grid->addWidget(sample, c + 1, 2);
        m_names << label;
        m_boxes << box;
        m_samples << sample;
    }
    grid->setColumnStretch(2, 1);
    // Headings take row 0 and columns start at row 1, so with 4 columns the empty row 5 absorbs
    // spare height and keeps the others together at the top.
    grid->setRowStretch(int(csv.headers.size()) + 1, 1);
    setWidget(rows); // the rows of an earlier fill go with their widget
}

QStringList ColumnMappingForm::mapping() const
{
    QStringList chosen;
    for (const QComboBox *box : m_boxes)
        chosen << box->currentData().toString();
    return chosen;
}

QString ColumnMappingForm::columnName(int column) const
{
    // Undoes the doubling made for the label: "R&&D" in the widget comes back as "R&D". Only the
    // upper end is checked, so the column must not be negative.
    return column < m_names.size()
        ? QString(m_names[column]->text()).replace(QStringLiteral("&&"), QStringLiteral("&"))
        : QString();
}

QString ColumnMappingForm::firstRows(int column) const
{
    return column < m_samples.size() ? m_samples[column]->text() : QString();
}

} // namespace contacts
