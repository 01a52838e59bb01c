#pragma once
// The account service environments the account kit can be started against.

namespace vosk {

enum class Environment : int {
    Unknown = 0,
    Development = 1,
    Testing = 2,
    Integration = 3,
    Staging = 4,
    Cert = 5,
    Production = 6,
    Custom = 7,
};

}  // namespace vosk
