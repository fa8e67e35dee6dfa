#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file operation failed; the text names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The few operations that touch the disk. Tests put their own in between, to make any one of them fail.
/// Each throws FileError.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    virtual std::string Read(const std::filesystem::path& path) = 0;
    /// Creates or truncates the file, and its folder when needed. The bytes are on the disk when this returns.
    virtual void Write(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Returns the size of the file afterwards.
    virtual std::size_t Append(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Replaces `to` in one step when it exists.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Nothing happens when there is no such file.
    virtual void Remove(const std::filesystem::path& path) = 0;
};

/// The real disk.
class DiskFileLayer : public FileLayer {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::string Read(const std::filesystem::path& path) override;
    void Write(const std::filesystem::path& path, std::string_view bytes) override;
    std::size_t Append(const std::filesystem::path& path, std::string_view bytes) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
};

/// The player's files. A relative name lies in the data folder, an absolute one is taken as it is.
/// Every operation throws FileError when the disk refuses.
class Files {
public:
    explicit Files(std::filesystem::path dataFolder);

    std::filesystem::path DataPath(const std::filesystem::path& name) const { return dataFolder / name; }
    void SetLayer(std::unique_ptr<FileLayer> newLayer) { layer = std::move(newLayer); }

    bool Exists(const std::filesystem::path& name);
    /// Nothing when there is no such file.
    std::optional<std::string> Read(const std::filesystem::path& name);
    /// Writes aside and renames over, so the file holds either the old or the new bytes whatever goes wrong.
    /// A failed write leaves nothing aside.
    void Replace(const std::filesystem::path& name, std::string_view bytes);
    /// Returns the size of the file afterwards.
    std::size_t Append(const std::filesystem::path& name, std::string_view bytes);
    void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Moves a file to the first unused name of the form prefix + number, counting from `firstNumber`,
    /// and returns that name.
    std::string SetAside(const std::filesystem::path& name, std::string_view prefix, int firstNumber = 0);

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<FileLayer> layer = std::make_unique<DiskFileLayer>();
};
