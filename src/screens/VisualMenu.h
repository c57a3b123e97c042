#pragma once
// The fight behind the main panel: two bot stickmen of different colours whose difficulties add
// up to 3, on a background picked at random. A fighter that falls apart is cleared away and a
// fresh one takes its place, so the fight runs forever with a bounded number of objects.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace fighters {
class Stickman;
}

namespace screens {

class VisualMenu : public engine::Component {
public:
    static inline engine::Ref<VisualMenu> instance;
    static constexpr float kRespawnDelay = 2.5f;
    // Where the two fighters enter, world units.
    static constexpr float kSpawnX = 7;

    std::vector<engine::Ref<engine::GameObject>> visualGroundGroup;
    std::vector<std::string> sprNen;
    engine::Ref<engine::SpriteRenderer> nenSprite;
    engine::Ref<fighters::Stickman> stick1, stick2;
    std::vector<engine::Color> listColors;
    int background = -1;
    int respawns = 0;

    // Builds the two fighters (or one, when the other still stands) and sets them on each other.
    void Stage();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static std::vector<engine::Color> DefaultColors();

private:
    fighters::Stickman* Spawn(float x, const char* name, int allyFlag, engine::Color color);
    void Arm(fighters::Stickman* self, fighters::Stickman* enemy, int difficulty);
    std::vector<engine::Color> working_;
    int difficulty1_ = 1;
    float deadSince1_ = -1, deadSince2_ = -1;
};

}  // namespace screens
