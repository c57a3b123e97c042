/*
 * Shows a strip of warning text when progress is not being kept. Build makes the strip, hidden,
 * under a root object of its own, and Current finds that object again by name. Start subscribes to
 * the saver's failures and, if tellsStoreState is set, reports a problem with the save store
 * itself. Both kinds of message go through Show, which replaces the text and restarts the time
 * that Update runs down.
 */
#include "screens/SaveNotice.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "screens/MenuWidgets.h"

namespace screens {
using namespace engine;
using data::GameData;

namespace {
// Its own screen layer, above every panel, popup and the shop overlay; only ads draw over it.
constexpr int kSortingOrder = 700;
const Color kStripColor = Color::FromBytes(150, 40, 40);

// A key that yields an empty text falls back to the English given by the caller, so the strip does
// not come up blank.
std::string Text(const std::string& key, const std::string& fallback) {
    std::string t = GameData::GetText(key);
    return t.empty() ? fallback : t;
}
}  // namespace

SaveNotice* SaveNotice::Build(bool tellsStoreState) {
    GameObject* root = GameObject::Create(kObjectName);
    root->AddComponent<UIRoot>()->sortingOrder = kSortingOrder;
    auto* notice = root->AddComponent<SaveNotice>();
    notice->tellsStoreState = tellsStoreState;
    // Below the health bars and the top banner, clear of the fighters' heads.
    GameObject* strip = menuwidgets::Node(root->transform(), "Strip", {0, 215});
    UISprite* back = menuwidgets::Sprite(strip->transform(), "Back", "panel", {0, 0}, {1000, 64}, 1);
    back->color = kStripColor;
    notice->label = menuwidgets::Label(strip->transform(), "Label", "", {0, 0}, {960, 52}, 26, Color::white(), 2);
    notice->strip = strip;
    strip->SetActive(false);
    return notice;
}

SaveNotice* SaveNotice::Current() {
    GameObject* go = GameObject::Find(kObjectName);
    return go ? go->GetComponent<SaveNotice>() : nullptr;
}

void SaveNotice::Start() {
    GameData* gd = GameData::instance();
    if (!gd) return;
    token_ = gd->saver().OnSaveFailed.Add(
        [this](const std::string&) {
            // The word about the save file itself stays up: it already says nothing is kept.
            if (!text_.empty() && lasting_) return;
            Show(Text("savefailed", "Could not save: that change was not kept"), kFailureSeconds);
        },
        this);
    if (tellsStoreState) TellStoreState();
}

void SaveNotice::TellStoreState() {
    GameData* gd = GameData::instance();
    // The flag lives in GameData rather than here, so a later notice does not repeat the message.
    // It is set only once there was something to tell.
    if (!gd || gd->saveStateTold) return;
    KeyValueStore& store = KeyValueStore::Shared();
    std::string text;
    // One state is told at most, the first that applies: moved aside, then read-only, then
    // unusable.
    if (!store.movedAside().empty())
        text = data::FormatText(Text("savedamaged", "Your save was damaged: a copy was kept as {0} and a new save begun"),
                                store.movedAside().filename().string());
    else if (!store.readOnlyReason().empty())
        text = Text("savereadonly", "Your save cannot be written: progress is shown, but nothing new will be saved");
    else if (!store.unusableReason().empty())
        text = Text("saveunusable", "Your save cannot be opened: nothing will be saved until it can");
    if (text.empty()) return;
    gd->saveStateTold = true;
    Show(text, kStateSeconds);
    // Must come after Show, which clears the flag.
    lasting_ = true;
}

void SaveNotice::Show(const std::string& text, float seconds) {
    lasting_ = false;
    text_ = text;
    left_ = seconds;
    if (label) label->text = "[b]" + text;
    if (strip) strip->SetActive(true);
}

void SaveNotice::Update() {
    if (left_ <= 0) return;
    // Unscaled time lets the strip run out even while game time is stopped.
    left_ -= Time::unscaledDeltaTime();
    if (left_ > 0) return;
    // Emptying the text also ends a lasting message's hold: the failure handler tests both, and
    // lasting_ itself stays set until the next Show.
    text_.clear();
    if (strip) strip->SetActive(false);
}

void SaveNotice::OnDestroy() {
    if (GameData* gd = GameData::instance(); gd && token_) gd->saver().OnSaveFailed.Remove(token_);
}

}  // namespace screens
