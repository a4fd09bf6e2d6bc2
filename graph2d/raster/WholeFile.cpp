#include "graph2d/raster/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace graph2d {
namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

// The file a name finally stands for, links followed, so that a link is not replaced by a file.
std::string FinalName(const std::string& fileName) {
    namespace fs = std::filesystem;
    fs::path name = fileName;
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(name, error); ++hop) {
        const fs::path target = fs::read_symlink(name, error);
        if (error) break;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return name.string();
}

// The file written beside the target: removed unless it has taken the target's place.
class TTemporaryFile {
public:
    TTemporaryFile() = default;
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (!name_.empty()) unlink(name_.c_str());
    }

    // A name not yet taken; created with the permissions a new file gets (umask applies).
    bool Create(const std::string& target) {
        std::mt19937_64 random(std::random_device{}());
        for (int attempt = 0; attempt < 100; ++attempt) {
            char suffix[24];
            std::snprintf(suffix, sizeof suffix, ".%012llx", static_cast<unsigned long long>(random() >> 16));
            const std::string name = target + suffix;
            fd_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) name_ = name;
            if (fd_ >= 0 || errno != EEXIST) return fd_ >= 0;
        }
        return false;
    }
    bool SetMode(mode_t mode) { return fchmod(fd_, mode) == 0; }

    // Every byte goes straight to the file, so that a disk that fills up is seen here
    // and not at a close whose failure could be overlooked.
    bool Write(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written == 0) errno = ENOSPC;
            if (written <= 0) return false;
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return true;
    }

    // On the disk before it is renamed, so that a crash leaves the old file or the new one.
    bool Finish() {
        const bool synced = fsync(fd_) == 0;
        const int error = errno;
        const bool closed = close(fd_) == 0;
        fd_ = -1;
        if (!synced) errno = error;
        return synced && closed;
    }

    bool RenameTo(const std::string& target) {
        if (rename(name_.c_str(), target.c_str()) != 0) return false;
        name_.clear();
        return true;
    }

private:
    int fd_ = -1;
    std::string name_;
};

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    const std::string target = FinalName(fileName);
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return Reason(EISDIR);
    // A file the user made read-only is not replaced, though its folder would allow it.
    if (exists && access(target.c_str(), W_OK) != 0) return Reason(errno);
    TTemporaryFile file;
    if (!file.Create(target)) return Reason(errno);
    if (exists && !file.SetMode(existing.st_mode & 0777)) return Reason(errno);
    if (!file.Write(bytes) || !file.Finish() || !file.RenameTo(target)) return Reason(errno);
    return std::nullopt;
}

}  // namespace graph2d
