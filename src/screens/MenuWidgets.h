#pragma once
// Small builders for the menu scene's widgets, so each panel file reads as its layout.
// Every label gets a fixed box and shrinks its font to fit it: translations differ in length.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

namespace screens::menuwidgets {

engine::GameObject* Node(engine::Transform* parent, const std::string& name, engine::Vector2 pos = {});
engine::UISprite* Sprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                         engine::Vector2 pos, engine::Vector2 size, int depth = 1);
// A label in a box of `size`; the text shrinks when it does not fit.
engine::UILabel* Label(engine::Transform* parent, const std::string& name, const std::string& text, engine::Vector2 pos,
                       engine::Vector2 size, float fontSize, engine::Color color = engine::Color::white(),
                       int depth = 4);
// A label whose text is the language text of `key` between prefix and suffix, refreshed on
// every language change (MenuCaption).
engine::UILabel* Caption(engine::Transform* parent, const std::string& name, const std::string& key,
                         engine::Vector2 pos, engine::Vector2 size, float fontSize,
                         engine::Color color = engine::Color::white(), const std::string& prefix = "[b]",
                         int depth = 4);
// A sprite button with an optional caption child named "Caption".
engine::UIButton* Button(engine::Transform* parent, const std::string& name, const std::string& sprite,
                         engine::Vector2 pos, engine::Vector2 size, std::function<void()> onClick,
                         const std::string& captionKey = "", float fontSize = 26, int depth = 2);
// A full-screen panel root: its own UIPanel (so it draws above what came before) and a dimmer.
engine::GameObject* PanelRoot(engine::Transform* parent, const std::string& name, int depth, float dim = 0.55f);
// A framed box ("panel" sprite) inside a panel.
engine::UISprite* Frame(engine::Transform* parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                        int depth = 1, const std::string& sprite = "panel");

}  // namespace screens::menuwidgets
