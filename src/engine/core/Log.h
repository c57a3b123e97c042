#pragma once
// Plain log lines to stderr and, once a data folder is known, to its log file.
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
// Lines are cut to this many bytes: a megabyte of garbage from a stored value stays one short line.
inline constexpr size_t kMaxLineBytes = 2000;
// Every line is written through Printable, so text from outside (stored values, a web server's
// headers, files) cannot move the terminal's cursor or fake extra lines.
void Write(LogLevel level, std::string_view line);
// Control bytes escaped (\n, \x1b, ...), cut to limit bytes at a character boundary.
std::string Printable(std::string_view text, size_t limit);
// Opens (appends to) the log file; until then lines go to stderr only. A path that is not a
// regular file (a FIFO would block the start) is refused: false, and the reason logged.
bool OpenFile(const std::string& path);
void CloseFile();
// Quiet mode keeps info lines off stderr (tests); warnings and errors always show.
void SetQuiet(bool quiet);

template <typename... Args>
std::string Concat(const Args&... args) {
    std::ostringstream s;
    (s << ... << args);
    return s.str();
}
template <typename... Args> void Info(const Args&... args) { Write(LogLevel::Info, Concat(args...)); }
template <typename... Args> void Warning(const Args&... args) { Write(LogLevel::Warning, Concat(args...)); }
template <typename... Args> void Error(const Args&... args) { Write(LogLevel::Error, Concat(args...)); }
}  // namespace Log

}  // namespace engine
