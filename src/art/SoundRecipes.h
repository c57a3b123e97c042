#pragma once
// The recipes behind SoundSynth's clip names, grouped by where the game uses them. Each returns
// raw mono samples at 44100 Hz; the engine's SoundSynth normalises and trims them.
#include <vector>

namespace art::synth {

using Samples = std::vector<float>;

// Bodies and voices (SynthFightSounds.cpp).
Samples Hit(int variant);  // 0..3
Samples HeavyHit();
Samples Whoosh(int variant);  // 0..2
Samples Jump();
Samples Land();
Samples Scream();
Samples Death();

// Weapons and hero attacks (SynthWeaponSounds.cpp).
Samples Gunshot();
Samples Shotgun();
Samples Laser();
Samples Rocket();
Samples Flame();  // loops seamlessly
Samples Explosion();
Samples Freeze();
Samples Clang();
Samples Bow();
Samples Zap();
Samples Slash();
Samples Repulsor();
Samples Web();
Samples Pickup();

// Traps and the arena (SynthHazardSounds.cpp).
Samples SpikeHit();
Samples LaserWarm();
Samples FireBurst();
Samples Sizzle();
Samples Splash();
Samples Step();
Samples Creak();

// Interface and jingles (SynthInterfaceSounds.cpp).
Samples Click();
Samples Button();
Samples Coin();
Samples Buy();
Samples NoMoney();
Samples Unlock();
Samples Reward();
Samples SpinTick();
Samples Win();
Samples Lose();
Samples Beep();
Samples Go();

}  // namespace art::synth
