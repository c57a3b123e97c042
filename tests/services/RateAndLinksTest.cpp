// The rate dialog's rule of five, the review flow and the links, which only open https pages.
#include <gtest/gtest.h>

#include "engine/ui/UIRoot.h"
#include "services/LinkOpener.h"
#include "services/RateDialog.h"
#include "services/ServicesFixture.h"

namespace {
using services::LinkOpener;
using services::RateDialog;

// Drives the rate dialog and the link opener through the same services object the game uses. A
// test first wakes the services, then builds a dialog under a fresh HUD and steps it with
// CheckRate. Answers are read back from the store, while the outcome of a link is read from
// LinkOpener's static fields. Those fields outlive a test, so they are compared with an earlier
// value or read right after the call that sets them.
class RateAndLinksTest : public testsupport::ServicesTest {
protected:
    // A second call makes another HUD and dialog beside the running services, which is how a test
    // stands in for a change of screen.
    RateDialog* MakeDialog() {
        CopyShippedAssets();  // the dialog's texts
        engine::GameObject* hud = engine::GameObject::Create("Hud");
        hud->AddComponent<engine::UIRoot>();
        return RateDialog::Create(hud->transform());
    }
};

TEST_F(RateAndLinksTest, TheDialogOpensOnEveryFifthCheckUntilAnswered) {
    MakeServices();
    RateDialog* dialog = MakeDialog();
    EXPECT_EQ(RateDialog::instance(), dialog);
    std::vector<bool> opened;
    for (int i = 0; i < 10; ++i) {
        opened.push_back(dialog->CheckRate());
        // Later closes the dialog but lets the counting go on, so checks 5 and 10 open it: entries
        // 4 and 9 of the list.
        if (dialog->isOpen()) dialog->Later();
    }
    EXPECT_EQ(opened, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
    // Checks 11 to 15 follow the ten above, so the dialog opens on the last one and nothing has to
    // close it on the way.
    for (int i = 0; i < 5; ++i) dialog->CheckRate();
    ASSERT_TRUE(dialog->isOpen());
    dialog->Never();
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(store().GetInt(RateDialog::kRateGame), 1);
    // Never again, also on a new screen.
    RateDialog* next = MakeDialog();
    // Twelve checks in a row pass a multiple of five at least twice, wherever the count stands, so
    // a lost answer would show.
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(next->CheckRate());
    EXPECT_FALSE(next->isOpen());
}

TEST_F(RateAndLinksTest, RatingStoresTheAnswerAndStartsTheReview) {
    // The address is set while the object is still inactive, so it is in place when RateController
    // wakes.
    MakeServices(true, true, [](engine::GameObject* obj) {
        obj->GetComponent<services::RateController>()->urlRate = "https://store.example/ragbrawl";
    });
    RateDialog* dialog = MakeDialog();
    for (int i = 0; i < 5; ++i) dialog->CheckRate();
    dialog->Rate();
    EXPECT_EQ(store().GetInt(RateDialog::kRateGame), 1);
    EXPECT_FALSE(dialog->isOpen());
    // Read after Rate and before the frame: had Rate opened the page itself, the count would
    // already include it and the check for one more would fail.
    int opened = LinkOpener::opened;
    eng().Frame(1.0f / 60);  // the review flow runs on the next frame
    EXPECT_EQ(LinkOpener::opened, opened + 1);
    EXPECT_EQ(LinkOpener::lastUrl, "https://store.example/ragbrawl");
    EXPECT_EQ(services::RateController::instance()->lastError(), "");
    // The callback runs at once, before the flow.
    bool called = false;
    bridge->RateGame([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(RateAndLinksTest, LinksOpenOnlyHttpsPages) {
    struct Row {
        const char* url;
        LinkOpener::Result result;
    } rows[] = {
        {"https://games.example/studio", LinkOpener::Result::Recorded},  // headless: logged only
        {"", LinkOpener::Result::NoPage},
        {"http://games.example/studio", LinkOpener::Result::Refused},
        {"file:///etc/passwd", LinkOpener::Result::Refused},
        {"https://games.example/a b", LinkOpener::Result::Refused},
        {"javascript:alert(1)", LinkOpener::Result::Refused},
    };
    MakeServices();
    auto* community = services::CommunityController::instance();
    ASSERT_NE(community, nullptr);
    for (const Row& r : rows) {
        // The controller is already awake here, so the rows also show that the address is read at
        // the time of the call.
        community->urlMoregames = r.url;
        bridge->Moregames();
        EXPECT_EQ(LinkOpener::lastResult, r.result) << r.url;
        // The label is expected for refused and empty addresses too, not just for a page that was
        // opened.
        EXPECT_EQ(LinkOpener::lastWhat, "more games");
    }
}

}  // namespace
