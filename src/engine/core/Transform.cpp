/*
 * Builds world position, rotation and scale by walking parent_ links up to the root, and runs the
 * same maths backwards to turn world values into local ones. World values are not stored, so a
 * change to an ancestor shows at the next read. SetParent updates parent_ and the parent's
 * children_ together and refuses cycles, because the upward walks end only at a null parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Affine2D Transform::LocalMatrix() const {
    if (localRotation == 0) return Affine2D::TRS({localPosition.x, localPosition.y}, 0, {localScale.x, localScale.y});
    // The angle itself is the memo's key, so code may write localRotation directly and nothing has
    // to be invalidated. The comparison is exact: a tiny change recomputes.
    if (localRotation != turn_.degrees) {
        float r = localRotation * kDeg2Rad;
        turn_ = {localRotation, std::cos(r), std::sin(r)};
    }
    return Affine2D::TRS({localPosition.x, localPosition.y}, turn_.cos, turn_.sin, {localScale.x, localScale.y});
}

Affine2D Transform::LocalToWorld() const {
    Affine2D m = LocalMatrix();
    // The parent goes on the left, so a point passes through the child's matrix first and the
    // root's last.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    Affine2D pm = parent_->LocalToWorld();
    Vector2 p = pm.Apply({localPosition.x, localPosition.y});
    float z = localPosition.z;
    // The matrix is 2D, so depth is folded separately: local z 2 under a parent at z 5 with z
    // scale 3 gives 5 + 2 * 3 = 11.
    for (const Transform* t = parent_; t; t = t->parent_) z = t->localPosition.z + z * t->localScale.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) { localPosition = world; return; }
    Vector2 local = parent_->WorldToLocal().Apply({world.x, world.y});
    Vector3 pz = parent_->position();
    Vector3 ps = parent_->lossyScale();
    // Undoes the depth fold of position(): (11 - 5) / 3 = 2. Under a zero z scale no local z could
    // reach the target, so 0 is stored.
    localPosition = {local.x, local.y, ps.z != 0 ? (world.z - pz.z) / ps.z : 0};
}

float Transform::rotation() const {
    float r = localRotation;
    for (const Transform* p = parent_; p; p = p->parent_) {
        // A mirrored parent mirrors the child's turning sense too.
        if (p->localScale.x * p->localScale.y < 0) r = -r;
        // Added after the flip, since a parent's scale acts before its own turn: local 30 under a
        // parent mirrored in x and turned 90 gives -30 + 90 = 60.
        r += p->localRotation;
    }
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    if (!parent_) { localRotation = worldDegrees; return; }
    float parentRot = parent_->rotation();
    Vector3 s = parent_->lossyScale();
    float r = worldDegrees - parentRot;
    // The sign of the combined scale tells whether the ancestors mirror an odd number of times.
    // World 60 under that mirrored parent at 90 gives -30, flipped to 30.
    localRotation = (s.x * s.y < 0) ? -r : r;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = LocalToWorld().Apply({local.x, local.y});
    // Unlike position(), this adds local z without the z scale; InverseTransformPoint subtracts
    // the same offset, so the two undo each other in z.
    return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = WorldToLocal().Apply({world.x, world.y});
    return {p.x, p.y, world.z - position().z};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    float r = rotation() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * local.x - s * local.y, s * local.x + c * local.y, local.z};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector2 v = LocalToWorld().ApplyVector({local.x, local.y});
    return {v.x, v.y, local.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose must be read before the links change, because these getters walk parent_.
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    owner_->OnParentChanged();
}

// Direct children are tried before deeper ones. With "a/b", a child "a" that holds no "b" is
// passed over for the next "a". The last name is searched as a lone name, so it may also match
// below the direct children.
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    if (slash != std::string_view::npos) return nullptr;
    for (Transform* c : children_)
        if (Transform* t = c->Find(path)) return t;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    // Clamped after the erase, so the largest index is the last place: with three children, 9
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

}  // namespace engine
