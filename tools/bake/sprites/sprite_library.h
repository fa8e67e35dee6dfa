#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "bake/sprites/sheet_source.h"

/// All of content/sprites: reads each file when it is first needed, and draws sprites by name.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path spriteFolder);

    const Palette& GetPalette();
    /// The sheets that a file bakes to.
    std::vector<const SheetSource*> SheetsOf(const std::filesystem::path& file);
    /// Null when there is no such sheet.
    const SheetSource* FindSheet(const std::string& name);

    /// Draws a sprite by its full name. Its `origin` is set.
    Canvas Draw(std::string_view name, const Variables& arguments = {});
    /// Draws one of a sheet's own sprites.
    Canvas Draw(const SheetSource& sheet, const Definition& sprite);
    /// Runs a drawing on a canvas. Short names are looked up in `sheet`, when there is one.
    void Run(const Script& script, Canvas& canvas, const Variables& variables = {}, const SheetSource* sheet = nullptr);

    /// The files that were consulted since the last call.
    std::set<std::filesystem::path> TakeFilesUsed();

private:
    struct File {
        std::deque<SheetSource> sheets;
        std::set<std::filesystem::path> needs;
    };
    struct Found {
        const SheetSource* sheet = nullptr;
        const Definition* sprite = nullptr;
    };

    const File& Load(const std::filesystem::path& path);
    void ReadFile(const std::filesystem::path& path, File& file);
    void Extend(SheetSource& sheet, const Node& node);
    Found Find(std::string_view name);
    Found FindIn(const SheetSource& sheet, std::string_view name, int depth);
    Canvas Draw(Found found, Variables variables, const Variables& arguments);

    std::filesystem::path folder;
    std::optional<Palette> palette;
    std::map<std::filesystem::path, File> files;
    std::set<std::filesystem::path> filesUsed;
    /// What is being drawn, outermost first. Short names are looked up from the innermost outwards.
    std::vector<Found> drawing;
};

/// The pixel at which a drawn sprite is held.
Point OriginOf(const Canvas& canvas);
