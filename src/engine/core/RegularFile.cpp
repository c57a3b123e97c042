#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {
// What a non-regular file is, for the error.
std::string NotRegular(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "not a plain file";
    return std::string("is ") + kind + ", not a regular file";
}

class Fd {
public:
    Fd() = default;
    ~Fd() { Reset(-1); }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_ = -1;
};

// Non-blocking, so a FIFO with no other end returns at once instead of waiting for one. The file
// stays open in `fd` (even when refused) until it goes.
bool OpenRegular(const std::filesystem::path& path, int flags, Fd& fd, std::string& error, bool& missing) {
    fd.Reset(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        missing = errno == ENOENT;
        // Writing to a folder, or to a FIFO without a reader, fails at the open: name what is there.
        int why = errno;
        struct stat st {};
        if (!missing && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) error = NotRegular(st.st_mode);
        else error = std::string("cannot be opened (") + std::strerror(why) + ")";
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = std::string("cannot be examined (") + std::strerror(errno) + ")";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegular(st.st_mode);
        return false;
    }
    return true;
}
}  // namespace

FileText ReadRegularFile(const std::filesystem::path& path, long long maxBytes) {
    FileText result;
    Fd fd;
    if (!OpenRegular(path, O_RDONLY, fd, result.error, result.missing)) return result;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = std::string("cannot be read (") + std::strerror(errno) + ")";
            result.text.clear();
            return result;
        }
        if (n == 0) break;
        // The limit is checked as the bytes come, so a file that grows while read stays bounded.
        if (static_cast<long long>(result.text.size()) + n > maxBytes) {
            result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
            result.text.clear();
            return result;
        }
        result.text.append(buffer, static_cast<size_t>(n));
    }
    result.ok = true;
    return result;
}

bool CheckAppendable(const std::filesystem::path& path, std::string& error) {
    Fd fd;
    bool missing = false;
    return OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, fd, error, missing);
}

}  // namespace engine
