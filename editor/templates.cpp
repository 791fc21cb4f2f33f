/*
 * Lets the user pick one of twelve page layouts, spread over two tabs, and say whether an
 * additional page of images goes along. Clicks are written to m_choice as they happen, and
 * markFromChoice() copies it back to the radio buttons when the window is shown or activated. The
 * additional-images window works on m_view, whose pending changes done() commits before the picker
 * closes. choose() runs the picker and returns its answer.
 */
#include "templates.h"

#include "Asker.h"
#include "Attempt.h"
#include "CentreOnScreen.h"
#include "Folders.h"
#include "LayoutSketch.h"
#include "PlainLabel.h"
#include "RenderContext.h"
#include "additionalimages.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace editor {

// m_view reads the data folder through m_context, so m_context must be declared before m_view in
// the class. The context parameter has been moved from and is empty in the body.
templates::templates(const QString &whichpage, const QString &extraimages,
    std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_view(m_context->folders().data(), store::DataSettings::brief())
    , m_choice(whichpage, extraimages)
{
    m_view.open(QStringLiteral("newsletter"), store::Buffering::Record);
    setObjectName(QStringLiteral("templates"));
    setWindowTitle(tr("Newsletter Templates"));
    setWindowIcon(QIcon(m_context->folders().image(QStringLiteral("icon.ico"))));
    setModal(true);

    // Each option sits in a cell of its own, where Qt's automatic exclusiveness among siblings
    // doesn't reach the others; this group covers both tabs. It must exist before makeTab() adds
    // the options to it.
    m_layouts = new QButtonGroup(this);
    m_layouts->setExclusive(true);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(makeTab(0), tr("Templates Page 1"));
    m_tabs->addTab(makeTab(TemplateChoice::layoutsPerTab), tr("Templates Page 2"));
    // A change of option reports twice, for the option that goes off and for the one that comes
    // on; the one that comes on carries the new layout.
    connect(m_layouts, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            chooseLayout(id);
    });

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(makeAttachArea());
    bottom->addStretch(1);
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(bottom);

    m_selectPictures->hide(); // shown again by the marks when the flag is "t"
}

templates::~templates() = default;

QString templates::choose(QWidget *parent, const QString &whichpage, const QString &extraimages,
    const std::shared_ptr<output::RenderContext> &context)
{
    // The result of exec() is not looked at: the answer is read the same way whether the user
    // pressed OK or Escape.
    templates picker(whichpage, extraimages, context, parent);
    picker.exec();
    return picker.answer();
}

QWidget *templates::makeTab(int firstIndex)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    // Three to a row: place 4 goes to row 1, column 1. On the second tab that is index 10, code
    // "B".
    for (int place = 0; place < TemplateChoice::layoutsPerTab; ++place)
        grid->addWidget(makeSketchCell(firstIndex + place), place / 3, place % 3);
    return page;
}

QWidget *templates::makeSketchCell(int index)
{
    const QString code = TemplateChoice::codeAt(index);
    auto *cell = new QWidget;
    auto *option = new QRadioButton(cell);
    option->setObjectName(QStringLiteral("option") + code);
    option->setAccessibleName(tr("Layout %1").arg(code));
    // The index serves both as the button's id and as its place in m_options. The two agree
    // because the constructor makes the tabs in ascending order, 0 to 5 and then 6 to 11.
    m_layouts->addButton(option, index);
    m_options.append(option);
    auto *sketch = new LayoutSketch(code, m_context->folders(), cell);
    sketch->setObjectName(QStringLiteral("sketch") + code);
    connect(sketch, &LayoutSketch::clicked, option, [option] { option->setChecked(true); });
    connect(option, &QRadioButton::toggled, sketch, &LayoutSketch::setMarked);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(option, 0, Qt::AlignVCenter);
    row->addWidget(sketch, 1);
    return cell;
}

QWidget *templates::makeAttachArea()
{
    auto *area = new QWidget(this);
    auto *label = shell::plainLabel(tr("  Attach an Additional Page of Images  "), area);
    m_yes = new QRadioButton(tr("Yes"), area);
    m_yes->setObjectName(QStringLiteral("yes"));
    m_no = new QRadioButton(tr("No"), area);
    m_no->setObjectName(QStringLiteral("no"));
    // Checked before the signals are connected, so this default doesn't reach m_choice and
    // overwrite the flag passed in.
    m_no->setChecked(true);
    auto *answers = new QButtonGroup(area);
    answers->addButton(m_yes);
    answers->addButton(m_no);
    connect(m_yes, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            answerAttach(true);
    });
    connect(m_no, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            answerAttach(false);
    });
    m_selectPictures = new QPushButton(
        QIcon(m_context->folders().image(QStringLiteral("browse.gif"))), tr(" Select Pictures"), area);
    m_selectPictures->setObjectName(QStringLiteral("selectpictures"));
    // Hidden, the button keeps its room, so the tabs above stay where they are when it appears.
    QSizePolicy keepPlace = m_selectPictures->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_selectPictures->setSizePolicy(keepPlace);
    connect(m_selectPictures, &QPushButton::clicked, this, &templates::selectPictures);

    auto *row = new QHBoxLayout;
    row->addWidget(m_yes);
    row->addWidget(m_no);
    row->addSpacing(12);
    row->addWidget(m_selectPictures);
    row->addStretch(1);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addLayout(row);
    return area;
}

// Each activation sets the marks from the stored values; the tab shown stays as it is.
void templates::markFromChoice()
{
    // Checking an option runs chooseLayout() with the index m_choice already holds, and an option
    // already checked sends no signal, so repeated activations change nothing.
    const TemplateChoice::Marks marks = m_choice.marks();
    if (marks.layout >= 0)
        m_options.at(marks.layout)->setChecked(true); // the exclusive group clears the other eleven
    if (marks.answer == TemplateChoice::Marks::Answer::Yes)
        m_yes->setChecked(true);
    else if (marks.answer == TemplateChoice::Marks::Answer::No)
        m_no->setChecked(true);
    // Set here as well as in answerAttach(), because no signal comes when the answer was already
    // marked.
    m_selectPictures->setVisible(m_yes->isChecked());
}

void templates::chooseLayout(int index) { m_choice.chooseLayout(index); }

void templates::answerAttach(bool attach)
{
    m_choice.setAttachImages(attach);
    m_selectPictures->setVisible(attach);
}

void templates::selectPictures()
{
    shell::attempt(this, [&] {
        additionalimages pictures(m_view, m_context, this);
        pictures.exec();
    });
}

// What the additional-images window wrote is pending in this view; it is stored before the picker goes.
void templates::storePictures()
{
    store::Table *newsletter = m_view.table(QStringLiteral("newsletter"));
    if (!newsletter || !newsletter->hasPending())
        return;
    // The commit is forced, so the pictures chosen here win over a change made elsewhere in the
    // meantime, and no question is asked.
    const store::CommitResult result = newsletter->commit(true);
    if (!result)
        ask::asker().message(tr("Newsletter Templates"),
            tr("The additional pictures could not be stored.\n%1").arg(result.failure.sentence),
            ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
}

void templates::done(int result)
{
    storePictures();
    QDialog::done(result);
}

void templates::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The same event comes when the window loses activation, so the second test is needed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        markFromChoice();
}

void templates::showEvent(QShowEvent *event)
{
    // A restore by the window system is spontaneous and keeps the window's place; the marks below
    // are set in either case.
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
    markFromChoice(); // the first activation may come late, or not at all, on some platforms
}

} // namespace editor
