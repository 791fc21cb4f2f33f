#include "TitleBox.h"

#include "Attempt.h"
#include "EditorState.h"
#include "SpellCheck.h"
#include "sidetitlewindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace editor {

namespace {
QStringList accessibleNames()
{
    return { QCoreApplication::translate("editor", "Side column one title"),
        QCoreApplication::translate("editor", "Side column two title"),
        QCoreApplication::translate("editor", "Side column three title") };
}
} // namespace

TitleBox::TitleBox(EditorState &state, int titleBox, const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_titleBox(titleBox)
    , m_label(new QLabel(label, this))
    , m_combo(new QComboBox(this))
    , m_list(new QPushButton(QStringLiteral("..."), this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setBuddy(m_combo);
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setCompleter(nullptr); // what is typed is what is stored
    spell::checkSpelling(m_combo->lineEdit(), spell::family::sideTexts);
    m_combo->lineEdit()->setMaxLength(m_state.titleLimit(titleBox));
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The box is as wide as the column gives it, never as wide as its longest title (30 wide letters
    // would push the window past a small screen): longer titles scroll in the box and are cut short
    // with "..." in the list.
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(10);
    m_combo->setAccessibleName(accessibleNames().value(titleBox - 1));
    m_list->setAccessibleName(
        tr("Edit the list of %1s").arg(accessibleNames().value(titleBox - 1).toLower()));
    m_list->setToolTip(tr("Edit the list of titles"));
    m_list->setFixedWidth(m_list->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addWidget(m_combo, 1);
    layout->addWidget(m_list);
    rebuild();
    // Storing the chosen title may meet a refusing file: the box tells the person and keeps the text.
    // Return in the box ends the editing and activates its text as well: a text just refused is told once.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (m_typed && m_combo->itemText(index) == m_refused)
            return; // still pending: stored with the newsletter (print, e-mail, exit) or when typed again
        shell::attempt(this, [&] { picked(index); });
    });
    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_typed = true;
        m_refused.clear();
    });
    connect(m_combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString text = m_combo->currentText();
        if (m_typed && text == m_refused)
            return;
        if (!shell::attempt(this, [this] { storeTyped(); }))
            m_refused = text;
    });
    connect(
        m_list, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { openTitleList(); }); });
    connect(&m_state, &EditorState::titleChanged, this, &TitleBox::showChosen);
    connect(&m_state, &EditorState::titleChoicesChanged, this, &TitleBox::followChoices);
}

QStringList TitleBox::choices() const
{
    QStringList titles;
    for (int i = 0; i < m_combo->count(); ++i)
        titles.append(m_combo->itemText(i));
    return titles;
}

void TitleBox::rebuild()
{
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    m_combo->addItems(m_state.titleChoices(m_titleBox));
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(m_state.chosenTitle(m_titleBox));
}

void TitleBox::openTitleList()
{
    storeTyped();
    sidetitlewindow window(m_titleBox, m_state.view().dataFolder(), this);
    window.exec();
    m_state.titlesEdited(m_titleBox);
}

void TitleBox::picked(int index)
{
    m_typed = false;
    m_state.chooseTitle(m_titleBox, m_combo->itemText(index));
}

void TitleBox::storeTyped()
{
    if (!m_typed)
        return;
    m_state.chooseTitle(m_titleBox, m_combo->currentText());
    m_typed = false; // a title the file refused is tried again when the box is left next time
}

// Every box of one table shows the chosen title.
void TitleBox::showChosen(int titleBox)
{
    if (titleBox != m_titleBox)
        return;
    const QString chosen = m_state.chosenTitle(m_titleBox);
    if (m_combo->currentText() != chosen) {
        const QSignalBlocker blocker(m_combo);
        m_combo->setEditText(chosen);
    }
}

void TitleBox::followChoices(int titleBox)
{
    if (titleBox == m_titleBox)
        rebuild();
}

} // namespace editor
