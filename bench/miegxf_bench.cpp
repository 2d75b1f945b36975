// Cost of MIEGXF: whole computations through libscatcal.so, as a run calls it, without message
// dispatching between slices. Besides time per computation it reports time per series term and
// per term and angle, so that figures for different sizes and angle counts compare directly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "scatcal/miegxf.h"
#include "scatcal/work_area.h"

namespace {

struct Arguments {
    std::array<float, SCATCAL_MAX_ANGLES> mu{}, i1{}, i2{}, pfn{};
    float m, k, x;
    float qext = 0, qsca = 0, qbak = 0, qabs = 0;
    int16_t nang, ierr = 0, iflag = 1, ncheck;

    Arguments(float realIndex, float imagIndex, float size, int angles, int slice)
        : m(realIndex), k(imagIndex), x(size), nang(static_cast<int16_t>(angles)), ncheck(static_cast<int16_t>(slice)) {
        // The program's grid: equal steps from 0 to 180 degrees.
        for (int j = 0; j < angles; ++j) {
            const double degrees = angles > 1 ? j * 180.0 / (angles - 1) : 0.0;
            mu[j] = static_cast<float>(std::cos(degrees * std::numbers::pi / 180.0));
        }
    }
};

template <class Call>
void computeFully(Arguments& a, Call call) {
    a.iflag = 1;
    do {
        call(a);
    } while (a.iflag != 1);
}

void callExported(Arguments& a) {
    MIEGXF(a.mu.data(), a.i1.data(), a.i2.data(), a.pfn.data(), &a.m, &a.k, &a.x, &a.qext, &a.qsca, &a.qbak, &a.qabs,
           &a.nang, &a.ierr, &a.iflag, &a.ncheck);
}

auto callOn(scatcal::WorkArea& work) {
    return [&work](Arguments& a) {
        scatcal::miegxf(work, a.mu.data(), a.i1.data(), a.i2.data(), a.pfn.data(), &a.m, &a.k, &a.x, &a.qext, &a.qsca,
                        &a.qbak, &a.qabs, &a.nang, &a.ierr, &a.iflag, &a.ncheck);
    };
}

// The number of series terms the computation takes (the term index it ends on).
double termsOf(Arguments a) {
    auto work = std::make_unique<scatcal::WorkArea>();
    computeFully(a, callOn(*work));
    return work->series.n;
}

void addCounters(benchmark::State& state, double terms, int angles, double computations = 1) {
    using benchmark::Counter;
    const auto perItem = Counter::kIsIterationInvariantRate | Counter::kInvert;
    state.counters["terms"] = terms;
    state.counters["per_term"] = Counter(computations * terms, perItem);
    if (angles > 0) {
        state.counters["per_term_angle"] = Counter(computations * terms * angles, perItem);
    }
}

float realIndexOf(int64_t code) { return code == 0 ? 1.33f : 1.5f; }
float imagIndexOf(int64_t code) { return code == 0 ? 0.0f : 0.1f; }

// Arguments: X, NANG, index (0: 1.33 - 0i, 1: 1.5 - 0.1i), NCHECK.
void BM_Computation(benchmark::State& state) {
    Arguments a(realIndexOf(state.range(2)), imagIndexOf(state.range(2)), static_cast<float>(state.range(0)),
                static_cast<int>(state.range(1)), static_cast<int>(state.range(3)));
    for (auto _ : state) {
        computeFully(a, callExported);
        benchmark::DoNotOptimize(a.qext);
    }
    addCounters(state, termsOf(a), a.nang);
}
BENCHMARK(BM_Computation)
    ->ArgNames({"X", "NANG", "index", "NCHECK"})
    ->ArgsProduct({{1, 10, 100, 400, 1000}, {0, 37, 181}, {0, 1}, {20, 32767}});

// The plain kernel (no fused multiply-add) and no use of the grid's symmetry, to show what each
// fast path is worth. Same arguments as BM_Computation, NCHECK 32767.
void BM_PlainPaths(benchmark::State& state) {
    auto work = std::make_unique<scatcal::WorkArea>();
    work->angularOptions = {.useSymmetry = state.range(2) != 0, .allowFused = state.range(3) != 0};
    Arguments a(1.5f, 0.1f, static_cast<float>(state.range(0)), static_cast<int>(state.range(1)), 32767);
    for (auto _ : state) {
        computeFully(a, callOn(*work));
        benchmark::DoNotOptimize(a.qext);
    }
    addCounters(state, termsOf(a), a.nang);
}
BENCHMARK(BM_PlainPaths)->ArgNames({"X", "NANG", "symmetry", "fused"})->ArgsProduct({{100}, {181}, {0, 1}, {0, 1}});

// 513 computations with X from 0.1 to 110 in equal steps and 181 angles, as a size-distribution
// run makes them. Argument: index (0: 1.33 - 0i, 1: 1.5 - 0.1i).
void BM_Sweep513(benchmark::State& state) {
    constexpr int kCalls = 513;
    Arguments a(realIndexOf(state.range(0)), imagIndexOf(state.range(0)), 0.1f, 181, 20);
    double terms = 0;
    for (int i = 0; i < kCalls; ++i) {
        a.x = static_cast<float>(0.1 + i * (110.0 - 0.1) / (kCalls - 1));
        terms += termsOf(a);
    }
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            a.x = static_cast<float>(0.1 + i * (110.0 - 0.1) / (kCalls - 1));
            computeFully(a, callExported);
            benchmark::DoNotOptimize(a.qext);
        }
    }
    addCounters(state, terms / kCalls, a.nang, kCalls);
}
BENCHMARK(BM_Sweep513)->ArgNames({"index"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The longest single call of MIEGXF over what the dialogs accept: X up to 400, NANG 181, any
// positive M and K the 32-bit reals hold, NCHECK 20 and 32767. Every call of every computation
// is timed; the label names the case of the longest. One pass over the grid per iteration.
void BM_WorstCall(benchmark::State& state) {
    const float indices[] = {1.4e-45f, 1e-20f, 0.01f, 1.0f, 1.33f, 20.0f, 1e4f, 1e8f, 1e30f, 3.4e38f};
    const float absorptions[] = {0.0f, 1e-20f, 0.1f, 20.0f, 1e4f, 1e8f, 1e30f, 3.4e38f};
    const float sizes[] = {0.0001f, 0.0011f, 1.0f, 100.0f, 400.0f};
    using Clock = std::chrono::steady_clock;
    double worstMs = 0, computations = 0;
    char worstCase[96] = "";
    for (auto _ : state) {
        for (const float m : indices) {
            for (const float k : absorptions) {
                for (const float x : sizes) {
                    for (const int ncheck : {20, 32767}) {
                        Arguments a(m, k, x, 181, ncheck);
                        a.iflag = 1;
                        do {
                            const Clock::time_point start = Clock::now();
                            callExported(a);
                            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                            if (ms > worstMs) {
                                worstMs = ms;
                                std::snprintf(worstCase, sizeof worstCase, "worst: M %g K %g X %g NCHECK %d, IERR %d",
                                              static_cast<double>(m), static_cast<double>(k), static_cast<double>(x),
                                              ncheck, a.ierr);
                            }
                        } while (a.iflag != 1);
                        ++computations;
                    }
                }
            }
        }
    }
    state.counters["worst_call_ms"] = worstMs;
    state.counters["computations"] = computations / static_cast<double>(state.iterations());
    state.SetLabel(worstCase);
}
BENCHMARK(BM_WorstCall)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
