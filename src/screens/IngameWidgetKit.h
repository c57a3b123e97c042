#pragma once
// Small builders for the widgets the in-game screens and the shop are made of, so the builders
// read as layouts: a node, a sprite, a label in a fixed box, a button with a caption, an anchored
// group. Positions are widget space (centre origin, y up) of the parent.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace screens::kit {

// The dark rim of light label text, and the light rim that keeps dark text readable on the
// dark panels (a met mission turns black).
inline const engine::Color kLabelOutline = engine::Color::FromBytes(20, 20, 30, 200);
inline const engine::Color kDarkTextOutline = engine::Color::FromBytes(240, 232, 200, 230);

engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 pos = {});
engine::UISprite* Sprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                         engine::Vector2 pos, engine::Vector2 size, int depth = 1);
// A label that keeps its box and shrinks long texts into it (translations differ in length).
engine::UILabel* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                       engine::Vector2 pos, engine::Vector2 box, float fontSize,
                       engine::Color color = engine::Color::white(), int depth = 4);
engine::UIButton* Button(engine::Transform* parent, const std::string& name, const std::string& sprite,
                         engine::Vector2 pos, engine::Vector2 size, std::function<void()> onClick, int depth = 2);
// The caption label of a button (fills most of its face).
engine::UILabel* Caption(engine::UIButton* button, const std::string& text, float fontSize = 0);
// A group kept at a side or corner of the visible window.
engine::GameObject* Anchored(const std::string& name, engine::Transform* parent, engine::UIPivot side,
                             engine::Vector2 offset);

}  // namespace screens::kit
