#pragma once
// Two-dimensional gradient (Perlin) noise: smooth in both coordinates, equal
// for equal inputs in every run, and always in [0, 1]. A coordinate that is
// not a finite number gives 0.5 (the value at every lattice point).

namespace Engine::Noise {

float Perlin(float x, float y);

}  // namespace Engine::Noise
