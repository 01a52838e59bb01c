#pragma once
// CurseFactory: a new curse of a type, reading the game's curse tuning (the
// installed CurseDataRetriever's config; the defaults without one).

#include "curses/curse_type.h"

#include <memory>

namespace Quor::Combat::Curses {

class ICurse;

class CurseFactory {
public:
    // Nothing, with the error "Unhandled curse type: {0}", for a type no
    // curse class handles (None, or a value outside the enum).
    static std::unique_ptr<ICurse> Create(CurseType type);
};

}  // namespace Quor::Combat::Curses
