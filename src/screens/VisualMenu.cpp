/*
 * Keeps two bot fighters battling behind the menu. Start picks the background, the working colours
 * and the split of difficulties, then calls Stage, which spawns a fighter into each empty slot and
 * arms both. A death or a loss from the scene starts that slot's timer; when it runs out, Update
 * destroys the fighter, empties the slot and calls Stage again. An empty stick1 or stick2 is
 * therefore what tells Stage to spawn.
 */
#include "screens/VisualMenu.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/FighterTemplate.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanSprite.h"

namespace screens {
using namespace engine;
using fighters::Stickman;

std::vector<Color> VisualMenu::DefaultColors() {
    const int c[13][3] = {{150, 175, 150}, {166, 68, 53},   {0, 13, 29},   {149, 149, 222}, {140, 153, 137},
                          {255, 106, 12},  {0, 130, 255},   {3, 174, 128}, {60, 222, 50},   {255, 225, 139},
                          {99, 114, 255},  {251, 53, 53},   {250, 255, 0}};
    std::vector<Color> out;
    for (auto& rgb : c) out.push_back(Color::FromBytes(rgb[0], rgb[1], rgb[2]));
    return out;
}

void VisualMenu::Awake() {
    instance = this;
    // Colours set beforehand are kept. The list must not stay empty, because Stage draws by index
    // from a copy of it.
    if (listColors.empty()) listColors = DefaultColors();
}

void VisualMenu::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void VisualMenu::Start() {
    if (!visualGroundGroup.empty()) {
        background = Random::Range(0, static_cast<int>(visualGroundGroup.size()));
        // Uses the same index as the ground group; when sprNen is shorter, the sprite stays as it
        // was.
        if (nenSprite && background < static_cast<int>(sprNen.size())) nenSprite->sprite = sprNen[background];
        for (size_t i = 0; i < visualGroundGroup.size(); ++i)
            if (visualGroundGroup[i]) visualGroundGroup[i]->SetActive(static_cast<int>(i) == background);
    }
    working_ = listColors;
    // Gives 1 or 2, and the second fighter gets 3 minus that, so one side is 1 and the other 2.
    // Drawn once, the split outlives respawns.
    difficulty1_ = Random::Range(1, 3);
    Stage();
}

Stickman* VisualMenu::Spawn(float x, const char* name, int allyFlag, Color color) {
    const fighters::FighterTemplate& def = fighters::FighterTemplate::Default();
    Stickman* s = fighters::StickmanBuilder::Build(def, {x, 0, 0}, 1, transform());
    s->gameObject()->name = name;
    s->startColor = color;
    s->SetColor(color, color);
    if (s->dai) s->dai->gameObject()->SetActive(false);
    s->isBot = true;
    s->allyFlag = allyFlag;
    s->currentHealth = s->maxHealth = 100;
    s->demo = true;
    s->ShowFirstHP(true);
    s->ShowFirstSkill(false);
    // Side 0 is stick1 and uses deadSince1_; the other side uses deadSince2_.
    bool first = allyFlag == 0;
    s->OnStickmanDie.Add(
        [this, first](Stickman*, Stickman*) {
            float& since = first ? deadSince1_ : deadSince2_;
            // Only the first report counts, so a repeated one cannot push the respawn back.
            if (since < 0) since = Time::time();
        },
        this);
    return s;
}

void VisualMenu::Arm(Stickman* self, Stickman* enemy, int difficulty) {
    // Stage arms the survivor again too, since its old AI was set on the fighter that has just
    // been replaced.
    if (auto* old = self->gameObject()->GetComponent<fighters::StickmanAI>()) Destroy(old);
    fighters::StickmanAI* ai = fighters::StickmanAI::AddTo(self, enemy, difficulty, true);
    ai->attackRate = Random::Range(0.08f, 0.12f);
    ai->weaponAttackRange = Random::Range(4.5f, 5.0f);
    ai->SetEnabled(true);
}

void VisualMenu::Stage() {
    // Two different colours from the working list; refilled when it runs dry after respawns.
    auto draw = [this]() {
        // A refill brings back colours still worn in the fight, which is why the spawns below
        // compare and redraw. Those redraws stop at an empty list, so a list of one colour cannot
        // loop forever.
        if (working_.empty()) working_ = listColors;
        size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(working_.size())));
        Color c = working_[i];
        working_.erase(working_.begin() + static_cast<long>(i));
        return c;
    };
    Color other1 = stick1 ? stick1->startColor : Color::clear();
    Color other2 = stick2 ? stick2->startColor : Color::clear();
    bool fresh1 = !stick1, fresh2 = !stick2;
    if (fresh1) {
        Color c = draw();
        while (c == other2 && working_.size() > 0) c = draw();
        stick1 = Spawn(-kSpawnX, "Bot1", 0, c);
    }
    // Runs after the first slot is filled, so stick1 can be read for its colour here and for
    // arming below.
    if (fresh2) {
        Color c = draw();
        while (c == stick1->startColor && working_.size() > 0) c = draw();
        (void)other1;
        stick2 = Spawn(kSpawnX, "Bot2", 1, c);
    }
    Arm(stick1.get(), stick2.get(), difficulty1_);
    Arm(stick2.get(), stick1.get(), 3 - difficulty1_);
}

void VisualMenu::Update() {
    // A fighter dies only from a blow over its whole health (demo health refills after each
    // hit) or a fall; its parts are cleared a moment later and a new fighter walks in.
    float now = Time::time();
    bool changed = false;
    auto check = [&](Ref<Stickman>& s, float& since) {
        if (!s) return;
        // Catches losses that raise no death event: a fall below -30, or the object being switched
        // off, as StopVisual does.
        bool lost = (s->hip && s->hip->position().y < -30) || !s->gameObject()->activeInHierarchy();
        if (lost && since < 0) since = now;
        if (since < 0) return;
        // A fighter lost at 10 s is replaced in the first update from 12.5 s on.
        if (now - since < kRespawnDelay) return;
        Destroy(s->gameObject());
        s = nullptr;
        since = -1;
        changed = true;
    };
    check(stick1, deadSince1_);
    check(stick2, deadSince2_);
    // One call serves both slots, even when both fighters are cleared in the same frame.
    if (changed) {
        ++respawns;
        Stage();
    }
}

}  // namespace screens
