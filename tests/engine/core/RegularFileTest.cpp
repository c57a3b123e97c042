// Reading and appending refuse what is not a regular file, without blocking on a FIFO, and a read
// stops at its size limit.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/core/RegularFile.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using engine::CheckAppendable;
using engine::ReadRegularFile;

// The temporary stream is destroyed at the end of the statement, which closes the file, so the
// text is written out before the caller goes on to read it.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// One kind of thing a path can lead to, with the outcome expected of it. Both tests below share
// the table, so a new row has to hold for appending as well as reading, or be skipped there.
struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // puts something at the path (or nothing)
    bool ok;
    bool missing;
    const char* mentions;  // in the error
};

// The oversized case looks for this number in the error text, so the two change together.
const long long kLimit = 16;

std::vector<Case> Cases() {
    return {
        {"regular", [](const fs::path& p) { Write(p, "kv get A"); }, true, false, ""},
        {"at the limit", [](const fs::path& p) { Write(p, std::string(kLimit, 'a')); }, true, false, ""},
        {"link to a regular file",
         [](const fs::path& p) {
             // fs::path(p) makes a copy, so += leaves p itself alone: for p = f2 the target is
             // f2.target, right beside the link.
             Write(fs::path(p) += ".target", "x");
             fs::create_symlink(fs::path(p) += ".target", p);
         },
         true, false, ""},
        {"missing", [](const fs::path&) {}, false, true, "No such file"},
        {"oversized", [](const fs::path& p) { Write(p, std::string(kLimit + 1, 'a')); }, false, false, "larger than 16"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false, false, "FIFO"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false, false,
         "character device"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, false, false, "folder"},
    };
}

TEST(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimit) {
    testsupport::TempDir dir;
    int n = 0;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        fs::path p = dir / ("f" + std::to_string(n++));
        c.make(p);
        engine::FileText read = ReadRegularFile(p, kLimit);
        EXPECT_EQ(read.ok, c.ok) << read.error;
        EXPECT_EQ(read.missing, c.missing);
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
        // A refused read hands over nothing, not even the first 16 bytes of an oversized file.
        if (!read.ok) {
            EXPECT_TRUE(read.text.empty());
        }
    }
    Write(dir / "text", "a\nb");
    EXPECT_EQ(ReadRegularFile(dir / "text", kLimit).text, "a\nb");
}

TEST(RegularFileTest, AppendingRefusesWhatIsNotARegularFileAndCreatesAMissingOne) {
    testsupport::TempDir dir;
    int n = 0;
    for (const Case& c : Cases()) {
        // CheckAppendable takes no limit, so the two size cases don't apply, and a missing file is
        // created rather than refused, which the end of the test checks.
        if (c.missing || std::string(c.name) == "oversized" || std::string(c.name) == "at the limit") continue;
        SCOPED_TRACE(c.name);
        fs::path p = dir / ("f" + std::to_string(n++));
        c.make(p);
        std::string why;
        EXPECT_EQ(CheckAppendable(p, why), c.ok) << why;
        EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
    }
    std::string why;
    EXPECT_TRUE(CheckAppendable(dir / "new.log", why)) << why;
    EXPECT_TRUE(fs::is_regular_file(dir / "new.log"));
}

}  // namespace
