/*
 * Holds the catalogue's entity records in two forms. The polymorphic form derives from an abstract
 * base that carries id and tag, and its kind is fixed by the class through Category(). EntityData
 * is a flat copy of the same id and tag with the kind stored as a plain value, so entities of
 * different kinds fit in one list or map. Missing values stay at the member defaults.
 */
#pragma once
// Catalogue entity records: enemies and level pieces.

#include "server/data/resources.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Entities {

enum class EntityCategory : int { Undefined = 0, Enemy = 1, LevelPiece = 2 };

class Entity {
public:
    Entity() = default;
    Entity(int id, std::string tag) : id(id), tag(std::move(tag)) {}
    virtual ~Entity() = default;
    virtual EntityCategory Category() const = 0;

    int id = 0;
    std::string tag;

protected:
    // Copying and moving are protected so that an enemy cannot be sliced into a bare base object.
    // The final classes still get public copies and moves, which vectors of them need. The moves
    // are spelled out because the declared destructor would otherwise suppress them.
    Entity(const Entity&) = default;
    Entity& operator=(const Entity&) = default;
    Entity(Entity&&) = default;
    Entity& operator=(Entity&&) = default;
};

struct EntityHealth {
    struct Resistance {
        int damageType = 0;  // DamageType flags
        float amount = 0.0f;
    };

    int maxHealth = 0;
    int initialHealth = 0;
    int maxArmor = 0;
    int initialArmor = 0;
    std::vector<Resistance> resistances;
};

// One enemy attack: its tag, damage and the eight gun values.
struct EnemyAttack : Resources::GunValues {
    std::string tag;
    int damage = 0;
};

class EnemyEntity final : public Entity {
public:
    using Entity::Entity;
    EntityCategory Category() const override { return EntityCategory::Enemy; }

    EntityHealth health;
    std::vector<EnemyAttack> attacks;  // the n-th attack arms the n-th weapon
    int pointValue = 0;
};

class LevelPieceEntity final : public Entity {
public:
    using Entity::Entity;
    EntityCategory Category() const override { return EntityCategory::LevelPiece; }
};

struct EntityData {
    EntityData() = default;
    EntityData(int id, std::string tag, EntityCategory category) : id(id), tag(std::move(tag)), category(category) {}
    // Takes the kind from the virtual Category() call, so it is right even through a base
    // reference.
    explicit EntityData(const Entity& entity) : id(entity.id), tag(entity.tag), category(entity.Category()) {}

    int id = 0;
    std::string tag;
    EntityCategory category = EntityCategory::Undefined;
};

void from_json(const nlohmann::ordered_json& j, EntityHealth::Resistance& value);
void from_json(const nlohmann::ordered_json& j, EntityHealth& value);
void from_json(const nlohmann::ordered_json& j, EnemyAttack& value);
void from_json(const nlohmann::ordered_json& j, EnemyEntity& value);
void from_json(const nlohmann::ordered_json& j, LevelPieceEntity& value);
void from_json(const nlohmann::ordered_json& j, EntityData& value);

}  // namespace Quor::GameApi::DataObjects::Entities
