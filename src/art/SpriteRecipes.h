#pragma once
// The game's sprite recipes, by family, and the small painting helpers they share.
#include "engine/render/SpriteCanvas.h"
#include "engine/render/SpriteRegistry.h"

namespace art::SpriteRecipes {

using engine::Color;
using engine::SpriteCanvas;
using engine::SpriteRegistry;
using engine::Vector2;


inline Color C(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }
inline Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Color Lighter(Color c, float k) { return Color::Lerp(c, Color::white(), k).WithAlpha(c.a); }

// A glossy button filling the canvas (pixel units): gradient face, darker rim, light top.
void Button(SpriteCanvas& c, Color face);
// A disc with a vertical gradient, a rim and a soft highlight (icon units).
void Badge(SpriteCanvas& c, Vector2 center, float radius, Color top, Color bottom, Color rim);

void RegisterInterfaceSprites(SpriteRegistry& r);
void RegisterIconSprites(SpriteRegistry& r);
void RegisterHeroSprites(SpriteRegistry& r);
void RegisterWeaponSprites(SpriteRegistry& r);
void RegisterWorldSprites(SpriteRegistry& r);

}  // namespace art::SpriteRecipes
