#pragma once
// The fixed captions of the gameplay scene, each filled from the current language pack under
// its key (bold ones with "[b]" in front). They are set when the scene starts and again whenever
// the language changes, so a language switch never leaves a stale caption behind.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace screens {

class IngameMultiLanguage : public engine::Component {
public:
    struct Caption {
        engine::Ref<engine::UILabel> label;
        std::string key;
        bool bold = false;
        std::string suffix;  // "time" is followed by ":"
    };
    std::vector<Caption> captions;

    void Add(engine::UILabel* label, std::string key, bool bold, std::string suffix = "");
    void ChangeLanguage();

    void Start() override;
    void OnDestroy() override;

private:
    uint64_t token_ = 0;
};

}  // namespace screens
