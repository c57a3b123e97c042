#pragma once
// The options' controls page: one entry per action of ControlBindings showing its keys and pad
// buttons. Pressing an entry listens for the next key or pad button and binds it (a key another
// action used swaps over); Escape cancels the listening, which the menu's Back asks for.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "input/ControlBindings.h"

namespace engine { class GameObject; class Transform; }

namespace screens {

class MenuUI;

class ControlsPage : public engine::Component {
public:
    struct Row {
        input::ControlAction action;
        engine::Ref<engine::UILabel> keys, pad;
        engine::Ref<engine::UILabel> prompt;  // across the entry while it listens
    };
    std::vector<Row> rows;

    void Listen(input::ControlAction action);
    void Cancel();
    bool listening() const { return listening_ >= 0; }
    // Escape both cancels here and backs out of the menu: the menu asks this to back out only
    // once.
    bool cancelledThisFrame() const;
    int listeningAction() const { return listening_; }
    void ResetToDefaults();
    // Writes every row's texts from the table.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override { Cancel(); }
    void Update() override;

private:
    int listening_ = -1;
    int64_t listenFrame_ = -1;
    int64_t cancelFrame_ = -1;
    bool triggerWasHeld_[2] = {};
};

// The page under `root`, hidden; the panel is named "KeysPanel".
engine::GameObject* BuildControlsPage(engine::Transform* root, MenuUI* ui);

}  // namespace screens
