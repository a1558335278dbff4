#pragma once
// libcurl, opened on the first web request instead of at program start: its
// TLS, Kerberos and LDAP dependencies cost more start-up time than all the
// program's other libraries together, and most runs never go online.
#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    // The library with every function resolved, or nullptr (logged once) when
    // it cannot be opened. Never unloaded: libcurl keeps process-wide state.
    static const CurlLibrary* Get();
    // Only maps the library into the process (safe on any thread; logs
    // nothing), so that a later Get finds it loaded. Get reports failures.
    static void Preload();

    CURLcode (*global_init)(long flags) = nullptr;
    void (*global_cleanup)() = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    char* (*easy_escape)(CURL*, const char*, int) = nullptr;
    void (*free)(void*) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
};

}  // namespace engine
