// libcurl, loaded the first time a transfer is set up rather than with the
// program: it brings some two dozen libraries of its own (TLS, Kerberos, LDAP,
// SSH, IDN, compression), and binding them all at every launch delays the
// first picture of a game that downloads only when asked to. These are the
// few entry points the game calls, each passing its call on to the library;
// without the library every transfer fails with a clear reason.

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

// The signatures are libcurl's own, with an enum before the "..." as there.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

namespace {

struct CurlLibrary {
    void* handle = nullptr;
    CURLcode (*globalInit)(long) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLMcode (*multiAdd)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemove)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;

    template <typename F>
    bool Find(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(handle, name));
        return f != nullptr;
    }

    CurlLibrary() {
        handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        const bool all = Find(globalInit, "curl_global_init") && Find(multiInit, "curl_multi_init") &&
                         Find(easyInit, "curl_easy_init") && Find(easyCleanup, "curl_easy_cleanup") &&
                         Find(easySetopt, "curl_easy_setopt") && Find(easyGetinfo, "curl_easy_getinfo") &&
                         Find(easyStrerror, "curl_easy_strerror") && Find(multiAdd, "curl_multi_add_handle") &&
                         Find(multiRemove, "curl_multi_remove_handle") && Find(multiPerform, "curl_multi_perform") &&
                         Find(multiInfoRead, "curl_multi_info_read") && Find(multiPoll, "curl_multi_poll");
        if (!all) {
            dlclose(handle);
            handle = nullptr;
        }
    }
    bool ok() const { return handle != nullptr; }
};

// Loaded once, kept for the process (transfers may outlive any static).
const CurlLibrary& Curl() {
    static const CurlLibrary* library = new CurlLibrary();
    return *library;
}

}  // namespace

CURLcode curl_global_init(long flags) { return Curl().ok() ? Curl().globalInit(flags) : CURLE_FAILED_INIT; }

CURLM* curl_multi_init() { return Curl().ok() ? Curl().multiInit() : nullptr; }

CURL* curl_easy_init() { return Curl().ok() ? Curl().easyInit() : nullptr; }

void curl_easy_cleanup(CURL* easy) {
    if (Curl().ok()) Curl().easyCleanup(easy);
}

// An option's one argument is a long, a pointer (data or callback) or a
// curl_off_t, by the option's number range.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    if (!Curl().ok()) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = Curl().easySetopt(easy, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = Curl().easySetopt(easy, option, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = Curl().easySetopt(easy, option, va_arg(args, curl_off_t));
    } else {
        result = Curl().easySetopt(easy, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

// Every query's one argument is a pointer to where the answer goes.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    if (!Curl().ok()) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    const CURLcode result = Curl().easyGetinfo(easy, info, va_arg(args, void*));
    va_end(args);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    return Curl().ok() ? Curl().easyStrerror(code) : "the network library (libcurl.so.4) could not be loaded";
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return Curl().ok() ? Curl().multiAdd(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return Curl().ok() ? Curl().multiRemove(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    if (!Curl().ok()) {
        if (running) *running = 0;
        return CURLM_BAD_HANDLE;
    }
    return Curl().multiPerform(multi, running);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    if (!Curl().ok()) {
        if (left) *left = 0;
        return nullptr;
    }
    return Curl().multiInfoRead(multi, left);
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int count, int milliseconds, int* ready) {
    return Curl().ok() ? Curl().multiPoll(multi, extra, count, milliseconds, ready) : CURLM_BAD_HANDLE;
}
