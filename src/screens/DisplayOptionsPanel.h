#pragma once
// The options' display and comfort page: one row per setting, each a button that steps the
// setting to its next value and shows the current one in the player's language.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace engine { class GameObject; class Transform; }

namespace screens {

class MenuUI;

class DisplayOptionsPanel : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::UILabel> value;
        std::function<std::string()> text;  // the language key of the current value
        std::function<void()> step;
    };
    std::vector<Row> rows;

    void Step(size_t row);
    void Refresh();
    void OnEnable() override { Refresh(); }
};

// The page under `root`, hidden; the panel is named "DisplayPanel".
engine::GameObject* BuildDisplayOptionsPanel(engine::Transform* root, MenuUI* ui);

}  // namespace screens
