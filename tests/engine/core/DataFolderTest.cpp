// The default data folder follows the XDG rules: a relative XDG_DATA_HOME is ignored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/DataFolder.h"

namespace {

// Sets (or, with nullopt, removes) an environment variable for the scope.
class ScopedEnv {
public:
    // The old value is copied before setenv can invalidate getenv's pointer. old_ stays nullopt if
    // the variable was unset, which tells the destructor to remove it.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Borrowed, so the name must outlive the object.
    const char* name_;
    std::optional<std::string> old_;
};

// "~/data" counts as relative: the shell expands a tilde, while an environment value is taken as
// it stands.
TEST(DataFolderTest, TheDefaultFollowsAnAbsoluteXdgDataHomeOnly) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    } cases[] = {
        {"/srv/data", "/srv/data/ragbrawl"},
        {std::nullopt, "/home/player/.local/share/ragbrawl"},
        {"", "/home/player/.local/share/ragbrawl"},
        {"relative/data", "/home/player/.local/share/ragbrawl"},
        {"./data", "/home/player/.local/share/ragbrawl"},
        {"~/data", "/home/player/.local/share/ragbrawl"},
    };
    // A fixed HOME makes the fallback path the same on every machine.
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        // Made anew for each case, so the variable is restored before the next one sets it.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::DataFolder::DefaultPath(), std::filesystem::path(c.expected)) << c.xdg.value_or("(unset)");
    }
}

}  // namespace
