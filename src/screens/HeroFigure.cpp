/*
 * Build turns the template's limbs into nested objects with sprites, scaled to the requested
 * height, and records the joint transforms and the hip. Update advances an unscaled clock through
 * the current clip, and Pose blends the two keys around that time into joint rotations and a hip
 * drop. Since the limbs are nested, turning one carries its children along.
 */
#include "screens/HeroFigure.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "fighters/FighterTemplate.h"
#include "screens/HeroDisplayTable.h"

namespace screens {
using namespace engine;

namespace {
// Same order as the columns of Key::angles: Pose applies angle i to joints[i], which Build looks
// up by these names.
const char* kJointNames[HeroFigure::kJoints] = {"Neck",     "Head",     "RightArm", "RightElbow", "LeftArm",
                                                "LeftElbow", "RightLeg", "RightKnee", "LeftLeg",   "LeftKnee"};

UISprite* Piece(Transform* parent, const char* name, const char* sprite, Vector2 pos, Vector2 size, Color color,
                int depth) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = {pos.x, pos.y, 0};
    auto* s = go->AddComponent<UISprite>();
    s->spriteName = sprite;
    s->SetSize(size);
    s->color = color;
    s->depth = depth;
    return s;
}
}  // namespace

const std::vector<HeroFigure::Clip>& HeroFigure::Clips() {
    // Angles in degrees against the parent limb; positive swings a hanging limb forward.
    //                       Neck Head  RArm RElb LArm LElb RLeg RKne LLeg LKne
    static const std::vector<Clip> kClips = {
        {{{0.0f, 0.10f, {4, -4, 55, 85, 25, 105, 22, -28, -14, -12}},
          {0.8f, 0.22f, {7, -7, 60, 92, 30, 112, 26, -36, -17, -18}},
          {1.6f, 0.10f, {4, -4, 55, 85, 25, 105, 22, -28, -14, -12}}}},
        {{{0.0f, 0.10f, {4, -4, 55, 85, 25, 105, 22, -28, -14, -12}},
          {0.25f, 0.25f, {-6, 4, -35, 70, 40, 110, 10, -40, -10, -30}},
          {0.4f, 0.05f, {16, -10, 115, 8, 10, 95, 40, -20, -34, -8}},
          {0.7f, 0.05f, {14, -8, 105, 14, 14, 98, 36, -22, -30, -10}},
          {1.1f, 0.10f, {4, -4, 55, 85, 25, 105, 22, -28, -14, -12}}}},
    };
    // Both clips begin and end on the same pose, so looping, or changing clip at the end of a
    // pass, shows no jump.
    return kClips;
}

HeroFigure* HeroFigure::Build(Transform* parent, int heroId, Vector2 pos, float height, int depth) {
    const fighters::FighterTemplate& def = fighters::FighterTemplate::Default();
    const HeroLook* look = HeroDisplayTable::Find(heroId);
    // An id without a look is drawn as the default stickman, while heroId keeps the id asked for.
    if (!look) look = HeroDisplayTable::Find(-1);
    GameObject* root = GameObject::Create("Figure" + std::to_string(heroId), parent);
    root->transform()->localPosition = {pos.x, pos.y, 0};
    auto* fig = root->AddComponent<HeroFigure>();
    fig->heroId = heroId;
    float top = 0;
    // Finds the highest point in template units, adding the radius for circles. A top of 6 and a
    // height of 300 would give a unit of 50.
    for (const auto& l : def.limbs) top = std::max(top, std::max(l.from.y, l.to.y) + (l.circle ? l.radius : 0));
    fig->unit = height / std::max(1.0f, top);
    float u = fig->unit;
    Color ink = def.outlineColor;
    float ow = std::max(2.0f, def.outlineWidth * u);

    std::map<std::string, Transform*> limbs;
    std::map<std::string, Vector2> roots;
    for (const auto& l : def.limbs) {
        // A parent has to precede its children in the template: looking up a name not yet built
        // yields null, and the limb is skipped.
        Transform* p = l.parent.empty() ? root->transform() : limbs[l.parent];
        Vector2 origin = l.parent.empty() ? Vector2{0, 0} : roots[l.parent];
        if (!p) continue;
        GameObject* go = GameObject::Create(l.name, p);
        // Limb ends are given in figure space, so the parent's root is subtracted to get a local
        // offset.
        go->transform()->localPosition = {(l.from.x - origin.x) * u, (l.from.y - origin.y) * u, 0};
        limbs[l.name] = go->transform();
        roots[l.name] = l.from;
        bool far = l.name.rfind("Left", 0) == 0;
        bool near = l.name.rfind("Right", 0) == 0;
        // Left limbs go behind the body and right limbs in front: with depth 3 the outlines lie at
        // 3, 6 and 9, each fill one higher.
        int d = depth + (far ? 0 : near ? 6 : 3);
        // Negative for a limb pointing down, which puts the tip below the root; the sprite sizes
        // take the absolute value.
        float len = (l.to.y - l.from.y) * u;
        float w = l.radius * 2 * u;
        if (l.name == "Head") {
            Piece(go->transform(), "Icon", look->icon.c_str(), {0, len * 0.5f}, {w * 1.5f, w * 1.5f}, Color::white(),
                  depth + 9);
            continue;
        }
        Vector2 mid{0, len * 0.5f};
        Piece(go->transform(), "Outline", "white", mid, {w + 2 * ow, std::fabs(len)}, ink, d);
        Piece(go->transform(), "TipOutline", "circle", {0, len}, {w + 2 * ow, w + 2 * ow}, ink, d);
        Piece(go->transform(), "Fill", "white", mid, {w, std::fabs(len)}, look->body, d + 1);
        Piece(go->transform(), "Tip", "circle", {0, len}, {w, w}, look->body, d + 1);
        if (l.parent.empty()) {
            Piece(go->transform(), "RootOutline", "circle", {0, 0}, {w + 2 * ow, w + 2 * ow}, ink, d);
            Piece(go->transform(), "Root", "circle", {0, 0}, {w, w}, look->body, d + 1);
            fig->hip = go->transform();
            // Pose measures each drop from this standing height, not from the last position, so
            // drops do not add up over frames.
            fig->standingHipY_ = go->transform()->localPosition.y;
        }
        if (l.name == "RightElbow" && !look->weapon.empty())
            Piece(go->transform(), "Weapon", look->weapon.c_str(), {0, len}, {1.9f * u, 1.9f * u}, Color::white(),
                  depth + 8);
    }
    // A name the template lacks leaves its joint null, and Pose passes over it.
    for (int i = 0; i < kJoints; ++i)
        if (auto it = limbs.find(kJointNames[i]); it != limbs.end()) fig->joints[i] = it->second;
    fig->Pose(0);
    return fig;
}

void HeroFigure::PlayAnimation(int clip, bool loop) {
    // An index outside the list plays the nearest clip: 5 plays clip 1.
    clip_ = std::clamp(clip, 0, static_cast<int>(Clips().size()) - 1);
    loop_ = loop;
    time_ = 0;
    Pose(0);
}

void HeroFigure::Update() {
    const Clip& c = Clips()[clip_];
    float length = c.keys.back().time;
    time_ += Time::unscaledDeltaTime();
    if (time_ >= length) {
        // A looping clip keeps the overshoot, so 1.65 s in the 1.6 s idle goes on at 0.05 s. Pose
        // runs after onComplete, so a clip started by a listener is already posed in this frame.
        time_ = loop_ ? std::fmod(time_, length) : length;
        onComplete.Invoke(clip_);
    }
    Pose(time_);
}

void HeroFigure::Pose(float t) {
    const Clip& c = Clips()[clip_];
    // Stops at the second to last key so that k + 1 exists. In clip 1, t = 0.3 lies between the
    // keys at 0.25 and 0.4: f is 0.33, eased to 0.26, and RightArm has turned from -35 to about 4
    // degrees.
    size_t k = 0;
    while (k + 2 < c.keys.size() && t > c.keys[k + 1].time) ++k;
    const Key& a = c.keys[k];
    const Key& b = c.keys[std::min(k + 1, c.keys.size() - 1)];
    float span = b.time - a.time;
    float f = span > 0 ? std::clamp((t - a.time) / span, 0.0f, 1.0f) : 0;
    f = f * f * (3 - 2 * f);  // ease in and out between keys
    for (int i = 0; i < kJoints; ++i)
        if (joints[i]) joints[i]->localRotation = a.angles[i] + (b.angles[i] - a.angles[i]) * f;
    if (hip) hip->localPosition.y = standingHipY_ - (a.hipDrop + (b.hipDrop - a.hipDrop) * f) * unit;
}

}  // namespace screens
