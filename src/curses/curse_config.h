#pragma once
// CurseConfig: the game's authored curse tuning, held by the game controller:
// one display entry per curse type, the strength of one tier of each curse,
// the sound each curse runs while active, and the effects and icon shown
// when a curse strengthens an enemy.

#include "curses/curse_type.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "presentation/audio/sfx_config.h"

#include <string>
#include <vector>

namespace Quor::Combat::Curses {

class CurseConfig : public Engine::DataAsset {
public:
    struct CurseData {
        CurseType type = CurseType::None;
        std::string sprite;  // image path
        std::string nameKey;
        std::string descriptionKey;

        static void Describe(Engine::Content::TypeBuilder<CurseData>& type);
    };

    std::vector<CurseData> curseDataSet;
    float enemyHpIncrease = 1.0f;  // share of an enemy's starting maximum health per tier
    Audio::SfxConfig enemyHpIncreaseSfx;
    float enemyDamageIncrease = 0.05f;
    Audio::SfxConfig enemyDamageIncreaseSfx;
    float enemyAttackSpeedIncrease = 0.05f;
    Audio::SfxConfig enemyAttackSpeedIncreaseSfx;
    float enemyMovementSpeedIncrease = 0.05f;
    Audio::SfxConfig enemyMovementSpeedIncreaseSfx;
    Engine::TemplateRef buffStrikeVfx;
    Engine::TemplateRef curseStrikeVfx;
    Engine::TemplateRef buffIconPrefab;

    static void Describe(Engine::Content::TypeBuilder<CurseConfig>& type);
};

}  // namespace Quor::Combat::Curses
