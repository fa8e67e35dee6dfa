/*
 * Finds content files in the configured folders and answers prefab lookups from caches. LoadPrefab
 * builds an object from what PrefabDefinition returns; that comes from FindDefinition, which tries
 * the added sources and then the YAML files through LoadYaml. A failed lookup is cached too, as a
 * null node. The caches are maps whose entries stay put, so a returned reference survives later
 * insertions.
 */
#include "platform/assets/resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/assets/prefab_builder.h"
#include "platform/core/engine.h"
#include "platform/scene/game_object.h"

namespace fs = std::filesystem;

namespace {

const std::string kPrefabFolder = "prefabs/";
constexpr std::string_view kBundleKey = "prefabs";

bool IsAbstract(const Node& definition) {
    return definition["abstract"] && definition["abstract"].Bool();
}

}  // namespace

// Defined here, where GameObject is complete, as the unique_ptr in originals needs it.
Resources::Resources() = default;
Resources::~Resources() = default;

Resources& Resources::GetInstance() {
    return Service<Resources>();
}

std::optional<fs::path> Resources::FindFile(std::string_view path) const {
    for (const fs::path& folder : Engine::Current().Config().contentDirs) {
        // The error code makes a folder that cannot be read count as not having the file, instead
        // of throwing. The first folder with the file wins.
        std::error_code ignored;
        if (fs::path file = folder / path; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const std::optional<fs::path> file = FindFile(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return text.str();
}

const Node& Resources::LoadYaml(std::string_view path) {
    if (const auto known = files.find(path); known != files.end()) return known->second;
    const std::optional<fs::path> file = FindFile(std::string(path) + ".yaml");
    // If ParseFile throws, nothing is stored, and the next call parses again.
    return files.emplace(path, file ? Node::ParseFile(*file) : Node{}).first->second;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> names;
    for (const fs::path& root : Engine::Current().Config().contentDirs) {
        std::error_code missing;
        // A missing folder gives an empty range. The set merges names that occur in several
        // folders.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(root / folder).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

Ref<GameObject> Resources::LoadPrefab(std::string_view name) {
    if (const auto known = originals.find(name); known != originals.end()) return known->second.get();
    const Node& definition = PrefabDefinition(name);
    if (!definition) return nullptr;
    // hud/bubble is built as bubble; without a slash, npos + 1 wraps to 0 and the whole name is
    // taken.
    std::unique_ptr<GameObject> original = PrefabBuilder::Build(name.substr(name.rfind('/') + 1), definition);
    return originals.emplace(name, std::move(original)).first->second.get();
}

const Node& Resources::PrefabDefinition(std::string_view name) {
    if (const auto known = definitions.find(name); known != definitions.end()) return known->second;
    return definitions.emplace(name, FindDefinition(name)).first->second;
}

Node Resources::FindDefinition(std::string_view name) {
    for (const auto& [prefix, source] : sources) {
        if (!name.starts_with(prefix)) continue;
        // A source that returns null lets the search go on to later prefixes and to the files.
        if (Node definition = source(name.substr(prefix.size()))) return definition;
    }
    const std::string path = kPrefabFolder + std::string(name);
    if (const Node& file = LoadYaml(path); file && !file.Has(kBundleKey)) return file;
    // path has at least the slash of kPrefabFolder. For hud/bubble this reads the entry bubble in
    // prefabs/hud.yaml, and null passes through both lookups.
    const std::size_t slash = path.rfind('/');
    return LoadYaml(path.substr(0, slash))[kBundleKey][path.substr(slash + 1)];
}

std::vector<std::string> Resources::ListPrefabs() {
    std::vector<std::string> names;
    for (const std::string& name : List("prefabs")) {
        const Node& file = LoadYaml(kPrefabFolder + name);
        if (!file.Has(kBundleKey) && !IsAbstract(file)) names.push_back(name);
        for (const NodeEntry& entry : file[kBundleKey].Entries()) {
            if (!IsAbstract(entry.value)) names.push_back(name + "/" + entry.key.Text());
        }
    }
    return names;
}

void Resources::UnloadPrefab(const GameObject& original) {
    // Destroys the original, so the reference is dead afterwards. The definition stays cached for
    // the next LoadPrefab.
    std::erase_if(originals, [&original](const auto& entry) { return entry.second.get() == &original; });
}

void Resources::AddPrefabSource(std::string prefix, PrefabSource source) {
    // Names already looked up keep their cached definition, so a source has to be added before its
    // names are used.
    sources.insert_or_assign(std::move(prefix), std::move(source));
}

void Resources::SetYaml(std::string_view path, Node content) {
    files.insert_or_assign(std::string(path), std::move(content));
    // A name that was not found before may exist in the new content.
    std::erase_if(definitions, [](const auto& entry) { return !entry.second; });
}
