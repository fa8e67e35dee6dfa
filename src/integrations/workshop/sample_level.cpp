/*
 * Writes a one-line level file that extends the canteen, and a generated floor plan as its preview
 * picture. Both paths come from appending the publisher's suffixes to the folder's name.
 */
#include "integrations/workshop/sample_level.h"

#include "integrations/workshop/workshop_item.h"
#include "integrations/workshop/workshop_publisher.h"
#include "platform/core/service.h"
#include "platform/sdl/image_file.h"
#include "platform/services/files.h"

namespace {

/// A blueprint of two rooms.
Image FloorPlan() {
    constexpr PixelRect kSheet{0, 0, 320, 180};
    constexpr int kGridStep = 16;
    constexpr int kWall = 4;
    constexpr Pixel kPaper{0x1d, 0x4f, 0x6b, 0xff};
    constexpr Pixel kGrid{0x2a, 0x93, 0xa8, 0xff};
    constexpr Pixel kInk{0xf4, 0xf1, 0xe8, 0xff};
    constexpr std::array<PixelRect, 2> kRooms{{{32, 32, 164, 116}, {192, 64, 100, 84}}};
    constexpr PixelRect kDoor{192, 96, kWall, 28};

    Image image(kSheet.width, kSheet.height, kPaper);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto onWall = [x, y](const PixelRect& room) {
                // The floor is the room less four pixels on each side, so the wall is the ring
                // around it: a 164 by 116 room has a 156 by 108 floor.
                const PixelRect floor{room.x + kWall, room.y + kWall, room.width - 2 * kWall, room.height - 2 * kWall};
                return room.Contains(x, y) && !floor.Contains(x, y);
            };
            if (x % kGridStep < 2 || y % kGridStep < 2) image.At(x, y) = kGrid;
            // Drawn after the grid so that walls cover it. The rooms overlap in the four columns
            // from 192 (32 + 164 - 4), and leaving out kDoor there opens a gap in their shared
            // wall.
            if (std::ranges::any_of(kRooms, onWall) && !kDoor.Contains(x, y)) image.At(x, y) = kInk;
        }
    }
    return image;
}

}  // namespace

void WriteSampleLevel(const std::filesystem::path& folder) {
    const std::string content = folder.string() + WorkshopPublisher::kContentSuffix;
    Service<Files>().Replace(content + std::string(WorkshopItem::kLevelFile), "extends: canteen\n");
    SavePng(FloorPlan(), folder.string() + WorkshopPublisher::kPreviewSuffix);
}
