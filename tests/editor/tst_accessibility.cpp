// Every window as a screen-reader user and a keyboard-only user meet it, read through Qt's own
// accessibility interfaces: each control is named as it reads, Tab reaches each control in the order of
// the screen, no access key is used twice, and every text stands out from its background.

#include "Asker.h"
#include "BoundTextEdit.h"
#include "DataFolder.h"
#include "DataView.h"
#include "DesignSettings.h"
#include "HelpWindow.h"
#include "LayoutPage.h"
#include "MainWindow.h"
#include "PasswordStore.h"
#include "PictureChooser.h"
#include "QtAsker.h"
#include "Table.h"
#include "TestRender.h"
#include "WindowsFixture.h"
#include "about.h"
#include "additionalimages.h"
#include "borderimages.h"
#include "contactbook.h"
#include "contactdetails.h"
#include "editcontact.h"
#include "emailcontacts2.h"
#include "emailsettings.h"
#include "findduplicates.h"
#include "ideas.h"
#include "importcontacts.h"
#include "it.h"
#include "oneimage.h"
#include "printcontactbook.h"
#include "printcontacts.h"
#include "returnaddress.h"
#include "sendprogress.h"
#include "sendresults.h"
#include "sidetitlewindow.h"
#include "templates.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The name comes from Qt's accessibility interface, so it is what a screen reader would be given,
// not the object name. A widget without such an interface yields an empty string, which
// namesMatchCaptions() reports as having no name.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A caption as it reads: without its access-key mark, its closing colon and its blanks.
QString asRead(QString caption)
{
    // Drops an ampersand unless another one follows it, so a doubled one is read as a single
    // character. "&Save && close:" becomes "Save & close:" here and "Save & close" once the colon
    // is gone.
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption = caption.simplified();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    // Trims a second time because a caption such as "Name :" still ends in a blank after its colon
    // is cut.
    return caption.trimmed();
}

// Asks whether the widget would show if its window did, so a hidden ancestor, such as the page of
// a stack that is not in front, makes it false. The window itself need not be on screen.
bool shown(const QWidget *widget) { return widget->isVisibleTo(widget->window()); }

// The controls a person works: everything Tab may reach, shown and enabled.
QList<QWidget *> controls(QWidget *window)
{
    // The result keeps the order of findChildren(), which is the order of the object tree and not
    // the order of the screen. Callers may use the first entry as a starting point but must not
    // read a position from the index.
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Child dialogs and popups are windows of their own and are dropped by the first test. A
        // widget with a focus proxy hands its focus on, so only the proxy counts, through its own
        // entry. TabFocus is tested as a bit because StrongFocus and WheelFocus contain it.
        if (widget->window() != window || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled()
            || !shown(widget) || widget->focusProxy())
            continue;
        // The parts of a compound control (a list's viewport, a combo box's line) are the control.
        if (qobject_cast<QAbstractItemView *>(widget->parentWidget())
            || qobject_cast<QAbstractItemView *>(
                widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr)
            || qobject_cast<QComboBox *>(widget->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        found << widget;
    }
    return found;
}

// The control a focus widget belongs to (the combo box of its line).
QWidget *controlOf(QWidget *focused, const QList<QWidget *> &all)
{
    // Climbs from the focus widget to the nearest ancestor in the list. Focus that belongs to no
    // listed control comes back unchanged, so the Tab walk still records it as a stop, and a null
    // focus stays null.
    for (QWidget *widget = focused; widget; widget = widget->parentWidget()) {
        if (all.contains(widget))
            return widget;
    }
    return focused;
}

// Tab enters a set of option buttons once, at the one chosen; the arrow keys move among them. The set
// stands for all its buttons: the first of them.
QWidget *setOf(QWidget *control, const QList<QWidget *> &all)
{
    // Anything but a radio button stands for itself. With options A, B and C in one set and B
    // chosen, Tab stops only at B. B and C both map to A, so the one stop counts as reaching all
    // three.
    auto *option = qobject_cast<QRadioButton *>(control);
    if (!option)
        return control;
    for (QWidget *other : all) {
        auto *first = qobject_cast<QRadioButton *>(other);
        if (!first)
            continue;
        // Buttons in a QButtonGroup belong together wherever they sit in the window. Without a
        // group, Qt makes auto-exclusive buttons of the same parent exclusive, so the parent has
        // to match and neither button may have a group.
        const bool sameGroup = option->group() ? first->group() == option->group()
                                               : !first->group() && first->autoExclusive()
                && option->autoExclusive() && first->parentWidget() == option->parentWidget();
        if (sameGroup)
            return first;
    }
    return control;
}

// A box where Tab types a tab character is left with Ctrl+Tab.
bool typesTabs(QWidget *widget)
{
    // QPlainTextEdit and QTextEdit do not derive from each other, so both casts are needed. A
    // read-only box cannot take a tab character, and is left with plain Tab.
    auto *box = qobject_cast<QPlainTextEdit *>(widget);
    auto *rich = qobject_cast<QTextEdit *>(widget);
    return (box && !box->tabChangesFocus() && !box->isReadOnly())
        || (rich && !rich->tabChangesFocus() && !rich->isReadOnly());
}

// The link is the label's buddy, not its place beside the control. A control without a buddy label
// gives null, and namesMatchCaptions() then falls through to its rule for lists.
QLabel *labelFor(QWidget *control)
{
    for (QLabel *label : control->window()->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. Each channel is made
// linear before weighting, since the stored values are not proportional to light. The weights add
// up to 1.
double luminance(const QColor &colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// The order of the arguments does not matter, because the lighter colour goes on top. Equal
// colours give 1, and black on white gives (1 + 0.05) / (0 + 0.05) = 21, so the result stays
// between 1 and 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour behind a widget: its own when it paints its background, else the nearest that does
// (a style sheet's background included).
QColor background(const QWidget *widget, QPalette::ColorRole role)
{
    // With the Window role, as drawnTexts() passes it, the walk goes up to the first ancestor that
    // fills its background, has a style sheet naming one, or is a window. Any other role is
    // answered at once from the widget's own palette.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == widget && role != QPalette::Window)
            return w->palette().color(role);
        if (w->autoFillBackground() || w->isWindow() || w->styleSheet().contains(QLatin1String("background")))
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// setColor() without a colour group sets the active, inactive and disabled colours alike, so the
// listed roles look the same whether or not the window is active.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::PlaceholderText, QColor(0xa8, 0xa8, 0xa8));
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return dark;
}

// Every text of a window with the colours it is drawn in.
struct DrawnText
{
    QString what;
    QColor text;
    QColor behind;
};

// The kinds are tried in turn and a widget gives at most one entry. A label without text, such as
// one holding a picture, gives none. Entry fields and lists are judged by their palette, so they
// are listed even when empty.
QList<DrawnText> drawnTexts(QWidget *window)
{
    QList<DrawnText> texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A control that cannot be used is left out, as contrast rules leave it out.
        if (!shown(widget) || !widget->isEnabled())
            continue;
        // Text colours are read from the active group, so the outcome does not depend on whether
        // the window has become the active one by then.
        const QPalette &p = widget->palette();
        const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            texts.append({ label->objectName() + QLatin1Char(' ') + label->text().left(40),
                p.color(group, label->foregroundRole()), background(label, QPalette::Window) });
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget);
                   button && !button->text().isEmpty()) {
            // A tool button on a tool bar is judged against what lies behind it, because it shows
            // no button face of its own while at rest. Other buttons are judged against the Button
            // colour.
            const bool flat = qobject_cast<QToolButton *>(button) && button->parentWidget()
                && button->parentWidget()->inherits("QToolBar");
            texts.append({ button->objectName() + QLatin1Char(' ') + button->text(),
                p.color(group, button->foregroundRole()),
                flat ? background(button, QPalette::Window) : p.color(group, QPalette::Button) });
        } else if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->title().isEmpty()) {
            texts.append(
                { box->title(), p.color(group, QPalette::WindowText), background(box, QPalette::Window) });
        } else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
            || qobject_cast<QTextEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget)) {
            texts.append({ widget->objectName() + QStringLiteral(" (text)"), p.color(group, QPalette::Text),
                p.color(group, QPalette::Base) });
        }
    }
    return texts;
}

// Two pages of grey, as the preview shows them.
class GreyPages : public ask::PageSet
{
public:
    // The title and the page count both end up in the name the preview test expects, "Page 1 of 2
    // of Phone Book". Changing either one breaks that comparison.
    QString title() const override { return QStringLiteral("Phone Book"); }
    int pageCount() const override { return 2; }
    // In points of 1/72 inch this is 8.5 by 11 inches, the US Letter size.
    QSizeF pageSizePoints(int) const override { return QSizeF(612, 792); }
    void paintPage(QPainter *painter, int, const QRectF &target) const override
    {
        painter->fillRect(target, QColor(80, 80, 80));
    }
};

} // namespace

// Qt Test runs the private slots as tests, and calls the slot with the matching _data name first
// to fill the rows. init() and cleanup() run around each row, so a row starts with fresh windows.
// The tests that visit many windows share everyWindow() for their rows and open() to bring a
// window up.
class tst_accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesMatchCaptions_data() { everyWindow(); }
    void namesMatchCaptions();
    void tabReachesEveryControlInScreenOrder_data() { everyWindow(); }
    void tabReachesEveryControlInScreenOrder();
    void noAccessKeyUsedTwice_data() { everyWindow(); }
    void noAccessKeyUsedTwice();
    void textsStandOut_data();
    void textsStandOut();

    void menusHaveOneAccessKeyEach();
    void mainTextLeavesOnCtrlTab();
    void tickListsLeaveOnTab_data();
    void tickListsLeaveOnTab();
    void picturesSayWhatTheyShow();
    void previewPageIsNamedAndItsTextsStandOut_data();
    void previewPageIsNamedAndItsTextsStandOut();
    void pictureChooserSpeaksAsItReads();
    void escapeClosesEveryModelessWindow_data();
    void escapeClosesEveryModelessWindow();
    void enterPressesTheDefaultButton_data();
    void enterPressesTheDefaultButton();

private:
    // These two are ordinary private methods because Qt Test would run them as tests if they were
    // slots.
    void everyWindow();
    QWidget *open(const QString &name);

    // A temporary folder for the settings, removed when the test object goes. It is declared
    // before m_windows and so outlives it.
    QTemporaryDir m_settingsFolder;
    WindowsFixture m_windows;
};

// Runs once, before any window exists. QSettings::setPath() does not affect QSettings objects
// already created, so it has to come first. Where the platform ignores the path for its native
// format, the names set above it still keep these settings apart.
void tst_accessibility::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("FendryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_accessibility"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
    // Fusion takes its colours from the palette and looks alike on each platform, which the
    // contrast checks depend on when they swap in the dark palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_accessibility::init() { m_windows.init(); }

// The palette belongs to the whole application. Without this reset a dark row would leave its
// colours to the next test.
void tst_accessibility::cleanup()
{
    m_windows.cleanup();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// The row's name and its value are the same text, and open() picks the window by it. A new entry
// must therefore be a name that open() or the fixture's make() knows.
void tst_accessibility::everyWindow()
{
    QTest::addColumn<QString>("window");
    // The main window also with pages built after it is: another layout chosen once it is up.
    for (const char *name : { "main window", "main window, layout 2", "main window, layout 7", "contactbook",
             "editcontact", "printcontactbook", "returnaddress", "importcontacts", "findduplicates",
             "printcontacts", "emailsettings", "emailcontacts2", "sendprogress", "sendresults", "ideas",
             "templates", "sidetitlewindow", "additionalimages", "borderimages", "about", "help" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Makes the named window, shows it and waits until it is active. Returns null if none was made,
// which the tests check at once. A wait that runs out only logs a warning, and the test goes on
// with the window as it is.
QWidget *tst_accessibility::open(const QString &name)
{
    QWidget *window = nullptr;
    if (name.startsWith(u"main window")) {
        // All main window rows start from the same window. For "main window, layout 7" the last
        // character gives the answer "7f", applied before the window is shown below. The plain row
        // has no "layout " in its name and keeps the layout it starts with.
        window = m_windows.make(QStringLiteral("main window"));
        // Another layout's page, built when that layout is first chosen.
        if (name.contains(u"layout "))
            window->findChild<editor::contactdetails *>()->applyTemplateAnswer(
                name.right(1) + QStringLiteral("f"));
    } else if (name == u"sendresults") {
        // This window is built from a result, so it gets one here: two contacts, both sent. keep()
        // hands it to the fixture along with the windows that make() creates.
        mail::SendOutcome outcome;
        outcome.contacts = 2;
        outcome.sent = 2;
        window = new mail::sendresults(outcome);
        m_windows.keep(window);
    } else {
        window = m_windows.make(name);
    }
    // The import window reads its file on a worker thread.
    auto *import = qobject_cast<contacts::importcontacts *>(window);
    // qWaitFor() keeps the event loop running while it waits, for up to a minute.
    if (import && !QTest::qWaitFor([import] { return !import->isReading(); }, 60000))
        qWarning("the import window is still reading its file");
    if (!window)
        return nullptr;
    window->show();
    window->activateWindow();
    // Qt reports a focus widget only for the active window, and the Tab, Escape and Enter tests
    // start from that widget.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(name));
    // Lets posted layout and paint work finish, so positions and texts read afterwards are
    // settled.
    QApplication::processEvents();
    return window;
}

// Mismatches are gathered and reported together, so one run shows all the faults of a window.
// After the check for an empty name, a control is judged by its own caption if it has one, else by
// its label, else, for a list, by the headings. Other controls only need some name.
void tst_accessibility::namesMatchCaptions()
{
    QFETCH(QString, window);
    QWidget *shownWindow = open(window);
    QVERIFY(shownWindow);
    QStringList faults;
    for (QWidget *control : controls(shownWindow)) {
        const QString name = spokenName(control);
        const QString where
            = QStringLiteral("%1 (%2)").arg(control->objectName(), control->metaObject()->className());
        if (name.trimmed().isEmpty()) {
            faults << where + QStringLiteral(" has no name");
            continue;
        }
        auto *button = qobject_cast<QAbstractButton *>(control);
        // What a sighted person reads is in the name (a name may say more: "Browse for picture 2").
        auto holds = [](const QString &name, const QString &caption) {
            // The test runs one way: the name may hold more than the caption, never less. The
            // caption "&Name:" is satisfied by the spoken "Contact name", since case and marks are
            // ignored.
            return asRead(name).contains(asRead(caption), Qt::CaseInsensitive);
        };
        // A caption of letters is what the control is called; "..." or a colour swatch says nothing.
        if (button && asRead(button->text()).contains(QRegularExpression(QStringLiteral("\\w")))) {
            // The button is judged by its own caption even when a label points to it. One that
            // reads "..." has no word character, fails the condition above and goes on to the
            // label branch.
            if (!holds(name, button->text()))
                faults << QStringLiteral("%1 reads \"%2\" but is spoken \"%3\"")
                              .arg(where, button->text(), name);
        } else if (QLabel *label = labelFor(control)) {
            // A combo box is spoken by its value, and by its label through the "labelled by" relation.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            // The interface cannot be null here: without one the name would have been empty, and
            // the loop would have moved on. The relation must lead to this very label object, so
            // another label with the same text does not count.
            bool labelled = false;
            for (const auto &[other, relation] : face->relations(QAccessible::Label))
                labelled = labelled || other->object() == label;
            if (!labelled && !qobject_cast<QAbstractItemView *>(control)) // Qt's tables carry no relations
                faults << QStringLiteral("%1 is not labelled by \"%2\"").arg(where, label->text());
            // A combo box is exempt because its name is its current value. The relation checked
            // above is what ties it to its label.
            if (!qobject_cast<QComboBox *>(control) && !holds(name, label->text()))
                faults << QStringLiteral("%1 is labelled \"%2\" but spoken \"%3\"")
                              .arg(where, label->text(), name);
        } else if (qobject_cast<QAbstractItemView *>(control)) {
            // A list without a label of its own is spoken as the heading over it, or the window's title.
            QStringList headings { asRead(shownWindow->windowTitle()) };
            for (QLabel *text : shownWindow->findChildren<QLabel *>()) {
                if (shown(text))
                    headings << asRead(text->text());
            }
            // Here the whole text must match a heading, not just a part of it, once marks and
            // closing colons are removed from both.
            if (!headings.contains(asRead(name)))
                faults << QStringLiteral("%1 is spoken \"%2\", which no heading reads").arg(where, name);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Presses Tab until the focus is back where it began, then checks two things: that no control was
// left out, and that the stops follow the screen. The walk may begin anywhere in the ring, since
// Tab is expected to go all the way round.
void tst_accessibility::tabReachesEveryControlInScreenOrder()
{
    QFETCH(QString, window);
    QWidget *shownWindow = open(window);
    QVERIFY(shownWindow);
    const QList<QWidget *> all = controls(shownWindow);
    QVERIFY(!all.isEmpty());
    // A window may open with the focus on nothing, or the focus may be in another window. The walk
    // needs a starting point inside this one.
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != shownWindow)
        all.first()->setFocus(Qt::TabFocusReason);
    QWidget *start = controlOf(QApplication::focusWidget(), all);
    QList<QWidget *> visited { start };
    // The limit keeps a walk through widgets outside the list from running on for ever. Ten
    // controls allow 4 * 10 + 8 = 48 steps.
    for (int step = 0; step < 4 * all.size() + 8; ++step) {
        QWidget *focused = QApplication::focusWidget();
        // The key goes to the widget that really has the focus, which may be the line inside a
        // combo box. Text boxes that type a tab get Ctrl+Tab, because plain Tab would change their
        // text and keep the focus.
        QTest::keyClick(focused, Qt::Key_Tab, typesTabs(focused) ? Qt::ControlModifier : Qt::NoModifier);
        QWidget *now = controlOf(QApplication::focusWidget(), all);
        if (now == start)
            break;
        // Meeting an earlier stop other than the start means Tab is caught in a smaller loop. With
        // stops A, B, C and then B again, A would never come round.
        QVERIFY2(!visited.contains(now),
            qPrintable(QStringLiteral("Tab goes round without coming back to the start, at %1")
                           .arg(now->objectName())));
        visited << now;
    }
    // Both sides of the comparison go through setOf(), so an option button that Tab passes over is
    // not missed as long as another button of its set was visited.
    QSet<QWidget *> reached;
    for (QWidget *control : std::as_const(visited))
        reached << setOf(control, all);
    QStringList missed;
    for (QWidget *control : all) {
        if (!reached.contains(setOf(control, all)))
            missed << QStringLiteral("%1 (%2, \"%3\")")
                          .arg(
                              control->objectName(), control->metaObject()->className(), spokenName(control));
    }
    QVERIFY2(missed.isEmpty(),
        qPrintable(QStringLiteral("Tab never reaches: ") + missed.join(QStringLiteral(", "))));
    // Reading order: a step never goes back up to a control entirely left of the one before.
    QStringList backwards;
    // Both positions are taken in window coordinates, since the two controls may have different
    // parents. From a control at (300, 200), a step to one at (10, 100) sized 100 by 24 is
    // reported: its bottom, 123, is above 200 and its right edge, 109, is left of 300. A step up
    // to (320, 100) is allowed, as it starts the next column.
    for (int i = 1; i < visited.size(); ++i) {
        const QRect before(visited.at(i - 1)->mapTo(shownWindow, QPoint()), visited.at(i - 1)->size());
        const QRect after(visited.at(i)->mapTo(shownWindow, QPoint()), visited.at(i)->size());
        if (after.bottom() < before.top() && after.right() < before.left())
            backwards << QStringLiteral("%1 -> %2")
                             .arg(visited.at(i - 1)->objectName(), visited.at(i)->objectName());
    }
    QVERIFY2(backwards.isEmpty(),
        qPrintable(QStringLiteral("Tab jumps back: ") + backwards.join(QStringLiteral(", "))));
}

// Collects the access keys of what is on show and reports a letter that occurs more than once.
// Widgets on hidden pages are skipped, so two pages that are never seen together may share a
// letter.
void tst_accessibility::noAccessKeyUsedTwice()
{
    QFETCH(QString, window);
    QWidget *shownWindow = open(window);
    QVERIFY(shownWindow);
    QMultiMap<QChar, QString> keys;
    // Keys are stored in lower case because Alt+S is the same key for "&Save" and "&send". The
    // full caption is kept as the value, so the report can name all the texts that compete.
    auto note = [&keys](const QString &text) {
        const QRegularExpressionMatch mark = QRegularExpression(QStringLiteral("&([^&])")).match(text);
        if (mark.hasMatch())
            keys.insert(mark.captured(1).at(0).toLower(), text);
    };
    for (QWidget *widget : shownWindow->findChildren<QWidget *>()) {
        if (!shown(widget))
            continue;
        // A label counts only if it has a buddy, because without one its mark leads to no control.
        // Tab bars and menu bars hold several captions in one widget, so their entries are noted
        // one by one. Only the top level of a menu bar is read here; the entries inside are
        // checked by menusHaveOneAccessKeyEach().
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            note(button->text());
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            note(label->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            note(box->title());
        else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs->tabText(i));
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions())
                note(action->text());
        }
    }
    QStringList twice;
    for (const QChar key : keys.uniqueKeys()) {
        if (keys.count(key) > 1)
            twice << QStringLiteral("Alt+%1: %2")
                         .arg(key.toUpper(), QStringList(keys.values(key)).join(QStringLiteral(", ")));
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
}

void tst_accessibility::textsStandOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("style");
    for (const char *name : { "main window", "contactbook", "editcontact", "printcontactbook",
             "returnaddress", "importcontacts", "findduplicates", "printcontacts", "emailsettings",
             "emailcontacts2", "sendprogress", "sendresults", "ideas", "templates", "sidetitlewindow",
             "additionalimages", "borderimages", "about", "help" }) {
        QTest::addRow("%s, light", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, dark", name) << QString::fromLatin1(name) << true;
    }
}

// The palette is set before the window opens, so colours that a window picks up while it is built
// come from the palette under test. cleanup() puts the standard one back.
void tst_accessibility::textsStandOut()
{
    QFETCH(QString, window);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    QWidget *shownWindow = open(window);
    QVERIFY(shownWindow);
    // The line saying how much of the main text prints, as it shows when the text is too long.
    for (QLabel *fit : shownWindow->findChildren<QLabel *>(QStringLiteral("fitline")))
        fit->setText(QStringLiteral("The last 3 lines do not print."));
    QStringList faint;
    for (const DrawnText &text : drawnTexts(shownWindow)) {
        const double ratio = contrast(text.text, text.behind);
        // A ratio of exactly 4.5 passes. Grey #777777 on white comes to about 4.48 and is
        // reported, with the ratio rounded to two decimals.
        if (ratio < 4.5)
            faint << QStringLiteral("%1: %2 on %3 is %4:1")
                         .arg(text.what, text.text.name(), text.behind.name())
                         .arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

// The menus are read from a main window that is never shown, since the actions exist once
// install() has run. Letters are compared within one menu only, because just one menu is open at a
// time, so the set starts empty for each.
void tst_accessibility::menusHaveOneAccessKeyEach()
{
    shell::MainWindow frame;
    shell::it::install(&frame, testFolders());
    for (QAction *pad : frame.menuBar()->actions()) {
        QMenu *menu = pad->menu();
        QVERIFY(menu);
        QSet<QChar> used;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Text after a tab is the shortcut shown at the right of an entry. "&Print\tCtrl+P" is
            // cut to "&Print", which gives the key p.
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            const QRegularExpressionMatch mark = QRegularExpression(QStringLiteral("&([^&])")).match(text);
            QVERIFY2(mark.hasMatch(), qPrintable(text + QStringLiteral(" has no access key")));
            const QChar key = mark.captured(1).at(0).toLower();
            QVERIFY2(!used.contains(key),
                qPrintable(QStringLiteral("%1 repeats Alt+%2 in %3").arg(text, key, pad->text())));
            used << key;
        }
    }
}

// Follows the focus out of the main text and back: Tab stays and types, Ctrl+Tab leaves forwards,
// Shift+Tab on the next control returns, and Ctrl+Shift+Tab leaves backwards. The steps build on
// each other, so their order matters.
void tst_accessibility::mainTextLeavesOnCtrlTab()
{
    QWidget *frame = open(QStringLiteral("main window"));
    QVERIFY(frame);
    auto *page = frame->findChild<editor::contactdetails *>()->currentPage();
    QPlainTextEdit *mainText = page->findChild<QPlainTextEdit *>(QStringLiteral("maintext"));
    QVERIFY(mainText);
    mainText->setFocus();
    QVERIFY(mainText->hasFocus());
    // The text may already hold tab characters, so the test looks for one more than before instead
    // of exactly one.
    const QString before = mainText->toPlainText();
    QTest::keyClick(mainText, Qt::Key_Tab);
    QVERIFY(mainText->hasFocus()); // a tab character in the main text
    QCOMPARE(mainText->toPlainText().count(QLatin1Char('\t')), before.count(QLatin1Char('\t')) + 1);
    QTest::keyClick(mainText, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!mainText->hasFocus());
    QWidget *next = QApplication::focusWidget();
    QVERIFY(next);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), mainText);
    QTest::keyClick(mainText, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!mainText->hasFocus());
    // A side text has no use for a tab character: Tab moves on.
    auto *side = page->findChild<editor::BoundTextEdit *>(QStringLiteral("sidetext1"));
    // Not each layout need show this box, so its part is skipped when it is absent or hidden.
    if (side && side->isVisible()) {
        side->setFocus();
        QTest::keyClick(side, Qt::Key_Tab);
        QVERIFY(!side->hasFocus());
    }
}

// The second column is the object name by which the test finds the list inside the window.
void tst_accessibility::tickListsLeaveOnTab_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::newRow("import") << "importcontacts"
                            << "importpreview";
    QTest::newRow("print to contacts") << "printcontacts"
                                       << "contactlist";
    QTest::newRow("e-mail") << "emailcontacts2"
                            << "contactlist";
}

// The list needs at least two rows and two columns, because the arrow steps go from cell (0, 0) to
// column 1 and then to row 1. The fixture's data has to supply them.
void tst_accessibility::tickListsLeaveOnTab()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    QWidget *shownWindow = open(window);
    QVERIFY(shownWindow);
    auto *view = shownWindow->findChild<QAbstractItemView *>(list);
    QVERIFY(view);
    view->setFocus();
    // Fixes the starting cell, so the two arrow steps have known targets whatever cell was current
    // when the window opened.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->currentIndex().column(), 1); // the arrows move between cells
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 1);
    // Qt's tables can use Tab to go from cell to cell, which would make a keyboard user step
    // through the whole list. One press must leave it from the middle, for a button or an entry
    // field.
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(!view->hasFocus());
    QVERIFY(qobject_cast<QAbstractButton *>(QApplication::focusWidget())
        || QApplication::focusWidget()->inherits("QLineEdit"));
}

void tst_accessibility::picturesSayWhatTheyShow()
{
    QWidget *window = open(QStringLiteral("ideas"));
    QVERIFY(window);
    QStringList names;
    for (QWidget *picture : window->findChildren<QWidget *>()) {
        // inherits() compares class names as text, so the namespace has to be part of it.
        if (picture->inherits("editor::PictureFrame"))
            names << spokenName(picture);
    }
    QCOMPARE(names.size(), 5);
    QCOMPARE(names.count(QStringLiteral("Picture")), 0);
    // A set drops duplicates, so equal sizes mean that no two pictures share a name. The line
    // before rules out the bare "Picture", which says nothing about the content.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size()); // each its own
}

void tst_accessibility::previewPageIsNamedAndItsTextsStandOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The preview is modal and preview() does not return until it is closed. The checks are therefore
// queued first and run inside the dialog's own event loop. They only gather results, which are
// compared after the dialog has gone.
void tst_accessibility::previewPageIsNamedAndItsTextsStandOut()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    QString pageName;
    QStringList faint;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Without this flag, a dialog that was never found would leave the list of faint texts
        // empty and look like a pass for the contrast check.
        seen = true;
        if (auto *view = dialog->findChild<QPrintPreviewWidget *>()) {
            // Has the pages laid out before the name is read, since the name states the page
            // number and the page count.
            view->updatePreview();
            if (auto *page = view->findChild<QGraphicsView *>())
                pageName = spokenName(page);
        }
        for (const DrawnText &text : drawnTexts(dialog)) {
            const double ratio = contrast(text.text, text.behind);
            if (ratio < 4.5)
                faint << QStringLiteral("%1: %2:1").arg(text.what).arg(ratio, 0, 'f', 2);
        }
        // Ends the dialog's event loop, which lets the preview() call below return.
        dialog->reject();
    });
    shell::QtAsker().preview(GreyPages());
    QVERIFY(seen);
    QCOMPARE(pageName, QStringLiteral("Page 1 of 2 of Phone Book"));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

// Writes a small picture of its own, so the chooser has a known file to preview. As with the print
// preview, the work inside the modal dialog is queued before the dialog opens.
void tst_accessibility::pictureChooserSpeaksAsItReads()
{
    const QString folder = m_windows.folders().root() + QStringLiteral("/photos");
    QDir().mkpath(folder);
    QImage photo(120, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(folder + QStringLiteral("/garden.jpg")));
    QString folderName, previewName;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // A combo box is spoken by its value (the folder) after the label it is labelled by.
        if (auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
            // The combo box's own name is the folder it shows, so the caption has to be fetched
            // from the label it is related to.
            for (const auto &[label, relation] :
                QAccessible::queryAccessibleInterface(lookIn)->relations(QAccessible::Label))
                folderName = label->text(QAccessible::Name);
        }
        // Typing the name stands in for picking the file in the list. The preview may be filled a
        // little later, so the next check polls for the picture before its name is read.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("garden.jpg"));
        auto *preview = dialog->findChild<QLabel *>(QStringLiteral("picturepreview"));
        QTRY_VERIFY(!preview->pixmap().isNull());
        previewName = spokenName(preview);
        dialog->reject();
    });
    // Returns once the queued code has rejected the dialog. The result is not used, as the test is
    // only about what was spoken.
    shell::PictureChooser::choose(nullptr, folder, testFolders());
    QCOMPARE(asRead(folderName), QStringLiteral("Look in"));
    QCOMPARE(previewName, QStringLiteral("Preview of garden.jpg"));
}

// The main window and the sending progress are left out of these rows, and the enlarged picture,
// which everyWindow() does not list, is added.
void tst_accessibility::escapeClosesEveryModelessWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name :
        { "contactbook", "editcontact", "printcontactbook", "returnaddress", "importcontacts",
            "findduplicates", "printcontacts", "emailsettings", "emailcontacts2", "sendresults", "ideas",
            "templates", "sidetitlewindow", "additionalimages", "borderimages", "about", "help", "oneimage" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Escape, pressed wherever the focus is when the window opens, closes the window as its close button does.
void tst_accessibility::escapeClosesEveryModelessWindow()
{
    QFETCH(QString, window);
    // A window may delete itself when it closes. QPointer then turns null, which counts as closed
    // below, where a plain pointer would be left dangling.
    QPointer<QWidget> opened = open(window);
    QVERIFY(opened);
    QWidget *focus = QApplication::focusWidget();
    // The key goes to the focused widget, as a real key press would. If the focus is nowhere or in
    // another window, the window itself receives it.
    QTest::keyClick(focus && focus->window() == opened ? focus : opened.data(), Qt::Key_Escape);
    // Polls, because closing and deleting may be finished only when the event loop runs again.
    QTRY_VERIFY2(opened.isNull() || !opened->isVisible(), qPrintable(window));
}

void tst_accessibility::enterPressesTheDefaultButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pressed"); ///< "closed", or what the window asked of the person
    QTest::newRow("enlarged picture: Close") << "oneimage"
                                             << "closed";
    QTest::newRow("Email Settings: OK") << "emailsettings"
                                        << "closed";
    QTest::newRow("contact-book printing: Preview / Print") << "printcontactbook"
                                                            << "preview";
    QTest::newRow("print to contacts: Preview / Print") << "printcontacts"
                                                        << "preview";
}

// Enter, pressed in a control that does not take it itself, presses the window's default button.
void tst_accessibility::enterPressesTheDefaultButton()
{
    // There are two kinds of outcome. "closed" means the window must go away; another word is the
    // kind of request that the scripted asker must have recorded.
    QFETCH(QString, window);
    QFETCH(QString, pressed);
    QPointer<QWidget> opened = open(window);
    QVERIFY(opened);
    // Forgets what was asked while the window opened, so what is found afterwards came from the
    // key press.
    m_windows.asker().clear();
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == opened ? focus : opened.data(), Qt::Key_Return);
    if (pressed == QLatin1String("closed")) {
        QTRY_VERIFY2(opened.isNull() || !opened->isVisible(), qPrintable(window));
        return;
    }
    // There is no waiting here, so the request must have been made by the time keyClick() returns.
    QVERIFY(!m_windows.asker().texts(pressed).isEmpty());
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file instead of a header.
QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
