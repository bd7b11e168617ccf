// SdlApi: the SDL, SDL_ttf and SDL_image calls of the drawing layer, resolved from the libraries
// at their first use. A run that never draws (headless) never loads them, nor the display,
// sound and image libraries they bring. Drawing code includes this header, not the SDL ones; a
// function missing from the list below fails to link until it gets its line.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/LazyLibrary.h"

namespace engine::sdl {

// One object serves all three libraries: the local static behind it is built at the first call,
// and C++ lets only one thread build it, so threads that race to the first call get the same
// object.
LazyLibrary& Library();                          // SDL2, SDL2_ttf and SDL2_image
// Lets start-up find a missing library before the first SDL call: SdlLibrary::Start asks it ahead
// of SDL_SetHint and SDL_Init and gives up when it says no.
inline bool Load() { return Library().Load(); }  // false (logged) when one is missing

}  // namespace engine::sdl

// Binds a function name to the shared library object. The path starts with :: because the macro
// expands wherever drawing code stands, and a nested namespace there with its own engine or sdl
// would otherwise be found first.
#define QUIMBEL_SDL_CALL(name) QUIMBEL_LAZY_CALL(::engine::sdl::Library(), name)

// Each line below is an object-like macro, so SDL_AllocRW() becomes
// QUIMBEL_SDL_CALL(SDL_AllocRW)(), with the caller's arguments left outside. The name inside is
// not expanded again, since the preprocessor does not replace a macro within its own expansion.
// The SDL headers must come before these lines: otherwise the names in their declarations would be
// replaced too.
#define SDL_AllocRW QUIMBEL_SDL_CALL(SDL_AllocRW)
#define SDL_BuildAudioCVT QUIMBEL_SDL_CALL(SDL_BuildAudioCVT)
#define SDL_CloseAudioDevice QUIMBEL_SDL_CALL(SDL_CloseAudioDevice)
#define SDL_ConvertAudio QUIMBEL_SDL_CALL(SDL_ConvertAudio)
#define SDL_ConvertSurfaceFormat QUIMBEL_SDL_CALL(SDL_ConvertSurfaceFormat)
#define SDL_CreateRGBSurfaceWithFormat QUIMBEL_SDL_CALL(SDL_CreateRGBSurfaceWithFormat)
#define SDL_CreateRGBSurfaceWithFormatFrom QUIMBEL_SDL_CALL(SDL_CreateRGBSurfaceWithFormatFrom)
#define SDL_CreateRenderer QUIMBEL_SDL_CALL(SDL_CreateRenderer)
#define SDL_CreateSoftwareRenderer QUIMBEL_SDL_CALL(SDL_CreateSoftwareRenderer)
#define SDL_CreateTexture QUIMBEL_SDL_CALL(SDL_CreateTexture)
#define SDL_CreateTextureFromSurface QUIMBEL_SDL_CALL(SDL_CreateTextureFromSurface)
#define SDL_CreateWindow QUIMBEL_SDL_CALL(SDL_CreateWindow)
#define SDL_DestroyRenderer QUIMBEL_SDL_CALL(SDL_DestroyRenderer)
#define SDL_DestroyTexture QUIMBEL_SDL_CALL(SDL_DestroyTexture)
#define SDL_DestroyWindow QUIMBEL_SDL_CALL(SDL_DestroyWindow)
// Frees the stream structure alone; the PNG writer that fills a byte vector uses it as its close
// callback.
#define SDL_FreeRW QUIMBEL_SDL_CALL(SDL_FreeRW)
#define SDL_FreeSurface QUIMBEL_SDL_CALL(SDL_FreeSurface)
#define SDL_FreeWAV QUIMBEL_SDL_CALL(SDL_FreeWAV)
// IMG_GetError and TTF_GetError are macros for SDL_GetError in the SDL 2 headers, so this one line
// serves them as well and they need none of their own.
#define SDL_GetError QUIMBEL_SDL_CALL(SDL_GetError)
#define SDL_GetRendererInfo QUIMBEL_SDL_CALL(SDL_GetRendererInfo)
#define SDL_GetWindowID QUIMBEL_SDL_CALL(SDL_GetWindowID)
#define SDL_GetWindowSize QUIMBEL_SDL_CALL(SDL_GetWindowSize)
#define SDL_GetWindowSurface QUIMBEL_SDL_CALL(SDL_GetWindowSurface)
#define SDL_Init QUIMBEL_SDL_CALL(SDL_Init)
#define SDL_InitSubSystem QUIMBEL_SDL_CALL(SDL_InitSubSystem)
// SDL_LoadWAV is a macro in SDL's header that calls this function and SDL_RWFromFile, so a caller
// of it needs both lines.
#define SDL_LoadWAV_RW QUIMBEL_SDL_CALL(SDL_LoadWAV_RW)
#define SDL_LockAudioDevice QUIMBEL_SDL_CALL(SDL_LockAudioDevice)
#define SDL_LockSurface QUIMBEL_SDL_CALL(SDL_LockSurface)
#define SDL_OpenAudioDevice QUIMBEL_SDL_CALL(SDL_OpenAudioDevice)
#define SDL_PauseAudioDevice QUIMBEL_SDL_CALL(SDL_PauseAudioDevice)
#define SDL_PollEvent QUIMBEL_SDL_CALL(SDL_PollEvent)
#define SDL_QueryTexture QUIMBEL_SDL_CALL(SDL_QueryTexture)
#define SDL_Quit QUIMBEL_SDL_CALL(SDL_Quit)
#define SDL_RWFromFile QUIMBEL_SDL_CALL(SDL_RWFromFile)
#define SDL_RWclose QUIMBEL_SDL_CALL(SDL_RWclose)
#define SDL_RenderClear QUIMBEL_SDL_CALL(SDL_RenderClear)
#define SDL_RenderCopy QUIMBEL_SDL_CALL(SDL_RenderCopy)
#define SDL_RenderCopyExF QUIMBEL_SDL_CALL(SDL_RenderCopyExF)
#define SDL_RenderCopyF QUIMBEL_SDL_CALL(SDL_RenderCopyF)
#define SDL_RenderFillRectF QUIMBEL_SDL_CALL(SDL_RenderFillRectF)
#define SDL_RenderFlush QUIMBEL_SDL_CALL(SDL_RenderFlush)
#define SDL_RenderGeometry QUIMBEL_SDL_CALL(SDL_RenderGeometry)
#define SDL_RenderPresent QUIMBEL_SDL_CALL(SDL_RenderPresent)
#define SDL_RenderReadPixels QUIMBEL_SDL_CALL(SDL_RenderReadPixels)
#define SDL_RenderSetClipRect QUIMBEL_SDL_CALL(SDL_RenderSetClipRect)
#define SDL_SetHint QUIMBEL_SDL_CALL(SDL_SetHint)
#define SDL_SetRenderDrawBlendMode QUIMBEL_SDL_CALL(SDL_SetRenderDrawBlendMode)
#define SDL_SetRenderDrawColor QUIMBEL_SDL_CALL(SDL_SetRenderDrawColor)
#define SDL_SetRenderTarget QUIMBEL_SDL_CALL(SDL_SetRenderTarget)
#define SDL_SetTextureAlphaMod QUIMBEL_SDL_CALL(SDL_SetTextureAlphaMod)
#define SDL_SetTextureBlendMode QUIMBEL_SDL_CALL(SDL_SetTextureBlendMode)
#define SDL_SetTextureColorMod QUIMBEL_SDL_CALL(SDL_SetTextureColorMod)
#define SDL_SetTextureScaleMode QUIMBEL_SDL_CALL(SDL_SetTextureScaleMode)
#define SDL_StartTextInput QUIMBEL_SDL_CALL(SDL_StartTextInput)
#define SDL_UnlockAudioDevice QUIMBEL_SDL_CALL(SDL_UnlockAudioDevice)
#define SDL_UnlockSurface QUIMBEL_SDL_CALL(SDL_UnlockSurface)
#define SDL_UpdateTexture QUIMBEL_SDL_CALL(SDL_UpdateTexture)
#define SDL_WaitEventTimeout QUIMBEL_SDL_CALL(SDL_WaitEventTimeout)
#define SDL_WasInit QUIMBEL_SDL_CALL(SDL_WasInit)
#define TTF_CloseFont QUIMBEL_SDL_CALL(TTF_CloseFont)
#define TTF_FontHeight QUIMBEL_SDL_CALL(TTF_FontHeight)
#define TTF_Init QUIMBEL_SDL_CALL(TTF_Init)
#define TTF_OpenFont QUIMBEL_SDL_CALL(TTF_OpenFont)
#define TTF_Quit QUIMBEL_SDL_CALL(TTF_Quit)
#define TTF_RenderUTF8_Blended QUIMBEL_SDL_CALL(TTF_RenderUTF8_Blended)
#define TTF_SetFontOutline QUIMBEL_SDL_CALL(TTF_SetFontOutline)
#define TTF_SizeUTF8 QUIMBEL_SDL_CALL(TTF_SizeUTF8)
#define IMG_Init QUIMBEL_SDL_CALL(IMG_Init)
#define IMG_Load QUIMBEL_SDL_CALL(IMG_Load)
// Takes a stream, not a path, so RasterisePicture pairs it with SDL_RWFromFile and SDL_RWclose.
#define IMG_LoadSizedSVG_RW QUIMBEL_SDL_CALL(IMG_LoadSizedSVG_RW)
#define IMG_Quit QUIMBEL_SDL_CALL(IMG_Quit)
#define IMG_SavePNG_RW QUIMBEL_SDL_CALL(IMG_SavePNG_RW)
