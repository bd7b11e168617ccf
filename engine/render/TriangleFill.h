// TriangleFill: opaque one-colour triangles written straight into a software surface, row by
// row over the span each triangle covers, with the pixels SDL's software renderer gives them
// (positions cut to whole pixels, pixel centres tested against the edges in its half-pixel
// fixed point, its top-left rule). SDL walks every pixel of each triangle's bounding box,
// which for the long thin triangles of a fan is many times the triangle.
#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"

struct SDL_Surface;

namespace engine {

// Draws the triangles (every three vertices) over the surface inside the clip, when the surface
// is 32-bit ARGB or RGB, every vertex has the same opaque colour, the positions are within the
// fixed point's range, and no two triangles in a row are ones SDL would redraw as a rectangle
// (any triangle with a corner square to the axes is left to SDL). False: nothing was drawn.
bool FillTriangles(SDL_Surface* surface, const DrawVertex* vertices, std::size_t count, bool clipped,
                   const DrawRect& clip);

}  // namespace engine
