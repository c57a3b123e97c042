#pragma once
// One physics limb of a fighter: deals unarmed hits on contact while it is the striking limb,
// takes weapon and bullet hits, flashes when hit and lets other fighters pass through.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class FixedJoint;
}

namespace fighters {

class Stickman;
class StickmanSprite;

class StickmanPart : public engine::Component {
public:
    engine::Ref<Stickman> stickman;
    std::vector<engine::Ref<StickmanSprite>> sprRend;
    engine::Ref<engine::Collider> partCollider;
    engine::Ref<engine::Rigidbody> rBody;
    bool canHit = false;
    bool canGetHit = true;
    // Frames of hit flash left, of flashFrames, fading from flashColor back to startColor.
    float tLerping = 0;
    float flashFrames = 1;
    engine::Color flashColor = engine::Color::red();
    bool onAttackState = false;
    engine::Color startColor = engine::Color::white();
    bool isColorStart = true;

    engine::Collider* PartCollider() const { return partCollider.get(); }
    engine::Rigidbody* RBody() const { return rBody.get(); }

    void SetColor(engine::Color c);
    void ShowHit(int damage);
    void DirectHit(engine::Vector3 position, engine::Vector3 direction, int damage, Stickman* attacker);
    void PushBack(engine::Vector3 position, engine::Vector3 direction);
    void DelayMoreHit();
    void DestroyFixedJoint(engine::FixedJoint* fj, float time);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    void PaintSprites(engine::Color c);
    engine::Routine PassThrough(engine::Ref<engine::Collider> other);
};

}  // namespace fighters
