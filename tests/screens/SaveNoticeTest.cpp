// The player hears about progress that is not being kept: a damaged save moved aside and a save
// that cannot be written are told once on the menu; a refused purchase is told where it happens.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

using nlohmann::json;
using testsupport::TempDir;

namespace {
std::vector<json> Dumps(const std::string& out) {
    std::vector<json> dumps;
    for (const std::string& line : testsupport::Lines(out))
        if (!line.empty() && line[0] == '{') {
            json d = json::parse(line, nullptr, false);
            if (d.contains("saveNotice")) dumps.push_back(d);
        }
    return dumps;
}

// Runs the game through bash so the case can limit the process first; reads stdout through a
// pipe, which no file size limit touches.
testsupport::GameRun RunLimited(const std::string& limits, const std::string& dataDir, const std::string& script) {
    std::string cmd = "bash -c \"" + limits + " exec '" + std::string(RAGBRAWL_BINARY) + "' --headless --data-dir '" +
                      dataDir + "' --run '" + script + "'\" 2>/dev/null";
    testsupport::GameRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
    int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
}  // namespace

TEST(SaveNoticeTest, TheMenuTellsOnceWhatIsWrongWithTheSave) {
    const std::string twice = "scene menu; frames 30; dump; scene menu; frames 30; dump";
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> prepare;
        std::string limits;  // shell commands before the game starts
        const char* told;
    } cases[] = {
        {"damaged", [](const TempDir& d) { std::ofstream(d / "save.db") << std::string(9000, '#'); }, "", "damaged"},
        // No room beside the save for its journal: the file can be read, not written.
        {"cannot be written",
         [](const TempDir& d) {
             auto run = testsupport::RunGame({"--headless", "--data-dir", d.path().string(), "--run", "kv set Coin 4321 int"});
             ASSERT_EQ(run.status, 0);
         },
         "trap \\\"\\\" XFSZ; ulimit -f 1;", "cannot be written"},
        {"healthy", [](const TempDir&) {}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.prepare(dir);
        auto run = RunLimited(c.limits, dir.path().string(), twice);
        ASSERT_EQ(run.status, 0) << run.out;
        auto dumps = Dumps(run.out);
        ASSERT_EQ(dumps.size(), 2u);
        const json& first = dumps[0]["saveNotice"];
        if (c.told) {
            EXPECT_TRUE(first["shown"].get<bool>());
            EXPECT_NE(first["text"].get<std::string>().find(c.told), std::string::npos) << first;
        } else {
            EXPECT_FALSE(first["shown"].get<bool>()) << first;
        }
        EXPECT_FALSE(dumps[1]["saveNotice"]["shown"].get<bool>()) << "told again: " << dumps[1]["saveNotice"];
        if (std::string(c.name) == "cannot be written") {
            EXPECT_EQ(dumps[0]["menu"]["coins"], 4321) << "the progress in the file is shown";
        }
    }
}
