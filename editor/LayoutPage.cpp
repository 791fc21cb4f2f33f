/*
 * Builds one editor page from a PageContents description: headline, main text and the side columns
 * and picture slots its sections list. The constructor lays out the text column, then
 * makeLowerArea() turns the sections into tabs, a strip or a stack through makeSection(),
 * makeSideColumn() and makePictures(). The text boxes are bound by field name to the shared
 * EditorState, so the page keeps no text of its own. Later calls find side texts, title boxes and
 * slots by object name, so those names must stay in step with the lookups. Text boxes on a hidden
 * tab may lag behind the record until they are shown.
 */
#include "LayoutPage.h"

#include "BoundLineEdit.h"
#include "BoundTextEdit.h"
#include "EditorState.h"
#include "PictureSlot.h"
#include "PlainLabel.h"
#include "SpellCheck.h"
#include "TitleBox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

namespace editor {

namespace {

QStringList columnNames()
{
    return { QCoreApplication::translate("editor", "Side Column One"),
        QCoreApplication::translate("editor", "Side Column Two"),
        QCoreApplication::translate("editor", "Side Column Three") };
}

QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = shell::plainLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The first section answers for the whole page: if it has a tab name, each section becomes a tab.
bool hasTabs(const PageContents &contents)
{
    return !contents.sections.isEmpty() && !contents.sections.first().tab.isEmpty();
}

} // namespace

LayoutPage::LayoutPage(EditorState &state, std::shared_ptr<output::RenderContext> context,
    const PageContents &contents, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_context(std::move(context))
    , m_contents(contents)
    , m_headline(new BoundLineEdit(state, QStringLiteral("title1"), this))
    , m_mainText(new BoundTextEdit(state, QStringLiteral("memo1"), BoundTextEdit::Bars::Shown, this))
    , m_fitLine(shell::plainLabel(QString(), this))
{
    setObjectName(QStringLiteral("page%1").arg(contents.code));
    m_headline->setObjectName(QStringLiteral("headline"));
    m_headline->setAccessibleName(tr("Headline"));
    m_mainText->setObjectName(QStringLiteral("maintext"));
    m_mainText->setAccessibleName(tr("Main text"));
    // BoundTextEdit lets Tab move the focus; here Tab types a tab character instead, and Ctrl+Tab
    // leaves the box.
    m_mainText->setTabChangesFocus(false);
    spell::checkSpelling(m_headline, spell::family::headline);
    spell::checkSpelling(m_mainText, spell::family::mainText);

    auto *headlineRow = new QHBoxLayout;
    headlineRow->addWidget(buddyLabel(tr("Headline:"), m_headline, this));
    headlineRow->addWidget(m_headline, 1);

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(2);
    // The untabbed branch of makeLowerArea() passes over these same sections, so their slots are
    // not built twice.
    if (m_contents.picturesOverText) {
        for (const SectionContents &section : m_contents.sections) {
            if (!section.pictureSlots.isEmpty())
                textColumn->addWidget(makePictures(section), 1);
        }
    }
    textColumn->addWidget(buddyLabel(tr("Main text:"), m_mainText, this));
    textColumn->addWidget(m_mainText, 1);
    // One line kept for the fit, so nothing moves when it appears.
    m_fitLine->setObjectName(QStringLiteral("fitline"));
    m_fitLine->setAccessibleName(tr("How much of the main text prints"));
    m_fitLine->setWordWrap(true);
    m_fitLine->setMinimumHeight(m_fitLine->fontMetrics().height());
    // Dark red on a light desktop, light red on a dark one: readable on either (at least 4.5:1).
    QPalette warning = m_fitLine->palette();
    // lightness() runs from 0 to 255, so this splits at the middle.
    const bool light = warning.color(QPalette::Window).lightness() > 128;
    warning.setColor(QPalette::WindowText, light ? QColor(0xa0, 0x20, 0x10) : QColor(0xff, 0x8a, 0x80));
    m_fitLine->setPalette(warning);
    textColumn->addWidget(m_fitLine);

    QWidget *lower = makeLowerArea();
    const bool beside = m_contents.placement == Placement::Beside;
    auto *body = new QBoxLayout(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    body->addLayout(textColumn, 3);
    // Above puts the area at index 0, ahead of the text column; other placements put it after. The
    // stretches 3 and 2 share the spare room: of 500 pixels the text gets about 300, as far as
    // minimum sizes allow.
    if (lower)
        body->insertWidget(m_contents.placement == Placement::Above ? 0 : 1, lower, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(headlineRow);
    layout->addLayout(body, 1);
}

// Returns null when there is nothing to put beside, above or below the text, and the constructor
// then leaves the text column the whole body.
QWidget *LayoutPage::makeLowerArea()
{
    if (m_contents.sections.isEmpty())
        return nullptr;
    if (hasTabs(m_contents)) {
        m_tabs = new QTabWidget(this);
        m_tabs->setObjectName(QStringLiteral("tabs"));
        for (const SectionContents &section : m_contents.sections)
            m_tabs->addTab(makeSection(section),
                QCoreApplication::translate("editor", section.tab.toUtf8().constData()));
        m_tabs->setCurrentIndex(0);
        // Boxes on a hidden tab merely note that they are stale, so a change of tab loads the ones
        // that have come into view.
        connect(m_tabs, &QTabWidget::currentChanged, this, &LayoutPage::bringUpToDate);
        return m_tabs;
    }
    auto *area = new QWidget(this);
    // Above or below the text the sections run from left to right; beside it they are stacked.
    const bool strip = m_contents.placement != Placement::Beside;
    auto *layout = new QBoxLayout(strip ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, area);
    layout->setContentsMargins(0, 0, 0, 0);
    int parts = 0;
    for (const SectionContents &section : m_contents.sections) {
        if (m_contents.picturesOverText && !section.pictureSlots.isEmpty())
            continue; // they head the text's column
        layout->addWidget(makeSection(section), section.pictureSlots.isEmpty() ? 1 : 2);
        ++parts;
    }
    // Each section was pictures already standing over the text. An empty area would still claim
    // its share of the body, so it is removed.
    if (parts == 0) {
        delete area;
        return nullptr;
    }
    return area;
}

QWidget *LayoutPage::makeSection(const SectionContents &section)
{
    auto *widget = new QWidget(this);
    const bool onTab = !section.tab.isEmpty();
    // Side columns under the text stand side by side, as they print.
    const bool row = !onTab && m_contents.placement == Placement::Below && section.pictureSlots.isEmpty();
    auto *layout = new QBoxLayout(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, widget);
    // On a tab the default margins stay, keeping the boxes off the tab's frame; elsewhere the
    // page's own margins are enough.
    if (!onTab)
        layout->setContentsMargins(0, 0, 0, 0);
    for (int side : section.sideTexts)
        layout->addWidget(makeSideColumn(side), 1);
    if (!section.pictureSlots.isEmpty())
        layout->addWidget(makePictures(section), 1);
    return widget;
}

// A side column: its title box over its text, which shows no scroll bars.
QWidget *LayoutPage::makeSideColumn(int sideText)
{
    // Side texts count from 1, so 2 gives "Side Column Two"; value() returns an empty name for a
    // number outside 1 to 3.
    const QString name = columnNames().value(sideText - 1);
    auto *group = new QGroupBox(name, this);
    auto *title = new TitleBox(m_state, sideText, tr("Title:"), group);
    title->setObjectName(QStringLiteral("titlebox%1").arg(sideText));
    auto *text = new BoundTextEdit(
        m_state, LayoutCatalogue::sideField(sideText), BoundTextEdit::Bars::Hidden, group);
    // The field's name doubles as the object name by which sideText() finds the box.
    text->setObjectName(LayoutCatalogue::sideField(sideText));
    text->setAccessibleName(tr("%1 text").arg(name));
    spell::checkSpelling(text, spell::family::sideTexts);
    auto *layout = new QVBoxLayout(group);
    layout->setSpacing(3);
    layout->addWidget(title);
    layout->addWidget(buddyLabel(tr("Text:"), text, group));
    layout->addWidget(text, 1);
    return group;
}

// The picture slots of a section, two to a row, under title box 3 when the section has it.
QWidget *LayoutPage::makePictures(const SectionContents &section)
{
    auto *group = new QGroupBox(tr("Pictures"), this);
    auto *layout = new QVBoxLayout(group);
    if (section.pictureTitle) {
        auto *title = new TitleBox(m_state, 3, tr("Title:"), group);
        // The same name as the title box of side column 3, so titleBoxes(3) returns both when a
        // page has both.
        title->setObjectName(QStringLiteral("titlebox3"));
        layout->addWidget(title);
    }
    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    const bool strip = m_contents.placement != Placement::Beside;
    // A strip puts all its slots in one row. Beside the text the row length comes from the page
    // description, raised to at least 1 because the loop below divides by it; with 2 to a row, the
    // slot at i = 3 lands in row 1, column 1.
    const int perRow = strip ? int(section.pictureSlots.size()) : qMax(1, m_contents.pictureColumns);
    for (int i = 0; i < section.pictureSlots.size(); ++i) {
        auto *slot = new PictureSlot(
            m_state, m_context, section.pictureSlots.at(i), m_contents.keepProportions, group);
        slot->setObjectName(QStringLiteral("slot%1").arg(section.pictureSlots.at(i)));
        grid->addWidget(slot, i / perRow, i % perRow);
    }
    // A tab of two pictures keeps the frame size of a tab of four.
    if (!strip && perRow == 2 && section.pictureSlots.size() == 2) {
        // The empty item takes the second row, and equal stretches give both rows the same share
        // of the height, so the two pictures fill the upper half.
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
        grid->setRowStretch(0, 1);
        grid->setRowStretch(1, 1);
    }
    layout->addLayout(grid, 1);
    return group;
}

// Searches the whole tree below the page, so a box inside a tab or group is found too; null when
// the page lacks that column.
BoundTextEdit *LayoutPage::sideText(int sideText) const
{
    return findChild<BoundTextEdit *>(LayoutCatalogue::sideField(sideText));
}

QList<TitleBox *> LayoutPage::titleBoxes(int titleBox) const
{
    return findChildren<TitleBox *>(QStringLiteral("titlebox%1").arg(titleBox));
}

PictureSlot *LayoutPage::pictureSlot(int slot) const
{
    return findChild<PictureSlot *>(QStringLiteral("slot%1").arg(slot));
}

// Loads at once only if the box can be seen; otherwise it is marked stale and loads when shown.
void LayoutPage::reloadMainText() { m_mainText->reload(); }

// An empty text clears both the line and its tip; the line itself stays in the layout.
void LayoutPage::showFit(const QString &text)
{
    m_fitLine->setText(text);
    m_fitLine->setToolTip(
        text.isEmpty() ? QString() : tr("Shorten the text, or choose a layout with more room for it."));
}

void LayoutPage::bringUpToDate()
{
    // Covers the main text as well as the side texts. Visibility is asked relative to the window,
    // so this also works before the window is shown, and a box that is not stale does nothing.
    for (BoundTextEdit *box : findChildren<BoundTextEdit *>()) {
        if (box->isVisibleTo(window()))
            box->bringUpToDate();
    }
}

// Unlike the texts, slots on hidden tabs are reloaded at once too.
void LayoutPage::reloadPictures()
{
    for (PictureSlot *slot : findChildren<PictureSlot *>())
        slot->reload();
}

void LayoutPage::mousePressEvent(QMouseEvent *event)
{
    // A press on a child widget arrives here only if the child ignores it, so clicking into a text
    // box does not count as the background.
    if (event->button() == Qt::LeftButton)
        emit backgroundClicked();
    QWidget::mousePressEvent(event);
}

} // namespace editor
