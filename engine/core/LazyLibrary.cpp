/*
 * Opens its shared libraries once with dlopen and finds functions in them by name, in list order.
 */
#include "engine/core/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

bool LazyLibrary::Load() {
  std::call_once(once_, [this] {
    loaded_ = true;
    for (const char* soname : sonames_) {
      // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_GLOBAL
      // offers the symbols to libraries opened afterwards.
      void* handle = ::dlopen(soname, RTLD_NOW | RTLD_GLOBAL);
      if (!handle) {
        Log::Error("Cannot load {}: {}", soname, ::dlerror());
        loaded_ = false;
        continue;
      }
      handles_.push_back(handle);
    }
  });
  return loaded_;
}

LazyLibrary::AnyFunction LazyLibrary::Resolve(const char* name) {
  Load();
  for (void* handle : handles_) {
    if (void* symbol = ::dlsym(handle, name)) {
      AnyFunction fn;
      // Copies the bits, since a cast from object to function pointer is only conditionally
      // supported in C++.
      std::memcpy(&fn, &symbol, sizeof fn);
      return fn;
    }
  }
  // Callers check Load() before their first call, so this is a broken installation.
  Log::Error("Function {} not found in its shared library", name);
  std::fprintf(stderr, "Function %s not found in its shared library\n", name);
  std::abort();
}

}  // namespace engine
