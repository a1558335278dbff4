/*
 * Loads libcurl at run time and hands out a table of its functions. Get fills the table through
 * Open on the first call and keeps the outcome, even a null one, so a failed load is not retried.
 * Preload does only the slow mapping ahead of time and leaves resolving and error reports to Get.
 */
#include "engine/CurlLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include "engine/DynamicSymbol.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

std::unique_ptr<CurlLibrary> Open() {
    // RTLD_NOW makes unresolved references fail here instead of at some later call; RTLD_LOCAL
    // keeps curl's symbols from resolving those of libraries loaded afterwards.
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        // Read once, since dlerror clears its message; it may return null, which must not be
        // appended to a string.
        const char* why = dlerror();
        Log::Error(std::string("web: cannot load libcurl (") + (why ? why : "unknown error") +
                   "); web requests fail until the app restarts");
        return nullptr;
    }
    auto c = std::make_unique<CurlLibrary>();
    std::string missing;
    ResolveSymbol(lib, "curl_global_init", c->global_init, missing);
    ResolveSymbol(lib, "curl_global_cleanup", c->global_cleanup, missing);
    ResolveSymbol(lib, "curl_multi_init", c->multi_init, missing);
    ResolveSymbol(lib, "curl_multi_cleanup", c->multi_cleanup, missing);
    ResolveSymbol(lib, "curl_multi_add_handle", c->multi_add_handle, missing);
    ResolveSymbol(lib, "curl_multi_remove_handle", c->multi_remove_handle, missing);
    ResolveSymbol(lib, "curl_multi_perform", c->multi_perform, missing);
    ResolveSymbol(lib, "curl_multi_info_read", c->multi_info_read, missing);
    ResolveSymbol(lib, "curl_easy_init", c->easy_init, missing);
    ResolveSymbol(lib, "curl_easy_cleanup", c->easy_cleanup, missing);
    ResolveSymbol(lib, "curl_easy_setopt", c->easy_setopt, missing);
    ResolveSymbol(lib, "curl_easy_getinfo", c->easy_getinfo, missing);
    ResolveSymbol(lib, "curl_easy_strerror", c->easy_strerror, missing);
    ResolveSymbol(lib, "curl_easy_escape", c->easy_escape, missing);
    ResolveSymbol(lib, "curl_free", c->free, missing);
    ResolveSymbol(lib, "curl_slist_append", c->slist_append, missing);
    ResolveSymbol(lib, "curl_slist_free_all", c->slist_free_all, missing);
    // One missing function rejects the whole table, so callers holding a non-null table need not
    // check its members.
    if (!missing.empty()) {
        Log::Error("web: libcurl lacks " + missing + "; web requests fail until the app restarts");
        return nullptr;
    }
    return c;
}

}  // namespace

void CurlLibrary::Preload() {
    // Kept mapped, as Get keeps it: the second dlopen only counts a reference.
    dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
}

// Concurrent first callers wait until the static is initialised. The table is freed at process
// exit, so later static destructors must not use it.
const CurlLibrary* CurlLibrary::Get() {
    // Opened (or found missing) once per process.
    static const std::unique_ptr<CurlLibrary> library = Open();
    return library.get();
}

}  // namespace engine
