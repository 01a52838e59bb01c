// quor: the game executable (placeholder until the runtime lands).
#include "engine/log/log.h"

int main() {
    Engine::Log::Info("quor starting");
    return 0;
}
