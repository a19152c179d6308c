#pragma once
// The animation state machine of one view: named states (AnimationClips), triggers and bools that
// select states through transitions, and signals for a state's start, its end and its events.
//
// Order within one Update(dt): pending trigger/bool transitions are taken (the new state starts:
// OnStateStarted); time advances; events whose time was crossed fire in time order (OnEvent);
// the pose is written to the view; a non-looping state that reached its end fires OnStateEnded
// once, and then its exit transition, if any, starts the next state. Play() starts a state at once
// (OnStateStarted and the pose at time 0 happen inside the call); an interrupted state does not
// report an end.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Signal.h"

namespace hm {

class View;

class Animator final {
public:
    explicit Animator(View& owner);
    ~Animator() { *alive = false; }
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // Adds or replaces a state by its clip's name.
    AnimationClip& AddState(AnimationClip clip);
    // Adds the state and an any-state transition on a trigger of the same name ("Appear" → "Appear").
    AnimationClip& AddTriggeredState(AnimationClip clip);
    bool HasState(const std::string& state) const;
    const AnimationClip* FindState(const std::string& state) const;
    // Entered on the first Update when nothing plays.
    void SetDefaultState(const std::string& state) { defaultState = state; }

    // Starts `state`. When it is already the current state, restarts it only if fromStart;
    // otherwise it continues. An unknown state logs an error and changes nothing.
    void Play(const std::string& state, bool fromStart = false);
    void Stop();  // no state; the view returns to its rest pose
    const std::string& CurrentState() const { return current; }
    bool IsInState(const std::string& state) const { return current == state; }
    float StateTime() const { return time; }
    bool HasEnded() const { return endReported; }  // the current non-looping state reached its end
    // True while the pose changes from frame to frame: a state plays and has not ended (a looping
    // one never ends), or the default state waits for its first Update.
    bool IsMoving() const;
    bool IsLooping() const;  // the current state loops (endless idle motion)
    // A looping state held on its first pose while the engine rests idle motion
    // (Engine::IdleMotionResting): it finished its lap there and plays on once the rest ends.
    bool IsResting() const { return resting; }

    // "*" as `from` means any state.
    void AddTriggerTransition(const std::string& from, const std::string& trigger, const std::string& to);
    void AddBoolTransition(const std::string& from, const std::string& boolName, bool value,
                           const std::string& to);
    // Taken when `from` ends (non-looping states only).
    void AddExitTransition(const std::string& from, const std::string& to);

    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    float Speed = 1;

    Signal<const std::string&> OnStateStarted;
    Signal<const std::string&> OnStateEnded;
    Signal<const std::string&> OnEvent;  // the clip event's name

    void Update(float dt);

private:
    struct Transition {
        std::string From;
        std::string To;
        std::string Trigger;   // set: a trigger transition
        std::string BoolName;  // set: a bool transition
        bool BoolValue = false;
        bool OnExit = false;
    };
    void enter(const std::string& state);
    bool takeParameterTransition();
    void applyPose();
    // Returns false when a handler switched state (or killed the owner) and the caller must stop.
    bool fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom, uint64_t serial);

    Handle<View> owner;
    std::map<std::string, AnimationClip> states;
    std::vector<Transition> transitions;
    std::map<std::string, bool> triggers;
    std::map<std::string, bool> bools;
    std::string current;
    std::string defaultState;
    float time = 0;
    bool endReported = false;
    bool justEntered = false;
    bool resting = false;
    uint64_t playSerial = 0;
    // Handlers may delete the owner view, and this animator with it, outright: code after an
    // Emit checks this token (a local copy) before touching a member.
    std::shared_ptr<bool> alive = std::make_shared<bool>(
        true);  // changes whenever a state is entered, so handlers that switch state are noticed
};

}  // namespace hm
