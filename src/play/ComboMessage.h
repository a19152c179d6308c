#pragma once
// A floating caption: a streak's "Good!", "Great!", "Amazing!" (which release extra energy balls as
// they fade) and the monster's "Crack!" and "Level up!". Rises, fades and destroys itself.
#include <functional>
#include <string>
#include <vector>

#include "core/Vec2.h"
#include "engine/View.h"

namespace hm {

class Label;

class ComboMessage final : public View {
public:
    enum class MessageType {
        Good = 0,
        Great = 1,
        Amazing = 2,
        ThatWasQuick = 3,
        Crack = 4,
        LevelUp = 5,
        Plus1 = 6,
        Plus2 = 7,
        Plus3 = 8,
        Plus4 = 9,
        Plus5 = 10,
    };
    struct TypeSettings {
        const char* MenuKey;
        float StartOffset;
        float EndOffset;
        float FadeStart;
        const char* AppearState;
        const char* DisappearState;
        int ExtraBalls;
    };
    using ComboMessageList = std::vector<ComboMessage*>;
    // The extra balls leave from the message's world position.
    using ShootHandler = std::function<void(Vec2 world, int count)>;

    static const TypeSettings& SettingsOf(MessageType type);
    // Streak 2 → Good, 3 → Great, 4 and more → Amazing (below 2 also Good).
    static MessageType TypeForStreak(int streak);

    ComboMessage();
    ~ComboMessage() override;

    void Show(MessageType type);
    // Sizes and places the message in a band of its own (a view of `space`'s size, the message
    // its child) before Show: its box, its pop and its rise then stay inside the band, so it
    // covers nothing around it. The rise keeps the table's proportions, scaled down.
    void FitInBand(Vec2 space);
    // The largest scale a message's animations reach.
    static constexpr float PEAK_SCALE = 1.45f;   // the level-up pop eases out past its 1.3 key
    static constexpr float BAND_TRAVEL = 0.06f;  // of the table's offsets, inside a band
    void RegisterToActiveComboMessageList(ComboMessageList& list);
    void OnDisappeared();

    ShootHandler ShootEnergyBallsToMonster;
    float fadeTime = 1.0f;
    float travelScale = 1.0f;  // the table's start and end offsets are multiplied by it

    MessageType Type() const { return messageType; }
    float FadeStartTime() const { return fadeStartTime; }
    int NumEnergyBallsToShoot() const { return numEnergyBallsToShoot; }
    Label& MessageText() { return *messageText; }

    void OnDestroy() override;

private:
    void leaveList();

    MessageType messageType = MessageType::Good;
    Label* messageText = nullptr;
    float fadeStartTime = 0;
    int numEnergyBallsToShoot = 0;
    bool released = false;
    ComboMessageList* activeComboMessages = nullptr;
};

}  // namespace hm
