#pragma once
// Chapter attempts: the server's side of each run. The open run itself lives
// in the player record (what the user-data reply returns); this table issues
// attempt ids that are never reused and keeps what the client must not see,
// such as whether the run's one revive is taken.

#include <cstdint>

namespace Quor::DevServer {

class Database;

class AttemptStore {
public:
    explicit AttemptStore(Database& database) : database(database) {}

    // A new attempt id, unique over all players.
    std::int64_t Open(std::int64_t userId, int chapter, std::int64_t now);
    // False also for an attempt the table does not hold for that player.
    bool Revived(std::int64_t userId, std::int64_t attemptId);
    void MarkRevived(std::int64_t userId, std::int64_t attemptId);
    void Close(std::int64_t userId, std::int64_t attemptId, int endState, std::int64_t now);

private:
    Database& database;
};

}  // namespace Quor::DevServer
