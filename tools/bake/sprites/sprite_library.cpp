/*
 * Loads sheet files on demand, resolves what they extend and import, and draws their sprites.
 * Parsed files are cached, and `filesUsed` collects the paths behind each answer, cached or not,
 * until `TakeFilesUsed` empties it. Drawing is recursive: a script that names another sprite comes
 * back through `Run` to `Find` and `Draw`. The `drawing` stack records what is under way, which
 * decides where names are looked up and stops a sprite from using itself.
 */
#include "bake/sprites/sprite_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/assets/node.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPaletteFile = "palette.yaml";
// Bounds the search through imports, so sheets that import each other do not recurse without end.
constexpr int kDeepestImport = 4;

/// Keeps an entry on a stack until the end of a scope.
template <class T>
class Pushed {
public:
    Pushed(std::vector<T>& stack, T entry) : stack(stack) { stack.push_back(entry); }
    Pushed(const Pushed&) = delete;
    // Also runs when an exception passes, so a failed drawing leaves no entry behind. A copy would
    // pop twice, which is why copying is deleted.
    ~Pushed() { stack.pop_back(); }

private:
    std::vector<T>& stack;
};

// Replaces existing values, unlike `insert`, which keeps them. `Draw` relies on the difference.
void Assign(Variables& variables, const Variables& values) {
    for (const auto& [name, value] : values) variables[name] = value;
}

}  // namespace

SpriteLibrary::SpriteLibrary(fs::path spriteFolder) : folder(std::move(spriteFolder)) {}

const Palette& SpriteLibrary::GetPalette() {
    // Noted on each call and not just on loading, so later jobs also depend on the palette.
    filesUsed.insert(folder / kPaletteFile);
    if (!palette) palette = Palette::Load(folder / kPaletteFile);
    return *palette;
}

std::vector<const SheetSource*> SpriteLibrary::SheetsOf(const fs::path& file) {
    std::vector<const SheetSource*> sheets;
    // The palette lies among the sheets but is not one, so it gives an empty list.
    if (file == folder / kPaletteFile) return sheets;
    for (const SheetSource& sheet : Load(file).sheets)
        if (!sheet.isAbstract) sheets.push_back(&sheet);
    return sheets;
}

const SheetSource* SpriteLibrary::FindSheet(const std::string& name) {
    // A sheet is a file, or a variant or one of the several sheets of the file above it.
    for (const std::string& fileName : {name, name.substr(0, name.rfind('/'))}) {
        // For `creatures/bat/red` this tries `creatures/bat/red.yaml` and then
        // `creatures/bat.yaml`. A file that lacks the sheet does not end the search.
        const fs::path path = folder / (fileName + ".yaml");
        if (!files.contains(path) && !fs::exists(path)) continue;
        for (const SheetSource& sheet : Load(path).sheets)
            if (sheet.name == name) return &sheet;
    }
    return nullptr;
}

const SpriteLibrary::File& SpriteLibrary::Load(const fs::path& path) {
    // The entry exists before the file is read, so a lookup during reading sees the sheets
    // finished so far. One sheet can thus extend an earlier one of its file, and files that extend
    // each other end in an unknown sheet instead of endless loading.
    const auto [entry, isNew] = files.try_emplace(path);
    File& file = entry->second;
    if (isNew) {
        // Set aside so that `needs` holds just this file and what reading it used. If `bat`
        // extends `rat`, asking for the cached `bat` later still reports both files.
        std::set<fs::path> usedBefore = std::exchange(filesUsed, {path});
        try {
            ReadFile(path, file);
        } catch (...) {
            // Otherwise the next call would take the half-read file for a finished one.
            files.erase(path);
            throw;
        }
        file.needs = std::exchange(filesUsed, std::move(usedBefore));
    }
    filesUsed.insert(file.needs.begin(), file.needs.end());
    return file;
}

void SpriteLibrary::ReadFile(const fs::path& path, File& file) {
    const Node root = Node::ParseFile(path);
    SheetSource read;
    read.name = path.lexically_relative(folder).replace_extension().string();
    // Inherited content goes in first, so that the file's own settings replace it.
    Extend(read, root);
    read.Read(root);
    // Used again after more sheets are added, so `file.sheets` must be a container that keeps its
    // elements in place as it grows.
    SheetSource& main = file.sheets.emplace_back(std::move(read));

    for (const auto& [key, node] : root["variants"].Entries()) {
        // A variant starts as a full copy of the main sheet, and what it reads replaces entries of
        // the same name.
        SheetSource variant = main;
        variant.name += "/" + key.Text();
        variant.isVariant = true;
        variant.isAbstract = false;
        variant.Read(node);
        file.sheets.push_back(std::move(variant));
    }
    // With variants, the main sheet is just their base and is not baked itself. The test must come
    // before the loop below, which adds sheets that are not variants.
    if (file.sheets.size() > 1) main.isAbstract = true;

    for (const auto& [key, node] : root["sheets"].Entries()) {
        SheetSource sheet;
        sheet.name = main.name + "/" + key.Text();
        Extend(sheet, node);
        sheet.imports.push_back(main.name);
        // Fills gaps only: what the sheet got from `extends` stays, and its own settings are read
        // last and win.
        sheet.variables.insert(main.variables.begin(), main.variables.end());
        if (!sheet.origin) sheet.origin = main.origin;
        sheet.Read(node);
        file.sheets.push_back(std::move(sheet));
    }
}

void SpriteLibrary::Extend(SheetSource& sheet, const Node& node) {
    const Node& baseName = node["extends"];
    if (!baseName) return;
    // Kept aside because copying the base overwrites the name.
    const std::string name = sheet.name;
    const SheetSource* base = FindSheet(baseName.Text());
    // A second try beside this sheet: in `creatures/bat`, `rat` is looked up as `creatures/rat`.
    if (!base) base = FindSheet(name.substr(0, name.rfind('/') + 1) + baseName.Text());
    if (!base) baseName.Fail(fmt::format("unknown sheet '{}'", baseName.Text()));
    sheet = *base;
    sheet.name = name;
    sheet.isAbstract = sheet.isVariant = false;
}

SpriteLibrary::Found SpriteLibrary::Find(std::string_view name) {
    // `creatures/bat/wing` is the sprite `wing` of the sheet `creatures/bat`.
    if (const std::size_t slash = name.rfind('/'); slash != name.npos) {
        const std::string sheetName(name.substr(0, slash));
        const SheetSource* sheet = FindSheet(sheetName);
        if (!sheet) throw std::runtime_error(fmt::format("unknown sheet '{}'", sheetName));
        if (const Found found = FindIn(*sheet, name.substr(slash + 1), 0); found.sprite) return found;
    } else {
        // A bare name is sought from the innermost sheet outwards, so a sprite can use names from
        // its own sheet first and then from the sheets that led to it.
        for (auto outer = drawing.rbegin(); outer != drawing.rend(); ++outer)
            if (const Found found = outer->sheet ? FindIn(*outer->sheet, name, 0) : Found{}; found.sprite) return found;
    }
    throw std::runtime_error(fmt::format("the sprite '{}' is unknown, or uses itself", name));
}

SpriteLibrary::Found SpriteLibrary::FindIn(const SheetSource& sheet, std::string_view name, int depth) {
    // Passing over what is being drawn lets a sprite build on an imported one of the same name.
    const Definition* own = sheet.FindSprite(name);
    if (own && std::none_of(drawing.begin(), drawing.end(), [&](const Found& outer) { return outer.sprite == own; }))
        return {&sheet, own};
    if (depth == kDeepestImport) return {};
    for (const std::string& importName : sheet.imports) {
        const SheetSource* imported = FindSheet(importName);
        if (!imported)
            throw std::runtime_error(fmt::format("{} imports the unknown sheet '{}'", sheet.name, importName));
        // Depth first: whatever the first import brings in, even indirectly, comes before the
        // second import.
        if (const Found found = FindIn(*imported, name, depth + 1); found.sprite) return found;
    }
    return {};
}

Canvas SpriteLibrary::Draw(std::string_view name, const Variables& arguments) {
    Canvas canvas = Draw(Find(name), {}, arguments);
    // A canvas drawn by name therefore has an origin, even when neither script nor sheet gives
    // one.
    if (!canvas.origin) canvas.origin.emplace();
    return canvas;
}

Canvas SpriteLibrary::Draw(const SheetSource& sheet, const Definition& sprite) {
    return Draw({&sheet, &sprite}, {}, {});
}

Canvas SpriteLibrary::Draw(Found found, Variables variables, const Variables& arguments) {
    const SheetSource& sheet = *found.sheet;
    // Moving between sprites of one sheet does not count as entering it, so values handed on by
    // the caller survive there.
    const bool entersSheet = drawing.empty() || drawing.back().sheet != &sheet;
    if (entersSheet && sheet.isVariant) Assign(variables, sheet.variables);
    // The sheet's variables fill gaps without replacing inherited ones.
    variables.insert(sheet.variables.begin(), sheet.variables.end());
    const SheetSource* baked = drawing.empty() ? &sheet : drawing.front().sheet;
    for (const auto& [name, value] : found.sprite->defaults)
        if (!baked || !baked->variables.contains(name)) variables[name] = value;
    Assign(variables, found.sprite->frame);
    Assign(variables, arguments);

    // Pushed before the script runs, so that `FindIn` passes over this sprite.
    const Pushed<Found> entry(drawing, found);
    Canvas canvas;
    Run(found.sprite->script, canvas, variables);
    if (canvas.box.IsEmpty()) canvas.box = canvas.Painted();
    if (!canvas.origin) canvas.origin = sheet.origin;
    return canvas;
}

void SpriteLibrary::Run(const Script& script, Canvas& canvas, const Variables& variables, const SheetSource* sheet) {
    std::optional<Pushed<Found>> entry;
    // An entry without a sprite lets names be found in the sheet while none of its sprites counts
    // as being drawn.
    if (sheet) entry.emplace(drawing, Found{sheet});
    const auto findSprite = [this](std::string_view name, const Variables& inherited, const Variables& arguments) {
        return Draw(Find(name), inherited, arguments);
    };
    Drawing(canvas, GetPalette(), variables, findSprite).Run(script);
}

std::set<fs::path> SpriteLibrary::TakeFilesUsed() {
    return std::exchange(filesUsed, {});
}

Point OriginOf(const Canvas& canvas) {
    const Origin origin = canvas.origin.value_or(Origin{});
    const auto pixel = [](float value) { return static_cast<int>(std::floor(value)); };
    // An origin in pixels is taken as it stands, and any other is a fraction of the box: 0.5 of a
    // box 15 wide at x = 0 gives 7. `floor` also rounds negative values down, so -0.5 becomes -1
    // and not 0.
    if (origin.inPixels) return {pixel(origin.x), pixel(origin.y)};
    return {canvas.box.x + pixel(canvas.box.width * origin.x), canvas.box.y + pixel(canvas.box.height * origin.y)};
}
