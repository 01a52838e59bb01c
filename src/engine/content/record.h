#pragma once
// Record: the base of records a field holds polymorphically, as
// std::shared_ptr<SomeRecord>: the authored object names its type,
//   "config": { "type": "SpawnPointData", "enemyToSpawn": { "template": "enemies/grunt" } }
// and loads as that registered record (Registry::RegisterRecord), which must
// derive from the field's record type. An unknown or unfitting type name is
// logged and the field reads as none. Object references inside such records
// are not supported (they would be shared by every copy).

namespace Engine {

class Record {
public:
    virtual ~Record() = default;
};

}  // namespace Engine
