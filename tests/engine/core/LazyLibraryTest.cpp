// Libraries opened at the first call: a function found by name and called through its own
// signature, a missing library reported with a logged error, a missing function ending the run.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/LazyLibrary.h"
#include "engine/testing/Harness.h"

namespace {

using engine::LazyLibrary;

LazyLibrary& Libc() {
  static LazyLibrary library({"libc.so.6"});
  return library;
}

LazyLibrary& Missing() {
  static LazyLibrary library({"libc.so.6", "libquimbel-missing.so.0"});
  return library;
}

TEST(LazyLibrary, CallsAFunctionByNameWithItsOwnSignature) {
  EXPECT_TRUE(Libc().Load());
  EXPECT_EQ(QUIMBEL_LAZY_CALL(Libc(), strlen)("four"), 4u);
  EXPECT_EQ(QUIMBEL_LAZY_CALL(Libc(), strcmp)("a", "b"), std::strcmp("a", "b"));
}

TEST(LazyLibrary, AMissingLibraryIsALoggedFailureAndAMissingFunctionEndsTheRun) {
  engine::testing::Harness h;
  EXPECT_FALSE(Missing().Load());
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "Cannot load libquimbel-missing.so.0"));
  EXPECT_DEATH(Libc().Resolve("quimbel_no_such_function"), "quimbel_no_such_function not found");
}

}  // namespace
