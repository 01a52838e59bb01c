#pragma once
// Forward declarations of the types the gameplay notifications carry. They
// belong to other areas; keeping them here lets the event hub stay a light
// header that every area can include.

namespace Quor {
class PlayerController;
}
namespace Quor::AI {
class EnemyController;
}
namespace Quor::Analytics {
enum class ReviveType : int;
}
namespace Quor::Combat {
class Combatant;
enum class DamageSource : int;
}
namespace Quor::LevelPieces {
class NpcBase;
enum class NpcType : int;
}
namespace Quor::Weapons::Ultimates {
enum class UltimateType : int;
}
