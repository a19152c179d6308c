/*
 * Drives an engine with long random sequences of edits and input, mixed with frames, and checks
 * that nothing reaches a dead view. Each step lists the current tree, picks a view from it and
 * applies one random action. Handles to the created views are kept beside the scene, and after
 * some closing frames they are compared with what is left in the tree. Each scene draws its
 * choices from one seeded generator, so the seed printed on failure is enough to replay it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Random.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Clips.h"
#include "engine/Engine.h"

namespace hm {
namespace {

// Parents come before their children, so the root is at index 0. The pointers are raw and hold
// only until a view is deleted, which is why the list is rebuilt on each step.
void collect(View& v, std::vector<View*>& out) {
    out.push_back(&v);
    for (auto& c : v.Children()) collect(*c, out);
}

// Random scenes of adds, destroys, reparents, activity changes, delayed calls, animations and taps,
// interleaved with frames. Under the sanitizers this finds any use of a dead view; the checks
// below hold for every seed: handles of deleted views never resolve, and a delayed call never
// runs on a view that was marked.
TEST(ViewTreeProperty, RandomEditsNeverReachDeadViews) {
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        Random rnd(seed);
        Engine engine(540, 960);
        std::vector<Handle<View>> everMade;
        int invokesOnMarked = 0;
        for (int step = 0; step < 250; ++step) {
            std::vector<View*> all;
            collect(engine.Root(), all);
            View& pick = *all[static_cast<size_t>(rnd.Range(0, static_cast<int>(all.size()) - 1))];
            // Both bounds can be drawn: 0 and 1 both add a view, which favours growth, and 8 falls
            // to the default case and runs a frame.
            switch (rnd.Range(0, 8)) {
                case 0:
                case 1: {
                    View& child =
                        rnd.Chance(0.5) ? static_cast<View&>(pick.AddChild<Button>()) : pick.AddChild<View>();
                    child.Place({rnd.RangeF(0, 1), rnd.RangeF(0, 1)}, {0.5f, 0.5f}, {},
                                {rnd.RangeF(0, 400), 300});
                    if (auto* b = dynamic_cast<Button*>(&child)) {
                        // Owned by the button itself, so the connection ends with it and the raw
                        // pointer cannot outlive its target. The handler draws from the same
                        // generator, which keeps the run repeatable.
                        b->OnClick.Connect(*b, [b, &rnd] {
                            if (rnd.Chance(0.5)) b->Destroy();
                        });
                    }
                    everMade.emplace_back(&child);
                    break;
                }
                case 2:
                    if (&pick != &engine.Root()) pick.Destroy();
                    break;
                case 3: {
                    View& to = *all[static_cast<size_t>(rnd.Range(0, static_cast<int>(all.size()) - 1))];
                    // Moving a view below itself or one of its own descendants would make a cycle,
                    // and the root has to stay on top.
                    if (&pick != &engine.Root() && &to != &pick && !pick.IsAncestorOf(to)) pick.SetParent(to);
                    break;
                }
                case 4:
                    if (&pick != &engine.Root()) pick.SetActive(!pick.IsActiveSelf());
                    break;
                case 5: {
                    // Captured by value, so the check inside the call does not depend on the view
                    // still being alive.
                    Handle<View> h(pick);
                    pick.Invoke(rnd.RangeF(0, 0.3f), [h, &invokesOnMarked] {
                        if (!h || h->IsDestroyed()) ++invokesOnMarked;
                    });
                    break;
                }
                case 6: {
                    Animator& a = pick.GetAnimator();
                    // Adds the state and its handler once per view; later picks only replay the
                    // animation.
                    if (!a.HasState("Disappear")) {
                        a.AddState(Clips::Disappear());
                        Handle<View> h(pick);
                        a.OnStateEnded.Connect(pick, [h](const std::string&) {
                            // The parent test spares the root, which can be picked for this action
                            // too.
                            if (h && h->Parent()) h->Destroy();
                        });
                    }
                    a.Play("Disappear", true);
                    break;
                }
                case 7: {
                    Vec2 p{rnd.RangeF(0, 1080), rnd.RangeF(0, 1920)};
                    engine.PushInput(InputEvent::Down(p));
                    engine.PushInput(InputEvent::Move(p + Vec2{rnd.RangeF(-50, 50), rnd.RangeF(-50, 50)}));
                    engine.PushInput(InputEvent::Up(p));
                    break;
                }
                default:
                    engine.Tick(rnd.RangeF(0, 0.12f));
                    break;
            }
        }
        // One second of frames outlasts the longest delay of 0.3 s and deletes the views still
        // marked.
        for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
        std::vector<View*> alive;
        collect(engine.Root(), alive);
        size_t resolving = 0;
        for (auto& h : everMade) resolving += h.Get() ? 1 : 0;
        EXPECT_EQ(resolving, alive.size() - 1) << "seed " << seed;  // every live view but the root
        EXPECT_EQ(invokesOnMarked, 0) << "seed " << seed;
        for (View* v : alive) EXPECT_FALSE(v->IsDestroyed()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace hm
