#pragma once
// Rolls of the catalogue's drop tables: each roll picks one entry with a
// chance of its weight over the table's total.

#include <nlohmann/json_fwd.hpp>

namespace Quor::DevServer {

class Catalogue;
class DrawSource;

// rolls is a list of {table, rolls}; the result lists the picked entries'
// resource models (gear with uid 0, to be granted). Unknown tables and
// tables without weight give nothing.
nlohmann::json RollDropTables(const Catalogue& catalogue, const nlohmann::json& rolls, DrawSource& draws);

}  // namespace Quor::DevServer
