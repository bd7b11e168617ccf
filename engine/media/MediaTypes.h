// Registers the media asset kinds with the resource layer: sprites (with a PNG beside them),
// audio clips (with a WAV beside them) and audio mixers.
#pragma once

namespace engine {
void RegisterMediaTypes();
}
