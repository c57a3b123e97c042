#pragma once
// An exclusive lock on a folder, held through a lock file for as long as the object lives.
// Two game processes on one data folder would each save over the other's progress; the second
// one to start finds the lock taken and stops. The lock is the kernel's (flock), so a process
// that dies for any reason lets go of it.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = "ragbrawl.lock";

    // Takes the lock on folder/ragbrawl.lock. False when another process holds it or the file
    // cannot be made; error says which (naming the holder's process id when it is known).
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::filesystem::path file_;
};

}  // namespace engine
