#pragma once
// One posed instance of a shared rig: its own skin, slot attachments and colours, bone scale
// factors, animation tracks and events. Many skeletons can show the same SkeletonData.
//
// Each Update advances the tracks, poses the bones from the setup pose (tracks applied in index
// order, a later track overriding an earlier one on the same property), and then reports the named
// events whose time was crossed — once per crossing, also when a looping animation wraps. Handlers
// may start another animation; events still pending from the replaced one are dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace hm {

class ShapeBuilder;

class Skeleton final {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }

    // [SECTION] Skins and slots
    // Switches skin; slots keep the attachment names they show, now looked up in the new skin
    // (then the default skin). False, and an error line, for an unknown skin.
    bool SetSkin(const std::string& name);
    const std::string& SkinName() const { return skin->Name; }
    // Every slot back to the current skin's setup attachment and to its setup colour.
    void SetSlotsToSetupPose();
    // "" hides the slot. False, and an error line, for an unknown slot or attachment.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    std::string AttachmentName(const std::string& slot) const;
    const Attachment* SlotAttachment(int slot) const { return slots[static_cast<size_t>(slot)].Current; }
    bool SetSlotColor(const std::string& slot, const Color& color);
    Color SlotColor(const std::string& slot) const;
    // A palette colour as the current skin shows it.
    Color PaletteColor(int index) const;

    // [SECTION] Bones
    // Multiplies the bone's X and Y scale; the factor stays for the skeleton's life and compounds.
    bool MultiplyBoneScale(const std::string& bone, float factor);
    Vec2 BoneScaleFactor(const std::string& bone) const;
    // World transform of a bone after the last pose (bone space → skeleton space).
    const Affine& BoneWorld(int bone) const { return bones[static_cast<size_t>(bone)].World; }
    Vec2 BoneWorldPosition(const std::string& bone) const;
    Vec2 BoneLocalScale(const std::string& bone) const;  // after animation and factors

    // [SECTION] Animation
    // Starts an animation from its beginning on a track (0 for the main one). False, and an error
    // line, for an unknown animation.
    bool SetAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    std::string CurrentAnimation(int track) const;  // "" when the track is empty
    bool IsLooping(int track) const;
    // A once-animation has ended (its last frame holds); never true for a looping one.
    bool IsComplete(int track) const;
    float TrackTime(int track) const;
    // True while some track's pose still changes: a looping animation, or a once-animation short of its end.
    bool IsAnimating() const;
    // True while only looping animations move it (idle motion).
    bool IsOnlyLooping() const;
    // While set, a looping animation finishes its lap and holds its first pose (a loop starts and
    // ends on the same pose, so it comes to rest without a jump); cleared, it plays on from there.
    // A resting loop counts as neither animating nor looping.
    bool RestLoops = false;

    void Update(float dt);
    // Poses bones and slots for the current track times without advancing them.
    void UpdatePose();

    // Named events as they are crossed; replaces the previous handler.
    std::function<void(const std::string& event, int track)> OnEvent;
    // A once-animation reached its end.
    std::function<void(const std::string& animation, int track)> OnComplete;

    // [SECTION] Drawing
    std::string SortingLayer = "Default";
    int SortingOrder = 0;
    // Draws the slots in order. toCanvas maps skeleton space to the builder's space.
    void Draw(ShapeBuilder& builder, const Affine& toCanvas, const Color& tint = Color{}) const;

private:
    struct BoneState {
        float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
        float FactorX = 1, FactorY = 1;
        Affine World;
    };
    struct SlotState {
        std::string Name;  // attachment shown; empty: nothing
        const Attachment* Current = nullptr;
        Color Tint;
    };
    struct Track {
        const AnimationData* Animation = nullptr;
        bool Loop = false;
        float Time = 0;
        float LastTime = -1;  // events after this time and up to Time are due
        bool Complete = false;
        uint32_t Generation = 0;
        bool Resting = false;  // a loop held on its first pose (RestLoops)
    };
    struct Pending {
        int Track;
        uint32_t Generation;
        std::string Name;
        bool IsComplete;
    };

    void setSlotAttachment(int slot, const std::string& name);
    const Attachment* resolve(int slot, const std::string& name) const;
    void applyTrack(const Track& track);
    void collectEvents(const Track& track, int index, float from, float to, bool includeFrom);
    Track* trackAt(int track);
    const Track* trackAt(int track) const;

    std::shared_ptr<const SkeletonData> data;
    const SkinData* skin;
    std::vector<BoneState> bones;
    std::vector<SlotState> slots;
    std::vector<Track> tracks;
    std::vector<Pending> pending;
    uint32_t nextGeneration = 1;
};

}  // namespace hm
