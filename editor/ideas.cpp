/*
 * Builds a modeless dialog of newsletter ideas: a sample picture, four boxes of suggestions, a row
 * that leads to the stationery web page, and the closing row. showIdeas() keeps one window at a
 * time and creates it on demand. The constructor assembles the parts from the make methods, which
 * share the picture() and roundedFrame() helpers. The suggestion lists hold untranslated words
 * that makeBox() translates as it makes the labels.
 */
#include "ideas.h"

#include "CentreOnScreen.h"
#include "CloseButtonRow.h"
#include "Folders.h"
#include "PictureFrame.h"
#include "PlainLabel.h"
#include "RenderContext.h"
#include "WebLinks.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace editor {

namespace {

// The size of the group headings.
constexpr double groupHeading = 1.15;

// The name does double duty: it is the widget's object name and the file name looked up among the
// images, so changing it changes both. The frame has a fixed size, and the picture keeps its
// proportions inside it. The parent owns the frame; spoken is what a screen reader announces.
PictureFrame *picture(const std::shared_ptr<output::RenderContext> &context, const QString &name,
    const QString &spoken, QSize size, QWidget *parent)
{
    auto *frame = new PictureFrame(context, parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setKeepProportions(true);
    frame->setAccessibleName(spoken);
    frame->setFixedSize(size);
    frame->setPath(context->folders().image(name));
    return frame;
}

// A box with rounded corners for the labels of one heading.
QFrame *roundedFrame(QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QStringLiteral("ideasbox"));
    // A pale blue box on a light desktop; on a dark one the desktop's own colours keep the words readable.
    const bool light = parent->palette().color(QPalette::Window).lightness() > 128;
    // The selector names the box because QLabel is itself a QFrame: a plain QFrame rule would also
    // draw a border around each label inside. It must match the object name set above, or the box
    // loses its border and fill.
    box->setStyleSheet(QStringLiteral("QFrame#ideasbox { border: 1px solid %1; border-radius: 10px;"
                                      " background-color: %2; }")
                           .arg(light ? QStringLiteral("#8aa2c6") : QStringLiteral("palette(mid)"),
                               light ? QStringLiteral("#f3f7fc") : QStringLiteral("palette(base)")));
    return box;
}

} // namespace

// The context is moved into m_context first, so the body has to use m_context; the parameter is
// empty by then.
ideas::ideas(std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("ideas"));
    setWindowTitle(tr("Newsletter Ideas and Tips"));
    setWindowIcon(QIcon(m_context->folders().image(QStringLiteral("icon.ico"))));
    setModal(false);

    auto *sample = picture(
        m_context, QStringLiteral("newsletter.jpg"), tr("A sample newsletter"), QSize(230, 298), this);
    // The stretch at the end of each column takes the spare height, so the boxes stay together at
    // the top when the window grows.
    auto *first = new QVBoxLayout;
    first->addWidget(makeBox(tr("Holiday Newsletters"), holidays(), 2));
    first->addWidget(makeBox(tr("Periodic Newsletters"), periodic(), 1));
    first->addStretch(1);
    auto *second = new QVBoxLayout;
    second->addWidget(makeBox(tr("Event Newsletters"), events(), 1));
    second->addWidget(makeBox(tr("Invitation Ideas"), invitations(), 2));
    second->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(sample, 0, Qt::AlignTop);
    body->addLayout(first, 1);
    body->addLayout(second, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading());
    layout->addLayout(body, 1);
    layout->addWidget(makeStationery());
    layout->addLayout(makeButtons());
}

ideas *ideas::showIdeas(const std::shared_ptr<output::RenderContext> &context, QWidget *parent)
{
    // The one window of tips for the whole run, raised when asked for again; the windows' thread only.
    static QPointer<ideas> open;
    // The pointer clears itself when the closed window is deleted, so the next call builds a new
    // one. While a window is open, the context and parent of a later call are not used.
    if (!open) {
        open = new ideas(context, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    // show() alone leaves a minimized window minimized.
    if (open->isMinimized())
        open->showNormal();
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

const QStringList &ideas::holidays()
{
    // QT_TR_NOOP marks the words for the translators but leaves them as they are, so callers of
    // this and the three lists below get the source text. The list is static, so the returned
    // reference stays valid for the whole run.
    static const QStringList lines { QT_TR_NOOP("New Years"), QT_TR_NOOP("Valentine's Day"),
        QT_TR_NOOP("St. Patrick's Day"), QT_TR_NOOP("Easter"), QT_TR_NOOP("Passover"),
        QT_TR_NOOP("Mother's Day"), QT_TR_NOOP("Father's Day"), QT_TR_NOOP("Memorial Day"),
        QT_TR_NOOP("Fourth of July"), QT_TR_NOOP("Labor Day"), QT_TR_NOOP("Grandparent's Day"),
        QT_TR_NOOP("Halloween"), QT_TR_NOOP("Thanksgiving"), QT_TR_NOOP("Christmas") };
    return lines;
}

const QStringList &ideas::events()
{
    static const QStringList lines { QT_TR_NOOP("New Baby"), QT_TR_NOOP("Engagement"), QT_TR_NOOP("Wedding"),
        QT_TR_NOOP("Graduation"), QT_TR_NOOP("Sporting Events"), QT_TR_NOOP("Anniversary"),
        QT_TR_NOOP("Religious") };
    return lines;
}

const QStringList &ideas::periodic()
{
    static const QStringList lines { QT_TR_NOOP("Quarterly"), QT_TR_NOOP("Monthly"), QT_TR_NOOP("Seasonal") };
    return lines;
}

const QStringList &ideas::invitations()
{
    static const QStringList lines { QT_TR_NOOP("Birthday Party"), QT_TR_NOOP("Baby Shower"),
        QT_TR_NOOP("Bachelorette Party"), QT_TR_NOOP("Baptism/Christening"), QT_TR_NOOP("Bridal Shower"),
        QT_TR_NOOP("Brunch/Luncheon"), QT_TR_NOOP("Cocktails/Dinner"), QT_TR_NOOP("Engagement Party"),
        QT_TR_NOOP("Family Reunion"), QT_TR_NOOP("Picnic/Outdoor"), QT_TR_NOOP("Wedding"),
        QT_TR_NOOP("Anniversary"), QT_TR_NOOP("Bachelor Party"), QT_TR_NOOP("House Warming"),
        QT_TR_NOOP("Holiday Party"), QT_TR_NOOP("New Years Party") };
    return lines;
}

QWidget *ideas::makeHeading()
{
    auto *heading = new QWidget(this);
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        picture(m_context, QStringLiteral("ideas.jpg"), tr("A light bulb"), QSize(64, 64), heading));
    row->addWidget(shell::headingLabel(tr("Ideas and Tips"), heading, 1.8));
    row->addStretch(1);
    return heading;
}

// The heading, and under it the box; the lines fill the columns from top to bottom.
QWidget *ideas::makeBox(const QString &heading, const QStringList &lines, int columns)
{
    auto *group = new QWidget(this);
    QFrame *box = roundedFrame(group);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(14, 10, 14, 10);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(3);
    // Rounded up, so that the last column takes the shortfall: 14 holidays in 2 columns make (14 +
    // 1) / 2 = 7 rows, and 5 lines would make 3. The number of columns must be at least 1. An
    // empty list gives 0 rows, but then the loop that divides by rows doesn't run.
    const int rows = int((lines.size() + columns - 1) / columns);
    // With 7 rows, index 8 goes to row 1 of column 1. The UTF-8 bytes are a temporary that lasts
    // until tr() has returned.
    for (int i = 0; i < lines.size(); ++i)
        grid->addWidget(shell::plainLabel(tr(lines.at(i).toUtf8().constData()), box), i % rows, i / rows);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 4);
    column->setSpacing(3);
    column->addWidget(shell::headingLabel(heading, group, groupHeading));
    column->addWidget(box);
    return group;
}

QWidget *ideas::makeStationery()
{
    auto *group = new QWidget(this);
    QFrame *box = roundedFrame(group);
    auto *clickHere = new QPushButton(tr("Click Here"), box);
    clickHere->setObjectName(QStringLiteral("clickhere"));
    connect(clickHere, &QPushButton::clicked, this,
        [] { shell::WebLinks::open(QStringLiteral("newsletteraccessories.htm")); });
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(14, 8, 14, 8);
    row->addWidget(clickHere);
    row->addSpacing(16);
    row->addWidget(
        picture(m_context, QStringLiteral("visa.gif"), tr("A blue payment card"), QSize(60, 38), box));
    row->addWidget(
        picture(m_context, QStringLiteral("mastercard.gif"), tr("A red payment card"), QSize(60, 38), box));
    row->addWidget(picture(m_context, QStringLiteral("paypal_logo1.gif"), tr("A teal card for paying online"),
        QSize(90, 38), box));
    row->addStretch(1);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(shell::headingLabel(tr("Order Stationery Online"), group, groupHeading));
    column->addWidget(box);
    return group;
}

QLayout *ideas::makeButtons() { return shell::closeButtonRow(this); }

void ideas::showEvent(QShowEvent *event)
{
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored; the window then stays where the user put it.
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace editor
