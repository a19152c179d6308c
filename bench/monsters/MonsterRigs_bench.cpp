// Loading the monster rigs: all 95 at once (what start-up would pay if it loaded them eagerly), one
// on first use (what a hatch pays), the memory the whole set keeps, and one frame of a posed monster.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

#include "engine/RenderList.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "monsters/MonsterManager.h"

namespace {

// Live heap bytes, counted by this binary's own operator new so the figure needs no OS interface.
std::atomic<long long> liveBytes{0};
// The size prefix takes a full alignment unit rather than sizeof(size_t), so the pointer handed
// out stays as aligned as malloc's. Where that unit is 16, a 24-byte request allocates 40 bytes
// and returns base + 16.
constexpr size_t HEADER = alignof(std::max_align_t);

}  // namespace

// Records the requested size in front of the block, because plain delete receives only a pointer
// and must subtract the same amount. The header itself is not counted in liveBytes.
void* operator new(size_t size) {
    void* p = std::malloc(size + HEADER);
    if (!p) throw std::bad_alloc();
    *static_cast<size_t*>(p) = size;
    liveBytes += static_cast<long long>(size);
    return static_cast<char*>(p) + HEADER;
}
// Steps back to the address malloc returned, so it may only be given pointers made by the operator
// new above. Deleting null is legal and has no header to read, hence the early return.
void operator delete(void* p) noexcept {
    if (!p) return;
    char* base = static_cast<char*>(p) - HEADER;
    liveBytes -= static_cast<long long>(*reinterpret_cast<size_t*>(base));
    std::free(base);
}
void* operator new[](size_t size) {
    return operator new(size);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
// The size passed in is ignored; the one stored in the header is what gets subtracted.
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, size_t) noexcept {
    operator delete(p);
}

namespace {

// Several keys may name the same rig; the set keeps one of each, so no rig is counted twice.
std::vector<std::string> rigNames() {
    std::set<std::string> names;
    for (const auto& [key, rig] : hm::MonsterManager::TemplateKeys()) names.insert(rig);
    return {names.begin(), names.end()};
}

void BM_LoadAllRigs(benchmark::State& state) {
    const std::vector<std::string> rigs = rigNames();
    long long kept = 0;
    for (auto _ : state) {
        hm::SkeletonData::ClearCache();
        // Read after the cache is emptied, so freeing the previous round's rigs cannot cancel out
        // this round's growth.
        const long long before = liveBytes.load();
        std::vector<std::shared_ptr<const hm::SkeletonData>> loaded;
        for (const std::string& rig : rigs) loaded.push_back(hm::SkeletonData::Load(rig));
        // Taken while the vector still holds every rig. The vector's own buffer is included, and
        // the last round's figure is the one reported.
        kept = liveBytes.load() - before;
        benchmark::DoNotOptimize(loaded.data());
    }
    hm::SkeletonData::ClearCache();
    state.counters["rigs"] = static_cast<double>(rigs.size());
    state.counters["kept_KiB"] = static_cast<double>(kept) / 1024.0;
}
BENCHMARK(BM_LoadAllRigs)->Unit(benchmark::kMillisecond);

void BM_LoadOneRigOnFirstUse(benchmark::State& state) {
    const std::string rig = state.range(0) == 0 ? "Slime" : "Cat";
    long long kept = 0;
    for (auto _ : state) {
        hm::SkeletonData::ClearCache();
        const long long before = liveBytes.load();
        auto data = hm::SkeletonData::Load(rig);
        kept = liveBytes.load() - before;
        benchmark::DoNotOptimize(data.get());
    }
    hm::SkeletonData::ClearCache();
    state.SetLabel(rig);
    state.counters["kept_KiB"] = static_cast<double>(kept) / 1024.0;
}
BENCHMARK(BM_LoadOneRigOnFirstUse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PoseAndDrawOneFrame(benchmark::State& state) {
    hm::Skeleton s(hm::SkeletonData::Load("Cat"));
    s.SetSkin("KnightMax");
    s.SetSlotsToSetupPose();
    s.SetAnimation(0, "Idle", true);
    hm::RenderList list;
    list.SetTargetSize(540, 960);
    for (auto _ : state) {
        list.Clear();
        s.Update(1.0f / 60.0f);
        hm::ShapeBuilder sb(list);
        s.Draw(sb, hm::Affine::Translate({270, 700}) * hm::Affine::ScaleBy(0.8f, 0.8f));
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // Each round starts by clearing the list, so this counts the last frame's triangles, not a
    // running total.
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(BM_PoseAndDrawOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
