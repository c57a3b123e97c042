/*
 * Builds the supply crate from its JSON template and runs it until it is opened. Build assembles
 * the body, one look per box type and a hidden health bar, and SetBox picks which look is visible.
 * A hit goes through TakeDamage, which lowers the health, shows the bar for a while and, at zero,
 * gives the reward and destroys the box. Awake and OnDestroy keep the shared list of boxes in step
 * with the components.
 */
#include "gameplay/SupplyBox.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "fighters/Stickman.h"
#include "gameplay/GameplayController.h"

namespace gameplay {
using namespace engine;
using nlohmann::json;

namespace {
// The list holds plain pointers and owns nothing, so an entry must leave it when its box is
// destroyed. As a function-local static it exists from the first call on.
std::vector<SupplyBox*>& Registry() {
    static std::vector<SupplyBox*> boxes;
    return boxes;
}

// Parsed once, on first use, and kept for the rest of the run. The parser is told not to throw, so
// bad text comes back as a discarded value and is replaced by an empty object, on which each later
// lookup finds nothing and falls back.
const json& Definition() {
    static const json def = [] {
        json j = json::parse(Resources::LoadText("templates/supplybox"), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("templates/supplybox.json: not a JSON object; supply boxes use built-in looks");
            j = json::object();
        }
        return j;
    }();
    return def;
}

float Number(const json& def, const char* key, float fallback) {
    auto it = def.find(key);
    return it != def.end() && it->is_number() ? it->get<float>() : fallback;
}

// A wrong type reads as the built-in value, as Number does: the box drops mid-fight, where a
// thrown json error would end the game.
std::string Text(const json& def, const char* key, const std::string& fallback) {
    auto it = def.find(key);
    return it != def.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The outline width follows the outline's alpha: the default clear colour gives width 0, a visible
// one 0.12.
ShapeRenderer* Rect(GameObject* go, Vector2 size, Color color, int order, Color outline = Color::clear()) {
    auto* r = go->AddComponent<ShapeRenderer>();
    r->shape = ShapeRenderer::Shape::Rect;
    r->size = size;
    r->color = color;
    r->cornerRadius = 0.12f;
    r->outlineColor = outline;
    r->outlineWidth = outline.a > 0 ? 0.12f : 0;
    r->sortingOrder = order;
    return r;
}

// One look: the crate, its bands and the sign of what is inside (a blade or a plus).
GameObject* Look(Transform* parent, const json& look, Vector2 size, bool booster) {
    GameObject* root = GameObject::Create(booster ? "booster" : "weapon", parent);
    // A missing key yields a null JSON value, which leaves the choice to the built-in colour
    // passed beside it. `look` must be an object, because value() throws on other JSON types.
    Color body = ColorFromJson(look.value("body", json()), booster ? Color::FromBytes(43, 111, 138) : Color::FromBytes(138, 90, 43));
    Color band = ColorFromJson(look.value("band", json()), Color::FromBytes(217, 164, 65));
    Color mark = ColorFromJson(look.value("mark", json()), Color::white());
    Rect(root, size, body, 40, Color::FromBytes(24, 20, 18));
    // Positions and sizes are fractions of the crate: at height 2 the bands sit at -0.64 and 0.64
    // and are 0.24 tall.
    for (float y : {-0.32f, 0.32f}) {
        GameObject* b = GameObject::Create("band", root->transform());
        b->transform()->localPosition = {0, y * size.y, 0};
        Rect(b, {size.x * 0.96f, size.y * 0.12f}, band, 41);
    }
    GameObject* sign = GameObject::Create("sign", root->transform());
    if (booster) {
        Rect(sign, {size.x * 0.5f, size.y * 0.16f}, mark, 42);
        GameObject* v = GameObject::Create("bar", sign->transform());
        Rect(v, {size.x * 0.16f, size.y * 0.5f}, mark, 42);
    } else {
        // The guard is a child of the sign, so this turn tilts blade and guard together.
        sign->transform()->localRotation = 45;
        Rect(sign, {size.x * 0.14f, size.y * 0.62f}, mark, 42);
        GameObject* guard = GameObject::Create("guard", sign->transform());
        guard->transform()->localPosition = {0, -size.y * 0.18f, 0};
        Rect(guard, {size.x * 0.34f, size.y * 0.08f}, mark, 42);
    }
    return root;
}
}  // namespace

const std::vector<SupplyBox*>& SupplyBox::All() { return Registry(); }

// Fractions are cut off and the result is at least 1, so 0.5 becomes 0 and then 1.
int SupplyBox::FirstDropSecond() { return std::max(1, static_cast<int>(Number(Definition(), "firstDropSecond", 20))); }

int SupplyBox::DropEverySeconds() { return std::max(1, static_cast<int>(Number(Definition(), "dropEverySeconds", 40))); }

void SupplyBox::Awake() { Registry().push_back(this); }

void SupplyBox::OnDestroy() { std::erase(Registry(), this); }

SupplyBox* SupplyBox::Build(Vector3 position) {
    const json& def = Definition();
    Vector2 size = Vector2FromJson(def.value("size", json()), {2, 2});
    // Created inactive and switched on at the end, so the box goes live with its collider, values
    // and looks already in place.
    GameObject* go = GameObject::CreateInactive("SupplyBox");
    go->tag = "SupplyBox";
    int layer = Layers::NameToLayer(Text(def, "layer", "SupplyBox"));
    if (layer >= 0) go->layer = layer;
    // The given position is where the box stands, while its transform is the centre: at height 2
    // and y = 0 the centre starts at 1.2, leaving a gap of 0.2 below.
    go->transform()->localPosition = {position.x, position.y + size.y * 0.5f + 0.2f, 0};
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(std::max(0.1f, Number(def, "mass", 4)));
    auto* col = go->AddComponent<BoxCollider>();
    col->size = {size.x, size.y, 1};
    col->friction = 0.8f;
    auto* box = go->AddComponent<SupplyBox>();
    box->health = static_cast<int>(Number(def, "health", 4));
    box->healthBarWidthPerHit = Number(def, "healthBarWidthPerHit", 2);
    box->healthBarShowSeconds = Number(def, "healthBarShowSeconds", 2);
    const json looks = def.value("looks", json::array());
    // The index is the SUPPLY_TYPE value, so the template's order matters: weapon first, booster
    // second. A missing or malformed entry becomes an empty object and gets the built-in colours.
    for (int t = 0; t < 2; ++t) {
        json look = looks.is_array() && t < static_cast<int>(looks.size()) && looks[t].is_object() ? looks[t] : json::object();
        box->sprs.push_back(Look(go->transform(), look, size, t == 1));
    }
    GameObject* bar = GameObject::Create("health", go->transform());
    bar->transform()->localPosition = {0, size.y * 0.5f + 0.6f, 0};
    Rect(bar, {0.5f, 0.28f}, Color::FromBytes(90, 220, 90), 43, Color::FromBytes(20, 30, 20));
    box->healthSprite = bar;
    bar->SetActive(false);
    box->SetBox(0);
    go->SetActive(true);
    return box;
}

// A value without a look hides them all, yet it is still stored, and Reward treats whatever is not
// WEAPON as a booster.
void SupplyBox::SetBox(int t) {
    type = t;
    for (size_t i = 0; i < sprs.size(); ++i)
        if (sprs[i]) sprs[i]->SetActive(static_cast<int>(i) == t);
}

void SupplyBox::TakeDamage(fighters::Stickman* s) {
    if (!s || s->isBot) return;
    --health;
    ShowHealth();
    if (health <= 0) {
        Reward(s);
        Destroy(gameObject());
    }
}

// Pays only a living fighter while the state is PLAYING. rewardsGiven counts the rewards that pass
// these checks.
void SupplyBox::Reward(fighters::Stickman* s) {
    auto* gc = GameplayController::instance.get();
    if (!gc || !s || !s->isAlive() || gc->State() != GAMEPLAY_STATE::PLAYING) return;
    ++rewardsGiven;
    if (type == static_cast<int>(SUPPLY_TYPE::WEAPON)) gc->CreateRandomWeapon(s);
    else gc->OpenFreeBoosterPanel();
}

void SupplyBox::ShowHealth() {
    // Drops the pending hide first, so a second hit gives the bar its full time again.
    CancelInvoke("HideHealth");
    if (!healthSprite) return;
    healthSprite->SetActive(true);
    // With the defaults, 3 health left gives a scale of 6, which stretches the 0.5 wide bar to 3.
    // The lower clamp keeps negative health from mirroring it.
    float width = std::clamp(static_cast<float>(health) * healthBarWidthPerHit, 0.0f, 100000.0f);
    healthSprite->transform()->localScale = {width, 1, 1};
    Invoke("HideHealth", healthBarShowSeconds, [this] { HideHealth(); });
}

void SupplyBox::HideHealth() {
    if (healthSprite) healthSprite->SetActive(false);
}

}  // namespace gameplay
