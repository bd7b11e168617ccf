// The media asset kinds.
#include "engine/media/MediaTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioSource.h"

#include "engine/io/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteSet.h"

namespace engine {

// Ties each media type to its loader so that scenes and the resource layer can create it by name
// or by path. Sprites and clips also receive the path of the image or sound file beside their
// descriptor, while a mixer is built by its own function from a JSON file.
void RegisterMediaTypes() {
  TypeRegistry::Register<AudioSource>("AudioSource", std::type_index(typeid(Script)));
  Resources::RegisterDataType<Sprite>([](Sprite& sprite, const AssetSource& source) {
    // Without a PNG the path stays empty, and Sprite::texture skips the decoding step.
    if (const auto* png = source.File(".png")) sprite.pngPath = png->string();
  });
  Resources::RegisterDataType<SpriteSet>();
  Resources::RegisterDataType<AudioClip>([](AudioClip& clip, const AssetSource& source) {
    if (const auto* wav = source.File(".wav")) clip.wavPath = wav->string();
  });
  Resources::RegisterKind(typeid(AudioMixer), {".json"}, [](const AssetSource& source) -> std::unique_ptr<Asset> {
    auto doc = Resources::ReadJson(source.path);
    // Unreadable JSON gives no asset instead of a mixer with default contents.
    if (!doc) return nullptr;
    auto mixer = std::make_unique<AudioMixer>();
    from_json(*doc, *mixer);
    return mixer;
  });
}

}  // namespace engine
