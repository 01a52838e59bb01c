#include "engine/physics/physics_content.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace Engine {

// Found by the content decoders next to the types they name.
void Describe(Content::TypeBuilder<PhysicsMaterial>& type);
void DescribeEnum(Content::EnumNames<RigidbodyConstraints>& names);

void Describe(Content::TypeBuilder<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction).Field("restitution", &PhysicsMaterial::restitution);
}

// Single axes and the usual groups by name; other combinations as their number.
void DescribeEnum(Content::EnumNames<RigidbodyConstraints>& names) {
    names.Add("None", ConstraintsNone)
        .Add("FreezePositionX", FreezePositionX)
        .Add("FreezePositionY", FreezePositionY)
        .Add("FreezePositionZ", FreezePositionZ)
        .Add("FreezeRotationX", FreezeRotationX)
        .Add("FreezeRotationY", FreezeRotationY)
        .Add("FreezeRotationZ", FreezeRotationZ)
        .Add("FreezePosition", FreezePosition)
        .Add("FreezeRotation", FreezeRotation)
        .Add("FreezeAll", FreezeAll);
}

void Collider::Describe(Content::TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("material", &Collider::material);
}

void BoxCollider::Describe(Content::TypeBuilder<BoxCollider>& type) {
    type.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(Content::TypeBuilder<SphereCollider>& type) {
    type.Inherit<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(Content::TypeBuilder<CapsuleCollider>& type) {
    type.Inherit<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

// The triangles come from code (SetMesh), the authored render mesh or the object's filter.
void MeshCollider::Describe(Content::TypeBuilder<MeshCollider>& type) {
    type.Inherit<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh);
}

void Rigidbody::Describe(Content::TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("constraints", &Rigidbody::constraints);
}

void RegisterPhysicsContent(Content::Registry& registry) {
    registry.RegisterComponent<Rigidbody>("Rigidbody");
    registry.RegisterComponent<BoxCollider>("BoxCollider");
    registry.RegisterComponent<SphereCollider>("SphereCollider");
    registry.RegisterComponent<CapsuleCollider>("CapsuleCollider");
    registry.RegisterComponent<MeshCollider>("MeshCollider");
}

}  // namespace Engine
