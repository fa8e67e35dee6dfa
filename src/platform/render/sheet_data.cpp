#include "platform/render/sheet_data.h"

#include <zstd.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace {

constexpr std::uint32_t kSignature = 0x33485351;
/// Unpacking takes about as long at any level. The slowest levels pack the sheets a sixth smaller than this one, but
/// take most of a minute over the bake where this one takes seconds.
constexpr int kPackingLevel = 9;
/// No sheet comes near it, but a damaged file could claim any size.
constexpr std::size_t kMostPixels = std::size_t{1} << 28;

// A sheet is read on the machine that baked it, so values are stored as they lie in memory. Only types whose every
// byte is set are stored whole: an empty optional leaves its value unset, and a struct may have padding.

struct Writer {
    template <class T>
    void Value(const T& value) {
        file.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class T>
    void Value(const std::optional<T>& value) {
        Value(value.has_value());
        Value(value.value_or(T{}));
    }
    template <class List>
    void Size(const List& list) {
        Value(static_cast<std::uint32_t>(list.size()));
    }
    template <class List>
    void Block(const List& list) {
        Size(list);
        file.write(reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]);
    }
    /// Pixels are packed: most of a sheet is empty space and runs of one colour.
    void Picture(const Image& image) {
        Value(image.width);
        Value(image.height);
        const std::size_t bytes = image.pixels.size() * sizeof(Pixel);
        std::string packed(ZSTD_compressBound(bytes), '\0');
        const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
        ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, kPackingLevel);
        // A damaged file is refused rather than drawn wrong.
        ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
        const std::size_t size = ZSTD_compress2(packer.get(), packed.data(), packed.size(), image.pixels.data(), bytes);
        if (ZSTD_isError(size)) file.setstate(std::ios::failbit);
        packed.resize(ZSTD_isError(size) ? 0 : size);
        Block(packed);
    }

    std::ofstream file;
};

struct Reader {
    template <class T>
    void Value(T& value) {
        file.read(reinterpret_cast<char*>(&value), sizeof value);
    }
    template <class T>
    void Value(std::optional<T>& value) {
        bool present = false;
        T stored{};
        Value(present);
        Value(stored);
        value = present ? std::optional<T>(stored) : std::nullopt;
    }
    template <class List>
    void Size(List& list) {
        std::uint32_t size = 0;
        Value(size);
        if (size > fileSize) file.setstate(std::ios::failbit);
        list.resize(file ? size : 0);
    }
    template <class List>
    void Block(List& list) {
        Size(list);
        file.read(reinterpret_cast<char*>(list.data()), list.size() * sizeof list[0]);
    }
    void Picture(Image& image) {
        Value(image.width);
        Value(image.height);
        std::string packed;
        Block(packed);
        if (!file || image.width < 0 || image.height < 0) return file.setstate(std::ios::failbit);
        const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        const std::size_t bytes = count * sizeof(Pixel);
        if (count > kMostPixels || ZSTD_getFrameContentSize(packed.data(), packed.size()) != bytes)
            return file.setstate(std::ios::failbit);
        image.pixels.resize(count);
        if (ZSTD_decompress(image.pixels.data(), bytes, packed.data(), packed.size()) != bytes)
            file.setstate(std::ios::failbit);
    }

    std::ifstream file;
    std::uintmax_t fileSize = 0;
};

/// The file's layout, stated once for both directions.
template <class Stream, class Sheet>
void Transfer(Stream& stream, Sheet& sheet, SheetData::Pixels pixels) {
    stream.Value(sheet.firstId);
    stream.Value(sheet.defaultClip);
    stream.Size(sheet.frames);
    for (auto& frame : sheet.frames) {
        stream.Block(frame.name);
        stream.Value(frame.source);
        stream.Value(frame.originX);
        stream.Value(frame.originY);
        stream.Value(frame.slices);
    }
    stream.Size(sheet.clips);
    for (auto& clip : sheet.clips) {
        stream.Block(clip.name);
        stream.Size(clip.frames);
        for (auto& step : clip.frames) {
            stream.Value(step.frame);
            stream.Value(step.event);
        }
        stream.Value(clip.fps);
        stream.Value(clip.loops);
        stream.Value(clip.loopStart);
    }
    if (pixels == SheetData::Pixels::Skip) return;
    stream.Picture(sheet.image);
}

}  // namespace

std::filesystem::path SheetData::PathOf(const std::string& sheetName) {
    return "sprites/" + sheetName + ".sheet";
}

SheetData SheetData::Load(const std::filesystem::path& file, Pixels pixels) {
    std::error_code missing;
    Reader reader{std::ifstream(file, std::ios::binary), std::filesystem::file_size(file, missing)};
    std::uint32_t signature = 0;
    reader.Value(signature);
    SheetData sheet;
    if (signature == kSignature) Transfer(reader, sheet, pixels);
    if (signature != kSignature || !reader.file) throw std::runtime_error(file.string() + " is not a baked sheet");
    return sheet;
}

void SheetData::Save(const std::filesystem::path& file) const {
    Writer writer{std::ofstream(file, std::ios::binary)};
    writer.Value(kSignature);
    Transfer(writer, *this, Pixels::Read);
    if (!writer.file.flush()) throw std::runtime_error("cannot write " + file.string());
}
