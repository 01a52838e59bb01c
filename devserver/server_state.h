#pragma once
// Everything a handler may use: the catalogue, the stores and the options.

#include "devserver/catalogue.h"
#include "devserver/draw_source.h"
#include "devserver/server_options.h"
#include "devserver/storage/account_store.h"
#include "devserver/storage/ad_token_store.h"
#include "devserver/storage/attempt_store.h"
#include "devserver/storage/database.h"
#include "devserver/storage/inbox_store.h"
#include "devserver/storage/player_store.h"

#include <memory>
#include <string>

namespace Quor::DevServer {

struct ServerState {
    ServerState(const ServerOptions& options, Catalogue catalogue, std::unique_ptr<Database> openDatabase)
        : options(options),
          catalogue(std::move(catalogue)),
          databaseOwner(std::move(openDatabase)),
          database(*databaseOwner),
          accounts(database, options.passwordStrength),
          players(database),
          inbox(database),
          adTokens(database),
          attempts(database),
          draws(options.randomSeed ? *options.randomSeed : RandomSeed()) {}

    const ServerOptions& options;
    const Catalogue catalogue;
    std::unique_ptr<Database> databaseOwner;
    Database& database;
    AccountStore accounts;
    PlayerStore players;
    InboxStore inbox;
    AdTokenStore adTokens;
    AttemptStore attempts;
    DrawSource draws;  // one request at a time draws, so no lock
    std::string baseUrl;  // "http://host:port/", known once the port is bound
};

}  // namespace Quor::DevServer
