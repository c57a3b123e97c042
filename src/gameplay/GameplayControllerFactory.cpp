// The fighter factory: every fighter of every mode is built here from the one fighter template,
// scaled, given health, colours and a costume or a hero's look, armed, wired to the controller,
// and given a brain (bots) or the player's controls.
#include <array>

#include "data/GameData.h"
#include "data/HeroPlayStats.h"
#include "engine/core/GameObject.h"
#include "fighters/FighterTemplate.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMaintainHeight.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/StickmanSprite.h"
#include "fighters/WeaponBuilder.h"
#include "gameplay/GameplayController.h"
#include "screens/IngameUIController.h"

namespace gameplay {
using namespace engine;
using fighters::Stickman;

namespace {
// Byte channels from 0 to 255. An entry written as {} in the tables below is zero-initialised, so
// it reads as black rather than as "no colour".
struct Rgb {
    uint8_t r, g, b;
    Color color() const { return Color::FromBytes(r, g, b); }
};

// The regular costumes: body colour of the player and of a bot, the belt (none when hidden),
// the hit colour, and the costume slot shown for the player and for a bot.
struct CostumeRow {
    Rgb player, bot;
    bool belt;
    Rgb beltColor;
    bool grayHit;
    int playerSlot, botSlot;
};

constexpr Rgb kGrey{128, 128, 128};
// Indexed by costume + 1, since costumes start at -1: costume 10 reads row 11 and gives the player
// slot 10 and a bot slot 13. Rows must stay in this order, and a new one also needs the upper
// bound in spawnStickman raised.
const std::array<CostumeRow, 13> kCostumes = {{
    {{150, 175, 150}, kGrey, false, {}, false, -1, -1},               // -1
    {{166, 68, 53}, {105, 28, 88}, false, {}, false, 0, 0},           // 0
    {{0, 13, 29}, {42, 42, 42}, true, {223, 2, 2}, false, 1, 14},     // 1
    {{149, 149, 222}, {69, 69, 112}, true, {32, 33, 43}, false, 2, 2},
    {{140, 153, 137}, {76, 87, 74}, true, {65, 65, 68}, false, 3, 3},
    {{255, 106, 12}, {132, 72, 35}, false, {}, false, 4, 4},
    {{0, 130, 255}, {23, 78, 132}, true, {234, 4, 4}, false, 5, 5},
    {{3, 174, 128}, {2, 90, 167}, false, {}, false, 6, 6},
    {{60, 222, 50}, {24, 103, 19}, false, {}, false, 7, 7},
    {{255, 225, 139}, {128, 109, 53}, false, {}, false, 8, 8},
    {{99, 114, 255}, {48, 57, 137}, false, {}, false, 9, 9},
    {{251, 53, 53}, {114, 29, 29}, true, {255, 255, 255}, true, 10, 13},
    {{250, 255, 0}, {104, 107, 6}, false, {}, false, 12, 11},
}};

// Hero looks: body, upper arm, lower arm, upper leg, lower leg, head, hit colour.
struct HeroLook {
    Rgb body, upArm, downArm, upLeg, downLeg, head;
    Color hit;
};
// Indexed directly by skin, and its size decides which skins count as heroes. Row 0 leaves the
// limbs and head empty because skin 0 is painted through SetColor, which takes just the body and
// hit colours.
const std::array<HeroLook, 8> kHeroes = {{
    {{166, 68, 53}, {}, {}, {}, {}, {}, Color(0.5f, 0.5f, 0.5f, 1)},
    {{214, 50, 9}, {214, 50, 9}, {214, 50, 9}, {15, 41, 74}, {214, 50, 9}, {214, 50, 9}, Color::white()},
    {{119, 203, 29}, {119, 203, 29}, {119, 203, 29}, {119, 203, 29}, {119, 203, 29}, {119, 203, 29}, Color::red()},
    {{165, 36, 36}, {230, 182, 15}, {230, 182, 15}, {230, 182, 15}, {230, 182, 15}, {165, 36, 36}, Color::red()},
    {{12, 113, 89}, {12, 113, 89}, {2, 142, 109}, {12, 113, 89}, {2, 142, 109}, {2, 142, 109}, Color::red()},
    {{19, 103, 157}, {111, 163, 155}, {19, 103, 157}, {111, 163, 155}, {19, 103, 157}, {111, 163, 155}, Color::red()},
    {{79, 7, 86}, {150, 70, 147}, {150, 70, 147}, {32, 0, 37}, {32, 0, 37}, {150, 70, 147}, Color::red()},
    {{79, 7, 86}, {150, 70, 147}, {150, 70, 147}, {32, 0, 37}, {32, 0, 37}, {150, 70, 147}, Color::red()},
}};

// Parts carry no head marker here, so the head is found by comparing transforms. A fighter without
// a head is left unchanged.
void SetHeadHittable(Stickman* s, bool hittable) {
    for (auto& part : s->listStickmanPart)
        if (part && s->head && part->transform() == s->head.get()) part->canGetHit = hittable;
}

// The tint is applied just when the belt is shown, so the empty belt colour of a beltless row
// never reaches the sprite.
void ShowBelt(Stickman* s, bool show, Color color) {
    if (!s->dai) return;
    s->dai->gameObject()->SetActive(show);
    if (show) s->dai->SetTint(color);
}
}  // namespace

// Builds the body first, then takes either the costume or the hero branch for look, health and
// weapon, and finally attaches the brain or the player's controls. The result is also registered
// in players, so callers need not add it.
Stickman* GameplayController::spawnStickman(Vector3 position, Color color, bool AI, int difficulty, int costume,
                                            int money, bool isready, int weapon, bool freeze, int hp, int skin,
                                            float scale) {
    const fighters::FighterTemplate& def = fighters::FighterTemplate::Default();
    Stickman* s = fighters::StickmanBuilder::Build(def, position, scale);
    fighters::StickmanMovement* m = s->movement.get();
    if (m) {
        if (m->maintainHeight) m->maintainHeight->desiredHeight = def.desiredHeight * scale;
        // Forces grow with body size: at scale 2 the jump force is 2 * 0.9 = 1.8 times the
        // template's value, and the attack force is twice the template's.
        m->jumpForce = scale * 0.9f * def.jumpForce;
        m->attackForce = def.attackForce * scale;
    }
    s->heroID = skin;
    s->currentHealth = s->maxHealth = hp;
    bool skillActive = false;

    // Skins 0 to 7 are heroes. Anything else, such as -1 or 8, becomes a regular fighter whose
    // heroID is reset to -1.
    if (skin < 0 || skin >= static_cast<int>(kHeroes.size())) {
        s->heroID = -1;
        // Outside -1 to 11 there is no table row, so the caller's colour is used and the costume
        // number itself serves as the slot. For costumes in the table, the colour argument is
        // ignored.
        if (costume >= -1 && costume <= 11) {
            const CostumeRow& row = kCostumes[static_cast<size_t>(costume + 1)];
            s->SetColor(AI ? row.bot.color() : row.player.color(),
                        row.grayHit ? Color(0.5f, 0.5f, 0.5f, 1) : Color::red());
            ShowBelt(s, row.belt, row.beltColor.color());
            // Runs after the table colour and replaces it, so a bot in costume -1 ends up with the
            // engine's grey.
            if (costume == -1 && AI) s->SetColor(Color::grey(), Color::red());
            if (costume == 11) SetHeadHittable(s, false);
            s->SetCostume(AI ? row.botSlot : row.playerSlot);
        } else {
            s->SetColor(color, Color::red());
            s->SetCostume(costume);
        }
        if (fighters::Weapon* w = spawnSingleWeapon(weapon, Vector3::zero()))
            if (s->Holder) s->Holder->PickUpWeapon(w, true);
        // Guarded by !AI because the HUD belongs to the player: a bot spawned later must not hide
        // the player's skill button.
        if (!AI && ingameUI) ingameUI->ShowSkillOrNot(false);
    } else {
        s->SetCostumeHero(skin);
        ShowBelt(s, false, Color::white());
        auto* gd = data::GameData::instance();
        // Without game data both levels count as 0, and the stats lookup still goes ahead.
        int hl = gd ? gd->GetHeroLevel(skin, true) : 0;
        int dl = gd ? gd->GetHeroLevel(skin, false) : 0;
        auto stats = data::HeroPlayStats::For(skin, hl, dl);
        const HeroLook& look = kHeroes[static_cast<size_t>(skin)];
        if (skin == 0) {
            s->SetColor(AI ? Color::FromBytes(105, 28, 88) : look.body.color(), look.hit);
        } else {
            s->SetColorSpecial(look.body.color(), look.upArm.color(), look.downArm.color(), look.upLeg.color(),
                               look.downLeg.color(), look.head.color(), look.hit);
        }
        // When no stats are found, the fighter keeps the hp passed in and skillActive stays false.
        if (stats) {
            s->currentHealth = s->maxHealth = stats->health;
            s->unarmedAttackDamage = stats->unarmedAttackDamage;
            if (stats->specialAttackTime > 0) {
                s->specialAttackTime = stats->specialAttackTime;
                s->SetDelayShoot(stats->delayShoot);
            }
            skillActive = stats->showSkillButton;
            if (!AI && ingameUI) ingameUI->ShowSkillOrNot(stats->showSkillButton);
            if (m) {
                // Multiplies the already scaled force: at scale 2 with a factor of 1.5, the jump
                // force becomes 1.8 * 1.5 = 2.7 times the template's.
                m->jumpForce *= stats->jumpForceFactor;
                m->attackForce *= stats->attackForceFactor;
            }
            if (!stats->headCanGetHit) SetHeadHittable(s, false);
            if (stats->showClaws) {
                if (s->claw1) s->claw1->SetActive(true);
                if (s->claw2) s->claw2->SetActive(true);
            }
            if (!stats->startWeapon.empty())
                if (fighters::Weapon* w = fighters::WeaponBuilder::BuildNamed(stats->startWeapon, Vector3::zero())) {
                    // A hero's weapon comes from its stats, not from the weapon argument. It is
                    // listed in weapons even if the fighter has no holder to pick it up.
                    weapons.push_back(w);
                    if (s->Holder) s->Holder->PickUpWeapon(w, true);
                }
        }
    }

    s->isBot = AI;
    s->OnStickmanDie.Add([this](Stickman* victim, Stickman* attacker) { OnPlayerDie(victim, attacker); }, this);
    s->ShowFirstHP(AI);
    s->ShowFirstSkill(skillActive);
    if (AI) {
        s->gameObject()->name = "Bot";
        s->allyFlag = aiFlag;
        // controlStickman is read at this moment, so spawn the player before its bots if they are
        // to receive it.
        fighters::StickmanAI* brain = fighters::StickmanAI::AddTo(s, controlStickman.get(), difficulty, isready, money);
        if (brain) brain->SetEnabled(enableAI);
    } else {
        s->gameObject()->name = "Player";
        s->allyFlag = playerFlag;
        // Listeners run before controlStickman changes and before the fighter enters players, so
        // they must use the argument they are given.
        OnPlayerSpawned.Invoke(s);
        controlStickman = s;
        s->ShowPlayer();
    }
    auto* gd = data::GameData::instance();
    if (gd && !gd->DoneTutorialFirstTime() && s->hpStickParent) s->hpStickParent->SetActive(false);
    if (freeze && m) m->Freeze();
    // From here on the fighter is seen by the loops that freeze, wake and count fighters;
    // OnPlayerDie takes it out again.
    players.push_back(s);
    return s;
}

}  // namespace gameplay
