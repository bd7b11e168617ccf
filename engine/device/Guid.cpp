// GUIDs through libuuid.
#include "engine/device/Guid.h"

#include <uuid/uuid.h>

namespace engine {

std::string Guid::NewText() {
  uuid_t id;
  uuid_generate_random(id);
  char text[37];
  uuid_unparse_lower(id, text);
  return text;
}

}  // namespace engine
