// HttpStatus: names of HTTP status codes in the form the game's logs use ("NotFound").
#pragma once

#include <string>

namespace engine {

class HttpStatus {
 public:
  // The status code's name ("InternalServerError"), or the number as text when it has none.
  static std::string Name(int status);
};

}  // namespace engine
