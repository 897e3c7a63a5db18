#pragma once
// Position, rotation and scale of a GameObject and its place in the hierarchy.
// Children keep their order; the last child is drawn on top and takes UI hits first.

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace lc {

class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as engines do.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by exact name, or a path "a/b/c" through children.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e.x, e.y, e.z); }

    // A root's world position is its local one; dots move every physics step.
    Vector3 position() const { return parent_ ? PositionUnderParent() : localPosition_; }
    void SetPosition(Vector3 p) {
        if (parent_)
            SetPositionUnderParent(p);
        else
            localPosition_ = p;
    }
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }
    Vector3 lossyScale() const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    Vector3 PositionUnderParent() const;
    void SetPositionUnderParent(Vector3 p);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

template <typename T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace lc
