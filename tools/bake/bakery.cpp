/*
 * Runs a recipe for the sources whose record no longer matches the files, and writes new records.
 * Prepare and Finish run on the calling thread, so `wanted` and `fingerprints` need no lock; only
 * the recipes run side by side, each with its own job. `wanted` gathers the records and outputs
 * still in use, so RemoveLeftovers must come after the last bake, or it would delete files whose
 * sources had not had their turn.
 */
#include "bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A job's record has a line for each file: an input's fingerprint, or this mark for an output, and then its path.
constexpr std::string_view kOutputMark = "output";
constexpr const char* kRecordFolder = "records";

}  // namespace

// `inputs` starts from the member, because the parameter of the same name has been moved from by
// then.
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
    BakeEach(folder, extension, recipe, maker, 1);
}

void Bakery::BakeAllAtOnce(const std::string& folder, const std::string& extension, const Recipe& recipe,
                           const fs::path& maker) {
    BakeEach(folder, extension, recipe, maker, std::max(1U, std::thread::hardware_concurrency()));
}

void Bakery::BakeEach(const std::string& folder, const std::string& extension, const Recipe& recipe,
                      const fs::path& maker, unsigned threads) {
    std::vector<std::unique_ptr<Pending>> pending;
    for (const fs::path& source : FilesBelow(contentFolder / folder, extension)) {
        if (auto job = Prepare(source, maker.empty() ? tool : maker)) pending.push_back(std::move(job));
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < pending.size();) {
            try {
                recipe(pending[i]->job);
            } catch (const std::exception& error) {
                // An exception that left a helper thread would end the program, so its text waits
                // here for Finish.
                pending[i]->error = error.what();
            }
        }
    };
    std::vector<std::jthread> helpers;
    // Starts at 1 because this thread works too: 8 threads and 3 jobs make 2 helpers.
    for (unsigned i = 1; i < std::min<std::size_t>(threads, pending.size()); ++i) helpers.emplace_back(work);
    work();
    // Destroying a jthread joins it, so the recipes are done before Finish reads their jobs.
    helpers.clear();
    for (const auto& job : pending) Finish(*job);
}

std::unique_ptr<Bakery::Pending> Bakery::Prepare(const fs::path& source, const fs::path& maker) {
    const fs::path record = bakedFolder / kRecordFolder / (source.lexically_relative(contentFolder) += ".record");
    wanted.insert(record);
    if (IsFresh(record)) return nullptr;

    // With the old record gone before the recipe runs, a failed bake leaves none and is tried
    // again next time.
    RemoveOutputs(record);
    auto pending = std::make_unique<Pending>(Pending{BakeJob(source, bakedFolder), record, std::nullopt});
    pending->job.DependOn(maker);
    // Taken first, so that an edit made while the recipe runs is not mistaken for baked.
    Fingerprint(source);
    return pending;
}

void Bakery::Finish(Pending& pending) {
    const BakeJob& job = pending.job;
    if (const std::optional<std::string>& error = pending.error) {
        const bool namesSource = error->find(job.source.filename().string()) != std::string::npos;
        errors.push_back(namesSource ? *error : job.source.string() + ": " + *error);
        return;
    }
    ++bakedCount;
    wanted.insert(job.outputs.begin(), job.outputs.end());
    fs::create_directories(pending.record.parent_path());
    std::ofstream out(pending.record);
    for (const fs::path& input : job.inputs) out << Fingerprint(input) << ' ' << input.string() << '\n';
    for (const fs::path& output : job.outputs) out << kOutputMark << ' ' << output.string() << '\n';
}

// The mark ends at the first space and the rest of the line is the path, which may itself hold
// spaces. A missing record yields no lines and is not fresh. Outputs join `wanted` only when the
// whole record has passed: if those of a stale one were there, RemoveOutputs would spare them.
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

// Each file is read once and then remembered, so Finish records for the source the value that
// Prepare took. Entries of a map stay put, which keeps the returned reference valid.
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

// An output that this run has already claimed for another record stays.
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
    // Directory order is unspecified; sorting keeps the jobs and their errors in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}
