#pragma once
// Which per-frame hooks (Update, FixedUpdate, LateUpdate) a component type
// overrides, found from the type when the component is added, so the frame
// loop visits a component only in the passes it has something to do in.

#include <cstdint>
#include <type_traits>

namespace Engine {

class Component;

// Bits of a component's frame-hook mask; also the index of the hook's pass.
enum class FrameHook : std::uint8_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };
inline constexpr int kFrameHookCount = 3;
inline constexpr std::uint8_t kAllFrameHooks = 0b111;

// The mask bit of one hook.
constexpr std::uint8_t FrameHookBit(FrameHook hook) { return static_cast<std::uint8_t>(1u << static_cast<int>(hook)); }

namespace Detail {

// Derives from T so a protected override is reachable. `&Probe::Update` names
// the nearest declaration of Update: its class is Component unless T or a
// class between T and Component overrides it.
template <typename T>
struct FrameHookProbe : T {
    static constexpr std::uint8_t Mask() {
        std::uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&FrameHookProbe::Update), void (Component::*)()>)
            mask |= FrameHookBit(FrameHook::Update);
        if constexpr (!std::is_same_v<decltype(&FrameHookProbe::FixedUpdate), void (Component::*)()>)
            mask |= FrameHookBit(FrameHook::FixedUpdate);
        if constexpr (!std::is_same_v<decltype(&FrameHookProbe::LateUpdate), void (Component::*)()>)
            mask |= FrameHookBit(FrameHook::LateUpdate);
        return mask;
    }
};

}  // namespace Detail

// The frame hooks T overrides. A final type cannot be probed and keeps every
// hook, which costs an empty call per frame but never misses one. A hook
// declared private in T does not compile here: declare hooks protected.
template <typename T>
constexpr std::uint8_t FrameHooksOf() {
    if constexpr (std::is_final_v<T>)
        return kAllFrameHooks;
    else
        return Detail::FrameHookProbe<T>::Mask();
}

}  // namespace Engine
