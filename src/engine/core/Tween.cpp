/*
 * Steps a factor between 0 and 1 on each update, eases it and passes it to the subclass's Apply,
 * which writes the blend of from and to into the transform or the object's Tintable components.
 * The Begin functions reuse or add the tween, take the present value as from, apply the start with
 * Sample(0) and then play forward.
 */
#include "engine/core/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tintable.h"

namespace engine {

// The factor is kept, so reversing halfway heads back from the current place. Call
// ResetToBeginning after this to start from the end that suits the direction.
void Tweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    finished_ = false;
    delayLeft_ = delay;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    finished_ = false;
    delayLeft_ = delay;
    Apply(Evaluate(method, factor_));
}

void Tweener::Sample(float factor) {
    factor_ = Mathf::Clamp01(factor);
    Apply(Evaluate(method, factor_));
}

void Tweener::Update() {
    if (finished_) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame beyond the delay still moves the tween: 0.05 left and a step of
        // 0.08 leave 0.03 to play.
        dt = -delayLeft_;
    }
    // A duration of zero or less covers the whole range in one update.
    float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += step * direction_;
    bool done = false;
    switch (style) {
        case TweenStyle::Once:
            if (factor_ >= 1 || factor_ <= 0) {
                factor_ = Mathf::Clamp01(factor_);
                done = true;
            }
            break;
        case TweenStyle::Loop:
            // Keeps the fraction: 1.25 becomes 0.25, and below, -0.25 becomes 0.75. Exactly 1
            // stays, so the end value can show.
            if (factor_ > 1) factor_ -= std::floor(factor_);
            if (factor_ < 0) factor_ += std::ceil(-factor_);
            break;
        case TweenStyle::PingPong:
            // Folds at the ends: 1.2 becomes 0.8, heading back. The second test also catches a
            // long step: 2.3 folds to -0.3, then to 0.3, heading forward again.
            if (factor_ > 1) { factor_ = 2 - factor_; direction_ = -direction_; }
            if (factor_ < 0) { factor_ = -factor_; direction_ = -direction_; }
            break;
    }
    Apply(Evaluate(method, factor_));
    if (done) {
        finished_ = true;
        onFinished.Invoke();
        // A listener may have called Play, which clears finished_; the restarted tween must then
        // stay enabled.
        if (finished_) SetEnabled(false);
    }
}

namespace {
// An existing tween of this type is retargeted rather than doubled. Only the duration is set here,
// so its delay, method, style and listeners carry over.
template <typename T> T* Prepare(GameObject* go, float duration) {
    T* t = go->GetComponent<T>();
    if (!t) t = go->AddComponent<T>();
    t->duration = duration;
    return t;
}
}  // namespace

void TweenPosition::Apply(float f) {
    Vector3 p = Vector3::LerpUnclamped(from, to, f);
    if (worldSpace) transform()->SetPosition(p);
    else transform()->localPosition = p;
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    auto* t = Prepare<TweenPosition>(go, duration);
    t->worldSpace = worldSpace;
    // Must be read before Sample(0), which writes to the same transform.
    t->from = worldSpace ? go->transform()->position() : go->transform()->localPosition;
    t->to = pos;
    t->Sample(0);
    t->PlayForward();
    return t;
}

void TweenScale::Apply(float f) { transform()->localScale = Vector3::LerpUnclamped(from, to, f); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    auto* t = Prepare<TweenScale>(go, duration);
    t->from = go->transform()->localScale;
    t->to = scale;
    t->Sample(0);
    t->PlayForward();
    return t;
}

// Degrees are blended as plain numbers, not by the shorter way: 350 to 10 turns back through 340
// degrees.
void TweenRotation::Apply(float f) { transform()->localRotation = from + (to - from) * f; }

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, float degrees) {
    auto* t = Prepare<TweenRotation>(go, duration);
    t->from = go->transform()->localRotation;
    t->to = degrees;
    t->Sample(0);
    t->PlayForward();
    return t;
}

void TweenAlpha::Apply(float f) {
    float a = from + (to - from) * f;
    for (auto& c : gameObject()->components())
        if (auto* tint = dynamic_cast<Tintable*>(c.get())) tint->SetTint(tint->tint().WithAlpha(a));
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    auto* t = Prepare<TweenAlpha>(go, duration);
    t->from = 1;
    // The first tintable component supplies the start for the others too; with none, it stays 1.
    for (auto& c : go->components())
        if (auto* tint = dynamic_cast<Tintable*>(c.get())) { t->from = tint->tint().a; break; }
    t->to = alpha;
    t->Sample(0);
    t->PlayForward();
    return t;
}

void TweenColor::Apply(float f) {
    // Alpha is blended as well, so a TweenAlpha running on the same object writes the same
    // channel.
    Color col{from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
              from.a + (to.a - from.a) * f};
    for (auto& c : gameObject()->components())
        if (auto* tint = dynamic_cast<Tintable*>(c.get())) tint->SetTint(col);
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
    auto* t = Prepare<TweenColor>(go, duration);
    t->from = Color::white();
    for (auto& c : go->components())
        if (auto* tint = dynamic_cast<Tintable*>(c.get())) { t->from = tint->tint(); break; }
    t->to = color;
    t->Sample(0);
    t->PlayForward();
    return t;
}

}  // namespace engine
