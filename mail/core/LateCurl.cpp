// libcurl's functions as this program calls them, each passed on to libcurl, which is opened the first time
// one is called (LateLibrary.h). Without libcurl, a transfer fails as curl's own failed start-up would.
#include "LateLibrary.h"

#include <curl/curl.h>

#include <cstdarg>

namespace {

// Handed to library() by each wrapper below, the two written by hand included, so they all work on
// the same opened libcurl and its handles can pass from one to another.
const char *const curl = FENDRY_CURL_SONAME;

} // namespace

extern "C" {

// The fallbacks follow the return type: CURLE_FAILED_INIT for CURLcode, CURLM_INTERNAL_ERROR for
// CURLMcode, nullptr for handles and lists. curl_easy_strerror returns a fixed sentence instead,
// whatever the code, so a caller can print it without a null check. dlsym searches the library's
// own handle, so it finds curl's function and not the wrapper of the same name defined here.
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_global_init, (long flags), (flags))
FENDRY_LATE_FUNCTION(curl, CURL *, nullptr, curl_easy_init, (), ())
FENDRY_LATE_FUNCTION(curl, void, void(), curl_easy_cleanup, (CURL * handle), (handle))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_easy_perform, (CURL * handle), (handle))
FENDRY_LATE_FUNCTION(
    curl, curl_slist *, nullptr, curl_slist_append, (curl_slist * list, const char *text), (list, text))
FENDRY_LATE_FUNCTION(curl, void, void(), curl_slist_free_all, (curl_slist * list), (list))
FENDRY_LATE_FUNCTION(curl, curl_mime *, nullptr, curl_mime_init, (CURL * handle), (handle))
FENDRY_LATE_FUNCTION(curl, void, void(), curl_mime_free, (curl_mime * mime), (mime))
FENDRY_LATE_FUNCTION(curl, curl_mimepart *, nullptr, curl_mime_addpart, (curl_mime * mime), (mime))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_mime_data,
    (curl_mimepart * part, const char *data, size_t size), (part, data, size))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_mime_data_cb,
    (curl_mimepart * part, curl_off_t size, curl_read_callback read, curl_seek_callback seek,
        curl_free_callback release, void *argument),
    (part, size, read, seek, release, argument))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_mime_encoder,
    (curl_mimepart * part, const char *encoding), (part, encoding))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_mime_filedata,
    (curl_mimepart * part, const char *file), (part, file))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_mime_filename,
    (curl_mimepart * part, const char *file), (part, file))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_mime_headers,
    (curl_mimepart * part, curl_slist *headers, int takeOwnership), (part, headers, takeOwnership))
FENDRY_LATE_FUNCTION(curl, CURLcode, CURLE_FAILED_INIT, curl_mime_subparts,
    (curl_mimepart * part, curl_mime *subparts), (part, subparts))
FENDRY_LATE_FUNCTION(
    curl, CURLcode, CURLE_FAILED_INIT, curl_mime_type, (curl_mimepart * part, const char *type), (part, type))
FENDRY_LATE_FUNCTION(curl, CURLM *, nullptr, curl_multi_init, (), ())
FENDRY_LATE_FUNCTION(curl, CURLMcode, CURLM_INTERNAL_ERROR, curl_multi_cleanup, (CURLM * multi), (multi))
FENDRY_LATE_FUNCTION(curl, CURLMcode, CURLM_INTERNAL_ERROR, curl_multi_add_handle,
    (CURLM * multi, CURL *handle), (multi, handle))
FENDRY_LATE_FUNCTION(curl, CURLMcode, CURLM_INTERNAL_ERROR, curl_multi_remove_handle,
    (CURLM * multi, CURL *handle), (multi, handle))
FENDRY_LATE_FUNCTION(curl, CURLMcode, CURLM_INTERNAL_ERROR, curl_multi_perform, (CURLM * multi, int *running),
    (multi, running))
FENDRY_LATE_FUNCTION(curl, CURLMcode, CURLM_INTERNAL_ERROR, curl_multi_poll,
    (CURLM * multi, curl_waitfd extra[], unsigned int extraCount, int timeoutMs, int *ready),
    (multi, extra, extraCount, timeoutMs, ready))
FENDRY_LATE_FUNCTION(
    curl, CURLMsg *, nullptr, curl_multi_info_read, (CURLM * multi, int *left), (multi, left))
FENDRY_LATE_FUNCTION(
    curl, const char *, "libcurl could not be loaded", curl_easy_strerror, (CURLcode code), (code))

// The two calls that take their value through "...": each option or information number says the type
// of the one value that follows it (curl.h, CURLOPTTYPE_*), which is passed on as that type.
CURLcode curl_easy_setopt(CURL *handle, CURLoption option, ...)
{
    using Real = CURLcode (*)(CURL *, CURLoption, ...);
    // The pointer type keeps the "..." because a variadic function must be called as one; some
    // platforms pass such arguments differently. The static is set once, even when several threads
    // arrive together.
    static const auto real = reinterpret_cast<Real>(mail::late::symbol(curl, "curl_easy_setopt"));
    if (!real)
        return CURLE_FAILED_INIT;
    // The type bases rise in steps of 10000, so the first bound above the option decides, and the
    // tests must stay in this order. CURLOPT_TIMEOUT (13) is read as long, CURLOPT_URL (10002) as
    // a pointer, CURLOPT_WRITEFUNCTION (20011) as a function pointer and CURLOPT_INFILESIZE_LARGE
    // (30115) as curl_off_t. Callers must pass exactly that type: a plain int for a long option is
    // undefined behaviour, hence 1L and not 1.
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(handle, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(handle, option, va_arg(values, void *));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(handle, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(handle, option, va_arg(values, curl_off_t));
    else
        result = real(handle, option, va_arg(values, void *));
    // va_end has to run in the function that called va_start, so the result is held until after
    // it.
    va_end(values);
    return result;
}

CURLcode curl_easy_getinfo(CURL *handle, CURLINFO info, ...)
{
    using Real = CURLcode (*)(CURL *, CURLINFO, ...);
    static const auto real = reinterpret_cast<Real>(mail::late::symbol(curl, "curl_easy_getinfo"));
    // Leaves before va_start, so there is no list to end; the caller's variable is not written and
    // keeps its old value.
    if (!real)
        return CURLE_FAILED_INIT;
    // One void * covers the different targets, such as long * for CURLINFO_RESPONSE_CODE, since
    // only the address is passed on. The caller must point at the type that the information number
    // asks for.
    va_list values;
    va_start(values, info);
    // Every piece of information is written through a pointer.
    const CURLcode result = real(handle, info, va_arg(values, void *));
    va_end(values);
    return result;
}

} // extern "C"
