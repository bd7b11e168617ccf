// LazyLibrary: shared libraries opened at the first call of one of their functions, so that a
// run that never calls them never maps them, nor the libraries they depend on. Code calls such a
// function through QUIMBEL_LAZY_CALL(library, name)(arguments...); each call site looks its
// function up once.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class LazyLibrary {
 public:
  using AnyFunction = void (*)();

  explicit LazyLibrary(std::vector<const char*> sonames) : sonames_(std::move(sonames)) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // Opens the libraries once; false (logged) when one of them is missing.
  bool Load();
  // The function of that name; a missing library or function is logged and ends the process.
  AnyFunction Resolve(const char* name);

 private:
  std::vector<const char*> sonames_;
  std::vector<void*> handles_;
  bool loaded_ = false;
  std::once_flag once_;
};

}  // namespace engine

#define QUIMBEL_LAZY_CALL(library, name)                                                  \
  ([]() noexcept {                                                                        \
    static const auto fn = reinterpret_cast<decltype(&::name)>((library).Resolve(#name)); \
    return fn;                                                                            \
  }())
