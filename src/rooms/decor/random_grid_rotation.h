#pragma once
// RandomGridRotation: turns a square piece by a random quarter turn about its
// own vertical axis when it is created, that is while the builder copies it
// and before the room is announced, so repeated props vary and pieces that
// read their turn on the announcement (connected pieces) see the new one.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Quor::LevelPieces {

class RandomGridRotation : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<RandomGridRotation>&) {}

protected:
    void Awake() override;
};

}  // namespace Quor::LevelPieces
