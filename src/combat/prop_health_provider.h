#pragma once
// PropHealthProvider: the plain provider of a prop's starting health values,
// authored on the prop.

#include "combat/health_data.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Quor::Combat {

class PropHealthProvider : public Engine::Component, public IHealthDataProvider {
public:
    HealthData GetHealthData() override { return healthData; }
    void SetHealthData(HealthData data) { healthData = std::move(data); }

    static void Describe(Engine::Content::TypeBuilder<PropHealthProvider>& type);

private:
    HealthData healthData;
};

}  // namespace Quor::Combat
