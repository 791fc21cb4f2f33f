/*
 * Edits one record of the "contacts" table at a time. Boxes are registered under their field names
 * and typing goes at once into the pending record, while showContact() fills the boxes from the
 * current record with m_loading set, so that filling is not taken for typing. Stepping and OK
 * first normalise the birthday, then refresh the table to see whether the contact was deleted
 * meanwhile, in which case offerToKeep() can save the typed values as a new contact. Closing goes
 * through closeEvent(), which reverts pending changes unless m_finished is set.
 */
#include "editcontact.h"

#include "Asker.h"
#include "Attempt.h"
#include "ContactPicture.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "PlainLabel.h"
#include "RenderContext.h"
#include "Table.h"
#include "oneimage.h"
#include "printcontactbook.h"
#include "slabel.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <QKeyEvent>

#include <algorithm>
#include <functional>

namespace contacts {

editcontact::editcontact(std::shared_ptr<output::RenderContext> context, qint64 recno,
    const QString &themeColour, bool hasThemeColour, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(std::move(context))
    , m_view(std::make_unique<store::DataView>(m_context->folders().data()))
    , m_themeColour(themeColour)
    , m_hasThemeColour(hasThemeColour)
{
    setObjectName(QStringLiteral("editcontact"));
    setWindowTitle(tr("Edit Contact"));
    setAttribute(Qt::WA_DeleteOnClose);
    // m_table is a plain pointer to a table of this window's own view, so it must not be used
    // after m_view is gone. With buffering by record, a change waits in the table until the record
    // is left or committed.
    m_table = &m_view->open(QStringLiteral("contacts"), store::Buffering::Record);
    const bool found = m_table->goTo(recno);
    connect(m_table, &store::Table::implicitCommitFailed, this, &editcontact::showConflict);

    auto *top = new QHBoxLayout;
    top->addWidget(makeFields(), 1);
    top->addWidget(makePicturePanel());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(makeTabs(), 1);
    layout->addWidget(makeButtons());
    resize(620, 520);
    if (!found) {
        // Deleted meanwhile (or never there): show nothing rather than another contact, and go away.
        m_table->setBuffering(store::Buffering::None);
        // This stays set for the rest of the window's short life, so nothing in the boxes can be
        // written to whatever record the table stands on.
        m_loading = true;
        setEnabled(false);
        ask::asker().notice(tr("This contact no longer exists."));
        // Closing deletes the window (WA_DeleteOnClose), and the caller is still inside the new
        // expression here, so the close waits for the event loop.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // Runs last because it uses the boxes, the picture, the step buttons and the position label,
    // which the make functions above create.
    showContact();
}

// Defined here and not in the header, because destroying m_view needs the complete DataView type,
// which the header only declares.
editcontact::~editcontact() = default;

// Makes a one-line box bound to a field and registers it in m_lines, the list through which
// showContact() fills the boxes and typed() reads them. A box made without this would be neither
// filled nor kept when a deleted contact is rescued.
QLineEdit *editcontact::addLine(const QString &field)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(field);
    m_lines.append({ field, edit });
    // textEdited comes from the person's typing and not from setText(). Code that sets the text
    // itself must therefore store the value too, as chooseBirthday() does.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) {
        if (!m_loading && m_table->hasCurrent())
            m_table->setValue(field, text);
    });
    return edit;
}

// The counterpart of addLine() for multi-line boxes, registered in m_texts.
QPlainTextEdit *editcontact::addText(const QString &field)
{
    auto *edit = new QPlainTextEdit(this);
    edit->setObjectName(field);
    edit->setTabChangesFocus(true);
    m_texts.append({ field, edit });
    // QPlainTextEdit has no signal for typing alone: textChanged also fires on setPlainText().
    // Without the m_loading test, showing a contact would write its own values back and mark it as
    // changed.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, field, edit] {
        if (!m_loading && m_table->hasCurrent())
            m_table->setValue(field, edit->toPlainText());
    });
    return edit;
}

QWidget *editcontact::makeFields()
{
    auto *box = new QWidget(this);
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QString, QString>> rows = {
        { tr("First Name:"), QStringLiteral("fname") },
        { tr("Last Name:"), QStringLiteral("lname") },
        { tr("Home Phone:"), QStringLiteral("hphone") },
        { tr(" Work Phone:"), QStringLiteral("cophone") },
        { tr("Cell Phone:"), QStringLiteral("cellphone") },
        { tr("Fax:"), QStringLiteral("fax") },
        { tr("E-mail:"), QStringLiteral("email") },
    };
    for (const auto &[caption, field] : rows) {
        auto *label = shell::plainLabel(caption, box);
        QLineEdit *edit = addLine(field);
        label->setBuddy(edit);
        // The spoken name is the caption without its padding and colon: " Work Phone:" is trimmed
        // to "Work Phone:" and then loses its last character, giving "Work Phone". A new caption
        // therefore has to end in a colon.
        edit->setAccessibleName(caption.trimmed().chopped(1));
        form->addRow(label, edit);
    }
    return box;
}

QWidget *editcontact::makePicturePanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picture = new ContactPicture(m_context->folders(), panel);
    m_picture->setFixedSize(180, 180);
    layout->addWidget(m_picture);
    auto *browse = new QPushButton(tr(" Browse"), panel);
    browse->setObjectName(QStringLiteral("browse"));
    auto *enlarge = new QPushButton(tr(" Enlarge"), panel);
    enlarge->setObjectName(QStringLiteral("enlarge"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(browse);
    buttons->addWidget(enlarge);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(browse, &QPushButton::clicked, this, &editcontact::browse);
    connect(enlarge, &QPushButton::clicked, this, &editcontact::enlarge);
    return panel;
}

QTabWidget *editcontact::makeTabs()
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    QPlainTextEdit *address = addText(QStringLiteral("address"));
    address->setAccessibleName(tr("Address"));
    tabs->addTab(address, tr("Address"));
    QPlainTextEdit *notes = addText(QStringLiteral("notes"));
    notes->setAccessibleName(tr("Notes"));
    tabs->addTab(notes, tr("Notes"));
    tabs->addTab(makeBirthdayPage(tabs), tr("Birthday / Interest"));
    tabs->setCurrentIndex(0);
    return tabs;
}

QWidget *editcontact::makeBirthdayPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    auto *birthdayLabel = new classlib::slabel(tr("Birthday:"), page);
    birthdayLabel->setObjectName(QStringLiteral("birthdayLabel"));
    // Using addLine() puts the birthday among m_lines, so it is shown and rescued like the other
    // fields. The raw text goes into the record while typing; storeBirthday() replaces it with the
    // normal form when editing ends.
    m_birthday = addLine(QStringLiteral("birthday"));
    m_birthday->setParent(page);
    m_birthday->setAccessibleName(tr("Birthday"));
    m_birthday->setMaximumWidth(160);
    birthdayLabel->setBuddy(m_birthday);
    connect(m_birthday, &QLineEdit::editingFinished, this, &editcontact::storeBirthday);
    auto *calendar = new QToolButton(page);
    calendar->setObjectName(QStringLiteral("birthdaycalendar"));
    calendar->setText(tr("Calendar\u2026"));
    calendar->setToolTip(tr("Choose the birthday from a calendar"));
    calendar->setAccessibleName(tr("Choose the birthday from a calendar"));
    connect(calendar, &QToolButton::clicked, this, [this, calendar] { chooseBirthday(calendar); });
    auto *interestLabel = shell::plainLabel(tr("Interest:"), page);
    QPlainTextEdit *interest = addText(QStringLiteral("interest"));
    interest->setParent(page);
    interest->setAccessibleName(tr("Interest"));
    interestLabel->setBuddy(interest);
    grid->addWidget(birthdayLabel, 0, 0);
    auto *birthdayRow = new QHBoxLayout;
    birthdayRow->addWidget(m_birthday);
    birthdayRow->addWidget(calendar);
    birthdayRow->addStretch(1);
    grid->addLayout(birthdayRow, 0, 1);
    grid->addWidget(interestLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(interest, 1, 1);
    return page;
}

QWidget *editcontact::makeButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Buttons and the position label share one row, so the order of the calls below is the order
    // on screen.
    auto add = [&](const QString &caption, const QString &name, const std::function<void()> &action) {
        auto *button = new QPushButton(caption, row);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
        return button;
    };
    m_previous = add(tr("<"), QStringLiteral("previous"), [this] { step(false); });
    m_previous->setAccessibleName(tr("Previous contact"));
    m_next = add(tr(">"), QStringLiteral("next"), [this] { step(true); });
    m_next->setAccessibleName(tr("Next contact"));
    m_position = shell::plainLabel(QString(), row);
    m_position->setObjectName(QStringLiteral("position"));
    layout->addWidget(m_position);
    layout->addStretch();
    add(tr(" Preview / Print"), QStringLiteral("previewprint"), [this] { previewPrint(); });
    add(tr("OK"), QStringLiteral("ok"), [this] { accept(); })->setDefault(true);
    add(tr("  Cancel"), QStringLiteral("cancel"), [this] { cancel(); });
    return row;
}

// Fills the whole window from the table's current record; with no current record, the boxes are
// emptied and both step buttons go grey. It reads the table anew each time, so it is also right
// after a step that did not move.
void editcontact::showContact()
{
    m_loading = true;
    const bool has = m_table->hasCurrent();
    for (const auto &[field, edit] : std::as_const(m_lines)) {
        edit->setText(has ? m_table->text(field) : QString());
        // setText() leaves the cursor at the end, which would show the tail of a text longer than
        // its box.
        edit->setCursorPosition(0);
    }
    for (const auto &[field, edit] : std::as_const(m_texts))
        edit->setPlainText(has ? m_table->text(field) : QString());
    m_picture->setPicture(has ? m_table->text(QStringLiteral("cimage")) : QString());
    m_loading = false;
    // position() counts from 0. In a table of three, position 0 reads "1 of 3" with "<" disabled,
    // and position 2 reads "3 of 3" with ">" disabled, since 2 + 1 is not below 3.
    const int pos = m_table->position();
    const int count = m_table->count();
    m_position->setText(has ? tr("%1 of %2").arg(pos + 1).arg(count) : QString());
    m_previous->setEnabled(has && pos > 0);
    m_next->setEnabled(has && pos + 1 < count);
}

// Refreshes the table first, because a deletion made elsewhere shows up in recnos() only then.
// This means the record order may differ after the call. A recno of 0 or less stands for no stored
// record and is never reported as gone.
bool editcontact::isGone(qint64 recno)
{
    m_table->refresh();
    return recno > 0 && !m_table->recnos().contains(recno);
}

// Collects the values from the boxes and not from the table, keyed by field name: eight lines,
// three texts and the picture. They can then be carried over to a new record after the old one is
// reverted.
QHash<QString, QString> editcontact::typed() const
{
    QHash<QString, QString> values;
    for (const auto &[field, edit] : m_lines)
        values.insert(field, edit->text());
    for (const auto &[field, edit] : m_texts)
        values.insert(field, edit->toPlainText());
    values.insert(QStringLiteral("cimage"), m_picture->picture());
    return values;
}

// Returns true only when the typed values were stored as a new contact. If nothing was pending,
// the person is just told of the deletion. In both cases the pending changes of the deleted record
// are dropped first, so that no later commit tries to store them.
bool editcontact::offerToKeep(qint64 gone)
{
    // The contact was deleted while it was open here: what was typed into it is not thrown away unasked.
    const bool typedSomething = m_table->isPending(gone);
    // The values and the pending state are taken before revertAll(), which clears that state.
    const QHash<QString, QString> values = typed();
    m_table->revertAll();
    if (!typedSomething) {
        ask::asker().notice(tr("This contact was deleted meanwhile."));
        return false;
    }
    const ask::Asker::Button answer = ask::asker().message(windowTitle(),
        tr("This contact was deleted meanwhile, in the contact book or by another copy of the program.\n"
           "Keep what you typed as a new contact?"),
        ask::Asker::Buttons::YesNo, ask::Asker::Icon::Exclamation, ask::Asker::Button::Yes);
    if (answer != ask::Asker::Button::Yes)
        return false;
    if (m_table->append() <= 0)
        return false;
    // The hash has no fixed order, which does no harm here, as each field is set once. The record
    // number is not among the values, so the new contact keeps the one append() gave it.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_table->setValue(it.key(), it.value());
    if (const store::CommitResult stored = m_table->commit(true); !stored) {
        ask::asker().message(
            windowTitle(), stored.failure.sentence, ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
        return false;
    }
    return true;
}

// A calendar drops down below its button, opening on the birthday in the box (today while there is
// none); the day clicked (or chosen with the keys and Enter) goes into the box as it is stored, and
// Escape or a click elsewhere leaves the box as it was. Typing is taken as before.
void editcontact::chooseBirthday(QWidget *button)
{
    auto *popup = new QFrame(this, Qt::Popup);
    popup->setObjectName(QStringLiteral("birthdaypopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto *calendar = new QCalendarWidget(popup);
    calendar->setObjectName(QStringLiteral("birthdaypicker"));
    calendar->setAccessibleName(tr("Birthday"));
    calendar->setGridVisible(true);
    calendar->setMinimumDate(QDate(1900, 1, 1));
    calendar->setSelectedDate(
        store::birthdayDate(m_birthday->text(), m_view->settings()).value_or(QDate::currentDate()));
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(calendar);
    // Closing comes first but does not end the lambda's life: WA_DeleteOnClose deletes the popup
    // later, from the event loop. The current record is tested again because the popup was open in
    // the meantime.
    const auto take = [this, popup](QDate date) {
        popup->close();
        if (!m_table->hasCurrent())
            return;
        m_birthday->setText(store::birthdayText(date));
        // setText() emits no textEdited, so without this call the chosen day would stand in the
        // box but never reach the record.
        storeBirthday();
        m_birthday->setFocus();
    };
    connect(calendar, &QCalendarWidget::clicked, popup, take);
    // A click on a day gives clicked, the Enter key gives activated. The popup is the context of
    // both connections, so they end with it.
    connect(calendar, &QCalendarWidget::activated, popup, take);
    // The size has to be settled before the popup is shown, since the placing below counts with
    // its width and height.
    popup->adjustSize();
    // Below the button, kept on its screen.
    QPoint at = button->mapToGlobal(QPoint(0, button->height()));
    if (const QScreen *screen = button->screen()) {
        const QRect room = screen->availableGeometry();
        // Example: on a screen from 0 to 1919, a popup 300 wide wanted at x 1800 moves left to
        // 1619. The inner qMax keeps the upper bound from falling below the lower one when the
        // popup is wider than the screen.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - popup->width())));
        // With no room below, the popup goes above the button: for a screen bottom of 1039, a
        // button top of 1000 and a height of 200, it is placed at 800, and never higher than the
        // top of the screen.
        if (at.y() + popup->height() > room.bottom())
            at.setY(qMax(room.top(), button->mapToGlobal(QPoint()).y() - popup->height()));
    }
    popup->move(at);
    popup->show();
    calendar->setFocus();
}

// Brings the birthday into its stored form in both record and box. It runs when editing of the box
// ends and again before stepping and OK, so these do not depend on the box having lost the focus.
// Running it twice changes nothing more once the text is normal.
void editcontact::storeBirthday()
{
    if (!m_table->hasCurrent())
        return;
    const QString typed = m_birthday->text();
    const QString normal = store::normaliseBirthday(typed, m_view->settings());
    // Setting the value only when it differs keeps a contact whose birthday was not touched from
    // counting as changed.
    if (normal != m_table->text(QStringLiteral("birthday")))
        m_table->setValue(QStringLiteral("birthday"), normal);
    if (normal != typed) {
        m_loading = true;
        m_birthday->setText(normal);
        m_loading = false;
    }
}

// Moves by record number and not by position, because the refresh in isGone() may have taken out
// the current record and others around it. Leaving a changed record stores it; if that fails,
// showConflict() is told through the table's signal, and showContact() then shows whichever record
// is current.
void editcontact::step(bool forward)
{
    storeBirthday();
    const qint64 before = m_table->recno();
    // Contacts deleted since the editor opened (here, in the contact book or by another copy of the
    // program) are stepped over; typing made in one that went is offered back as a new contact.
    if (isGone(before) && offerToKeep(before)) {
        showContact();
        return;
    }
    // Both searches need the numbers in ascending order. They also work when the old number is no
    // longer in the list; a target of 0 means there is no record on that side.
    const QList<qint64> &order = m_table->recnos();
    qint64 target = 0;
    if (forward) {
        // The first number above the old one: with 2, 5, 9 and the old number 5, this finds 9, and
        // the same if 5 was deleted.
        const auto it = std::upper_bound(order.cbegin(), order.cend(), before);
        target = it == order.cend() ? 0 : *it;
    } else {
        // The last number below the old one: with 2, 5, 9 and the old number 5, lower_bound finds
        // 5 and the entry before it is 2. With 5 deleted, it finds 9, and the entry before it is
        // again 2.
        const auto it = std::lower_bound(order.cbegin(), order.cend(), before);
        target = it == order.cbegin() ? 0 : *(it - 1);
    }
    // Without a target the window stays on its record if that still exists. If it went, the
    // nearest remaining one is taken: stepping forward from a deleted 9 with 2 and 5 left ends on
    // 5.
    if (target > 0)
        m_table->goTo(target);
    else if (!m_table->recnos().contains(before) && !order.isEmpty())
        forward ? m_table->last() : m_table->first();
    showContact();
}

void editcontact::browse()
{
    const QString path = ask::asker().choosePicture(QString());
    if (path.isEmpty() || !m_table->hasCurrent())
        return;
    // The record and the picture panel are set together, as typed() later reads the path from the
    // panel.
    m_table->setValue(QStringLiteral("cimage"), path);
    m_picture->setPicture(path);
}

void editcontact::enlarge()
{
    shell::attempt(this, [&] {
        // The new window gets this window's parent, not the editor itself, so closing the editor
        // does not take the picture away.
        auto *window
            = new oneimage(m_table->hasCurrent() ? m_table->text(QStringLiteral("cimage")) : QString(),
                m_context->folders(), parentWidget());
        window->show();
    });
}

// Stores and closes. When the commit fails, the window stays open with m_finished still false, so
// the person can try again or cancel, and cancelling still reverts.
void editcontact::accept()
{
    storeBirthday();
    if (const qint64 recno = m_table->recno(); isGone(recno)) {
        offerToKeep(recno);
        m_finished = true;
        close();
        return;
    }
    const store::CommitResult result = m_table->commitAll(true);
    if (!result.ok) {
        ask::asker().message(windowTitle(),
            tr("The contact could not be stored: %1").arg(result.failure.sentence), ask::Asker::Buttons::Ok,
            ask::Asker::Icon::Critical);
        return;
    }
    // Set before close(), so that closeEvent() has nothing left to revert.
    m_finished = true;
    close();
}

// Needs no revert of its own, since closeEvent() does it for every way of closing that did not
// pass through accept().
void editcontact::cancel() { close(); }

void editcontact::previewPrint()
{
    shell::attempt(this, [&] {
        auto *window = new printcontactbook(m_themeColour, m_hasThemeColour, m_context, parentWidget());
        window->show();
        close();
    });
}

// Keys arrive here when the focused child did not use them. A line box passes Enter on after it
// has reported the end of editing, so a typed birthday is already normalised by then.
void editcontact::keyPressEvent(QKeyEvent *event)
{
    // Enter is "OK" except in the multi-line boxes, where it starts a new line; Escape is "  Cancel".
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPlainTextEdit *>(focusWidget())) {
        accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The window never refuses to close. Setting the flag after the revert keeps a second close event
// from reverting again.
void editcontact::closeEvent(QCloseEvent *event)
{
    if (!m_finished) {
        m_table->revertAll();
        m_finished = true;
    }
    event->accept();
}

// Called when the table could not store a record on its own while moving away from it. With
// conflicts listed, another writer changed the same fields, and their names are joined, as in
// "hphone, notes"; with none, the failure's own sentence is shown.
void editcontact::showConflict(const store::CommitResult &result)
{
    QStringList fields;
    for (const store::FieldConflict &conflict : result.conflicts)
        fields << conflict.field;
    const QString text = result.conflicts.isEmpty()
        ? tr("The contact could not be stored: %1\nYour changes are kept.").arg(result.failure.sentence)
        : tr("Someone else changed this contact while you were editing it (%1).\n"
             "Your changes are kept: press OK to store them over the other changes, "
             "or Cancel to drop them.")
              .arg(fields.join(QStringLiteral(", ")));
    ask::asker().message(windowTitle(), text, ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
}

} // namespace contacts
