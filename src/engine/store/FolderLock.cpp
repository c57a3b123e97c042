#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() { Release(); }

namespace {
// The process id the holder wrote, or empty when the file says nothing usable.
std::string HolderOf(int fd) {
    char buf[32] = {};
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return {};
    std::string text(buf, static_cast<size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    return text;
}
}  // namespace

bool FolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    Release();
    std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO put in the lock's place must not redirect
    // the write or hang the start.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "cannot make the lock file " + file.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        error = "the lock file " + file.string() + " is not a regular file";
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int why = errno;
        std::string holder = why == EWOULDBLOCK ? HolderOf(fd) : "";
        close(fd);
        if (why == EWOULDBLOCK)
            error = "another Ragbrawl" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                    " is already running on the data folder " + folder.string();
        else
            error = "cannot lock " + file.string() + " (" + std::strerror(why) + ")";
        return false;
    }
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;  // the id only helps the message of a second start
    }
    fd_ = fd;
    file_ = file;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    // The file stays: removing it would let a third process lock a new file while a second
    // still waits on the old one.
    close(fd_);
    fd_ = -1;
}

}  // namespace engine
