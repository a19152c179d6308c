/*
 * Plays one named clip at a time on a view and switches between clips by trigger, bool and
 * end-of-clip transitions. Each Update enters the default state if nothing plays, takes at most
 * one parameter transition, advances the time, fires the events passed over and writes the sampled
 * pose to the view. Signal handlers may switch state or destroy the animator, so after emitting,
 * the code checks a copied alive token, the owner and playSerial, which changes on each enter or
 * Stop, before it goes on.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/View.h"

namespace hm {

Animator::Animator(View& o) : owner(o) {}

AnimationClip& Animator::AddState(AnimationClip clip) {
    std::string name = clip.Name;
    auto& slot = states[name];
    slot = std::move(clip);
    return slot;
}

// The "*" source matches the state itself as well, so setting the trigger while it plays restarts
// it.
AnimationClip& Animator::AddTriggeredState(AnimationClip clip) {
    // Copied before clip is moved away, since the transition needs it afterwards.
    std::string name = clip.Name;
    AnimationClip& added = AddState(std::move(clip));
    AddTriggerTransition("*", name, name);
    return added;
}

bool Animator::HasState(const std::string& state) const {
    return states.count(state) != 0;
}

const AnimationClip* Animator::FindState(const std::string& state) const {
    auto it = states.find(state);
    return it == states.end() ? nullptr : &it->second;
}

// An unknown state is logged and the current one plays on. Without fromStart, replaying the
// current state does nothing, even if it has finished.
void Animator::Play(const std::string& state, bool fromStart) {
    if (!HasState(state)) {
        Log::Error("Unknown animation state:" + state);
        return;
    }
    if (current == state && !fromStart) return;
    enter(state);
}

// Triggers, bools and the default state are kept, so a valid default is entered again on the next
// Update. No end signal is sent.
void Animator::Stop() {
    current.clear();
    time = 0;
    endReported = false;
    resting = false;
    justEntered = false;
    ++playSerial;
    if (View* v = owner.Get()) v->Anim = {};
}

void Animator::enter(const std::string& state) {
    current = state;
    time = 0;
    endReported = false;
    resting = false;
    justEntered = true;
    ++playSerial;
    // The first pose is set before the signal, so handlers and the view do not see the previous
    // state's pose.
    applyPose();
    std::string name = state;  // the handler may switch state again
    OnStateStarted.Emit(name);
}

// Registration order is priority: the first transition that matches is taken.
void Animator::AddTriggerTransition(const std::string& from, const std::string& trigger,
                                    const std::string& to) {
    Transition t;
    t.From = from;
    t.To = to;
    t.Trigger = trigger;
    transitions.push_back(std::move(t));
}

// A bool that was never set reads as false, so a transition on false can match from the start.
void Animator::AddBoolTransition(const std::string& from, const std::string& boolName, bool value,
                                 const std::string& to) {
    Transition t;
    t.From = from;
    t.To = to;
    t.BoolName = boolName;
    t.BoolValue = value;
    transitions.push_back(std::move(t));
}

// Taken only when a clip ends, which a looping clip of positive duration never does.
void Animator::AddExitTransition(const std::string& from, const std::string& to) {
    Transition t;
    t.From = from;
    t.To = to;
    t.OnExit = true;
    transitions.push_back(std::move(t));
}

void Animator::SetTrigger(const std::string& trigger) {
    // Stays set until a transition consumes it or ResetTrigger clears it, so it can wait for a
    // later state.
    triggers[trigger] = true;
    if (View* v = owner.Get()) v->KeepAnimating();  // its transition is taken on the next Update
}
void Animator::ResetTrigger(const std::string& trigger) {
    triggers[trigger] = false;
}
bool Animator::IsTriggerSet(const std::string& trigger) const {
    auto it = triggers.find(trigger);
    return it != triggers.end() && it->second;
}
void Animator::SetBool(const std::string& name, bool value) {
    bools[name] = value;
    if (View* v = owner.Get()) v->KeepAnimating();
}

bool Animator::IsLooping() const {
    const AnimationClip* clip = FindState(current);
    return clip && clip->Loop;
}

bool Animator::IsMoving() const {
    // A default waiting to be entered counts as motion, because the next Update will start it.
    if (current.empty()) return !defaultState.empty() && HasState(defaultState);
    return !endReported && !resting && Speed != 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

bool Animator::takeParameterTransition() {
    for (const Transition& t : transitions) {
        if (t.OnExit) continue;
        if (t.From != "*" && t.From != current) continue;
        if (!t.Trigger.empty()) {
            if (!IsTriggerSet(t.Trigger)) continue;
            // Checked before consuming, so a missing target leaves the trigger for a later
            // transition.
            if (!HasState(t.To)) continue;
            // Cleared before entering, so that a start handler can set the same trigger again
            // without losing it.
            triggers[t.Trigger] = false;  // consumed
            enter(t.To);
            return true;
        }
        if (!t.BoolName.empty()) {
            // A bool holds its state: it selects the target once, not on every frame.
            if (GetBool(t.BoolName) != t.BoolValue || current == t.To || !HasState(t.To)) continue;
            enter(t.To);
            return true;
        }
    }
    return false;
}

void Animator::applyPose() {
    View* v = owner.Get();
    if (!v) return;
    auto it = states.find(current);
    v->Anim = it == states.end() ? AnimatedProperties{} : it->second.Sample(time);
}

// Fires events after from up to and including to; includeFrom adds those exactly at from. Adjacent
// steps thus share a boundary without firing twice: an event at 0.1 fires in the step 0 to 0.1,
// not in 0.1 to 0.2. False means the caller must stop, as its clip and time may no longer apply.
bool Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom,
                          uint64_t serial) {
    for (size_t i = 0; i < clip.Events.size(); ++i) {
        const AnimationEvent& e = clip.Events[i];
        bool after = includeFrom ? e.Time >= from : e.Time > from;
        if (!after || e.Time > to) continue;
        std::string name = e.Name;
        auto token = alive;
        OnEvent.Emit(name);
        // The token copy is tested first, because owner is a member and may be gone with the
        // animator.
        if (!(*token && owner) || serial != playSerial) return false;
    }
    return true;
}

void Animator::Update(float dt) {
    auto token = alive;
    if (!(*token && owner)) return;
    if (current.empty() && !defaultState.empty() && HasState(defaultState)) {
        enter(defaultState);
        if (!(*token && owner)) return;
    }
    takeParameterTransition();
    if (!(*token && owner) || current.empty()) return;

    // Taken after the transition, so only later changes made by handlers count as a switch.
    const uint64_t serial = playSerial;
    const AnimationClip& clip = states.at(current);
    bool includeFrom = justEntered;
    // Cleared before events fire; a handler that enters a new state sets it again, and that must
    // survive.
    justEntered = false;
    // A loop of zero duration would never leave the while below, so it is played as a one-shot.
    const bool loops = clip.Loop && clip.Duration > 0.0f;
    const View* o = owner.Get();
    const bool rest = loops && o && o->GetEngine() && o->GetEngine()->IdleMotionResting();
    if (resting) {
        if (rest) return;
        // Back from rest: the new lap starts with its events at time 0.
        resting = false;
        includeFrom = true;
    }
    float from = time;
    time += dt * Speed;

    if (loops) {
        // One pass per completed lap. With Duration 1, time 0.9 and a step of 0.3, events up to 1
        // fire, time becomes 0.2, and events from 0 to 0.2 follow.
        while (time >= clip.Duration) {
            if (!fireEvents(clip, from, clip.Duration, includeFrom, serial)) return;
            time -= clip.Duration;
            from = 0;
            includeFrom = true;
            // Rest begins only at the end of a lap, so the motion settles on its first pose.
            // Events at time 0 wait until rest ends.
            if (rest) {
                time = 0;
                resting = true;
                applyPose();
                return;
            }
        }
        if (!fireEvents(clip, from, time, includeFrom, serial)) return;
        applyPose();
        return;
    }

    if (endReported) {  // a finished state holds its last pose
        // Undoes the advance above, so time does not grow while the state is held.
        time = clip.Duration;
        applyPose();
        return;
    }
    // Clamped so the last step lands exactly on the final pose.
    float to = std::min(time, clip.Duration);
    if (!fireEvents(clip, from, to, includeFrom, serial)) return;
    time = to;
    applyPose();
    if (time < clip.Duration) return;

    // Set before the signal, so the end is reported once per entry and IsMoving is already false
    // for handlers.
    endReported = true;
    std::string name = current;
    OnStateEnded.Emit(name);
    // A state chosen by the end handler takes precedence over exit transitions.
    if (!(*token && owner) || serial != playSerial) return;
    for (const Transition& t : transitions) {
        if (t.OnExit && (t.From == name || t.From == "*") && HasState(t.To)) {
            enter(t.To);
            return;
        }
    }
}

}  // namespace hm
