#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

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

void Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(gMutex);
    if (!gQuiet || level != LogLevel::Info) {
        std::cerr << Prefix(level) << line << '\n';
    }
    if (gFile.is_open()) {
        gFile << Prefix(level) << line << '\n';
        gFile.flush();
    }
}

void OpenFile(const std::string& path) {
    std::lock_guard lock(gMutex);
    if (gFile.is_open()) gFile.close();
    gFile.open(path, std::ios::app);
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
