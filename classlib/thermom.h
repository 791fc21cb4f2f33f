#pragma once

#include "ThermomState.h"

#include <QColor>
#include <QFrame>
#include <QVariant>
#include <QWidget>

class QLineEdit;

namespace classlib {

class slabel;

/// The progress window shown during long work: a title, a light bar with a dark bar growing over it
/// from the left, and the percentage completed. It has no title bar or close box, cannot be moved,
/// opens centred and stays on top.
///
/// Every argument is optional and ignored when of the wrong kind: title (text), maximum (number),
/// colour of the light bar and of the dark bar (colour numbers, red + green * 256 + blue * 65536).
class thermom : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double nmaxvalue READ nmaxvalue)
    Q_PROPERTY(int npctcomplete READ npctcomplete)

public:
    explicit thermom(const QVariant &title = {}, const QVariant &maximum = {},
        const QVariant &lightColour = {}, const QVariant &darkColour = {}, QWidget *parent = nullptr);

    double nmaxvalue() const { return m_state.maximum(); }
    int npctcomplete() const { return m_state.percent(); }

    /// Shows `value` out of the maximum and draws the window again at once, so that the progress is
    /// seen while the work goes on in the same event handler.
    void update(double value);

    QString titleText() const;
    QString percentText() const;
    int lightBarWidth() const;
    int darkBarWidth() const;
    bool darkBarVisible() const;
    QColor lightColour() const { return m_lightColour; }
    QColor darkColour() const { return m_darkColour; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildParts(const QString &title);
    void placeDarkBar();
    void centre();

    ThermomState m_state;
    QColor m_lightColour { 255, 255, 255 };
    QColor m_darkColour { 0, 0, 128 };
    slabel *m_title = nullptr;
    QFrame *m_lightBar = nullptr;
    QFrame *m_darkBar = nullptr;
    QLineEdit *m_percent = nullptr;
};

} // namespace classlib
