/*
 * Runs a record window's actions inside one error wrapper: each action hands a lambda to
 * guarded(), which turns a thrown exception into a report naming its place in the code. Navigation
 * goes through target(), so it can move a window other than this one. The constructor sets the
 * toolbar's class name, which initialise() later reads to claim the shared toolbar.
 */
#include "hvfr2wtb.h"

#include "Application.h"
#include "Asker.h"
#include "ConflictSave.h"
#include "DataView.h"
#include "Navigator.h"
#include "StoreError.h"
#include "hvmethods.h"
#include <QCoreApplication>

namespace classlib {

namespace {

enum ErrorNumber { StoreFailure = 1, ProgramFailure = 2 };

} // namespace

hvfr2wtb::hvfr2wtb(const QString &dataFolder, QWidget *parent)
    : FormWidget(nullptr, dataFolder, parent)
{
    setObjectName(QStringLiteral("hvfr2wtb"));
    setCtoolbar(QStringLiteral("tbrbasenav"));
    shell::Application::setHandlerEnabled(true);
}

void hvfr2wtb::initialise()
{
    // Without a current table only the toolbar is claimed. A primary table already set keeps its
    // place, though the selected table is still switched to table buffering.
    if (store::Table *selected = dataView().current()) {
        selected->setBuffering(store::Buffering::Table);
        if (primarytable().isEmpty())
            setPrimarytable(selected->name());
    }
    m_toolbar.show(ctoolbar());
}

void hvfr2wtb::guarded(const ErrorSite &site, const std::function<void()> &work)
{
    // The site is const, so each handler numbers a copy: 1 for a store error, 2 for another
    // standard exception. Anything not derived from these types passes on to the caller.
    try {
        work();
    } catch (const store::StoreError &error) {
        ErrorSite where = site;
        where.number = StoreFailure;
        shell::Application::reportError(error.message(), where.describe());
    } catch (const std::exception &error) {
        ErrorSite where = site;
        where.number = ProgramFailure;
        shell::Application::reportError(QString::fromLocal8Bit(error.what()), where.describe());
    }
}

FormWidget *hvfr2wtb::target()
{
    // The cast gives null both without an active window and for one that is not a FormWidget;
    // either way this window is the target.
    auto *active = dynamic_cast<FormWidget *>(RecordForm::active());
    return active ? active : this;
}

void hvfr2wtb::first()
{
    guarded(HV_ERROR_SITE(0), [this] { Navigator::navigate(*target(), Navigator::Move::First); });
}

void hvfr2wtb::previous()
{
    guarded(HV_ERROR_SITE(0), [this] { Navigator::navigate(*target(), Navigator::Move::Previous); });
}

void hvfr2wtb::next()
{
    guarded(HV_ERROR_SITE(0), [this] { Navigator::navigate(*target(), Navigator::Move::Next); });
}

void hvfr2wtb::last()
{
    guarded(HV_ERROR_SITE(0), [this] { Navigator::navigate(*target(), Navigator::Move::Last); });
}

void hvfr2wtb::save()
{
    guarded(HV_ERROR_SITE(0), [] {
        RecordForm *form = RecordForm::active();
        if (!form) {
            ask::asker().message(ConflictSave::title(),
                QCoreApplication::translate("classlib", "No form active!"), ask::Asker::Buttons::Ok,
                ask::Asker::Icon::None);
            return;
        }
        form->refocus();
        hvmethods().hvsave();
        // Reached only when nothing above threw, so after a reported error changemade keeps its
        // value.
        form->setChangemade(false);
    });
}

void hvfr2wtb::revert()
{
    guarded(HV_ERROR_SITE(0), [this] { revertCurrent(); });
}

} // namespace classlib
