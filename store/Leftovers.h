#pragma once

#include <QString>

namespace store {

/// Removes the program's own half-written files that a kill leaves behind in a folder: pages written
/// under a hidden temporary name (".newsletter3.jpg.Ab12Cd") in the working folder, tables built under a
/// temporary name ("contacts.db.part-4242") and write probes in the data folder. Only plain files of
/// this account that have not changed for a minute go: a younger one may be another copy of the program
/// writing it right now. Returns how many were removed.
int removeLeftovers(const QString &folder);

} // namespace store
