/*
 * Finds pictures and clips by name, reading a baked sheet from disk when it is first asked for and
 * sharing it afterwards. A full name is split at its last slash: Find takes the front part, and
 * the sheet's own index the rest. Loading leaves the pixels out, and ReadPixels fetches them.
 */
#include "platform/render/sprite_sheet.h"

#include "platform/assets/node.h"
#include "platform/core/engine.h"

namespace fs = std::filesystem;

SpriteSheet::SpriteSheet(std::string name, SheetData contents, fs::path file)
    : name(std::move(name)), data(std::move(contents)), file(std::move(file)) {
    // The keys are views of strings inside data, and the clip index points at its elements, so
    // both vectors must stay as they are from here on. Of equal names the first is kept.
    for (std::size_t i = 0; i < data.frames.size(); ++i) frameIndex.emplace(data.frames[i].name, static_cast<int>(i));
    for (const ClipData& clip : data.clips) clipIndex.emplace(clip.name, &clip);
}

int SpriteSheet::FindFrame(std::string_view frameName) const {
    const auto found = frameIndex.find(frameName);
    return found == frameIndex.end() ? -1 : found->second;
}

const ClipData* SpriteSheet::FindClip(std::string_view clipName) const {
    const auto found = clipIndex.find(clipName);
    return found == clipIndex.end() ? nullptr : found->second;
}

const ClipData* SpriteSheet::DefaultClip() const {
    return data.clips.empty() ? nullptr : &data.clips.at(data.defaultClip);
}

Image SpriteSheet::ReadPixels() const {
    // A baked file is read anew at each call and the pixels are not kept here.
    return file.empty() ? data.image : SheetData::Load(file, SheetData::Pixels::Read).image;
}

void ReadSetting(const Node& node, SheetRef& value) {
    value = node.Text().empty() ? nullptr : SpriteSheets::GetInstance().Find(node.Text());
    if (!value && !node.Text().empty()) node.Fail("unknown sprite sheet '" + node.Text() + "'");
}

void ReadSetting(const Node& node, SpriteFrame& value) {
    value = SpriteSheets::GetInstance().FindSprite(node.Text());
    if (!value && !node.Text().empty()) node.Fail("unknown sprite '" + node.Text() + "'");
}

SpriteSheets& SpriteSheets::GetInstance() {
    return Service<SpriteSheets>();
}

SheetRef SpriteSheets::Find(std::string_view name) {
    if (const auto known = sheets.find(name); known != sheets.end()) return known->second;
    const std::string key(name);
    const fs::path file = Engine::Current().Config().bakedDir / SheetData::PathOf(key);
    if (!fs::exists(file)) return nullptr;
    // The right side runs first, so a Load that throws leaves no empty entry in the map, which
    // HasClip would dereference.
    return sheets[key] = std::make_shared<SpriteSheet>(key, SheetData::Load(file, SheetData::Pixels::Skip), file);
}

SheetRef SpriteSheets::Get(std::string_view name) {
    SheetRef sheet = Find(name);
    if (!sheet) throw ContentError("unknown sprite sheet '" + std::string(name) + "'");
    return sheet;
}

SpriteFrame SpriteSheets::FindSprite(std::string_view name) {
    // "objects/press/idle" is the frame "idle" of the sheet "objects/press". A name without a
    // slash finds nothing.
    const std::size_t slash = name.rfind('/');
    const SheetRef sheet = slash == name.npos ? nullptr : Find(name.substr(0, slash));
    const int index = sheet ? sheet->FindFrame(name.substr(slash + 1)) : -1;
    return index < 0 ? SpriteFrame{} : SpriteFrame{sheet, index};
}

bool SpriteSheets::HasClip(std::string_view name) {
    if (const std::size_t slash = name.rfind('/'); slash != name.npos) {
        const SheetRef sheet = Find(name.substr(0, slash));
        return sheet && sheet->FindClip(name.substr(slash + 1));
    }
    if (std::any_of(sheets.begin(), sheets.end(), [&](const auto& entry) { return entry.second->FindClip(name); }))
        return true;
    // The folder is read once at most, as it is slow. The repeated call at the end stops here if
    // the clip is still not found.
    if (std::exchange(allRead, true)) return false;

    // Any name will do here: only the folder and the extension are used, so PathOf alone decides
    // the layout.
    const fs::path pattern = Engine::Current().Config().bakedDir / SheetData::PathOf("any");
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(pattern.parent_path(), noFolder))
        if (const fs::path& file = entry.path(); file.extension() == pattern.extension())
            Find(file.lexically_relative(pattern.parent_path()).replace_extension().string());
    return HasClip(name);
}

SheetRef SpriteSheets::Add(const std::string& name, SheetData data) {
    // Replaces a sheet of the same name; those who hold the old one keep it.
    return sheets[name] = std::make_shared<SpriteSheet>(name, std::move(data));
}

SpriteFrame SpriteSheets::FromImage(Image image) {
    SheetData data;
    data.frames.push_back({"image", {0, 0, image.width, image.height}, image.width / 2, image.height / 2});
    data.image = std::move(image);
    // The sheet is not entered in the map, so Find does not know it.
    return {std::make_shared<SpriteSheet>("(image)", std::move(data)), 0};
}

void SpriteSheets::MoveOrigin(const SpriteFrame& frame, int x, int y) {
    // Sheets are only shared as const; none is created so.
    auto& data = const_cast<FrameData&>(frame.Data());
    data.originX = x;
    data.originY = y;
}
