/*
 * Keeps workshop items on the local disk: an XML record for each, plus folders for its content,
 * its installed copy and its previews. Load and Save translate between a record and a StoredItem.
 * Apply, Install and Uninstall change the folders but alter the item only in memory, so the caller
 * has to Save it afterwards. Records and main previews are written through Files, while whole
 * folders are copied through ReplaceTree. Describe builds the answer to a query from an item and
 * what its folders hold at that moment.
 */
#include "platform/services/workshop/item_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/unicode.h"
#include "platform/services/files.h"

namespace fs = std::filesystem;

namespace {

/// Above the numbers that a game is likely to give its own levels.
constexpr ItemId kFirstId = 1001;
constexpr std::size_t kShortDescription = 255;

std::string FileAddress(const fs::path& file) {
    std::string address = "file://";
    for (const char character : file.string()) {
        // isalnum is undefined for negative values, which a plain char above 127 may have.
        const auto byte = static_cast<unsigned char>(character);
        const bool plain = std::isalnum(byte) || std::string_view("/._-").find(character) != std::string_view::npos;
        address += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return address;
}

/// What is in the folder, in order; nothing when there is no folder.
std::vector<fs::path> Listing(const fs::path& folder) {
    std::error_code missing;
    // With the error code, a folder that cannot be opened yields the end iterator and so an empty
    // list. The order of a directory iterator is unspecified, hence the sort.
    std::vector<fs::path> paths(fs::directory_iterator(folder, missing), fs::directory_iterator());
    std::ranges::sort(paths);
    return paths;
}

/// The old copy stays until the new one is whole.
void ReplaceTree(const fs::path& from, const fs::path& to) {
    // The suffix extends the name, so the copy is built beside the target and a plain rename can
    // put it in place.
    const fs::path aside = fs::path(to) += ".new";
    // An interrupted earlier run may have left a partial copy, whose files would otherwise mix
    // with the new ones.
    fs::remove_all(aside);
    fs::create_directories(aside);
    fs::copy(from, aside, fs::copy_options::recursive | fs::copy_options::skip_symlinks);
    // A rename cannot replace a folder that has something in it, so the old one goes first.
    fs::remove_all(to);
    fs::rename(aside, to);
}

// A missing attribute has an empty value in pugixml; whatever EnumFromName does not recognise
// becomes the fallback.
template <class Enum>
Enum ReadEnum(const pugi::xml_attribute& attribute, Enum fallback) {
    return EnumFromName<Enum>(attribute.value()).value_or(fallback);
}

}  // namespace

bool ItemStore::Has(ItemId id) const {
    return Service<Files>().Exists(RecordFile(id));
}

// Throws FileNotFound when there is no record and IoFailure when it does not parse or lacks its
// root element. Smaller gaps are tolerated: a missing attribute or child reads as 0, false or
// empty text.
StoredItem ItemStore::Load(ItemId id) const {
    const std::optional<std::string> text = Service<Files>().Read(RecordFile(id));
    if (!text) throw StoreError(ServiceResult::FileNotFound, fmt::format("there is no item {}", id));
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size()) || !document.child("item")) {
        throw StoreError(ServiceResult::IoFailure, fmt::format("{} is damaged", RecordFile(id).string()));
    }
    const pugi::xml_node node = document.child("item");
    // Without this element the handle is empty, and its attributes read as not installed, not
    // subscribed and no vote.
    const pugi::xml_node user = node.child("user");
    StoredItem item{.id = id,
                    .fileType = ReadEnum(node.attribute("type"), ItemFileType::Community),
                    .app = node.attribute("app").as_uint(),
                    .owner = node.attribute("owner").as_ullong(),
                    .title = node.child_value("title"),
                    .description = node.child_value("description"),
                    .language = node.attribute("language").value(),
                    .metadata = node.child_value("metadata"),
                    .changeNote = node.child_value("changeNote"),
                    .visibility = ReadEnum(node.attribute("visibility"), ItemVisibility::Private),
                    .created = node.attribute("created").as_llong(),
                    .updated = node.attribute("updated").as_llong(),
                    .revision = node.attribute("revision").as_int(),
                    .installedRevision = user.attribute("installed").as_int(),
                    .subscribed = user.attribute("subscribed").as_bool(),
                    .subscribedAt = user.attribute("since").as_llong(),
                    .favourite = user.attribute("favourite").as_bool(),
                    .vote = user.attribute("vote").as_int()};
    for (const pugi::xml_node& tag : node.children("tag")) item.tags.emplace_back(tag.child_value());
    for (const pugi::xml_node& tag : node.children("value"))
        item.keyValueTags.emplace(tag.attribute("key").value(), tag.child_value());
    for (const pugi::xml_node& child : node.children("child")) item.children.push_back(child.text().as_ullong());
    return item;
}

// Element and attribute names must match those in Load. The id is not written, since Load takes it
// from its argument. Files::Replace keeps the previous record if writing fails.
void ItemStore::Save(const StoredItem& item) const {
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("item");
    const auto addText = [&node](const char* name, const std::string& text) {
        pugi::xml_node child = node.append_child(name);
        child.text() = text.c_str();
        // Handed back so that a key can be attached to a "value" element.
        return child;
    };
    node.append_attribute("type") = NameOf(item.fileType).c_str();
    node.append_attribute("app") = item.app;
    node.append_attribute("owner") = item.owner;
    node.append_attribute("language") = item.language.c_str();
    node.append_attribute("visibility") = NameOf(item.visibility).c_str();
    node.append_attribute("created") = item.created;
    node.append_attribute("updated") = item.updated;
    node.append_attribute("revision") = item.revision;
    addText("title", item.title);
    addText("description", item.description);
    addText("metadata", item.metadata);
    addText("changeNote", item.changeNote);
    for (const std::string& tag : item.tags) addText("tag", tag);
    for (const auto& [key, value] : item.keyValueTags) addText("value", value).append_attribute("key") = key.c_str();
    for (const ItemId child : item.children) addText("child", std::to_string(child));

    pugi::xml_node user = node.append_child("user");
    user.append_attribute("installed") = item.installedRevision;
    user.append_attribute("subscribed") = item.subscribed;
    user.append_attribute("since") = item.subscribedAt;
    user.append_attribute("favourite") = item.favourite;
    user.append_attribute("vote") = item.vote;

    std::ostringstream text;
    document.save(text, "  ");
    Service<Files>().Replace(RecordFile(item.id), text.str());
}

std::vector<ItemId> ItemStore::Ids() const {
    std::vector<ItemId> ids;
    for (const fs::path& path : Listing(folder / "items")) {
        const std::string name = path.filename();
        ItemId id = kInvalidId;
        std::from_chars(name.data(), name.data() + name.size(), id);
        // Only a name that is exactly the number counts: "1001.new" parses as 1001 and "01001"
        // does too, but neither matches when written out again.
        if (std::to_string(id) == name) ids.push_back(id);
    }
    // The listing is in text order, where "10000" comes before "9999"; this puts the ids in
    // numeric order.
    std::ranges::sort(ids);
    return ids;
}

std::vector<StoredItem> ItemStore::LoadAll() const {
    std::vector<StoredItem> items;
    for (const ItemId id : Ids()) {
        try {
            // One unreadable record costs only its own item; the others still load.
            items.push_back(Load(id));
        } catch (const std::runtime_error& failure) {
            Log::Warning("Workshop: {}", failure.what());
        }
    }
    return items;
}

// Finds the first gap: with folders for 1001 and 1002 it returns 1003. Nothing is reserved, so a
// second call returns the same id until the folder exists.
ItemId ItemStore::UnusedId() const {
    ItemId id = kFirstId;
    while (fs::exists(ItemFolder(id))) ++id;
    return id;
}

void ItemStore::Apply(const ItemUpdate& update, StoredItem& item) const {
    // Read before anything is changed, so a missing preview leaves the item and its folders as
    // they were. Made absolute because Files would look for a relative name in the data folder.
    const std::optional<std::string> preview =
        update.previewFile ? Service<Files>().Read(fs::absolute(*update.previewFile)) : std::nullopt;
    if (update.previewFile && !preview) {
        throw StoreError(ServiceResult::FileNotFound, fmt::format("there is no file {}", update.previewFile->string()));
    }
    if (const auto& content = update.contentFolder) {
        if (!fs::is_directory(*content)) {
            throw StoreError(ServiceResult::FileNotFound, fmt::format("there is no folder {}", content->string()));
        }
        // The copy would land inside what is being copied, and never end.
        if (*fs::relative(ItemFolder(item.id), *content).begin() != "..") {
            // The first element of the relative path decides. From /a to /a/store/1001 it is
            // "store", so the content encloses the item and is refused; from /b the path starts
            // with "..", which is fine.
            throw StoreError(ServiceResult::InvalidParameter, fmt::format("{} holds the workshop", content->string()));
        }
        ReplaceTree(*content, ContentFolder(item.id));
        // Only new content raises the revision; a change of title or preview does not.
        ++item.revision;
    }
    if (preview) Service<Files>().Replace(PreviewFile(item.id), *preview);

    // An absent field keeps its old value, while one that is present but empty clears it.
    item.title = update.title.value_or(item.title);
    item.description = update.description.value_or(item.description);
    item.language = update.language.value_or(item.language);
    item.metadata = update.metadata.value_or(item.metadata);
    item.visibility = update.visibility.value_or(item.visibility);
    item.tags = update.tags.value_or(item.tags);
    // Removal comes before adding, so one update can replace a value by removing its key and
    // adding it again.
    for (const std::string& key : update.removedKeys) item.keyValueTags.erase(key);
    for (const auto& tag : update.addedKeyValueTags) {
        // Compares key and value together, so only an exact duplicate is skipped.
        if (std::ranges::count(item.keyValueTags, tag) == 0) item.keyValueTags.insert(tag);
    }
}

void ItemStore::Install(StoredItem& item) const {
    // Checked first, because ReplaceTree should not begin without a source; an existing installed
    // copy stays untouched.
    if (!fs::is_directory(ContentFolder(item.id))) {
        throw StoreError(ServiceResult::FileNotFound, fmt::format("item {} has no content", item.id));
    }
    ReplaceTree(ContentFolder(item.id), InstallFolder(item.id));
    // The two revisions are now equal, and they differ again as soon as Apply brings new content.
    item.installedRevision = item.revision;
}

void ItemStore::Uninstall(StoredItem& item) const {
    // Removing a folder that does not exist is no error, so this may be repeated.
    fs::remove_all(InstallFolder(item.id));
    item.installedRevision = 0;
}

// The item's own record is the only source of votes and subscriptions, so those counts are 0 or 1.
// A vote of -1, 0 or 1 gives a score of 0, 0.5 or 1; the cast comes before the division, which
// keeps the half.
QueryResult ItemStore::Describe(const StoredItem& item, const ItemQuery& query) const {
    QueryResult found{.subscriptions = item.subscribed ? 1 : 0};
    ItemDetails& details = found.details;
    details = {.id = item.id,
               .fileType = item.fileType,
               .creatorApp = item.app,
               .consumerApp = item.app,
               .title = item.title,
               .description = item.description,
               .owner = item.owner,
               .timeCreated = item.created,
               .timeUpdated = item.updated,
               .timeAddedToUserList = item.subscribedAt,
               .visibility = item.visibility,
               .fileSize = SizeOf(ContentFolder(item.id)),
               .address = FileAddress(ItemFolder(item.id)),
               .votesUp = item.vote > 0 ? 1 : 0,
               .votesDown = item.vote < 0 ? 1 : 0,
               .score = static_cast<float>(item.vote + 1) / 2,
               .childCount = static_cast<int>(item.children.size())};
    // Joins the tags with commas and no spaces: "map" and "coop" give "map,coop".
    for (const std::string& tag : item.tags) details.tags += (details.tags.empty() ? "" : ",") + tag;
    if (const std::vector<fs::path> files = Listing(ContentFolder(item.id)); !files.empty()) {
        // The item's id doubles as the handle of its file and, below, of its preview. Each is set
        // only when there is something behind it.
        details.file = item.id;
        // The first entry in sorted order stands for the whole content, so the answer does not
        // vary between calls.
        details.fileName = files.front().filename();
    }
    if (fs::exists(PreviewFile(item.id))) {
        details.previewFile = item.id;
        details.previewFileSize = fs::file_size(PreviewFile(item.id));
        found.previewAddress = FileAddress(PreviewFile(item.id));
    }

    // The full text was filled in above and is shortened here unless the query asks for it; the
    // parts below are added only on request.
    if (!query.returnLongDescription) details.description = unicode::Prefix(item.description, kShortDescription);
    if (query.returnMetadata) found.metadata = item.metadata;
    if (query.returnChildren) found.children = item.children;
    if (query.returnKeyValueTags) found.keyValueTags = item.keyValueTags;
    if (query.returnAdditionalPreviews) {
        for (const fs::path& file : Listing(ItemFolder(item.id) / "previews"))
            found.additionalPreviews.push_back(FileAddress(file));
    }
    return found;
}

// Adds up regular files at every depth. A tree that cannot be opened counts as 0, so an item
// without content can still be described.
std::uint64_t ItemStore::SizeOf(const fs::path& tree) {
    std::error_code missing;
    std::uint64_t size = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tree, missing)) {
        if (entry.is_regular_file()) size += entry.file_size();
    }
    return size;
}
