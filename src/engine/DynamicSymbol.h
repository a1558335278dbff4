#pragma once
// Looks a function up in a library the engine opened itself (dlopen).
#include <dlfcn.h>

#include <string>

namespace engine {

// Sets `fn` to the function `name` of `library`; a name not found joins
// `missing` (comma-separated), for one line that names them all.
template <class Fn>
bool ResolveSymbol(void* library, const char* name, Fn& fn, std::string& missing) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    if (!fn) missing += std::string(missing.empty() ? "" : ", ") + name;
    return fn != nullptr;
}

}  // namespace engine
