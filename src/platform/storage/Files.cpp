#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/Log.h"

namespace platform::Files {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. Every failure throws std::system_error.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _fd(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    ~Descriptor() { close(_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    std::string ReadAll() {
        std::string contents;
        std::array<char, 16384> buffer;
        while (const auto count = Checked(TEMP_FAILURE_RETRY(read(_fd, buffer.data(), buffer.size())))) {
            contents.append(buffer.data(), count);
        }
        return contents;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(_fd, bytes.data(), bytes.size()))));
    }

    void Sync() { Checked(fsync(_fd)); }

    /// Not every file system can lock or sync a folder, and a write is still worth making without.
    void TryLock() { flock(_fd, LOCK_EX); }
    void TrySync() { fsync(_fd); }

private:
    static long Checked(long result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return result;
    }

    int _fd;
};

void ReplaceThrough(const fs::path& temporary, const fs::path& file, std::string_view contents) {
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.TryLock();  // A second running copy of the program uses the same temporary name.

    Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    output.WriteAll(contents);
    output.Sync();
    fs::rename(temporary, file);
    folder.TrySync();
}

fs::path FreeNameForDamaged(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!Exists(name)) return name;
    }
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const fs::path& file) {
    try {
        return Descriptor(file, O_RDONLY).ReadAll();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool WriteAtomically(const fs::path& file, std::string_view contents) {
    const fs::path temporary = file.string() + ".tmp";
    try {
        ReplaceThrough(temporary, file, contents);
        return true;
    } catch (const std::system_error& error) {
        engine::Log::Error("[Files] Could not write {}: {}", file.string(), error.code().message());
        unlink(temporary.c_str());
        return false;
    }
}

void KeepDamaged(const fs::path& file) {
    const fs::path kept = FreeNameForDamaged(file);
    std::error_code error;
    fs::copy_file(file, kept, error);
    // A file that cannot be read, or finds no room for a copy, can still be moved out of harm's way.
    if (error) fs::rename(file, kept, error);
    if (error) {
        engine::Log::Error("[Files] {} is damaged and could not be kept: {}", file.string(), error.message());
    } else {
        engine::Log::Warning("[Files] {} is damaged; kept as {}", file.string(), kept.filename().string());
    }
}

}  // namespace platform::Files
