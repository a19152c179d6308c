/*
 * Plays keyframe animations on a bone hierarchy and draws the vector shapes attached to its slots.
 * Update advances the tracks and queues their events, UpdatePose rebuilds the bones, and only then
 * do the callbacks run, so handlers see the new pose. Draw reads the world matrices and slot
 * states and changes neither. Bones start again from the setup pose each time, while slot
 * attachments and tints stay until a timeline or a setter replaces them.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {
namespace {

constexpr float DEG = 3.14159265f / 180.0f;

// Among keys with equal times the last one wins: for times 0, 1, 1, 2 and t = 1 the result is
// index 2. A t before the first key would wrap the unsigned subtraction.
template <typename Key>
size_t segmentAt(const std::vector<Key>& keys, float t) {
    // Index of the last key at or before t (keys are sorted; callers check t ≥ keys[0].Time).
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.Time; });
    return static_cast<size_t>(it - keys.begin()) - 1;
}

// Holds the first and last values outside the key range; `keys` must not be empty. In between, the
// earlier key's curve shapes the blend: with 10 at time 1, 20 at time 3 and t = 2, the fraction is
// 0.5, which a linear curve turns into 15.
template <typename Key, typename Value, typename Mix>
Value sample(const std::vector<Key>& keys, float t, Mix mix) {
    if (t <= keys.front().Time) return keys.front().Value;
    const size_t i = segmentAt(keys, t);
    if (i + 1 >= keys.size()) return keys.back().Value;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.Time - a.Time;
    const float u = span > 0 ? ApplyCurve(a.Curve, (t - a.Time) / span) : 1.0f;
    return mix(a.Value, b.Value, u);
}

float sampleFloat(const std::vector<FloatKey>& keys, float t) {
    return sample<FloatKey, float>(keys, t, [](float a, float b, float u) { return a + (b - a) * u; });
}
Vec2 sampleVec2(const std::vector<Vec2Key>& keys, float t) {
    return sample<Vec2Key, Vec2>(keys, t, [](Vec2 a, Vec2 b, float u) { return Lerp(a, b, u); });
}
Color sampleColor(const std::vector<ColorKey>& keys, float t) {
    return sample<ColorKey, Color>(
        keys, t, [](const Color& a, const Color& b, float u) { return LerpColor(a, b, u); });
}

}  // namespace

// The initialisers read `data`, since `d` has been moved from, so `data` must be declared before
// the other members set here. Slots are filled and the pose built at once, so the skeleton can be
// drawn before its first Update.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> d)
    : data(std::move(d)), skin(&data->DefaultSkin()), bones(data->Bones.size()), slots(data->Slots.size()) {
    SetSlotsToSetupPose();
    UpdatePose();
}

// [SECTION] Skins and slots

const Attachment* Skeleton::resolve(int slot, const std::string& name) const {
    if (name.empty()) return nullptr;
    // The current skin wins and the default skin fills its gaps. The result points into the skin's
    // own map, which `data` keeps alive.
    for (const SkinData* s : {skin, &data->DefaultSkin()}) {
        auto bySlot = s->Attachments.find(slot);
        if (bySlot == s->Attachments.end()) continue;
        auto it = bySlot->second.find(name);
        if (it != bySlot->second.end()) return &it->second;
    }
    return nullptr;
}

// Keeps the name even when nothing resolves, so that a later SetSkin can find it in another skin.
void Skeleton::setSlotAttachment(int slot, const std::string& name) {
    SlotState& s = slots[static_cast<size_t>(slot)];
    s.Name = name;
    s.Current = resolve(slot, name);
}

bool Skeleton::SetSkin(const std::string& name) {
    const SkinData* found = data->FindSkin(name);
    if (!found) {
        Log::Error("Skin not found in " + data->Name + ": " + name);
        return false;
    }
    skin = found;
    // Current still points into the previous skin, so each slot is resolved again by name. The new
    // skin's Setup choices are not applied here; SetSlotsToSetupPose does that.
    for (size_t i = 0; i < slots.size(); ++i) setSlotAttachment(static_cast<int>(i), slots[i].Name);
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        // An entry in the current skin's Setup replaces the slot's own default attachment.
        auto setup = skin->Setup.find(slot);
        setSlotAttachment(slot, setup != skin->Setup.end() ? setup->second : data->Slots[i].Attachment);
        slots[i].Tint = data->Slots[i].Tint;
    }
}

// Checks both names before touching the slot, so a failed call leaves it as it was. An empty
// attachment name is valid and empties the slot. An attachment timeline on the same slot can
// override the choice at the next pose.
bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    const int index = data->FindSlot(slot);
    if (index < 0) {
        Log::Error("Slot not found in " + data->Name + ": " + slot);
        return false;
    }
    if (!attachment.empty() && !resolve(index, attachment)) {
        Log::Error("Attachment not found in " + data->Name + ": " + slot + "/" + attachment);
        return false;
    }
    setSlotAttachment(index, attachment);
    return true;
}

// Gives an empty string for a remembered name that does not resolve in the current or default
// skin.
std::string Skeleton::AttachmentName(const std::string& slot) const {
    const int index = data->FindSlot(slot);
    return index < 0 || !slots[static_cast<size_t>(index)].Current ? std::string()
                                                                   : slots[static_cast<size_t>(index)].Name;
}

bool Skeleton::SetSlotColor(const std::string& slot, const Color& color) {
    const int index = data->FindSlot(slot);
    if (index < 0) {
        Log::Error("Slot not found in " + data->Name + ": " + slot);
        return false;
    }
    // Stays in force until set again or until a colour timeline for this slot overwrites it.
    slots[static_cast<size_t>(index)].Tint = color;
    return true;
}

Color Skeleton::SlotColor(const std::string& slot) const {
    const int index = data->FindSlot(slot);
    return index < 0 ? Color{} : slots[static_cast<size_t>(index)].Tint;
}

// Looks in the current skin's overrides, then the default skin's, then the base palette. `index`
// must be a valid palette position when neither skin overrides it.
Color Skeleton::PaletteColor(int index) const {
    auto it = skin->PaletteOverrides.find(index);
    if (it != skin->PaletteOverrides.end()) return it->second;
    auto def = data->DefaultSkin().PaletteOverrides.find(index);
    if (def != data->DefaultSkin().PaletteOverrides.end()) return def->second;
    return data->Palette[static_cast<size_t>(index)];
}

// [SECTION] Bones

bool Skeleton::MultiplyBoneScale(const std::string& bone, float factor) {
    const int index = data->FindBone(bone);
    if (index < 0) {
        Log::Error("Bone not found in " + data->Name + ": " + bone);
        return false;
    }
    // Factors accumulate: 2 and then 1.5 gives 3. They are kept apart from ScaleX and ScaleY,
    // which UpdatePose resets, so they last through animation, and child bones inherit them
    // through the world matrix.
    bones[static_cast<size_t>(index)].FactorX *= factor;
    bones[static_cast<size_t>(index)].FactorY *= factor;
    UpdatePose();
    return true;
}

Vec2 Skeleton::BoneScaleFactor(const std::string& bone) const {
    const int index = data->FindBone(bone);
    if (index < 0) return {1, 1};
    return {bones[static_cast<size_t>(index)].FactorX, bones[static_cast<size_t>(index)].FactorY};
}

// The bone's origin as of the last UpdatePose, in skeleton space, before Draw's `toCanvas` is
// applied.
Vec2 Skeleton::BoneWorldPosition(const std::string& bone) const {
    const int index = data->FindBone(bone);
    if (index < 0) return {};
    const Affine& w = bones[static_cast<size_t>(index)].World;
    return {w.Tx, w.Ty};
}

// The bone's own animated scale times its factor, without the scale of its parents.
Vec2 Skeleton::BoneLocalScale(const std::string& bone) const {
    const int index = data->FindBone(bone);
    if (index < 0) return {1, 1};
    const BoneState& b = bones[static_cast<size_t>(index)];
    return {b.ScaleX * b.FactorX, b.ScaleY * b.FactorY};
}

// [SECTION] Animation

bool Skeleton::IsAnimating() const {
    for (const Track& t : tracks)
        if (t.Animation && (t.Loop ? !t.Resting : !t.Complete)) return true;
    return false;
}

// False when a one-shot is still running, and also when nothing is moving at all.
bool Skeleton::IsOnlyLooping() const {
    for (const Track& t : tracks)
        if (t.Animation && !t.Loop && !t.Complete) return false;
    return IsAnimating();
}

// Treats a track without an animation like one out of range, so callers need a single null test.
// The pointer is good only until SetAnimation resizes `tracks`.
Skeleton::Track* Skeleton::trackAt(int track) {
    return track >= 0 && track < static_cast<int>(tracks.size()) &&
                   tracks[static_cast<size_t>(track)].Animation
               ? &tracks[static_cast<size_t>(track)]
               : nullptr;
}

const Skeleton::Track* Skeleton::trackAt(int track) const {
    return const_cast<Skeleton*>(this)->trackAt(track);
}

bool Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
    const AnimationData* anim = data->FindAnimation(name);
    if (!anim || track < 0) {
        Log::Error("Animation not found in " + data->Name + ": " + name);
        return false;
    }
    if (track >= static_cast<int>(tracks.size())) tracks.resize(static_cast<size_t>(track) + 1);
    Track& t = tracks[static_cast<size_t>(track)];
    // A zero-length animation is never looped, because Update's lap loop would subtract nothing on
    // each pass. The -1 marks a track that has not advanced yet, so events at time 0 fire on the
    // first Update. A fresh generation makes queued events of the replaced animation stale.
    t = Track{anim, loop && anim->Duration > 0, 0.0f, -1.0f, false, nextGeneration++, false};
    UpdatePose();
    return true;
}

void Skeleton::ClearTrack(int track) {
    // The new generation also drops events still queued for the cleared animation.
    if (Track* t = trackAt(track)) *t = Track{nullptr, false, 0, -1, false, nextGeneration++, false};
    UpdatePose();
}

std::string Skeleton::CurrentAnimation(int track) const {
    const Track* t = trackAt(track);
    return t ? t->Animation->Name : std::string();
}

bool Skeleton::IsLooping(int track) const {
    const Track* t = trackAt(track);
    return t && t->Loop;
}

bool Skeleton::IsComplete(int track) const {
    const Track* t = trackAt(track);
    return t && t->Complete;
}

float Skeleton::TrackTime(int track) const {
    const Track* t = trackAt(track);
    return t ? t->Time : 0.0f;
}

// Covers times after `from` up to and including `to`, so an event on the boundary between two
// updates is reported once: at 0.2 it belongs to the step 0.1 to 0.2, not to the next.
// `includeFrom` adds the start itself for a first update or a new lap. The early exit needs events
// sorted by time.
void Skeleton::collectEvents(const Track& track, int index, float from, float to, bool includeFrom) {
    for (const EventKey& e : track.Animation->Events) {
        if (e.Time > to) break;
        if (e.Time > from || (includeFrom && e.Time >= from))
            pending.push_back({index, track.Generation, e.Name, false});
    }
}

void Skeleton::Update(float dt) {
    dt = std::max(dt, 0.0f);
    for (size_t i = 0; i < tracks.size(); ++i) {
        Track& t = tracks[i];
        // A completed track no longer advances, but UpdatePose still applies it, so its final pose
        // holds.
        if (!t.Animation || t.Complete) continue;
        const int index = static_cast<int>(i);
        const float duration = t.Animation->Duration;
        float from = t.Time;
        float to = t.Time + dt;
        bool includeFrom = t.LastTime < 0;
        if (t.Loop && t.Resting) {
            if (RestLoops) continue;
            // Back from rest: the new lap starts with its events at time 0.
            t.Resting = false;
            includeFrom = true;
        }
        if (t.Loop) {
            // A long frame may wrap more than once; each lap reports its events again.
            for (int lap = 0; to >= duration && lap < 1000; ++lap) {
                // With duration 1, time 0.9 and dt 1.3, `to` starts at 2.2. The laps report 0.9 to
                // 1, then 0 to 1, and the call after the loop reports 0 to 0.2.
                collectEvents(t, index, from, duration, includeFrom);
                to -= duration;
                from = 0;
                includeFrom = true;
                // The loop stops at time 0 and drops the rest of the frame's time.
                if (RestLoops) {
                    t.Resting = true;
                    to = 0;
                    break;
                }
            }
            if (!t.Resting) {
                // Keeps the time in range if the lap cap ended the loop early.
                to = std::min(to, duration);
                collectEvents(t, index, from, to, includeFrom);
            }
        } else {
            // Stopping exactly at the duration makes the last pose exact. Completion is queued
            // after the track's events, so OnComplete follows them.
            to = std::min(to, duration);
            collectEvents(t, index, from, to, includeFrom);
            if (to >= duration) {
                t.Complete = true;
                pending.push_back({index, t.Generation, t.Animation->Name, true});
            }
        }
        t.Time = to;
        t.LastTime = to;
    }
    UpdatePose();

    // Handlers may queue new events by calling back into the skeleton; swapping the queue out
    // first keeps this loop's vector untouched.
    std::vector<Pending> due;
    due.swap(pending);
    for (const Pending& p : due) {
        // A handler may have replaced this track's animation: its remaining events are stale.
        if (p.Track >= static_cast<int>(tracks.size()) ||
            tracks[static_cast<size_t>(p.Track)].Generation != p.Generation)
            continue;
        if (p.IsComplete) {
            if (OnComplete) OnComplete(p.Name, p.Track);
        } else if (OnEvent) {
            OnEvent(p.Name, p.Track);
        }
    }
}

// Rotation and translation are added to the setup pose and scale multiplies it. Each track starts
// from setup rather than from the tracks before it, so a later track replaces an earlier one on
// the channels it keys: setup 30 with a key of 10 gives 40, whatever a lower track set.
void Skeleton::applyTrack(const Track& track) {
    const float t = track.Time;
    for (const BoneTimeline& tl : track.Animation->Bones) {
        const BoneData& setup = data->Bones[static_cast<size_t>(tl.Bone)];
        BoneState& b = bones[static_cast<size_t>(tl.Bone)];
        if (!tl.Rotate.empty()) b.Rotation = setup.Rotation + sampleFloat(tl.Rotate, t);
        if (!tl.Translate.empty()) {
            const Vec2 v = sampleVec2(tl.Translate, t);
            b.X = setup.X + v.X;
            b.Y = setup.Y + v.Y;
        }
        if (!tl.Scale.empty()) {
            const Vec2 v = sampleVec2(tl.Scale, t);
            b.ScaleX = setup.ScaleX * v.X;
            b.ScaleY = setup.ScaleY * v.Y;
        }
    }
    for (const SlotTimeline& tl : track.Animation->Slots) {
        // Attachments switch in steps without blending, and before the first key the slot keeps
        // what it has. Comparing names first avoids resolving again on every pose.
        if (!tl.Attachments.empty() && t >= tl.Attachments.front().Time) {
            const std::string& name = tl.Attachments[segmentAt(tl.Attachments, t)].Name;
            if (name != slots[static_cast<size_t>(tl.Slot)].Name) setSlotAttachment(tl.Slot, name);
        }
        // Replaces the tint outright instead of multiplying the setup tint.
        if (!tl.Colors.empty()) slots[static_cast<size_t>(tl.Slot)].Tint = sampleColor(tl.Colors, t);
    }
}

// Resets the bones, applies the tracks in index order, then builds world matrices. FactorX and
// FactorY are left out of the reset on purpose, as they belong to the caller.
void Skeleton::UpdatePose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& s = data->Bones[i];
        BoneState& b = bones[i];
        b.X = s.X;
        b.Y = s.Y;
        b.Rotation = s.Rotation;
        b.ScaleX = s.ScaleX;
        b.ScaleY = s.ScaleY;
    }
    for (const Track& t : tracks)
        if (t.Animation) applyTrack(t);
    // A parent's World is read in the same pass, so data->Bones must list parents before their
    // children.
    for (size_t i = 0; i < bones.size(); ++i) {
        BoneState& b = bones[i];
        // Scale acts first, then rotation, then translation, so a bone's offset is measured in its
        // parent's axes.
        const Affine local = Affine::Translate(b.X, b.Y) * Affine::Rotate(b.Rotation * DEG) *
                             Affine::ScaleBy(b.ScaleX * b.FactorX, b.ScaleY * b.FactorY);
        const int parent = data->Bones[i].Parent;
        b.World = parent >= 0 ? bones[static_cast<size_t>(parent)].World * local : local;
    }
}

// [SECTION] Drawing

void Skeleton::Draw(ShapeBuilder& builder, const Affine& toCanvas, const Color& tint) const {
    const Affine saved = builder.Transform();
    // Goes on top of the transform the caller already set on the builder, which is put back at the
    // end.
    const Affine base = saved * toCanvas;
    // Palette colours are looked up at draw time, so a skin change recolours shapes without
    // rebuilding them. A negative index means the shape's own colour.
    auto colorOf = [&](const RigColor& c, const Color& slotTint) {
        return (c.PaletteIndex >= 0 ? PaletteColor(c.PaletteIndex) : c.Value) * slotTint;
    };
    // Slot order is paint order: later slots cover earlier ones, and within a shape the outline
    // covers the fill.
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotState& s = slots[i];
        if (!s.Current) continue;
        const Color slotTint = tint * s.Tint;
        if (slotTint.A <= 0.0f) continue;
        const Affine bone = base * bones[static_cast<size_t>(data->Slots[i].Bone)].World;
        for (const AttachmentShape& shape : s.Current->Shapes) {
            builder.SetTransform(bone * shape.Local);
            if (shape.FillColor) {
                const Color c = colorOf(*shape.FillColor, slotTint);
                switch (shape.Kind) {
                    case ShapeKind::Circle:
                    case ShapeKind::Ellipse:
                        builder.FillEllipse(shape.Centre, shape.Rx, shape.Ry, c);
                        break;
                    case ShapeKind::RoundedRect:
                        builder.FillRoundedRect(shape.X, shape.Y, shape.W, shape.H,
                                                CornerRadii::All(shape.Radius), c);
                        break;
                    case ShapeKind::Polygon:
                        builder.FillPolygon(shape.Points, c);
                        break;
                    case ShapeKind::Path:
                        builder.FillPath(shape.Fill, c);
                        break;
                }
            }
            if (shape.OutlineColor && shape.OutlineWidth > 0) {
                const Color c = colorOf(*shape.OutlineColor, slotTint);
                // Rounded rectangles are stroked from their own measurements; every other kind
                // needs its Outline path filled in.
                if (shape.Kind == ShapeKind::RoundedRect)
                    builder.StrokeRoundedRect(shape.X, shape.Y, shape.W, shape.H,
                                              CornerRadii::All(shape.Radius), shape.OutlineWidth, c);
                else
                    builder.StrokePath(shape.Outline, shape.OutlineWidth, c, shape.Cap);
            }
        }
    }
    builder.SetTransform(saved);
}

}  // namespace hm
