// SdlImageCodec: surfaces converted to and from RGBA rows, PNG written into memory.
#include "engine/render/SdlImageCodec.h"

#include "engine/render/SdlApi.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An SDL_RWops that appends every write to a byte vector.
Sint64 VectorSize(SDL_RWops* rw) {
  // VectorWriter stored the address of the target vector in data1; the callbacks find their state
  // through it.
  return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Reports count items, not bytes, as SDL's write contract asks; a result below count would mean a
// failed write.
size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}
// Answers only where the stream stands, which is the size because writes append. Seeks from the
// start or the end fail with -1.
Sint64 VectorSeek(SDL_RWops* rw, Sint64, int whence) { return whence == RW_SEEK_CUR ? VectorSize(rw) : -1; }
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the stream but not the vector, which belongs to VectorWriter's caller.
int FreeRw(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// The stream keeps a pointer to out, so out must outlive it. Null when SDL cannot allocate the
// stream.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = VectorSize;
  rw->seek = VectorSeek;
  rw->read = NoRead;
  rw->write = VectorWrite;
  rw->close = FreeRw;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  return rw;
}

// SDL_image leaks the parsed image of a picture it cannot use (16 bytes, once per failed file:
// failures are never retried); the sanitizer build suppresses leaks under LoadSizedPicture. The
// frame-pointer unwinder skips the innermost frame above SDL, hence two frames that are never
// inlined or tail-called.
[[gnu::noinline]] SDL_Surface* LoadSizedPictureCall(SDL_RWops* rw, int width, int height) {
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  // The empty asm uses the result after the call, so the compiler cannot turn the call into a jump
  // that drops this frame.
  asm volatile("" : : "r"(surface) : "memory");
  return surface;
}
[[gnu::noinline]] SDL_Surface* LoadSizedPicture(SDL_RWops* rw, int width, int height) {
  SDL_Surface* surface = LoadSizedPictureCall(rw, width, height);
  asm volatile("" : : "r"(surface) : "memory");
  return surface;
}

// The loaded picture centred on a transparent width x height surface (RGBA rows).
SDL_Surface* Centred(SDL_Surface* loaded, int width, int height) {
  // Fixes the byte order to R, G, B, A so that rows can be copied as they are, 4 bytes a pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) {
    SDL_LockSurface(out);
    SDL_LockSurface(rgba);
    auto* dst = static_cast<uint8_t*>(out->pixels);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y) std::memset(dst + y * out->pitch, 0, static_cast<std::size_t>(width) * 4);
    // A picture larger than the target is cut to it, which keeps the copies below inside both
    // surfaces.
    const int w = std::min(width, rgba->w), h = std::min(height, rgba->h);
    // A 100 x 50 picture on a 100 x 100 target gets x0 = 0 and y0 = 25; an odd remainder leaves
    // the extra pixel at the right or bottom.
    const int x0 = (width - w) / 2, y0 = (height - h) / 2;
    for (int y = 0; y < h; ++y)
      std::memcpy(dst + (y0 + y) * out->pitch + x0 * 4, src + y * rgba->pitch, static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_UnlockSurface(out);
  }
  SDL_FreeSurface(rgba);
  return out;
}
}  // namespace

SDL_Surface* RasterisePicture(const std::string& file, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* loaded = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    loaded = LoadSizedPicture(rw, width, height);
    // The loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(rw);
  }
  if (!loaded) return nullptr;
  SDL_Surface* surface = Centred(loaded, width, height);
  SDL_FreeSurface(loaded);
  return surface;
}

std::optional<DecodedImage> DecodeSvgWithSdl(const std::filesystem::path& file, int width, int height) {
  SDL_Surface* surface = RasterisePicture(file.string(), width, height);
  if (!surface) return std::nullopt;
  // RasterisePicture returned a surface of exactly width x height, so both sizes are positive and
  // the rows fit the pixel vector.
  DecodedImage image{width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height)};
  SDL_LockSurface(surface);
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * width],
                static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, static_cast<std::size_t>(width) * 4);
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

std::optional<DecodedImage> DecodePngWithSdl(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Warning("Cannot read image '{}': {}", file.string(), IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  DecodedImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::vector<uint8_t> EncodePngWithSdl(int width, int height, const std::vector<Color32>& topDown) {
  static_assert(sizeof(Color32) == 4);
  std::vector<uint8_t> out;
  // A size that does not match the pixels goes to the stored encoder, so SDL never reads past the
  // end of the vector.
  if (width <= 0 || height <= 0 || topDown.size() != static_cast<std::size_t>(width) * height)
    return ImageCodec::EncodeStoredPng(width, height, topDown);
  // SDL wants a writable pointer and borrows these pixels, so the copy must live until the surface
  // is freed.
  std::vector<Color32> pixels = topDown;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* rw = surface ? VectorWriter(out) : nullptr;
  // The 1 passes rw to SDL_image, which closes it and so runs FreeRw; it must not be closed again
  // here.
  bool ok = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
  if (surface) SDL_FreeSurface(surface);
  if (!ok) {
    Log::Warning("SDL_image cannot write PNG ({}); writing it uncompressed", IMG_GetError());
    return ImageCodec::EncodeStoredPng(width, height, topDown);
  }
  return out;
}

void InstallSdlImageCodec() {
  ImageCodec::SetPngDecoder(DecodePngWithSdl);
  ImageCodec::SetPngEncoder(EncodePngWithSdl);
  ImageCodec::SetSvgDecoder(DecodeSvgWithSdl);
}

}  // namespace engine
