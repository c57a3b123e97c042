/*
 * Escapes and shortens each line, then writes it to stderr and to the log file if one is open. The
 * stream and the quiet flag are shared between threads, so they are touched only under gMutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

#include "engine/core/RegularFile.h"

namespace engine::Log {
namespace {
std::mutex gMutex;  // the web request thread of the clock may log too
std::ofstream gFile;
bool gQuiet = false;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

std::string Printable(std::string_view text, size_t limit) {
    // Cut first, at a character boundary, so the escapes below cannot split a character.
    size_t keep = text.size();
    if (keep > limit) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If one starts at byte 4 and the
        // limit is 5, text[5] is such a byte, so keep drops to 4 and the character is left out
        // whole.
        keep = limit;
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    }
    std::string out;
    out.reserve(keep + 16);
    static const char* hex = "0123456789abcdef";
    for (size_t i = 0; i < keep; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            // Terminal escapes and other control bytes from outside text are shown, not obeyed.
            out += "\\x";
            // The high and low half give one digit each: 0x1b becomes "1" and "b".
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (keep < text.size()) out += "... (" + std::to_string(text.size() - keep) + " more bytes)";
    return out;
}

void Write(LogLevel level, std::string_view line) {
    std::string safe = Printable(line, kMaxLineBytes);
    std::lock_guard lock(gMutex);
    // Quiet mode affects stderr alone; the file still gets info lines.
    if (!gQuiet || level != LogLevel::Info) {
        std::cerr << Prefix(level) << safe << '\n';
    }
    if (gFile.is_open()) {
        gFile << Prefix(level) << safe << '\n';
        gFile.flush();
    }
}

bool OpenFile(const std::string& path) {
    std::string why;
    bool usable = CheckAppendable(path, why);
    {
        // The lock must end with this block: Write below takes the same non-recursive mutex and
        // would deadlock.
        std::lock_guard lock(gMutex);
        // The old file is closed even when the new path is refused.
        if (gFile.is_open()) gFile.close();
        if (usable) gFile.open(path, std::ios::app);
        if (usable && !gFile) why = "cannot be opened for writing";
        if (!why.empty()) usable = false;
    }
    if (!usable) Write(LogLevel::Error, "log file " + path + " " + why + "; logging to stderr only");
    return usable;
}

void CloseFile() {
    std::lock_guard lock(gMutex);
    if (gFile.is_open()) gFile.close();
}

void SetQuiet(bool quiet) {
    std::lock_guard lock(gMutex);
    gQuiet = quiet;
}

}  // namespace engine::Log
