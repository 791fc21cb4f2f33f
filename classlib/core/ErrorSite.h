#pragma once

#include <QString>

namespace classlib {

/// Where an error happened: an error number when one is known, the running procedure and the line,
/// for the report of the global error handler.
struct ErrorSite
{
    int number = 0; ///< 0 when the error carries no number
    QString procedure;
    int line = 0;

    /// "Error 12 in procedure save, line 40"; the number is left out when unknown.
    QString describe() const;
};

} // namespace classlib

/// The site of the code that uses it, with an error number.
#define HV_ERROR_SITE(number) (::classlib::ErrorSite { (number), QString::fromLatin1(__func__), __LINE__ })
