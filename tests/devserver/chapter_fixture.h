#pragma once
// The chapter endpoints as the game uses them: its own request builders,
// queue and reply classes against a server on the test catalogue, whose
// chapter loot tables each hold one entry, so a run's max_loot is known:
// gold 100 (two rolls of 50 merged), a tier-2 helmet and a launcher, each
// with a fresh uid; the ultimate, the energy and the unknown table it also
// rolls are left out.

#include "e2e/server/e2e_fixture.h"

#include "server/api/methods/chapter_mode_api.h"
#include "server/data/user_data.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quor::DevServer::Testing {

using StartResponse = GameApi::Methods::ChapterModeApi::StartChapterResponse;
using EndResponse = GameApi::Methods::ChapterModeApi::EndChapterResponse;
using Progress = GameApi::DataObjects::Chapters::ChapterProgress;
using RunState = Progress::ChapterState;

inline constexpr int kGold = 1;
inline constexpr int kGems = 3;
inline constexpr int kTokens = 10;
inline constexpr int kEnergy = 20;
inline constexpr int kHelmet = 100;
inline constexpr int kLauncher = 40;
inline constexpr std::int64_t kTicksPerMinute = 600'000'000;
// The new player's rifle.
inline constexpr std::int64_t kRifleUid = 1;

// A progress record of that state at that stage, everything else default.
Progress ProgressOf(RunState state, int stage = 0);

class ChapterServerTest : public QuorTest::E2e::ServerE2eTest {
protected:
    // A server on the test catalogue with a fixed seed, a registered player
    // and the downloaded catalogue (which types the replies' resource models).
    void SetUp() override;
    // A new server process on the same database file, the session kept.
    void Restart(std::optional<std::uint64_t> seed = std::nullopt);

    GameApi::DataObjects::UserData User();
    // The code of a call through the game's builders.
    template <class T>
    int CodeOf(GameApi::PendingRequest<T> request) {
        return static_cast<int>(Call(std::move(request)).Code());
    }
    QuorTest::E2e::Outcome<StartResponse> Start(int chapter = 1, std::vector<std::int64_t> gear = {},
                                                std::vector<std::int64_t> weapons = {kRifleUid});
    QuorTest::E2e::Outcome<EndResponse> End(const Progress& progress);
    int Update(const Progress& progress);
    // Refills the energy, starts the chapter and ends it at stage with that state and no loot.
    void PlayRun(RunState state, int stage, int chapter = 1);

    // A raw POST, for bodies the game's builders never write; the reply's envelope.
    nlohmann::json PostJson(const std::string& path, const std::string& body);

    // Edits the stored player record while the server is idle, as a tool would.
    void EditRecord(const std::function<void(nlohmann::json&)>& edit);
    nlohmann::json StoredRecord();
    std::int64_t Currency(int rid);
    void SetCurrency(int rid, std::int64_t amount);
    void SetEnergy(std::int64_t amount, std::int64_t regenEpochTicks);
    // The stored {amount, regen_epoch} of the start energy.
    std::pair<std::int64_t, std::int64_t> StoredEnergy();
    std::int64_t NowTicks() const;

    std::uint64_t seed = 7;
};

}  // namespace Quor::DevServer::Testing
