#pragma once
// The rate-the-game dialog of the result screen. Every check counts a result; on the fifth count
// since the screen began (or since the dialog last opened) the dialog opens, unless the player
// already rated or said never ("RateGame" = 1, kept across runs). The HUD calls CheckRate after
// each result that counts and may place the dialog wherever it likes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace services {

class RateDialog : public engine::Component {
public:
    static constexpr const char* kRateGame = "RateGame";
    static constexpr int kChecksPerOpening = 5;

    // The dialog of the current screen, or null.
    static RateDialog* instance();
    // Builds the dialog, hidden, under `parent` (a UI root or one of its children).
    static RateDialog* Create(engine::Transform* parent);

    int32_t playcount = 0;
    engine::Ref<engine::GameObject> dialog;

    void Awake() override;
    // Counts a result; true when the dialog opened.
    bool CheckRate();
    // The buttons.
    void Rate();
    void Later();
    void Never();
    bool isOpen() const;

private:
    static engine::Ref<RateDialog>& Instance();
    void Hide();
};

}  // namespace services
