#include "LateLibrary.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <dlfcn.h>

namespace mail::late {

void *library(const char *soname)
{
    // Thread rule: the table is filled under the lock, by whichever thread asks first for a library.
    static QMutex lock;
    static QHash<QByteArray, void *> opened;
    const QMutexLocker locked(&lock);
    const QByteArray name(soname);
    auto found = opened.find(name);
    if (found == opened.end()) {
        void *handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            qWarning("Could not load %s: %s", soname, dlerror());
        found = opened.insert(name, handle);
    }
    return found.value();
}

void *symbol(const char *soname, const char *name)
{
    void *handle = library(soname);
    return handle ? dlsym(handle, name) : nullptr;
}

} // namespace mail::late
