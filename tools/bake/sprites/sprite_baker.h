#pragma once

#include "platform/render/sheet_data.h"

class BakeJob;
class SpriteLibrary;
struct SheetSource;

/// Draws a sheet's sprites and reads its clips.
SheetData BakeSheet(SpriteLibrary& library, const SheetSource& source);

/// Bakes every sheet of one file of content/sprites.
void BakeSpriteFile(SpriteLibrary& library, BakeJob& job);
