/*
 * Applies a tree's settings once, at Start; changing the fields later does not by itself reach the
 * collider or animator.
 */
#include "world/props/TreeObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"

void TreeObject::Start() {
    if (engine::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(isHittable);
    // The enum's number is the AnimState value, so renumbering TreeType changes which state is
    // requested.
    if (engine::Animator* anim = animator.Get()) anim->SetInteger("AnimState", static_cast<int>(treeType));
}

void TreeObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TreeObject, engine::Behaviour>("TreeObject")
        .Field("treeType", &TreeObject::treeType)
        .Field("animator", &TreeObject::animator)
        .Field("boxCollider", &TreeObject::boxCollider)
        .Field("isHittable", &TreeObject::isHittable);
}
