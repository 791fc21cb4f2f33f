#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

namespace store {
class DataView;
}

namespace output {
class RenderContext;
}

namespace contacts {

/// The contact-book print run, without widgets: the seven report choices and the four steps that print
/// the ticked contacts through the scratch table `tcontacts5`.
class ContactBookPrint
{
public:
    struct Choice
    {
        QString caption; ///< the option's caption, exactly
        QString report; ///< the report layout it runs
        bool byBirthday = false;
    };

    /// The choices in the order the window shows them; the first is marked when the window opens.
    static const QList<Choice> &choices();
    static int choiceOf(const QString &report); ///< -1 when no choice runs that report

    /// Opens the tables the printing window works with (contacts, newsletter, the side titles, userdata),
    /// unbuffered, leaving `contacts` current.
    static void openTables(store::DataView &view);

    /// Steps one to three: `contacts` current on its first record; `tcontacts5` rebuilt from the ticked
    /// contacts (by birthday for the birthday list, otherwise in stored order); `tcontacts5` current on its
    /// first record with `newsletter` on its first record. Returns the number of contacts printed.
    static int prepare(store::DataView &view, const Choice &choice);

    /// The whole run: prepare, then the report of the choice over `tcontacts5` in the theme colour (a blank
    /// or empty colour prints without colour), shown through the Asker's preview; the pages paint through
    /// the context.
    static void run(store::DataView &view, const Choice &choice, const QString &themeColour,
        const std::shared_ptr<output::RenderContext> &context);
    /// The same with labels from the first free label of a partly used sheet (1-30) and everything
    /// moved by the printer's offset (millimetres right and down).
    static void run(store::DataView &view, const Choice &choice, const QString &themeColour,
        const std::shared_ptr<output::RenderContext> &context, int firstLabel,
        const QPointF &offsetMillimetres);
};

} // namespace contacts
