/*
 * Reads and writes the chapter_attempts rows, one per run. Open gives the id that the other three
 * methods take, and each of those matches it together with the user id, so an attempt of another
 * player reads as not revived and is never changed.
 */
#include "devserver/storage/attempt_store.h"

#include "devserver/storage/database.h"

namespace Quor::DevServer {

std::int64_t AttemptStore::Open(std::int64_t userId, int chapter, std::int64_t now) {
    database.Prepare("INSERT INTO chapter_attempts (user_id, chapter, started_at) VALUES (?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, static_cast<std::int64_t>(chapter))
        .Bind(3, now)
        .Run();
    // Read before any other insert on the shared connection, since it reports only the latest one.
    return database.LastInsertId();
}

bool AttemptStore::Revived(std::int64_t userId, std::int64_t attemptId) {
    auto query = database.Prepare("SELECT revived FROM chapter_attempts WHERE attempt_id = ? AND user_id = ?");
    query.Bind(1, attemptId).Bind(2, userId);
    // A column may only be read once Step has found a row.
    return query.Step() && query.ColumnInt(0) != 0;
}

void AttemptStore::MarkRevived(std::int64_t userId, std::int64_t attemptId) {
    database.Prepare("UPDATE chapter_attempts SET revived = 1 WHERE attempt_id = ? AND user_id = ?")
        .Bind(1, attemptId)
        .Bind(2, userId)
        .Run();
}

// An id that matches no row is no error: the update changes nothing and the caller is not told.
void AttemptStore::Close(std::int64_t userId, std::int64_t attemptId, int endState, std::int64_t now) {
    database.Prepare("UPDATE chapter_attempts SET ended_at = ?, end_state = ? WHERE attempt_id = ? AND user_id = ?")
        .Bind(1, now)
        .Bind(2, static_cast<std::int64_t>(endState))
        .Bind(3, attemptId)
        .Bind(4, userId)
        .Run();
}

}  // namespace Quor::DevServer
