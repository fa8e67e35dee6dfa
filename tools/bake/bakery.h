#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The baking of one source file. It records what was read and written, so that it is repeated only when needed.
class BakeJob {
public:
    BakeJob(std::filesystem::path source, std::filesystem::path bakedFolder);

    const std::filesystem::path& Source() const { return source; }
    void DependOn(const std::filesystem::path& file) { inputs.insert(file); }
    /// The full path of a file to write below the baked folder. Its folder is made.
    std::filesystem::path Output(const std::filesystem::path& relative);

private:
    friend class Bakery;

    std::filesystem::path source;
    std::filesystem::path bakedFolder;
    std::set<std::filesystem::path> inputs;
    std::set<std::filesystem::path> outputs;
};

/// Runs the jobs whose inputs have changed since the last time, and removes what no source makes any more.
class Bakery {
public:
    using Recipe = std::function<void(BakeJob&)>;

    /// `tool` is the program itself: when it changes, everything is baked again.
    Bakery(std::filesystem::path contentFolder, std::filesystem::path bakedFolder, std::filesystem::path tool);

    /// Bakes every file with an extension below a content folder. A recipe that throws is reported, and the rest go on.
    /// `maker`, when given, is the file whose change calls for baking these again, in place of the whole program.
    void BakeAll(const std::string& folder, const std::string& extension, const Recipe& recipe,
                 const std::filesystem::path& maker = {});
    /// The same, with the recipes run side by side on every core: each must touch nothing but its own job.
    void BakeAllAtOnce(const std::string& folder, const std::string& extension, const Recipe& recipe,
                       const std::filesystem::path& maker);
    void RemoveLeftovers();

    const std::vector<std::string>& Errors() const { return errors; }
    int BakedCount() const { return bakedCount; }

private:
    struct Pending {
        BakeJob job;
        std::filesystem::path record;
        std::optional<std::string> error;
    };

    void BakeEach(const std::string& folder, const std::string& extension, const Recipe& recipe,
                  const std::filesystem::path& maker, unsigned threads);
    /// Null when the source's outputs are up to date.
    std::unique_ptr<Pending> Prepare(const std::filesystem::path& source, const std::filesystem::path& maker);
    void Finish(Pending& pending);
    bool IsFresh(const std::filesystem::path& record);
    void RemoveOutputs(const std::filesystem::path& record);
    const std::string& Fingerprint(const std::filesystem::path& file);

    std::filesystem::path contentFolder;
    std::filesystem::path bakedFolder;
    std::filesystem::path tool;
    std::map<std::filesystem::path, std::string> fingerprints;
    std::set<std::filesystem::path> wanted;
    std::vector<std::string> errors;
    int bakedCount = 0;
};

/// The files with an extension below a folder, in order of their names.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, const std::string& extension);
