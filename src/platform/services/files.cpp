/*
 * Turns POSIX descriptor calls into whole-file operations whose failures become a FileError. A
 * Files call resolves its name against the data folder and hands the path to the current layer.
 * DiskFileLayer opens an OpenFile to read or write, and leaves looking up, moving and removing to
 * std::filesystem. An OpenFile lives for one operation and closes its descriptor on the way out,
 * also when an exception passes through. Replace relies on the layer's Write finishing before its
 * Rename, so the target itself is never open for writing.
 */
#include "platform/services/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
// Far above any file of ours: a stray huge file must not be pulled into memory.
constexpr std::size_t kMaxReadBytes = 64 << 20;
constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::error_code error) {
    throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()));
}

// Reads errno, so it has to be called straight after the failed call, before anything else can
// overwrite it.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path) {
    Fail(verb, path, {errno, std::generic_category()});
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path(path) {
        if (flags & O_CREAT) {
            std::error_code ignored;  // Opening reports it, with a better reason.
            fs::create_directories(path.parent_path(), ignored);
        }
        descriptor = open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly);
        // Throwing from the constructor means the destructor does not run, so close never sees a
        // negative descriptor.
        if (descriptor < 0) Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 16384> buffer;
        // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR, which
        // keeps the loop going, and the check for a positive count stops that -1 from being used
        // as a length.
        while (const ssize_t count = read(descriptor, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) Fail("read", path);
            if (count > 0) bytes.append(buffer.data(), count);
            // Checked after each chunk, so at most one buffer more than the limit is held before
            // giving up.
            if (bytes.size() > kMaxReadBytes) Fail("read", path, std::make_error_code(std::errc::file_too_large));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // One write may take only part of the bytes; the rest goes round again, as does
            // everything after an interruption.
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Flush() {
        if (fsync(descriptor) != 0) Fail("flush", path);
    }

    std::size_t Size() {
        const off_t end = lseek(descriptor, 0, SEEK_END);
        if (end < 0) Fail("measure", path);
        return end;
    }

private:
    fs::path path;
    int descriptor;
};

}  // namespace

bool DiskFileLayer::Exists(const fs::path& path) {
    std::error_code error;
    const bool exists = fs::exists(path, error);
    if (error) Fail("look for", path, error);
    return exists;
}

std::string DiskFileLayer::Read(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void DiskFileLayer::Write(const fs::path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    // Replace renames right after this, and the flush ensures that the new name does not reach the
    // disk ahead of its bytes.
    file.Flush();
}

// O_APPEND puts the bytes at the end of the file. Unlike Write, this does not flush.
std::size_t DiskFileLayer::Append(const fs::path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.WriteAll(bytes);
    return file.Size();
}

void DiskFileLayer::Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("move", from, error);
}

void DiskFileLayer::Remove(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) Fail("remove", path, error);
}

Files::Files(fs::path dataFolder) : dataFolder(std::move(dataFolder)) {}

bool Files::Exists(const fs::path& name) {
    return layer->Exists(DataPath(name));
}

std::optional<std::string> Files::Read(const fs::path& name) {
    if (!Exists(name)) return std::nullopt;
    return layer->Read(DataPath(name));
}

void Files::Replace(const fs::path& name, std::string_view bytes) {
    fs::path temporary = DataPath(name);
    // Extends the name rather than adding a path element: settings.txt becomes settings.txt.tmp in
    // the same folder, so the rename stays within one file system.
    temporary += kTemporarySuffix;
    try {
        layer->Write(temporary, bytes);
        layer->Rename(temporary, DataPath(name));
    } catch (const FileError&) {
        try {
            layer->Remove(temporary);
        } catch (const FileError&) {
            // The first error is the one worth reporting.
        }
        throw;
    }
}

std::size_t Files::Append(const fs::path& name, std::string_view bytes) {
    return layer->Append(DataPath(name), bytes);
}

void Files::Move(const fs::path& from, const fs::path& to) {
    layer->Rename(DataPath(from), DataPath(to));
}

std::string Files::SetAside(const fs::path& name, std::string_view prefix, int firstNumber) {
    for (int number = firstNumber;; ++number) {
        const std::string asideName = fmt::format("{}{}", prefix, number);
        // Rename would overwrite an existing target, so taken names are passed over: with prefix0
        // present, the file becomes prefix1.
        if (Exists(asideName)) continue;
        Move(name, asideName);
        return asideName;
    }
}
