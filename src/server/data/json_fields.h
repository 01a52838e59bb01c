#pragma once
// Field reading for the server's records, on the engine's tolerant JSON
// mapping (a missing key keeps the default; a misfit is logged and counted in
// the current Engine::Json::ReadScope). Adds the resource-model readers, which
// type every model by the catalogue's resource map. Internal to .cpp files.

#include "engine/json/json.h"

#include <memory>

namespace Quor::GameApi::DataObjects {

class ResourceModel;
class CurrencyResourceModel;
class EnergyResourceModel;
class WeaponResourceModel;
class EquipmentResourceModel;
class LauncherResourceModel;
class UltimateResourceModel;

// Found by argument-dependent lookup from the engine's list and field readers.
// An unknown id gives an empty pointer (not a misfit); a model of another kind
// than the member's does not fit.
bool Read(const Engine::Json::Value& j, std::shared_ptr<ResourceModel>& out);
bool Read(const Engine::Json::Value& j, std::shared_ptr<CurrencyResourceModel>& out);
bool Read(const Engine::Json::Value& j, std::shared_ptr<EnergyResourceModel>& out);
bool Read(const Engine::Json::Value& j, std::shared_ptr<WeaponResourceModel>& out);
bool Read(const Engine::Json::Value& j, std::shared_ptr<EquipmentResourceModel>& out);
bool Read(const Engine::Json::Value& j, std::shared_ptr<LauncherResourceModel>& out);
bool Read(const Engine::Json::Value& j, std::shared_ptr<UltimateResourceModel>& out);

namespace JsonFields {
using Json = Engine::Json::Value;
using Engine::Json::Field;
using Engine::Json::Read;
using Engine::Json::ReadScope;
using Engine::Json::ReportMisfit;
}  // namespace JsonFields

}  // namespace Quor::GameApi::DataObjects
