/*
 * Builds a dialog that asks the player to rate the game, and decides when it opens. Callers report
 * through CheckRate, which counts the calls and opens the dialog once kChecksPerOpening of them
 * have come, unless the stored kRateGame flag is 1. Each of the three buttons closes it; Rate and
 * Never also set the flag, which stops later openings, while Later leaves it alone.
 */
#include "services/RateDialog.h"

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "services/BridgeController.h"

namespace services {
using namespace engine;

namespace {
UILabel* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 pos, float size, int depth) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* l = go->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = size;
    l->depth = depth;
    return l;
}

UISprite* Sprite(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                 int depth) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* s = go->AddComponent<UISprite>();
    s->spriteName = sprite;
    s->SetSize(size);
    s->depth = depth;
    return s;
}

UIButton* Button(Transform* parent, const std::string& name, const std::string& sprite, const std::string& caption,
                 Vector2 pos) {
    UISprite* bg = Sprite(parent, name, sprite, pos, {200, 70}, 12);
    Label(bg->transform(), "Caption", "[b]" + caption + "[/b]", {0, 2}, 26, 13);
    return bg->gameObject()->AddComponent<UIButton>();
}
}  // namespace

Ref<RateDialog>& RateDialog::Instance() {
    static Ref<RateDialog> instance;
    return instance;
}

RateDialog* RateDialog::instance() {
    Ref<RateDialog>& r = Instance();
    if (!r)
        if (Engine* e = Engine::currentOrNull()) r = e->FindObjectOfType<RateDialog>();
    return r.get();
}

// The newest dialog takes the slot, whatever it held before.
void RateDialog::Awake() { Instance() = this; }

RateDialog* RateDialog::Create(Transform* parent) {
    GameObject* holder = GameObject::Create("RateDialog", parent);
    auto* rate = holder->AddComponent<RateDialog>();
    // The visible part is a child, so hiding it leaves the holder and its component active.
    GameObject* root = GameObject::Create("Dialog", holder->transform());
    Transform* t = root->transform();
    // Depths run upwards from the shade at 10: frame 11, texts and buttons 12, button captions 13.
    UISprite* shade = Sprite(t, "Shade", "white", {0, 0}, {4000, 4000}, 10);
    shade->color = Color::FromBytes(0, 0, 0, 150);
    UICollider::Ensure(shade->gameObject());  // the screen below waits for an answer
    Sprite(t, "Frame", "panel", {0, 0}, {700, 400}, 11);
    Label(t, "Title", "[b]" + data::GameData::GetText("liketitle") + "[/b]", {0, 135}, 38, 12)->color =
        Color::FromBytes(255, 214, 90);
    UILabel* desc = Label(t, "Desc", data::GameData::GetText("likedesc"), {0, 40}, 24, 12);
    desc->overflow = UILabelOverflow::ResizeHeight;
    desc->width = 600;
    // Buttons 200 wide at -220, 0 and 220 leave gaps of 20 and span 640 of the frame's 700.
    Button(t, "Rate", "button green", data::GameData::GetText("ratenow"), {-220, -120})->onClick.Add([rate] { rate->Rate(); });
    Button(t, "Later", "button blue", data::GameData::GetText("ratelater"), {0, -120})->onClick.Add([rate] { rate->Later(); });
    Button(t, "Never", "button grey", data::GameData::GetText("neverrate"), {220, -120})->onClick.Add([rate] { rate->Never(); });
    root->SetActive(false);
    rate->dialog = root;
    return rate;
}

bool RateDialog::CheckRate() {
    ++playcount;
    // Were kChecksPerOpening 3, the first two calls would return false and the third would open
    // the dialog and start the count anew. With the flag set the count is not reset, and further
    // calls return false at the next test.
    if (playcount < kChecksPerOpening) return false;
    if (KeyValueStore::Shared().GetInt(kRateGame, 0) == 1) return false;
    playcount = 0;
    if (dialog) dialog->SetActive(true);
    return true;
}

void RateDialog::Rate() {
    if (BridgeController* b = BridgeController::instance()) b->RateGame();
    // The flag records the player's choice, not that a page opened.
    KeyValueStore::Shared().SetInt(kRateGame, 1);
    Hide();
}

void RateDialog::Later() { Hide(); }

void RateDialog::Never() {
    // The same mark as Rate leaves, so the store does not tell a player who rated from one who
    // declined.
    KeyValueStore::Shared().SetInt(kRateGame, 1);
    Hide();
}

bool RateDialog::isOpen() const { return dialog && dialog->activeSelf(); }

void RateDialog::Hide() {
    if (dialog) dialog->SetActive(false);
}

}  // namespace services
