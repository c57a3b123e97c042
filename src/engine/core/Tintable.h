#pragma once
// Something whose colour and alpha a tween can drive: sprites, labels, widgets.
#include "engine/core/Math.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void SetTint(Color c) = 0;
};

}  // namespace engine
