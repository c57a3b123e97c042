#pragma once
// Files the program reads or appends to must be ordinary files of a bounded size: a FIFO in their
// place would hang the start, and a link to a device (/dev/zero) would be read until memory runs
// out. Opening never blocks; what is not a regular file is refused with a reason.
#include <filesystem>
#include <string>

namespace engine {

struct FileText {
    bool ok = false;
    bool missing = false;  // no file by that name (often fine: nothing saved yet)
    std::string text;
    std::string error;  // why it was refused: "is a FIFO, not a regular file", "is larger than ..."
};

// The whole file, when it is a regular file (a link to one is fine) of at most maxBytes bytes.
FileText ReadRegularFile(const std::filesystem::path& path, long long maxBytes);

// Creates the file when it is missing; false with the reason in `error` when what is there is not
// a regular file or cannot be opened for appending. Call before opening it as a stream.
bool CheckAppendable(const std::filesystem::path& path, std::string& error);

}  // namespace engine
