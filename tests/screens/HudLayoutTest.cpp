// Every screen of the HUD in every language on 16:9, 4:3 and 21:9 windows: no widget leaves the
// window and no text overflows its box or shrinks past reading.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "data/GameData.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutCheck.h"
#include "engine/ui/UISpace.h"
#include "screens/HudFixture.h"
#include "screens/PanelContinueEndless.h"

namespace {
using namespace engine;

// Walks the HUD through its screens and measures the visible widgets on each one. Every test first
// sets the case's window size and language, then starts a level, brings up a screen by playing or
// by switching panels on directly, and hands it to Check. Check compares bounds with the visible
// area and measures again the text of labels that shrink to fit. The window and language must be
// set before the level starts, because the HUD is built with them.
constexpr float kReadableFont = 13;

// Full-bleed areas on purpose: dim layers behind panels, the hint strip, the touch pad.
const std::set<std::string> kFullBleed = {"Dim", "Strip", "TouchPad"};

struct WindowSize {
    int w, h;
};

// Each case is a window size paired with a language index, and every TEST_P below runs once for
// each pair.
class HudLayoutTest : public hudtest::HudTest, public ::testing::WithParamInterface<std::tuple<WindowSize, int>> {
protected:
    // The case's window and language, before anything is built.
    void UseWindowAndLanguage() {
        auto [window, language] = GetParam();
        Window(window.w, window.h);
        store().SetInt("Language", language);
        // Drops any language pack that is already loaded, so that the texts are read again in this
        // case's language.
        data::GameData::UnloadLanguagePack();
    }

    // Checks whatever is on screen at the moment of the call, so callers let a frame or more pass
    // after a change. The screen name only labels the failures.
    void Check(const std::string& screen) {
        Rect area = UISpace::VisibleArea();
        int seen = 0;
        for (const UIWidgetInfo& info : ui_->VisibleWidgets()) {
            // Fully transparent widgets and those clipped away cannot be seen, so their position
            // does not matter.
            if (info.alpha < 0.001f || info.clippedOut) continue;
            UIWidget* w = info.widget;
            std::string path = UIPath::Of(w->gameObject());
            ++seen;
            if (!kFullBleed.count(w->gameObject()->name)) {
                // One unit of slack on each side allows for rounding at the window's edge.
                const Rect& b = info.uiBounds;
                EXPECT_TRUE(b.x >= area.x - 1 && b.y >= area.y - 1 && b.x + b.w <= area.x + area.w + 1 &&
                            b.y + b.h <= area.y + area.h + 1)
                    << screen << ": " << path << " leaves the window";
            }
            auto* label = dynamic_cast<UILabel*>(w);
            // Only labels that shrink their text to the box are measured; other overflow modes and
            // empty texts are left out.
            if (!label || label->text.empty() || label->overflow != UILabelOverflow::ShrinkContent) continue;
            float font = label->drawnFontSize();
            EXPECT_GE(font, kReadableFont) << screen << ": " << path << " \"" << label->text << "\" is squeezed";
            TextStyle style;
            style.fontSize = font;
            style.bold = label->bold;
            style.wrapWidth = label->width;
            // Measured at the size the label was really drawn with, and with its own wrap width,
            // so the result can be compared directly with the label's box.
            Vector2 size = TextLayout::Measure(label->text, style, renderer_->design().scale);
            EXPECT_LE(size.x, label->width + 0.5f) << screen << ": " << path << " \"" << label->text << "\" too wide";
            EXPECT_LE(size.y, label->height + 0.5f) << screen << ": " << path << " \"" << label->text << "\" too tall";
        }
        // A screen that failed to appear would pass all the checks above for lack of widgets; more
        // than five must have been visible.
        EXPECT_GT(seen, 5) << screen;
        for (const std::string& problem : CheckUILayout(*ui_)) ADD_FAILURE() << screen << ": " << problem;
    }
};

// One level is taken through all the screens in turn, so the order matters: each screen is closed
// before the next opens, and the bots die only after the screens that need a level in play.
TEST_P(HudLayoutTest, EveryScreenFitsTheWindow) {
    UseWindowAndLanguage();
    gameplay::GameplayController* gc = StartLevel();
    ASSERT_TRUE(gc && hud());
    Frames(2);
    Check("pre-game");
    Play(gc);
    hud()->ShowHideBooster();
    RunFor(0.5f);
    Check("in play, boosters out");
    // The button scheme instead of the stick.
    controls()->buttonGroup->SetActive(true);
    Frames(1);
    Check("in play, buttons");
    gc->PauseGame();
    Frames(2);
    Check("paused");
    gc->ResumseGame();
    screens::ShopAllUI::instance()->ShowShopAll();
    Frames(2);
    Check("shop");
    screens::ShopAllUI::instance()->HideShopAll();
    // The continue panel is opened by hand here, in an ordinary level; EndlessResultFitsTheWindow
    // reaches it through a real death.
    gc->pcontinue->ShowPanel(gc->controlStickman.get());
    Frames(2);
    Check("endless continue");
    gc->pcontinue->Respawn();
    RunFor(3.1f);
    KillBots(gc);
    RunFor(5.0f);  // the 2 s to the result, slowed by the last kill's slow motion
    ASSERT_EQ(gc->State(), gameplay::GAMEPLAY_STATE::POSTGAME);
    Check("result");
    hud()->dialog->SetActive(true);
    Frames(1);
    Check("rate dialog");
    hud()->dialog->SetActive(false);
    // The offers after a try-free level: a hero, then a world.
    hud()->normalPostGame->SetActive(false);
    hud()->tryfreepostgame->SetActive(true);
    hud()->heroGroup->SetActive(true);
    hud()->worldGroup->SetActive(false);
    // The same panel is filled for two different heroes, since its texts change with the hero.
    for (int hero : {5, 1}) {
        hud()->ShowHeroOffer(hero);
        Frames(1);
        Check("hero offer " + std::to_string(hero));
    }
    hud()->heroGroup->SetActive(false);
    hud()->worldGroup->SetActive(true);
    hud()->ShowWorldOffer();
    Frames(1);
    Check("world offer");
}

// The option is stored before the level starts, so the HUD comes up with it. The font check at the
// end proves that the larger text was really in use and that the layout did not pass at the normal
// size.
TEST_P(HudLayoutTest, LargerCaptionsStillFitInPlay) {
    store().SetInt("LargeText", 1);
    UseWindowAndLanguage();
    gameplay::GameplayController* gc = StartLevel();
    ASSERT_TRUE(gc && hud());
    Play(gc);
    RunFor(0.5f);
    Check("in play, larger text");
    ASSERT_TRUE(hud()->namePlayer);
    auto* name = hud()->namePlayer->gameObject()->GetComponent<UILabel>();
    ASSERT_NE(name, nullptr);
    Frames(1);
    EXPECT_GT(name->drawnFontSize(), 20) << "the name under the bar is drawn at 20 or less without the option";
}

TEST_P(HudLayoutTest, LostResultFitsTheWindow) {
    UseWindowAndLanguage();
    gameplay::GameplayController* gc = StartLevel();
    ASSERT_TRUE(gc && hud());
    Play(gc);
    Kill(gc->controlStickman.get());
    RunFor(5.0f);
    ASSERT_EQ(gc->State(), gameplay::GAMEPLAY_STATE::POSTGAME);
    Check("result, lost");
}

// In endless mode the player's death brings up the continue panel first. ForceHide dismisses it
// without a respawn, and only then does the level go on to its result.
TEST_P(HudLayoutTest, EndlessResultFitsTheWindow) {
    UseWindowAndLanguage();
    nlohmann::json endless = nlohmann::json::array({nlohmann::json::array({hudtest::Level({hudtest::Bot(true, 0)},
                                                                                          {hudtest::Mission(0, 0)})})});
    gameplay::GameplayController* gc = Start(endless, -1, -1, data::GAME_MODE::ENDLESS);
    ASSERT_TRUE(gc && hud());
    Play(gc);
    Kill(gc->controlStickman.get());
    Frames(1);
    ASSERT_TRUE(gc->pcontinue && gc->pcontinue->panel->activeSelf());
    gc->pcontinue->ForceHide();
    RunFor(5.0f);
    ASSERT_EQ(gc->State(), gameplay::GAMEPLAY_STATE::POSTGAME);
    Check("endless result");
}

// Builds names such as 1280x720_Russian. The language index picks from names, so a further
// language in the suite needs its entry here. GoogleTest accepts only letters, digits and
// underscores, and each name must be unique.
std::string WindowAndLanguageName(const ::testing::TestParamInfo<std::tuple<WindowSize, int>>& info) {
    const WindowSize& w = std::get<0>(info.param);
    const char* names[] = {"English", "Russian", "Vietnamese"};
    return std::to_string(w.w) + "x" + std::to_string(w.h) + "_" + names[std::get<1>(info.param)];
}

// In order 16:9, 4:3 and 21:9 (1680 / 720 = 2.33).
const WindowSize kWindows[] = {{1280, 720}, {1024, 768}, {1680, 720}};

// Three windows times three languages give nine cases for each test above.
INSTANTIATE_TEST_SUITE_P(WindowsAndLanguages, HudLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Values(0, 1, 2)),
                         WindowAndLanguageName);

}  // namespace
