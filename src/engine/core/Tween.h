#pragma once
// Tweens of position, scale, rotation, alpha and colour. A tween plays forward (from -> to) or
// backward, once, looping or ping-ponging, on scaled or unscaled time, and tells listeners when
// it finishes. A finished one-shot tween disables itself, as the UI code expects.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Easing.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Tintable;

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Component {
public:
    float duration = 1;
    float delay = 0;
    Ease method = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    bool ignoreTimeScale = false;
    Event<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Puts the tween back at its start for the current direction and applies it.
    void ResetToBeginning();
    // Jumps to a factor (0 = from, 1 = to) and applies it.
    void Sample(float factor);
    float tweenFactor() const { return factor_; }
    bool forward() const { return direction_ > 0; }
    bool finished() const { return finished_; }

    void Update() override;

protected:
    virtual void Apply(float easedFactor) = 0;

private:
    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
    bool finished_ = false;
};

class TweenPosition : public Tweener {
public:
    Vector3 from, to;
    bool worldSpace = false;
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);
protected:
    void Apply(float f) override;
};

class TweenScale : public Tweener {
public:
    Vector3 from = Vector3::one(), to = Vector3::one();
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);
protected:
    void Apply(float f) override;
};

class TweenRotation : public Tweener {
public:
    float from = 0, to = 0;  // degrees about z
    static TweenRotation* Begin(GameObject* go, float duration, float degrees);
protected:
    void Apply(float f) override;
};

// Drives the alpha of every tintable component on the object.
class TweenAlpha : public Tweener {
public:
    float from = 1, to = 1;
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);
protected:
    void Apply(float f) override;
};

class TweenColor : public Tweener {
public:
    Color from = Color::white(), to = Color::white();
    static TweenColor* Begin(GameObject* go, float duration, Color color);
protected:
    void Apply(float f) override;
};

}  // namespace engine
