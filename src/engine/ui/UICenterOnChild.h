#pragma once
// Put on the object whose children are the entries of a scroll view (usually its grid). When a
// drag ends it picks the entry nearest the clip's centre (looking ahead along the release speed,
// so a flick reaches the next entry), springs the scroll view to centre it and reports it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class UIScrollView;

class UICenterOnChild : public Component {
public:
    float springStrength = 8;
    // A drag longer than this moves at least one entry on (0: nearest entry only).
    float nextPageThreshold = 0;
    // Seconds of release speed added to the pick point.
    float momentumLookAhead = 0.25f;
    Event<GameObject*> onCenter;  // an entry was chosen (the spring starts now)
    Event<> onFinished;           // the spring arrived

    GameObject* centeredObject() const { return centered_.get(); }
    UIScrollView* scrollView() const;

    void Recenter();
    void CenterOn(Transform* target);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> centered_;
    Ref<UIScrollView> subscribed_;
    uint64_t token_ = 0;
};

}  // namespace engine
