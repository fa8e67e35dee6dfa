#include "bake/bakery.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A job's record has a line for each file: an input's fingerprint, or this mark for an output, and then its path.
constexpr std::string_view kOutputMark = "output";
constexpr const char* kRecordFolder = "records";

}  // namespace

BakeJob::BakeJob(fs::path source, fs::path bakedFolder)
    : source(std::move(source)), bakedFolder(std::move(bakedFolder)), inputs{this->source} {}

fs::path BakeJob::Output(const fs::path& relative) {
    const fs::path file = bakedFolder / relative;
    fs::create_directories(file.parent_path());
    outputs.insert(file);
    return file;
}

Bakery::Bakery(fs::path contentFolder, fs::path bakedFolder, fs::path tool)
    : contentFolder(std::move(contentFolder)), bakedFolder(std::move(bakedFolder)), tool(std::move(tool)) {}

void Bakery::BakeAll(const std::string& folder, const std::string& extension, const Recipe& recipe,
                     const fs::path& maker) {
    for (const fs::path& source : FilesBelow(contentFolder / folder, extension)) {
        Bake(source, recipe, maker.empty() ? tool : maker);
    }
}

void Bakery::Bake(const fs::path& source, const Recipe& recipe, const fs::path& maker) {
    const fs::path record = bakedFolder / kRecordFolder / (source.lexically_relative(contentFolder) += ".record");
    wanted.insert(record);
    if (IsFresh(record)) return;

    RemoveOutputs(record);
    BakeJob job(source, bakedFolder);
    job.DependOn(maker);
    // Taken first, so that an edit made while the recipe runs is not mistaken for baked.
    Fingerprint(source);
    try {
        recipe(job);
    } catch (const std::exception& error) {
        const std::string message = error.what();
        const bool namesSource = message.find(source.filename().string()) != message.npos;
        errors.push_back(namesSource ? message : source.string() + ": " + message);
        return;
    }
    ++bakedCount;
    wanted.insert(job.outputs.begin(), job.outputs.end());
    fs::create_directories(record.parent_path());
    std::ofstream out(record);
    for (const fs::path& input : job.inputs) out << Fingerprint(input) << ' ' << input.string() << '\n';
    for (const fs::path& output : job.outputs) out << kOutputMark << ' ' << output.string() << '\n';
}

bool Bakery::IsFresh(const fs::path& record) {
    std::ifstream in(record);
    std::vector<fs::path> outputs;
    int lines = 0;
    for (std::string mark, path; std::getline(in, mark, ' ') && std::getline(in, path); ++lines) {
        if (mark == kOutputMark ? !fs::exists(path) : mark != Fingerprint(path)) return false;
        if (mark == kOutputMark) outputs.emplace_back(path);
    }
    wanted.insert(outputs.begin(), outputs.end());
    return lines > 0;
}

const std::string& Bakery::Fingerprint(const fs::path& file) {
    const auto [entry, isNew] = fingerprints.try_emplace(file);
    if (isNew) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        entry->second = std::to_string(std::hash<std::string_view>{}(bytes.view()));
    }
    return entry->second;
}

void Bakery::RemoveLeftovers() {
    // Only what an earlier bake recorded is removed, in case the folder holds anything else.
    for (const fs::path& record : FilesBelow(bakedFolder / kRecordFolder, ".record"))
        if (!wanted.contains(record)) RemoveOutputs(record);
}

void Bakery::RemoveOutputs(const fs::path& record) {
    std::ifstream in(record);
    for (std::string mark, path; std::getline(in, mark, ' ') && std::getline(in, path);)
        if (mark == kOutputMark && !wanted.contains(path)) fs::remove(path);
    fs::remove(record);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
