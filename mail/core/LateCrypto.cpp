// OpenSSL's certificate functions as this program calls them (TlsTrust reads the certificate a server
// shows), each passed on to libcrypto, which is opened the first time one is called (LateLibrary.h).
// Without libcrypto no certificate can be read, which TlsTrust reports as such.
#include "LateLibrary.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

// One name for the whole file: library() keeps its handles by this text, so the wrappers below
// share one opened libcrypto, and each looks up its own function in it.
const char *const crypto = FENDRY_CRYPTO_SONAME;

} // namespace

extern "C" {

// The third argument is what a wrapper returns when its function cannot be had, and it must read
// as a failure of that very function. Pointers give nullptr, and calls that answer 1 on success
// give 0. Where 0 is a good answer it has to be -1: X509_NAME_get_index_by_NID may find its entry
// at index 0, and ASN1_STRING_to_UTF8 may return a length of 0. The outcome of the lookup is kept
// in a static, so a failed one holds for the run. CRYPTO_free is here because OPENSSL_free is a
// macro that calls it.
FENDRY_LATE_FUNCTION(crypto, BIO *, nullptr, BIO_new_mem_buf, (const void *bytes, int size), (bytes, size))
FENDRY_LATE_FUNCTION(crypto, int, 0, BIO_free, (BIO * bio), (bio))
FENDRY_LATE_FUNCTION(crypto, X509 *, nullptr, PEM_read_bio_X509,
    (BIO * bio, X509 **into, pem_password_cb *password, void *argument), (bio, into, password, argument))
FENDRY_LATE_FUNCTION(crypto, void, void(), X509_free, (X509 * certificate), (certificate))
FENDRY_LATE_FUNCTION(
    crypto, X509_NAME *, nullptr, X509_get_subject_name, (const X509 *certificate), (certificate))
FENDRY_LATE_FUNCTION(
    crypto, X509_NAME *, nullptr, X509_get_issuer_name, (const X509 *certificate), (certificate))
FENDRY_LATE_FUNCTION(
    crypto, const ASN1_TIME *, nullptr, X509_get0_notAfter, (const X509 *certificate), (certificate))
FENDRY_LATE_FUNCTION(crypto, EVP_PKEY *, nullptr, X509_get0_pubkey, (const X509 *certificate), (certificate))
FENDRY_LATE_FUNCTION(crypto, int, 0, X509_digest,
    (const X509 *certificate, const EVP_MD *type, unsigned char *digest, unsigned int *size),
    (certificate, type, digest, size))
FENDRY_LATE_FUNCTION(crypto, int, -1, X509_NAME_get_index_by_NID, (const X509_NAME *name, int nid, int after),
    (name, nid, after))
FENDRY_LATE_FUNCTION(
    crypto, X509_NAME_ENTRY *, nullptr, X509_NAME_get_entry, (const X509_NAME *name, int at), (name, at))
FENDRY_LATE_FUNCTION(
    crypto, ASN1_STRING *, nullptr, X509_NAME_ENTRY_get_data, (const X509_NAME_ENTRY *entry), (entry))
FENDRY_LATE_FUNCTION(crypto, char *, nullptr, X509_NAME_oneline,
    (const X509_NAME *name, char *into, int size), (name, into, size))
FENDRY_LATE_FUNCTION(
    crypto, int, -1, ASN1_STRING_to_UTF8, (unsigned char **into, const ASN1_STRING *text), (into, text))
FENDRY_LATE_FUNCTION(crypto, int, 0, ASN1_TIME_to_tm, (const ASN1_TIME *time, struct tm *into), (time, into))
FENDRY_LATE_FUNCTION(crypto, int, -1, i2d_PUBKEY, (const EVP_PKEY *key, unsigned char **into), (key, into))
FENDRY_LATE_FUNCTION(crypto, const EVP_MD *, nullptr, EVP_sha256, (), ())
FENDRY_LATE_FUNCTION(crypto, int, 0, EVP_Digest,
    (const void *data, size_t size, unsigned char *digest, unsigned int *digestSize, const EVP_MD *type,
        ENGINE *engine),
    (data, size, digest, digestSize, type, engine))
FENDRY_LATE_FUNCTION(
    crypto, void, void(), CRYPTO_free, (void *memory, const char *file, int line), (memory, file, line))

} // extern "C"
