#pragma once
// A label that shows a language text: prefix + text of key + suffix. Refresh re-reads it, so a
// language change relabels every caption of a screen in one walk.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace screens {

class MenuCaption : public engine::Component {
public:
    std::string key;
    std::string prefix;
    std::string suffix;

    void Refresh();
    void Start() override { Refresh(); }

    // Every caption under root, inactive ones too.
    static void RefreshAll(engine::Transform* root);
};

}  // namespace screens
