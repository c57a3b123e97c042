#pragma once
// A hero drawn in the UI with the fighter's own limbs: each limb of the fighter template becomes
// a widget turning about its root, and the figure plays pose loops by turning them (clip 0 the
// idle guard, clip 1 the attack). No skeleton files: the poses are joint angles over time.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace screens {

class HeroFigure : public engine::Component {
public:
    static constexpr int kJoints = 10;  // Neck Head RightArm RightElbow LeftArm LeftElbow RightLeg RightKnee LeftLeg LeftKnee
    struct Key {
        float time;
        float hipDrop;  // figure units down from standing
        std::array<float, kJoints> angles;
    };
    struct Clip {
        std::vector<Key> keys;  // the last key's time is the length
    };

    int heroId = -1;
    std::array<engine::Ref<engine::Transform>, kJoints> joints;
    engine::Ref<engine::Transform> hip;
    float unit = 50;  // design units per fighter unit
    // Raised at the end of every pass of the playing clip.
    engine::Event<int> onComplete;

    void PlayAnimation(int clip, bool loop);
    int playing() const { return clip_; }
    float clipTime() const { return time_; }

    void Update() override;

    // A figure of the hero under parent, feet at pos, `height` design units tall.
    static HeroFigure* Build(engine::Transform* parent, int heroId, engine::Vector2 pos, float height, int depth);
    static const std::vector<Clip>& Clips();

private:
    void Pose(float t);
    int clip_ = 0;
    bool loop_ = true;
    float time_ = 0;
    float standingHipY_ = 0;
};

}  // namespace screens
