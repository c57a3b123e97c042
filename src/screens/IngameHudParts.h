#pragma once
// What the HUD builder's parts share while they build: the HUD, its caption table, the level
// controller, and helpers for buttons that call the controller or the HUD.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "gameplay/GameplayController.h"
#include "screens/IngameMultiLanguage.h"
#include "screens/IngameUIController.h"
#include "screens/IngameWidgetKit.h"

namespace screens {

struct IngameHudParts {
    IngameUIController* hud = nullptr;
    IngameMultiLanguage* lang = nullptr;
    gameplay::GameplayController* gc = nullptr;
    engine::Transform* root = nullptr;

    // A label whose text is the language text of key (bold with "[b]").
    engine::UILabel* Caption(engine::Transform* parent, const std::string& name, const std::string& key, bool bold,
                             engine::Vector2 pos, engine::Vector2 box, float fontSize,
                             engine::Color color = engine::Color::white(), int depth = 4);
    // A button with a localized caption (empty key: no caption) that calls the controller.
    engine::UIButton* RunButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                const std::string& key, engine::Vector2 pos, engine::Vector2 size,
                                std::function<void(gameplay::GameplayController&)> action);
    // The same for an action of the HUD.
    engine::UIButton* HudButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                const std::string& key, engine::Vector2 pos, engine::Vector2 size,
                                std::function<void(IngameUIController&)> action);
    // A full-screen panel root: a UIPanel drawn above the in-play HUD, and a frame in the middle.
    engine::GameObject* PanelRoot(const std::string& name, int depth);
};

void BuildPlayingHud(IngameHudParts& p);
void BuildPregamePanel(IngameHudParts& p);
void BuildPausePanel(IngameHudParts& p);
void BuildPostgamePanel(IngameHudParts& p);
void BuildRateDialog(IngameHudParts& p);
void BuildContinuePanel(IngameHudParts& p);

}  // namespace screens
