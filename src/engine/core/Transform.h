#pragma once
// Position, rotation about z (degrees) and scale of a scene object, relative to its parent.
// World values are derived on demand from the parent chain.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Transform : public Object {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    Vector3 localPosition;
    float localRotation = 0;  // degrees about z
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // world degrees about z
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only
    Vector3 TransformVector(Vector3 local) const;     // rotation and scale
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    Vector3 up() const { return TransformDirection({0, 1, 0}); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, like re-parenting in an editor.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_.at(i); }
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by name; "a/b" walks a path of direct children.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The cosine and sine of the last rotation asked for: a limb turns once a physics step, and
    // its pose and its children's are asked for many times in between.
    struct TurnMemo {
        float degrees = 0, cos = 1, sin = 0;
    };
    mutable TurnMemo turn_;
};

}  // namespace engine
