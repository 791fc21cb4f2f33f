#pragma once

#include <QColor>

class QWidget;

namespace classlib {

/// The focus colours of the library's boxes and option buttons.
class FocusColour
{
public:
    static QColor focused() { return QColor(0, 255, 255); }
    static QColor unfocusedButton() { return QColor(192, 192, 192); }

    /// A text or edit box receives the focus: its background goes into hvbackcolor, it turns cyan.
    static void enterBox(QWidget *box);
    /// It loses the focus: it takes back the colour kept in hvbackcolor.
    static void leaveBox(QWidget *box);
    static QColor boxColour(const QWidget *box);
    /// An option button's background.
    static void paintButton(QWidget *button, const QColor &colour);
    static QColor buttonColour(const QWidget *button);
};

} // namespace classlib
