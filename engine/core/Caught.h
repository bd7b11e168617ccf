// CaughtText: the message of the exception being handled, for the log line of a catch that goes
// on without it.
#pragma once

#include <string>

namespace engine {

// Inside a catch: what() of a standard exception, else "an unknown exception"; outside one, "".
std::string CaughtText();

}  // namespace engine
