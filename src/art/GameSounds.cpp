// The game's clips, by name, for the engine's sound book:
//   fighters  "hit1" "hit2" "hit3" "hit4" (punch impacts), "heavyhit", "whoosh" "whoosh2"
//             "whoosh3" (swings), "jump", "land", "scream" (zombie roar), "death"
//   weapons   "gunshot", "shotgun", "laser", "rocket", "flame" (seamless loop), "explosion",
//             "freeze", "clang" (sword), "bow", "zap" (electric), "pickup"
//   heroes    "slash" (claws), "repulsor" (hand blaster), "web" (web shooter)
//   arena     "spikehit", "laserwarm" (charging), "fireburst", "sizzle", "splash", "step",
//             "creak" (a swinging prop let go)
//   interface "click", "button", "coin", "buy" (cash), "nomoney", "unlock", "reward",
//             "spintick", "win", "lose", "beep" (countdown tick), "go"
#include "art/GameArt.h"
#include "art/SoundRecipes.h"
#include "engine/audio/SoundSynth.h"

namespace art {

const std::vector<engine::SoundSynth::ClipRecipe>& GameClipRecipes() {
    using namespace synth;
    static const std::vector<engine::SoundSynth::ClipRecipe> kRecipes{
        {"hit1", [] { return Hit(0); }, 0.9f},
        {"hit2", [] { return Hit(1); }, 0.9f},
        {"hit3", [] { return Hit(2); }, 0.9f},
        {"hit4", [] { return Hit(3); }, 0.9f},
        {"heavyhit", HeavyHit, 0.95f},
        {"whoosh", [] { return Whoosh(0); }, 0.6f},
        {"whoosh2", [] { return Whoosh(1); }, 0.6f},
        {"whoosh3", [] { return Whoosh(2); }, 0.6f},
        {"jump", Jump, 0.6f},
        {"land", Land, 0.7f},
        {"scream", Scream, 0.85f},
        {"death", Death, 0.85f},
        {"gunshot", Gunshot, 0.9f},
        {"shotgun", Shotgun, 0.95f},
        {"laser", Laser, 0.7f},
        {"rocket", Rocket, 0.85f},
        {"flame", Flame, 0.6f, true},
        {"explosion", Explosion, 0.95f},
        {"freeze", Freeze, 0.7f},
        {"clang", Clang, 0.8f},
        {"bow", Bow, 0.75f},
        {"zap", Zap, 0.55f},
        {"pickup", Pickup, 0.6f},
        {"slash", Slash, 0.75f},
        {"repulsor", Repulsor, 0.85f},
        {"web", Web, 0.7f},
        {"spikehit", SpikeHit, 0.75f},
        {"laserwarm", LaserWarm, 0.5f},
        {"fireburst", FireBurst, 0.75f},
        {"sizzle", Sizzle, 0.5f},
        {"splash", Splash, 0.7f},
        {"step", Step, 0.35f},
        {"creak", Creak, 0.6f},
        {"click", Click, 0.5f},
        {"button", Button, 0.55f},
        {"coin", Coin, 0.55f},
        {"buy", Buy, 0.6f},
        {"nomoney", NoMoney, 0.4f},
        {"unlock", Unlock, 0.6f},
        {"reward", Reward, 0.6f},
        {"spintick", SpinTick, 0.45f},
        {"win", Win, 0.7f},
        {"lose", Lose, 0.7f},
        {"beep", Beep, 0.4f},
        {"go", Go, 0.55f},
    };
    return kRecipes;
}

}  // namespace art
