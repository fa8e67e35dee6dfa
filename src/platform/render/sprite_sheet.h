#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/sheet_data.h"

class Node;

/// Pictures that share one texture, and the clips made of them. Immutable, and shared by all who show it.
class SpriteSheet {
public:
    /// The pixels stay in `file`, when there is one, until something draws them.
    SpriteSheet(std::string name, SheetData data, std::filesystem::path file = {});
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<FrameData>& Frames() const { return data.frames; }
    /// The number of the first frame; the others follow on.
    int FirstId() const { return data.firstId; }
    /// A position in `Frames`, or -1.
    int FindFrame(std::string_view frameName) const;

    const std::vector<ClipData>& Clips() const { return data.clips; }
    /// Both are null when there is no such clip.
    const ClipData* FindClip(std::string_view clipName) const;
    const ClipData* DefaultClip() const;

    Image ReadPixels() const;

private:
    std::string name;
    SheetData data;
    std::filesystem::path file;
    std::unordered_map<std::string_view, int> frameIndex;
    std::unordered_map<std::string_view, const ClipData*> clipIndex;
};

using SheetRef = std::shared_ptr<const SpriteSheet>;
/// A sheet, when its clips are what matters. As a setting it is written as the sheet's name.
using ClipLibrary = SheetRef;

/// One picture of a sheet. As a setting it is written as its full name, "objects/press/idle".
struct SpriteFrame {
    explicit operator bool() const { return sheet != nullptr; }
    const FrameData& Data() const { return sheet->Frames()[index]; }
    bool operator==(const SpriteFrame&) const = default;

    SheetRef sheet;
    int index = 0;
};

void ReadSetting(const Node& node, SheetRef& value);
void ReadSetting(const Node& node, SpriteFrame& value);

/// The baked sheets, each read when it is first asked for.
class SpriteSheets {
public:
    static SpriteSheets& GetInstance();

    /// Empty when there is no such sheet.
    SheetRef Find(std::string_view name);
    /// Throws when there is no such sheet.
    SheetRef Get(std::string_view name);
    /// By full name; empty when there is no such sprite.
    SpriteFrame FindSprite(std::string_view name);
    /// For "sheet/clip", whether that sheet has the clip; for a bare name, whether any sheet has.
    bool HasClip(std::string_view name);

    /// Makes a sheet that was not baked known under a name.
    SheetRef Add(const std::string& name, SheetData data);
    /// A picture made at run time, held at its centre. It lasts as long as something refers to it.
    static SpriteFrame FromImage(Image image);
    /// For developer tools, and the one change that a sheet allows: it shows wherever the picture does.
    static void MoveOrigin(const SpriteFrame& frame, int x, int y);

private:
    std::map<std::string, SheetRef, std::less<>> sheets;
    bool allRead = false;
};
