/*
 * Moves values between controls and whatever their control source names. namesProperty() picks the
 * path: a property goes to the form's binding object, anything else to a field that fieldTable()
 * looks up in the form's data view. pushActive() ends in write() and refresh() starts from read(),
 * so both directions resolve a source by the same rules.
 */
#include "ControlSource.h"

#include "Bindable.h"
#include "DataView.h"
#include "RecordForm.h"

#include <QObject>

namespace classlib {

namespace {

// Takes the part after the last dot: "thisform.changemade" gives "changemade".
QString propertyName(const QString &source) { return source.section(QLatin1Char('.'), -1).trimmed(); }

/// The table and field a field source names: "table.field", or "field" of the selected table.
store::Table *fieldTable(RecordForm &form, const QString &source, QString *field)
{
    store::DataView &view = form.dataView();
    const QString trimmed = source.trimmed();
    // "orders.total" splits into table "orders" and field "total". Without a dot the index is -1,
    // so mid(0) keeps the whole text as the field.
    const qsizetype dot = trimmed.lastIndexOf(QLatin1Char('.'));
    *field = trimmed.mid(dot + 1);
    store::Table *table = dot < 0 ? view.current() : view.table(trimmed.left(dot));
    // A missing table, no current record and an unknown field all give nullptr, which makes
    // write() do nothing and read() return an invalid value.
    if (!table || !table->hasCurrent() || table->def().fieldIndex(*field) < 0)
        return nullptr;
    return table;
}

} // namespace

void ControlSource::pushActive(RecordForm &form)
{
    Bindable *control = form.activeControl();
    if (!control)
        return;
    // The container's own source and value are used from here on, since a contained control
    // returns empty ones.
    if (control->controlSource().isEmpty() && control->bindingContainer())
        control = control->bindingContainer();
    const QString source = control->controlSource();
    if (!source.isEmpty())
        write(form, source, control->controlValue());
}

void ControlSource::write(RecordForm &form, const QString &source, const QVariant &value)
{
    if (namesProperty(source)) {
        if (QObject *object = form.bindingObject())
            object->setProperty(propertyName(source).toUtf8().constData(), value);
        return;
    }
    QString field;
    if (store::Table *table = fieldTable(form, source, &field)) {
        const QVariant current = table->value(field);
        // Compared as text, so the number 5 and the text "5" count as equal and leave the record
        // untouched.
        if (current.toString() != value.toString())
            table->setValue(field, value);
    }
}

QVariant ControlSource::read(RecordForm &form, const QString &source)
{
    if (namesProperty(source)) {
        QObject *object = form.bindingObject();
        return object ? object->property(propertyName(source).toUtf8().constData()) : QVariant();
    }
    QString field;
    store::Table *table = fieldTable(form, source, &field);
    return table ? table->value(field) : QVariant();
}

void ControlSource::refresh(RecordForm &form, Bindable &control)
{
    const QString source = control.controlSource();
    if (!source.isEmpty())
        control.showValue(read(form, source));
}

} // namespace classlib
