#include "contactdetails.h"
#include "Spelling.h"
#include "hvmethods.h"

#include "Asker.h"
#include "Attempt.h"
#include "Folders.h"
#include "LayoutCatalogue.h"
#include "LayoutPage.h"
#include "LayoutSketch.h"
#include "MainWindow.h"
#include "PlainLabel.h"
#include "PrintPanel.h"
#include "RenderContext.h"
#include "TitleBox.h"
#include "templates.h"

#include "BorderThemeArea.h"
#include "ColorThemeArea.h"
#include "NewsletterPrint.h"
#include "OpenWindow.h"
#include "borderimages.h"
#include "contactbook.h"
#include "emailcontacts2.h"
#include "ideas.h"
#include "printcontacts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace editor {

namespace {

const QString helpFileName = QStringLiteral("fendryfamilynewsletter.chm");

// The size of the area headings.
constexpr double areaHeading = 1.25;

} // namespace

contactdetails::contactdetails(std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_state(m_context->folders().data())
    , m_fit(m_state, m_context)
{
    setObjectName(QStringLiteral("contactdetails"));
    setAccessibleName(tr("Newsletter editor"));
    setWindowTitle(tr("Newsletter"));
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    // The frame's fixed-pitch screen font is its own; the editor is drawn in the desktop's font.
    setFont(QApplication::font());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    layout->addWidget(makePageArea(), 1);
    layout->addWidget(makeCommandColumn(), 0);
    m_pages->setCurrentIndex(0);
    // Only the shown page's boxes follow every change; a page is brought up to date when it is shown.
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int index) {
        if (LayoutPage *shown = page(index))
            shown->bringUpToDate();
    });
    currentPage()->bringUpToDate();
    connect(&m_fit, &MainTextFitWatch::fitChanged, this, [this](const QString &text) {
        m_fitText = text;
        for (LayoutPage *built : builtPages())
            built->showFit(text);
    });
    m_fit.measureNow();
}

// The boxes work on the state, so they go before it does (a box that loses focus may still store).
contactdetails::~contactdetails()
{
    // Members are destroyed before the base class, so children left to QWidget's destructor would
    // outlive m_state. Only direct children are listed, because each deletes its own descendants;
    // a recursive list would hold pointers already deleted with their parents.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

QWidget *contactdetails::create(shell::MainWindow *mainWindow, std::shared_ptr<output::RenderContext> context)
{
    // The run's spelling and the class library's shared services work in the run's folders.
    spell::Spelling::shared().useDataFolder(context->folders().data());
    classlib::ohvmethods().setFolders(context->folders());
    auto *editor = new contactdetails(std::move(context), mainWindow);
    // Nothing typed is lost, whether the run ends by "Exit" or by closing the main window.
    mainWindow->setPendingStore(
        [editor = QPointer<contactdetails>(editor)] { return !editor || editor->storePending(); });
    mainWindow->setPrintPreview([editor = QPointer<contactdetails>(editor)] {
        if (editor)
            editor->previewPrint();
    });
    return editor;
}

QWidget *contactdetails::makePageArea()
{
    auto *area = new QWidget(this);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        shell::headingLabel(QCoreApplication::translate("editor", "  Newsletter  "), area, areaHeading));
    m_pages = new QStackedWidget(area);
    m_pages->setObjectName(QStringLiteral("layoutpages"));
    // Each layout's page holds its place with an empty stand-in until it is first wanted (page()).
    for (qsizetype i = 0; i < LayoutCatalogue::pages().size(); ++i)
        m_pages->addWidget(new QWidget(m_pages));
    page(0);
    layout->addWidget(m_pages, 1);
    return area;
}

QWidget *contactdetails::makeCommandColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        shell::headingLabel(QCoreApplication::translate("editor", "Create Newsletter"), column, areaHeading));
    const QList<std::pair<QString, void (contactdetails::*)()>> commands {
        { QCoreApplication::translate("editor", "  Contact Book"), &contactdetails::openContactBook },
        { QCoreApplication::translate("editor", "  Ideas"), &contactdetails::openIdeas },
        { QCoreApplication::translate("editor", " Preview / Print"), &contactdetails::showPrintPanel },
        { QCoreApplication::translate("editor", " Email"), &contactdetails::openEmail },
        { QCoreApplication::translate("editor", " Select Template"), &contactdetails::selectTemplate },
        { QCoreApplication::translate("editor", " Help"), &contactdetails::openHelp },
    };
    for (const auto &[text, handler] : commands) {
        QPushButton *command = addCommand(text, handler);
        if (handler == &contactdetails::selectTemplate)
            layout->addWidget(makeTemplateRow(command, column));
        else
            layout->addWidget(command);
    }
    m_panel = new PrintPanel(m_state, column);
    connect(m_panel, &PrintPanel::previewPrint, this, &contactdetails::previewPrint);
    connect(m_panel, &PrintPanel::printToContacts, this, &contactdetails::printToContacts);
    // The panel keeps its place while hidden, so nothing below it jumps when it shows.
    QSizePolicy keepPlace = m_panel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_panel->setSizePolicy(keepPlace);
    layout->addWidget(m_panel);
    layout->addWidget(makeThemeAreas());
    layout->addStretch(1);
    column->setFixedWidth(qMax(220, column->sizeHint().width()));
    return column;
}

QPushButton *contactdetails::addCommand(const QString &text, void (contactdetails::*handler)())
{
    auto *button = new QPushButton(text, this);
    button->setAutoDefault(false);
    button->setMinimumHeight(button->sizeHint().height() + 4);
    button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
    connect(button, &QPushButton::clicked, this, handler);
    // Kept so that button() can find the command by its text.
    m_commands.append(button);
    return button;
}

// " Select Template" with the current layout beside it: its sketch (a click opens the picker too) and,
// under them, its name.
QWidget *contactdetails::makeTemplateRow(QPushButton *selectTemplate, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    m_currentSketch = new LayoutSketch(whichpage(), m_context->folders(), row);
    m_currentSketch->setObjectName(QStringLiteral("currentlayout"));
    m_currentSketch->setFixedSize(44, 56);
    m_currentSketch->setToolTip(tr("The layout of the newsletter. Click to choose another."));
    connect(m_currentSketch, &LayoutSketch::clicked, this, &contactdetails::selectTemplate);
    m_currentName = shell::plainLabel(QString(), row);
    m_currentName->setObjectName(QStringLiteral("currentlayoutname"));
    m_currentName->setWordWrap(true);
    QFont small = m_currentName->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_currentName->setFont(small);
    grid->addWidget(selectTemplate, 0, 0, Qt::AlignTop);
    grid->addWidget(m_currentName, 1, 0, Qt::AlignTop);
    grid->addWidget(m_currentSketch, 0, 1, 2, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    showCurrentLayout();
    return row;
}

// Asks whichpage() afresh, so it must be called after the layout has changed. A layout without a
// catalogue name leaves both the label and the sketch's accessible description blank.
void contactdetails::showCurrentLayout()
{
    const QString name = LayoutCatalogue::name(whichpage());
    m_currentSketch->setCode(whichpage());
    m_currentName->setText(name.isEmpty() ? QString() : tr("Layout %1: %2").arg(whichpage(), name));
    m_currentSketch->setAccessibleDescription(m_currentName->text());
}

QWidget *contactdetails::makeThemeAreas()
{
    auto *areas = new QWidget(this);
    auto *layout = new QVBoxLayout(areas);
    layout->setContentsMargins(0, 8, 0, 0);
    m_colourArea = new ColorThemeArea(areas);
    m_borderArea = new BorderThemeArea(m_context, areas);
    layout->addWidget(m_colourArea);
    layout->addWidget(m_borderArea);
    // The theme colour always names the marked option; the border flag follows "Yes" and "No".
    connect(m_colourArea, &ColorThemeArea::themeColourChanged, this,
        [this](const QString &colour) { m_state.setSwhatbackcolor(colour); });
    // The samples show the border pictures chosen, as soon as the border-pictures window closes (or
    // another window or instance stored them).
    const auto showSamples = [this] {
        QStringList pictures;
        for (const QString &field : borderimages::fields())
            pictures.append(m_state.field(field));
        m_borderArea->showSamples(pictures);
    };
    showSamples();
    connect(m_borderArea, &BorderThemeArea::borderImagesClosed, this, [this, showSamples] {
        m_state.catchUp();
        showSamples();
    });
    connect(&m_state, &EditorState::fieldChanged, this, [showSamples](const QString &field) {
        if (field.startsWith(QLatin1String("themepic")))
            showSamples();
    });
    connect(m_borderArea, &BorderThemeArea::borderFlagChanged, this, [this](const QString &flag) {
        m_state.setTborder(flag);
        m_fit.schedule(); // the bordered layout has less room
    });
    return areas;
}

int contactdetails::pageCount() const { return m_pages->count(); }

// A layout's page is built the first time it is wanted: eleven pages nobody sees yet are not built
// before the first window can show.
LayoutPage *contactdetails::page(int index)
{
    QWidget *held = m_pages->widget(index);
    if (!held)
        return nullptr;
    if (auto *built = qobject_cast<LayoutPage *>(held))
        return built;
    auto *built = new LayoutPage(m_state, m_context, LayoutCatalogue::pages().at(index), m_pages);
    connect(built, &LayoutPage::backgroundClicked, this, &contactdetails::hidePanel);
    built->showFit(m_fitText);
    const bool shown = m_pages->currentWidget() == held;
    {
        // The stand-in makes way without the stack saying the shown page changed.
        const QSignalBlocker quiet(m_pages);
        m_pages->insertWidget(index, built);
        if (shown)
            m_pages->setCurrentWidget(built);
        m_pages->removeWidget(held);
    }
    placeInTabOrder(built, held);
    delete held;
    if (shown)
        built->bringUpToDate();
    return built;
}

// A page built after the rest of the window comes last in its focus chain. Its controls are moved to
// where its stand-in stands, so that Tab goes through the page where it is, and the window's first
// control is still the shown page's first.
void contactdetails::placeInTabOrder(LayoutPage *built, QWidget *standIn)
{
    QList<QWidget *> controls;
    for (QWidget *next = built->nextInFocusChain(); built->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus)
            controls.append(next);
    }
    // Nothing after the stand-in takes focus yet (the first page, built with the window): they are in place.
    bool followed = false;
    for (QWidget *next = standIn->nextInFocusChain(); next != window() && next != built && !followed;
         next = next->nextInFocusChain())
        followed = next->focusPolicy() != Qt::NoFocus;
    if (!followed)
        return;
    // The stand-in, deleted next, takes focus only so that the page's controls can be put after it.
    standIn->setFocusPolicy(Qt::TabFocus);
    QWidget *before = standIn;
    for (QWidget *control : std::as_const(controls)) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
}

QList<LayoutPage *> contactdetails::builtPages() const
{
    QList<LayoutPage *> built;
    for (int i = 0; i < m_pages->count(); ++i) {
        if (auto *one = qobject_cast<LayoutPage *>(m_pages->widget(i)))
            built.append(one);
    }
    return built;
}

LayoutPage *contactdetails::currentPage() const
{
    return qobject_cast<LayoutPage *>(m_pages->currentWidget());
}

// Matches the text exactly, spaces included: " Email" finds the button, "Email" gives null.
QPushButton *contactdetails::button(const QString &text) const
{
    for (QPushButton *candidate : m_commands) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// The title boxes come first, because they hand their text to the state, which then stores what is
// pending. The search goes through the hidden pages too, and a box with nothing newly typed
// returns at once. The result is that of the state.
bool contactdetails::storePending()
{
    for (TitleBox *box : findChildren<TitleBox *>())
        box->storeTyped();
    return m_state.storePending();
}

void contactdetails::hidePanel() { m_panel->hide(); }

// ActivationChange arrives both when the window gains and when it loses activation; the test lets
// only the gain through to the state.
void contactdetails::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_state.activate();
    QWidget::changeEvent(event);
}

// Receives presses on the editor's own surface and those its children pass up. A click on a page's
// background comes through backgroundClicked instead.
void contactdetails::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        hidePanel();
    QWidget::mousePressEvent(event);
}

void contactdetails::applyTemplateAnswer(const QString &answer)
{
    const int index = m_state.applyTemplateAnswer(answer);
    hidePanel();
    if (index >= 0 && page(index))
        m_pages->setCurrentIndex(index);
    for (LayoutPage *built : builtPages()) {
        built->reloadMainText();
        built->reloadPictures();
    }
    showCurrentLayout();
    m_fit.measureNow();
}

// The name of the marked colour option, blank for "No Color".
QString contactdetails::markedColour() const { return m_colourArea->themeColour(); }

// The theme colour and border flag as the areas hold them, for the windows that print or send.
void contactdetails::takeDesignSettings()
{
    // A blank colour is passed on as it is. openContactBook() puts a single space in its place,
    // and previewPrint() leaves the state's colour alone.
    m_state.setSwhatbackcolor(markedColour());
    m_state.setTborder(m_borderArea->borderFlag());
}

void contactdetails::openContactBook()
{
    shell::attempt(this, [&] {
        if (contacts::raiseOpenWindow(this, QStringLiteral("contactbook")))
            return;
        const QString colour = markedColour();
        m_state.setSwhatbackcolor(colour.isEmpty() ? QStringLiteral(" ") : colour);
        auto *book = new contacts::contactbook(swhatbackcolor(), m_context, this);
        book->show();
    });
}

void contactdetails::openIdeas()
{
    shell::attempt(this, [&] { ideas::showIdeas(m_context, this); });
}

void contactdetails::showPrintPanel() { m_panel->show(); }

void contactdetails::openEmail()
{
    shell::attempt(this, [&] {
        if (contacts::raiseOpenWindow(this, QStringLiteral("emailcontacts2"))) {
            hidePanel();
            return;
        }
        takeDesignSettings();
        auto *window = new mail::emailcontacts2(dataView(), m_state.design(), m_context, this);
        window->show();
        hidePanel();
    });
}

void contactdetails::selectTemplate()
{
    shell::attempt(
        this, [&] { applyTemplateAnswer(templates::choose(this, whichpage(), extraimages(), m_context)); });
}

void contactdetails::openHelp()
{
    shell::attempt(this,
        [&] { ask::asker().openHelp(m_context->folders().launch() + QLatin1Char('/') + helpFileName); });
}

// "   Preview / Print": the run sets the newsletter record again before and after, so the reports print
// what the editor holds and the edits are stored; newsletter stays current on its first record.
void contactdetails::previewPrint()
{
    shell::attempt(this, [&] {
        dataView().select(QStringLiteral("newsletter"));
        hidePanel();
        const QString colour = markedColour();
        if (!colour.isEmpty())
            m_state.setSwhatbackcolor(colour);
        m_state.setTborder(m_borderArea->borderFlag());
        storePending();
        output::NewsletterPrint(dataView(), m_context).run(m_state.design());
        storePending();
    });
}

// Print to contacts reads the stored record, so what is typed is stored first.
void contactdetails::printToContacts()
{
    shell::attempt(this, [&] {
        hidePanel();
        takeDesignSettings();
        storePending();
        auto *window = new output::printcontacts(m_state.design(), m_context, this);
        window->show();
    });
}

} // namespace editor
