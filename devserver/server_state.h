#pragma once
// Everything a handler may use: the catalogue, the stores and the options.

#include "devserver/catalogue.h"
#include "devserver/server_options.h"
#include "devserver/storage/account_store.h"
#include "devserver/storage/ad_token_store.h"
#include "devserver/storage/database.h"
#include "devserver/storage/inbox_store.h"
#include "devserver/storage/player_store.h"

#include <string>

namespace Quor::DevServer {

struct ServerState {
    ServerState(const ServerOptions& options, Catalogue catalogue)
        : options(options),
          catalogue(std::move(catalogue)),
          database(options.databasePath),
          accounts(database, options.passwordStrength),
          players(database),
          inbox(database),
          adTokens(database) {}

    const ServerOptions& options;
    const Catalogue catalogue;
    Database database;
    AccountStore accounts;
    PlayerStore players;
    InboxStore inbox;
    AdTokenStore adTokens;
    std::string baseUrl;  // "http://host:port/", known once the port is bound
};

}  // namespace Quor::DevServer
