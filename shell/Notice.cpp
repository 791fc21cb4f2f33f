/*
 * Shows a short message in the middle of the primary screen, then closes and frees it when its
 * time is up. The constructor is private, so show() is the way to make one.
 */
#include "Notice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace shell {

Notice::Notice(const QString &text)
    : QLabel(text, nullptr,
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("notice"));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setMargin(14);
    setStyleSheet(QStringLiteral("QLabel { background: #fffbe6; color: #333; border: 1px solid #c9b458;"
                                 " border-radius: 6px; font-size: 11pt; }"));
    setAccessibleName(text);
}

// The pointer returned is valid until the notice closes, as closing deletes it.
Notice *Notice::show(const QString &text, int milliseconds)
{
    auto *notice = new Notice(text);
    // The size must be settled before the centring below reads it.
    notice->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        notice->move(area.center() - QPoint(notice->width() / 2, notice->height() / 2));
    }
    notice->QLabel::show();
    // With the notice as context, the timer does nothing if the notice is gone earlier.
    QTimer::singleShot(milliseconds, notice, &QWidget::close);
    return notice;
}

} // namespace shell
