#pragma once

#include <dlfcn.h>

namespace velmora::platform {

// Points `into` at the function `name` of a library opened with dlopen; false when the library has no such function.
template <class Function> bool resolveFunction(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    return into != nullptr;
}

} // namespace velmora::platform
