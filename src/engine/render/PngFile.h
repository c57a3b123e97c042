#pragma once
// Writes a surface as a PNG file whole or not at all: the image is encoded in memory, written to
// a temporary file next to the target and renamed over it only once every byte is on disk.
#include <string>

struct SDL_Surface;

namespace engine {

class PngFile {
public:
    static bool Save(SDL_Surface* surface, const std::string& path, std::string& error);
};

}  // namespace engine
