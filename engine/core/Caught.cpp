/*
 * Rethrows the exception being handled to sort it by type, since an exception_ptr gives no access
 * to its message.
 */
#include "engine/core/Caught.h"

#include <exception>

namespace engine {

std::string CaughtText() {
  std::exception_ptr current = std::current_exception();
  if (!current) return {};
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown exception";
  }
}

}  // namespace engine
