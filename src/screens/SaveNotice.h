#pragma once
// A strip at the top of the screen that tells the player when progress is not being kept: a
// save the store refused ("could not save"), and, once a run on the menu, a damaged save that
// was moved aside or a save that cannot be written at all. Silence means every change is saved.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace screens {

class SaveNotice : public engine::Component {
public:
    static constexpr const char* kObjectName = "SaveNotice";
    // How long a notice stays up, in unscaled seconds: a paused game still shows it.
    static constexpr float kFailureSeconds = 3.0f;
    static constexpr float kStateSeconds = 8.0f;

    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::GameObject> strip;
    // The menu tells once what is wrong with the save file itself; the fight only tells failures.
    bool tellsStoreState = false;

    // Builds the strip in the current scene (hidden until there is something to say).
    static SaveNotice* Build(bool tellsStoreState);
    // The one in the running scenes, or null.
    static SaveNotice* Current();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The text showing now, or empty.
    const std::string& text() const { return text_; }
    void Show(const std::string& text, float seconds);

private:
    void TellStoreState();
    std::string text_;
    float left_ = 0;
    bool lasting_ = false;  // showing what is wrong with the save file, not one failure
    uint64_t token_ = 0;
};

}  // namespace screens
