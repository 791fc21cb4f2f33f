#pragma once

// libcurl and OpenSSL's libcrypto, with the twenty-odd libraries they bring (TLS, Kerberos, LDAP, SSH,
// HTTP/2), are needed only to send mail, test a server and reach an online address book, never by the
// first window. They are not linked: LateCurl.cpp and LateCrypto.cpp define the functions this program
// calls, each of which opens its library the first time one of them is called and passes the call on.
// Every function may be called from any thread.

namespace mail::late {

/// The library with this file name (its soname), opened on the first call and kept for the run;
/// nullptr when it cannot be opened.
void *library(const char *soname);

/// The address of `name` in that library, nullptr when it is not there.
void *symbol(const char *soname, const char *name);

} // namespace mail::late

// Defines `name` (a function the library's header declares) to pass its call to the library's own,
// looked up once; `failed` is what it returns when the library cannot be opened.
#define FENDRY_LATE_FUNCTION(soname, result, failed, name, parameters, arguments)                            \
    result name parameters                                                                                   \
    {                                                                                                        \
        static const auto real = reinterpret_cast<decltype(&name)>(mail::late::symbol(soname, #name));       \
        if (!real)                                                                                           \
            return failed;                                                                                   \
        return real arguments;                                                                               \
    }
