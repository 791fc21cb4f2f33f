/*
 * Shows progress as a dark frame inside a light one, with a percentage box below. Each update
 * hands the value to m_state, which works out the percentage, the width of the dark bar and
 * whether it shows. A resize places the bar again from that same state, and showing the window
 * centres it.
 */
#include "thermom.h"

#include "slabel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace classlib {

namespace {

QColor colourOr(const QVariant &number, const QColor &fallback)
{
    const auto rgb = ThermomState::colourFrom(number);
    // fromRgb ignores the alpha part of the number, so the colour is opaque.
    return rgb ? QColor::fromRgb(QRgb(*rgb)) : fallback;
}

void fill(QFrame *frame, const QColor &colour)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the parent's
    // background would show through.
    frame->setAutoFillBackground(true);
}

} // namespace

thermom::thermom(const QVariant &title, const QVariant &maximum, const QVariant &lightColour,
    const QVariant &darkColour, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_state(ThermomState::maximumFrom(maximum))
{
    setObjectName(QStringLiteral("thermom"));
    // The member's default is already set when this body runs, so it serves as the fallback. Both
    // colours must be settled before buildParts fills the bars with them.
    m_lightColour = colourOr(lightColour, m_lightColour);
    m_darkColour = colourOr(darkColour, m_darkColour);
    buildParts(ThermomState::titleFrom(title));
    // Needs the parts built above, since it writes to the percentage box and both bars.
    update(0);
}

void thermom::buildParts(const QString &title)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new slabel(title, this);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);

    m_lightBar = new QFrame(this);
    m_lightBar->setFixedHeight(20);
    m_lightBar->setMinimumWidth(300);
    m_lightBar->setFrameShape(QFrame::Box);
    m_lightBar->setAccessibleName(tr("Progress bar"));
    fill(m_lightBar, m_lightColour);
    // The dark bar is a child of the light one and in no layout, so its position counts from the
    // light bar's corner and placeDarkBar must set its geometry.
    m_darkBar = new QFrame(m_lightBar);
    fill(m_darkBar, m_darkColour);
    m_darkBar->hide();
    layout->addWidget(m_lightBar);

    auto *row = new QHBoxLayout;
    m_percent = new QLineEdit(this);
    m_percent->setReadOnly(true);
    m_percent->setFocusPolicy(Qt::NoFocus);
    m_percent->setAlignment(Qt::AlignRight);
    m_percent->setMaximumWidth(60);
    auto *completed = new slabel(QStringLiteral("% completed"), this);
    completed->setBuddy(m_percent);
    m_percent->setAccessibleName(QStringLiteral("% completed"));
    row->addStretch();
    row->addWidget(m_percent);
    row->addWidget(completed);
    row->addStretch();
    layout->addLayout(row);
    setAccessibleName(title.isEmpty() ? tr("Progress") : title);
}

void thermom::update(double value)
{
    m_state.update(value);
    m_percent->setText(QString::number(m_state.percent()));
    placeDarkBar();
    // repaint draws before it returns, while a queued paint would wait for the event loop.
    m_percent->repaint();
    m_lightBar->repaint();
}

void thermom::placeDarkBar()
{
    m_darkBar->setGeometry(0, 0, m_state.barWidth(m_lightBar->width()), m_lightBar->height());
    m_darkBar->setVisible(m_state.barVisible());
}

QString thermom::titleText() const { return m_title->text(); }
QString thermom::percentText() const { return m_percent->text(); }
int thermom::lightBarWidth() const { return m_lightBar->width(); }
int thermom::darkBarWidth() const { return m_darkBar->width(); }
// isVisible would be false until the whole window is shown; isHidden tells the bar's own state
// even before that.
bool thermom::darkBarVisible() const { return !m_darkBar->isHidden(); }

void thermom::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    centre();
}

void thermom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDarkBar();
}

void thermom::centre()
{
    QRect area;
    if (parentWidget())
        area = parentWidget()->window()->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // For an area centred on (960, 520), a window of 301 by 101, whose own centre is (150, 50),
    // goes to (810, 470). With neither parent nor screen the area is invalid and the window stays
    // put.
    if (area.isValid())
        move(area.center() - rect().center());
}

} // namespace classlib
