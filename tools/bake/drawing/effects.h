#pragma once

#include <span>

#include "bake/drawing/canvas.h"

// Changes to a whole picture. Shares run from 0 to 1.

/// Draws a line round the solid pixels; shadows and glows are left out.
void Outline(Canvas& canvas, Pixel colour);
/// Puts a soft ellipse beneath everything.
void CastShadow(Canvas& canvas, const PixelRect& area, Pixel colour);

void FlipX(Canvas& canvas);
void FlipY(Canvas& canvas);
/// Clockwise about the centre of the box.
void Rotate(Canvas& canvas, float degrees);
void Move(Canvas& canvas, Point by);
/// About the bottom centre of the box.
void Scale(Canvas& canvas, float x, float y);
/// Leans the top of the box sideways.
void Shear(Canvas& canvas, int lean);
void Crop(Canvas& canvas, const PixelRect& area);

void SwapColours(Canvas& canvas, std::span<const Pixel> from, std::span<const Pixel> to);
/// Gives the solid pixels one colour and drops the rest.
void Silhouette(Canvas& canvas, Pixel colour);
void Tint(Canvas& canvas, Pixel colour, float share);
void Fade(Canvas& canvas, float share);
void Dissolve(Canvas& canvas, float share);
void Desaturate(Canvas& canvas, float share);
