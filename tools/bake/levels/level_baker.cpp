/*
 * Turns one level into a packed backdrop sheet. The constructor reads the plan by lending Load and
 * List to the reader, PaintBackdrop gathers the materials and paints, and Bake runs the two in
 * that order. Load notes each file it parses in filesRead, so Bake reports dependencies to the job
 * only after painting.
 */
#include "bake/levels/level_baker.h"

#include "bake/bakery.h"
#include "bake/levels/backdrop_painter.h"
#include "bake/sprites/sheet_builder.h"
#include "bake/sprites/sprite_library.h"
#include "session/layout/plan/level_reader.h"

namespace fs = std::filesystem;

LevelBaker::LevelBaker(fs::path folder, const std::string& name, SpriteLibrary& sprites)
    : contentFolder(std::move(folder)), sprites(sprites) {
    std::optional<LevelPlan> read = LevelReader::Read(name, {[this](const std::string& path) { return Load(path); },
                                                             [this](const std::string& below) { return List(below); }});
    if (!read) throw std::runtime_error("there is no level '" + name + "'");
    plan = std::move(*read);
}

// A missing file gives an empty Node instead of an error.
Node LevelBaker::Load(const std::string& path) {
    const fs::path file = contentFolder / (path + ".yaml");
    if (!fs::exists(file)) return {};
    filesRead.insert(file);
    return Node::ParseFile(file);
}

std::vector<std::string> LevelBaker::List(const std::string& folder) const {
    std::vector<std::string> names;
    // Names are relative and lose their extension: "a/b.yaml" becomes "a/b", the form Load expects
    // after its folder.
    for (const fs::path& file : FilesBelow(contentFolder / folder, ".yaml"))
        names.push_back(file.lexically_relative(contentFolder / folder).replace_extension().string());
    return names;
}

Canvas LevelBaker::PaintBackdrop() {
    MaterialLibrary materials(sprites.GetPalette());
    for (const std::string& file : List("materials")) materials.Add(Load("materials/" + file));
    // Added last, and Add refuses a known name, so a level cannot redefine a shared material.
    materials.Add(plan.source["materials"]);
    return BackdropPainter(plan, materials, sprites).Paint();
}

void LevelBaker::Bake(const fs::path& contentFolder, SpriteLibrary& sprites, BakeJob& job) {
    const std::string name = job.Source().stem().string();
    // Drops what was gathered before, so the second call yields this level's files.
    sprites.TakeFilesUsed();
    LevelBaker baker(contentFolder, name, sprites);
    Canvas backdrop = baker.PaintBackdrop();
    backdrop.origin = Origin{0, 1};
    SheetBuilder sheet;
    sheet.Add("backdrop", backdrop);
    sheet.Pack().Save(job.Output(SheetData::PathOf("backdrops/" + name)));
    baker.filesRead.merge(sprites.TakeFilesUsed());
    for (const fs::path& file : baker.filesRead) job.DependOn(file);
}
