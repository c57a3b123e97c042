// The widget gallery driven the way a tester scripts it: presses by path and raw pointers, checked
// through the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using testsupport::RunGame;

// Returns the first widget in the dump whose path ends with pathEnd. Without a match the result is
// null and so are its fields, which makes the comparison with an expected text fail.
nlohmann::json Widget(const std::string& out, const std::string& pathEnd) {
    nlohmann::json last;
    // A later JSON line replaces an earlier one, so the last dump of the script is the one
    // searched.
    for (const std::string& line : testsupport::Lines(out))
        if (!line.empty() && line[0] == '{') last = nlohmann::json::parse(line);
    for (const nlohmann::json& w : last["ui"]["widgets"]) {
        std::string path = w["path"];
        // The length is checked first, because the unsigned subtraction would wrap around for a
        // path shorter than pathEnd.
        if (path.size() >= pathEnd.size() && path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
            return w;
    }
    return {};
}
}  // namespace

TEST(GalleryScriptTest, PressesAndPointersReachTheWidgets) {
    testsupport::TempDir dir;
    // The slider's bar spans design x 50..310 on row 373.
    auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--scene", "gallery", "--run",
                        "press ButtonWidgets; wait 0.3; press ButtonPress; press ButtonPress; "
                        "pointer 120 373 down; frames 1; pointer 63 373 move; frames 1; pointer 63 373 up; frames 1; "
                        "dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Widget(run.out, "Buttons/Count")["text"], "pressed 2 times");
    // The drag ends at x 63, and (63 - 50) / (310 - 50) = 13 / 260 = 0.05.
    EXPECT_EQ(Widget(run.out, "Fills/Value")["text"], "5%");
    EXPECT_NEAR(Widget(run.out, "Fills/Slider")["value"].get<double>(), 0.05, 0.001);
}

TEST(GalleryScriptTest, PressingWhatCannotBePressedStopsTheScript) {
    testsupport::TempDir dir;
    auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--scene", "gallery", "--run",
                        "press ButtonWidgets; wait 0.3; press ButtonDisabled; press ButtonPress"});
    EXPECT_EQ(run.status, 2);
    // The script names only ButtonDisabled, while the error gives the full path of the widget it
    // resolved to.
    EXPECT_NE(run.err.find("press: \"UI/WidgetPanel/Buttons/ButtonDisabled\": it is disabled"), std::string::npos)
        << run.err;
}
