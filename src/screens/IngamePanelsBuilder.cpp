// The HUD's full-screen panels: pre-game, pause, result (with the try-free and help-hero offer),
// the rate dialog and the endless continue offer.
#include "engine/ui/UIFocusStart.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIStepper.h"
#include "screens/IngameHudParts.h"
#include "screens/PanelContinueEndless.h"

namespace screens {
using namespace engine;
using gameplay::GameplayController;
using namespace screens::kit;

namespace {
// Gold marks panel titles and values such as scores and earned coins; the paler tone below goes to
// captions and secondary text.
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kPale = Color::FromBytes(220, 226, 240);
// Shared by the wide buttons of the pre-game and result panels, so that the rows in their
// alternative groups line up when one group replaces another.
const Vector2 kWide{230, 70};

// Puts the background at depth 1 in the middle of the panel and returns its transform. Builders
// parent their content to it, so their positions are offsets from the frame's centre: y 230 is
// near the top and y -220 is the button row.
Transform* Frame(GameObject* panel, Vector2 size) {
    return Sprite(panel->transform(), "Frame", "panel", {}, size, 1)->transform();
}

// A mission line: the text, a star before it (child 0) and a done mark after it (child 1).
UILabel* MissionLine(Transform* parent, const std::string& name, float y) {
    UILabel* l = Label(parent, name, "", {30, y}, {560, 50}, 28, Color::white(), 4);
    // The star has to be created before the tick. ShowMission finds both by child index, swaps the
    // sprite of child 0 and switches child 1 on or off, so another child placed ahead of them
    // would break the line.
    Sprite(l->transform(), "Star", "star 2", {-320, 0}, {52, 52}, 4);
    // Starts hidden, so a line that has not been judged yet carries no done mark.
    Sprite(l->transform(), "Done", "tick", {310, 0}, {44, 44}, 4)->gameObject()->SetActive(false);
    return l;
}

}  // namespace

// Builds three alternative contents in one frame: normal, endless and try-free. They overlap on
// purpose, because OnStateChange shows the one that fits the game mode whenever the pre-game state
// begins.
void BuildPregamePanel(IngameHudParts& p) {
    IngameUIController* hud = p.hud;
    GameObject* panel = p.PanelRoot("Pregame", 10);
    hud->pregame = panel;
    Transform* f = Frame(panel, {900, 580});

    GameObject* normal = Node("NormalPre", f);
    hud->normalPreGame = normal;
    // Left empty here, as the title needs the map's world and level numbers. OnStateChange writes
    // it on entering pre-game and SetTexts rewrites it after a language change.
    hud->worldPregame = Label(normal->transform(), "LabelWorld", "", {0, 230}, {700, 56}, 40, kGold);
    hud->premission1 = MissionLine(normal->transform(), "Mission1", 130);
    hud->premission2 = MissionLine(normal->transform(), "Mission2", 65);
    hud->premission3 = MissionLine(normal->transform(), "Mission3", 0);
    p.RunButton(normal->transform(), "ButtonToLevel", "button red", "tolevel", {-200, -220}, kWide,
                [](GameplayController& gc) { gc.ToMenu(); });
    // The start button of each of the three groups carries its own focus start, since a button in
    // a hidden group could not serve the group that is showing.
    p.RunButton(normal->transform(), "ButtonStart", "button green", "start", {200, -220}, kWide,
                [](GameplayController& gc) { gc.StartGame(); })
        ->gameObject()
        ->AddComponent<UIFocusStart>();

    GameObject* endless = Node("EndlessPre", f);
    hud->endlessPregame = endless;
    p.Caption(endless->transform(), "LabelEndless", "endlesskill", true, {0, 130}, {760, 110}, 40, kGold);
    p.RunButton(endless->transform(), "ButtonToMenu", "button red", "tomenu", {-200, -220}, kWide,
                [](GameplayController& gc) { gc.ToDirectMenu(); });
    p.RunButton(endless->transform(), "ButtonStart", "button green", "start", {200, -220}, kWide,
                [](GameplayController& gc) { gc.StartGame(); })
        ->gameObject()
        ->AddComponent<UIFocusStart>();

    GameObject* tryfree = Node("TryFreePre", f);
    hud->tryfreepregame = tryfree;
    p.Caption(tryfree->transform(), "LabelTryTitle", "tryfree", false, {0, 220}, {700, 56}, 40, kGold);
    // Filled by SetTexts with the name of the lent world, or of the lent hero when one is set.
    hud->lbpreTry = Label(tryfree->transform(), "LabelTry", "", {0, 80}, {760, 100}, 34, Color::white());
    p.RunButton(tryfree->transform(), "ButtonToLevel", "button red", "tolevel", {-200, -220}, kWide,
                [](GameplayController& gc) { gc.ToMenu(); });
    p.RunButton(tryfree->transform(), "ButtonStart", "button green", "start", {200, -220}, kWide,
                [](GameplayController& gc) { gc.StartGame(); })
        ->gameObject()
        ->AddComponent<UIFocusStart>();

    // Parented to the frame and not to a group, so one tip label serves all three modes.
    hud->lbTip = Label(f, "LabelTip", "", {0, -105}, {800, 90}, 24, kPale);
}

// Depth 20 puts this above the pre-game and result panels, which use 10. Opening it does not
// freeze the game by itself; OnStateChange sets the time scale when the pause state arrives.
void BuildPausePanel(IngameHudParts& p) {
    IngameUIController* hud = p.hud;
    GameObject* panel = p.PanelRoot("Pause", 20);
    hud->pause = panel;
    Transform* f = Frame(panel, {760, 600});
    p.Caption(f, "LabelTitle", "gamepaused", true, {0, 245}, {600, 56}, 42, kGold);

    // Builds one captioned volume row at height y. The member pointer names the HUD method to call
    // on a change, so sound and music share the code. The outer lambda captures by reference,
    // which is fine because it runs only while this function does.
    auto slider = [&](const char* name, const char* key, float y, void (IngameUIController::*update)()) {
        p.Caption(f, std::string("Label") + name, key, false, {-240, y}, {200, 36}, 26, kPale);
        GameObject* go = Node(name, f, {80, y});
        auto* bg = go->AddComponent<UISprite>();
        bg->spriteName = "bar bg";
        bg->SetSize({340, 26});
        bg->depth = 2;
        UISprite* fill = Sprite(go->transform(), "Fill", "bar fill", {}, {340, 26}, 3);
        // Filled lets the bar be drawn in part, following the slider it is attached to as
        // foreground.
        fill->type = UISpriteType::Filled;
        UISprite* thumb = Sprite(go->transform(), "Thumb", "circle", {}, {38, 38}, 4);
        auto* s = go->AddComponent<UISlider>();
        s->foregroundWidget = fill;
        s->thumb = thumb->transform();
        // The listener outlives this function, so it copies a Ref and the member pointer and tests
        // the Ref before calling.
        Ref<IngameUIController> ref = hud;
        // The new value passed in is ignored: UpdateSound and UpdateMusic read the slider
        // themselves through the HUD's fields.
        s->onChange.Add([ref, update](float) {
            if (ref) (ref.get()->*update)();
        });
        return s;
    };
    // The field is set after the slider is complete. UpdateSound does nothing while it is still
    // null, so a change raised during building cannot overwrite the stored volume.
    hud->slideSound = slider("SliderSound", "sound", 160, &IngameUIController::UpdateSound);
    hud->slideMusic = slider("SliderMusic", "music", 90, &IngameUIController::UpdateMusic);

    // The particles switch: the knob's mirrored scale shows on or off.
    p.Caption(f, "LabelParticles", "particles", false, {-240, 20}, {200, 36}, 26, kPale);
    // The caption key is empty because this button carries two captions of its own, one for each
    // half.
    UIButton* sw = p.HudButton(f, "ButtonParticles", "panel dark", "", {80, 20}, {200, 52},
                               [](IngameUIController& h) { h.Particles(); });
    p.Caption(sw->transform(), "LabelOn", "on", false, {-50, 1}, {90, 36}, 22, kPale, 4);
    p.Caption(sw->transform(), "LabelOff", "off", false, {50, 1}, {90, 36}, 22, kPale, 4);
    // The knob node sits at the switch's centre and its face 50 to the right, over "off".
    // MirrorParticles sets the node's x scale to -1 when particles are on, which carries the face
    // to -50, over "on". Centring the face on the node would make the mirroring invisible.
    GameObject* knob = Node("Knob", sw->transform());
    // Depth 5 is above the captions at depth 4, so the face is partly transparent to keep the word
    // beneath it readable.
    Sprite(knob->transform(), "KnobFace", "button yellow", {50, 0}, {96, 44}, 5)->color = Color(1, 1, 1, 0.75f);
    hud->onoroff = knob->transform();

    // Control style: the scheme's name between two arrows.
    UIButton* prevControl = p.HudButton(f, "ButtonPrevControl", "left", "", {-60, -55}, {56, 56},
                                        [](IngameUIController& h) { h.PrevControl(); });
    // RefreshControlLabel supplies the text from the control list, at start, after a step and
    // after a language change.
    hud->lbControl = Label(f, "LabelControl", "", {80, -55}, {200, 40}, 26, Color::white());
    UIButton* nextControl = p.HudButton(f, "ButtonNextControl", "right", "", {220, -55}, {56, 56},
                                        [](IngameUIController& h) { h.NextControl(); });
    // One key stop for the row: left and right step it.
    hud->lbControl->gameObject()->AddComponent<UIStepper>()->SetArrows(prevControl, nextControl);
    p.Caption(f, "LabelControlTitle", "control", false, {-240, -55}, {200, 36}, 26, kPale);

    p.RunButton(f, "ButtonToLevel", "button red", "tolevel", {-240, -210}, {210, 70},
                [](GameplayController& gc) { gc.ToMenu(); });
    p.RunButton(f, "ButtonRestart", "button blue", "restart", {0, -210}, {210, 70},
                [](GameplayController& gc) { gc.Restart(); });
    p.RunButton(f, "ButtonResume", "button green", "resume", {240, -210}, {210, 70},
                [](GameplayController& gc) { gc.ResumeGame(); })
        ->gameObject()
        ->AddComponent<UIFocusStart>();
}

// Holds three alternative results in one frame: the normal one, the endless scores and the
// purchase offer. The title label belongs to the frame, so it stays up whichever of them is
// showing.
void BuildPostgamePanel(IngameHudParts& p) {
    IngameUIController* hud = p.hud;
    GameObject* panel = p.PanelRoot("Postgame", 10);
    hud->postgame = panel;
    Transform* f = Frame(panel, {940, 600});
    // The run's verdict as the panel's own title, so the rate dialog over it covers it too.
    hud->lbResult = Label(f, "LabelResult", "", {0, 240}, {860, 70}, 56, Color::white(), 3);

    GameObject* normal = Node("NormalPost", f);
    hud->normalPostGame = normal;
    hud->worldPostgame = Label(normal->transform(), "LabelWorld", "", {0, 165}, {700, 50}, 34, kPale);
    // The same kind of line as before the run, but ShowMission passes the real outcome to these,
    // so they can turn gold with a tick.
    hud->postmission1 = MissionLine(normal->transform(), "Mission1", 90);
    hud->postmission2 = MissionLine(normal->transform(), "Mission2", 25);
    hud->postmission3 = MissionLine(normal->transform(), "Mission3", -40);
    p.RunButton(normal->transform(), "ButtonToLevel", "button red", "tolevel", {-300, -220}, kWide,
                [](GameplayController& gc) { gc.ToMenu(); });
    // The focus starts on the next level after a win, on a replay after a loss.
    p.RunButton(normal->transform(), "ButtonRestart", "button blue", "restart", {0, -220}, kWide,
                [](GameplayController& gc) { gc.Restart(); })
        ->gameObject()
        ->AddComponent<UIFocusStart>();
    // Next level and upgrade occupy the same spot at x 300. When ShowMission turns one of them on
    // it turns the other off, so a change of position has to be made to both.
    UIButton* next = p.RunButton(normal->transform(), "ButtonNextLevel", "button green", "nextlevel", {300, -220},
                                 kWide, [](GameplayController& gc) { gc.NextLevel(); });
    next->gameObject()->AddComponent<UIFocusStart>()->priority = 2;
    hud->buttonNextLevel = next->gameObject();
    // Losing before the next level opens: the way to make the fighter stronger.
    hud->buttonUpgrade = p.RunButton(normal->transform(), "ButtonUpgrade", "button yellow", "upgrade",
                                     {300, -220}, kWide, [](GameplayController& gc) { gc.ToMenu(); })
                             ->gameObject();
    // Coins earned in the run.
    GameObject* coins = Node("Coins", normal->transform(), {0, -120});
    Sprite(coins->transform(), "Coin", "coin", {-50, 0}, {44, 44}, 3);
    UILabel* earned = Label(coins->transform(), "LabelCoins", "", {30, 1}, {140, 40}, 30, kGold);
    // Held as Refs for the listener, which tests the controller and the label before it touches
    // them.
    Ref<GameplayController> gref = p.gc;
    Ref<UILabel> eref = earned;
    if (p.gc)
        p.gc->OnStateChange.Add([gref, eref](gameplay::GAMEPLAY_STATE s) {
            // Written once the run is over, when the total stands: 35 coins read as "[b]+35".
            // Other states leave the label alone.
            if (s == gameplay::GAMEPLAY_STATE::POSTGAME && gref && eref)
                eref->text = "[b]+" + std::to_string(gref->coinsEarned);
        }, earned);

    GameObject* endless = Node("EndlessPost", f);
    hud->endlessPostGame = endless;
    // Makes a caption on the left and a value on the right, and returns the value label because
    // its text changes from run to run. "Kills" yields the widgets LabelKills and ValueKills.
    auto score = [&](const char* name, const char* key, float y) {
        p.Caption(endless->transform(), std::string("Label") + name, key, true, {-130, y}, {260, 48}, 32, kPale);
        return Label(endless->transform(), std::string("Value") + name, "", {150, y}, {200, 48}, 36, kGold);
    };
    hud->killEndless = score("Kills", "killz", 110);
    hud->timeEndless = score("Time", "timez", 40);
    hud->highScoreEndless = score("Best", "highscorez", -30);
    p.RunButton(endless->transform(), "ButtonToLevel", "button red", "tolevel", {-180, -220}, kWide,
                [](GameplayController& gc) { gc.ToMenu(); });
    p.RunButton(endless->transform(), "ButtonRestart", "button green", "restart", {180, -220}, kWide,
                [](GameplayController& gc) { gc.Restart(); })
        ->gameObject()
        ->AddComponent<UIFocusStart>();

    // The offer after a try-free level (or a level played with a lent help hero).
    GameObject* offer = Node("TryFreePost", f);
    // Serves two cases. After a try-free level it replaces the result; after a level with a help
    // hero it covers the normal result, which comes back when the offer is closed. Hero and world
    // offers are separate groups inside it.
    hud->tryfreepostgame = offer;
    Transform* o = offer->transform();
    p.Caption(o, "LabelTitle", "youlikeit", false, {0, 170}, {700, 50}, 36, kGold);
    hud->lbposttry = Label(o, "LabelTry", "", {0, 120}, {760, 40}, 26, kPale);

    GameObject* heroes = Node("HeroGroup", o);
    hud->heroGroup = heroes;
    Transform* h = heroes->transform();
    // Must hold nothing but the hero figures, because ShowHeroOffer walks all its children and
    // takes the child index as the hero id.
    GameObject* figures = Node("Figures", h, {-280, -10});
    // The order is the hero id, the same order as the table in HeroDisplay: id 3 is "ironman" in
    // both. A new hero has to be added at the same place in both lists, and the loop bound below
    // has to grow with them.
    static const char* icons[8] = {"santa", "spiderman", "hulk", "ironman", "zombie", "caption", "xmen", "ban cung"};
    for (int i = 0; i < 8; ++i) {
        UISprite* fig = Sprite(figures->transform(), "Figure" + std::to_string(i), icons[i], {}, {150, 150}, 3);
        // All figures start hidden; ShowHeroOffer shows the one whose index equals the offered id,
        // and none for the default character's -1.
        fig->gameObject()->SetActive(false);
    }
    hud->figureGroup = figures;
    // Same place as the figure but one depth lower and faint, so it reads as a backdrop.
    // ShowHeroOffer replaces the placeholder picture and enlarges it.
    hud->sprIcon = Sprite(h, "Icon", "defaultchar", {-280, -10}, {60, 60}, 2);
    hud->sprIcon->color = Color(1, 1, 1, 0.35f);
    hud->lbName = Label(h, "LabelName", "", {90, 70}, {400, 44}, 32, Color::white());
    hud->lbHealthtitle = p.Caption(h, "LabelHealthTitle", "healthlabel", false, {-40, 20}, {140, 30}, 22, kPale);
    UISprite* hb = Sprite(h, "HealthBarBack", "bar bg", {150, 20}, {220, 22}, 2);
    (void)hb;
    // The fill is 214 by 16 on a back of 220 by 22, which leaves a rim of 3 on every side.
    // ShowHeroOffer sets how much of it is drawn.
    hud->sprHealthBar = Sprite(h, "HealthBar", "bar fill", {150, 20}, {214, 16}, 3);
    hud->sprHealthBar->type = UISpriteType::Filled;
    hud->lbHealthAmount = Label(h, "LabelHealth", "", {300, 20}, {70, 30}, 22, Color::white());
    hud->lbDamagetitle = p.Caption(h, "LabelDamageTitle", "damagelabel", false, {-40, -20}, {140, 30}, 22, kPale);
    Sprite(h, "DamageBarBack", "bar bg", {150, -20}, {220, 22}, 2);
    hud->sprDamage = Sprite(h, "DamageBar", "bar red", {150, -20}, {214, 16}, 3);
    hud->sprDamage->type = UISpriteType::Filled;
    hud->lbDamageAmount = Label(h, "LabelDamage", "", {300, -20}, {70, 30}, 22, Color::white());
    hud->sprWeapon = Sprite(h, "Weapon", "defaultchar", {-140, -90}, {60, 60}, 3);
    // Built without a caption key, since the price is a number that ShowHeroOffer writes into the
    // label next to the coin.
    UIButton* buyCoin = p.HudButton(h, "ButtonUnlockCoin", "button green", "", {20, -100}, {200, 64},
                                    [](IngameUIController& u) { u.UnlockCoin(); });
    Sprite(buyCoin->transform(), "Coin", "coin", {-62, 2}, {36, 36}, 4);
    hud->lbCoin = Label(buyCoin->transform(), "LabelCoin", "", {20, 3}, {110, 40}, 28, Color::white(), 4);
    UIButton* video = p.HudButton(h, "ButtonVideo", "button purple", "", {250, -100}, {200, 64},
                                  [](IngameUIController& u) { u.BuyWithVideo(); });
    Sprite(video->transform(), "VideoIcon", "video", {-60, 2}, {40, 40}, 4);
    hud->lbVideoPrice = Label(video->transform(), "LabelVideos", "", {20, 3}, {110, 40}, 28, Color::white(), 4);
    // Kept so that ShowHeroOffer can hide the whole button for a hero without a video price.
    hud->buttonVideoPurchase = video->gameObject();

    GameObject* worlds = Node("WorldGroup", o);
    hud->worldGroup = worlds;
    hud->lbDoyouwant = Label(worlds->transform(), "LabelDoYouWant", "", {0, 30}, {760, 90}, 30, Color::white());
    // Pays the price that ShowWorldOffer stored, which is also what the label on this button
    // shows.
    UIButton* buyWorld = p.HudButton(worlds->transform(), "ButtonUnlockWorld", "button green", "", {0, -90},
                                     {220, 66}, [](IngameUIController& u) { u.UnlockCoinTry(); });
    Sprite(buyWorld->transform(), "Coin", "coin", {-66, 2}, {36, 36}, 4);
    hud->lbCoinWorld = Label(buyWorld->transform(), "LabelCoin", "", {20, 3}, {120, 40}, 28, Color::white(), 4);

    // Of the three buttons in this row, ApplyOfferLayout shows either the outer two, after a
    // try-free level, or the middle one, after a help hero.
    hud->laterButton = p.HudButton(o, "ButtonLater", "button red", "", {-250, -225}, kWide,
                                   [](IngameUIController& u) { u.LaterTry(); })
                           ->gameObject();
    p.Caption(hud->laterButton->transform(), "LabelLater", "later", true, {0, 3}, {200, 44}, 28);
    hud->tryagainbutton = p.RunButton(o, "ButtonTryAgain", "button blue", "", {250, -225}, kWide,
                                      [](GameplayController& gc) { gc.Restart(); })
                              ->gameObject();
    p.Caption(hud->tryagainbutton->transform(), "LabelAgain", "tryagain", true, {0, 3}, {200, 44}, 28);
    // Reads "later" like the left button but acts differently: it closes the offer and returns to
    // the normal result instead of leaving for the menu.
    hud->continueButton = p.HudButton(o, "ButtonContinue", "button grey", "", {0, -225}, kWide,
                                      [](IngameUIController& u) { u.CloseDoYouLikeIt(); })
                              ->gameObject();
    p.Caption(hud->continueButton->transform(), "LabelLater2", "later", true, {0, 3}, {200, 44}, 28);
    // Hidden until ApplyOfferLayout opens it, as an ordinary result has no offer.
    offer->SetActive(false);
}

// Depth 30 lets it open over the result panel. CheckRate decides when it appears. "Never" and
// "rate" both store the flag that stops further asking, while "later" just closes it.
void BuildRateDialog(IngameHudParts& p) {
    IngameUIController* hud = p.hud;
    GameObject* panel = p.PanelRoot("RateDialog", 30);
    hud->dialog = panel;
    Transform* f = Frame(panel, {720, 420});
    p.Caption(f, "LabelTitle", "liketitle", true, {0, 150}, {600, 50}, 38, kGold);
    p.Caption(f, "LabelDesc", "likedesc", false, {0, 50}, {620, 110}, 28, Color::white());
    p.HudButton(f, "ButtonNever", "button red", "neverrate", {-230, -130}, {200, 66},
                [](IngameUIController& h) { h.Never(); });
    p.HudButton(f, "ButtonLater", "button blue", "ratelater", {0, -130}, {200, 66},
                [](IngameUIController& h) { h.Later(); });
    p.HudButton(f, "ButtonRate", "button green", "ratenow", {230, -130}, {200, 66},
                [](IngameUIController& h) { h.Rate(); });
}

void BuildContinuePanel(IngameHudParts& p) {
    GameObject* panel = p.PanelRoot("ContinueEndless", 30);
    // The component sits on the HUD's root and not on the panel, so hiding the panel does not
    // switch off the object that runs the offer.
    auto* offer = p.root->gameObject()->AddComponent<PanelContinueEndless>();
    offer->panel = panel;
    Transform* f = Frame(panel, {720, 420});
    p.Caption(f, "LabelAsk", "continuedieendless", false, {0, 130}, {620, 90}, 32, Color::white());
    offer->lbTime = Label(f, "LabelTime", "00:10", {0, 35}, {240, 70}, 56, kGold);
    Ref<PanelContinueEndless> ref = offer;
    // Uses the plain Button helper because the target is the offer component, which neither
    // RunButton nor HudButton can pass to its action.
    UIButton* coins = Button(f, "ButtonCoins", "button green", {-150, -110}, {240, 72}, [ref] {
        if (ref) ref->RespawnWithCoin();
    });
    Sprite(coins->transform(), "Coin", "coin", {-72, 2}, {40, 40}, 4);
    offer->lbPrice = Label(coins->transform(), "LabelPrice", "", {20, 3}, {130, 44}, 30, Color::white(), 4);
    UIButton* video = Button(f, "ButtonVideo", "button purple", {150, -110}, {240, 72}, [ref] {
        if (ref) ref->RespawnWithVideo();
    });
    Sprite(video->transform(), "VideoIcon", "video", {-72, 2}, {44, 44}, 4);
    p.Caption(video->transform(), "LabelFree", "freevalue", true, {20, 3}, {130, 44}, 30, Color::white(), 4);
    // Hidden last, after its content is in place; the offer keeps a pointer to the panel so that
    // it can be shown later.
    panel->SetActive(false);
    // The controller receives the offer component rather than the panel, and so has the respawn
    // logic along with the widgets.
    if (p.gc) p.gc->pcontinue = offer;
}

}  // namespace screens
