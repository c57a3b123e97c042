/*
 * Save encodes into a memory buffer, then writes, syncs and renames a temporary file, in that
 * order. Each stage that fails returns false with a reason that names the path, and the old target
 * stays as it was. WriteAll is the stage that handles the file descriptor.
 */
#include "engine/render/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {
bool WriteAll(const fs::path& file, const unsigned char* data, size_t size, std::string& error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    while (size > 0) {
        // A write may take fewer bytes than asked, so the loop advances by what was taken.
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing could be written";
            ok = false;
            break;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    // Without the sync, a crash after the rename could leave a target with missing data.
    if (ok && ::fsync(fd) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    // Closed even after a failure, but the first error is the one reported.
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}
}  // namespace

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "cannot write " + path + ": there is no image";
        return false;
    }
    // Room for the image stored without compression plus the PNG and zlib framing.
    size_t raw = static_cast<size_t>(surface->w) * surface->h * 4 + surface->h;
    // The memory stream cannot grow: 1280x720 gives raw = 3687120, and the buffer gets 3774778
    // bytes.
    std::vector<unsigned char> buffer(raw + raw / 1000 * 6 + 64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!rw) {
        error = std::string("cannot encode ") + path + ": " + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG_RW(surface, rw, 0) != 0) {
        error = std::string("cannot encode ") + path + ": " + IMG_GetError();
        SDL_RWclose(rw);
        return false;
    }
    // The position after encoding is the length of the PNG, so it is read before closing.
    size_t size = static_cast<size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);

    fs::path target(path);
    fs::path temp = target;
    temp += ".part-" + std::to_string(::getpid());
    std::string why;
    if (!WriteAll(temp, buffer.data(), size, why)) {
        std::error_code ec;
        fs::remove(temp, ec);
        error = "cannot write " + path + ": " + why;
        return false;
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        // The message is built first because remove overwrites ec.
        error = "cannot write " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
