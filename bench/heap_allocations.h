#pragma once
// The benchmark binary replaces the global operator new to count heap
// allocations (weapons/projectiles_bench.cpp); benches read the count around
// what they time.

long long BenchHeapAllocations();
