#pragma once
// One day of the daily reward's five-day cycle: amount, day caption, the collected stamp and
// the highlight of the day on offer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class TweenScale;
class UILabel;
}  // namespace engine

namespace screens {

class DailyItem : public engine::Component {
public:
    engine::Ref<engine::UILabel> lbAmount, lbDay;
    engine::Ref<engine::GameObject> mask, masktoday;
    engine::Ref<engine::TweenScale> tscale;  // the stamp, first child of mask

    void SetItem(int amount, int day, int today);
    void showCollect();

    static DailyItem* Build(engine::Transform* parent, int day, engine::Vector2 pos);
};

}  // namespace screens
