/*
 * Drives the settings panel the way a player does and checks what it shows, stores and applies.
 * Two plain tests cover the frame margin and the cleaning of typed names; the others share a
 * fixture that builds a real panel over an in-memory store. Taps enter as input events, engine
 * ticks carry them and the animations forward, and the results are read from the settings, the
 * store and the views. The managers are singletons, so SetUp puts them in a known state and
 * TearDown detaches them again. After a tap that opens or closes something, a test has to run
 * about half a second before the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Slider.h"
#include "engine/TextEntry.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/text/Label.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/ConfirmDialog.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "shell/SoundButton.h"
#include "shell/SoundEffectManager.h"
#include "shell/YesNoDialog.h"
#include "shell/menu/SettingPanel.h"
#include "shell/menu/SoundSettings.h"
#include "text/MenuStringManager.h"
#include "text/TextTranslator.h"

namespace hm {
namespace {

// Length of one simulated frame in seconds; run() and tap() advance the engine in these steps.
constexpr float DT = 1.0f / 60.0f;

TEST(SettingPanelModel, SelectionFrameLeavesEqualMarginsAroundTheColumn) {
    // A margin of 0.28125 on either side leaves 1 - 2 × 0.28125 = 0.4375 of the extent for the
    // frame. With no buttons both margins are 0.5, so they meet in the middle and the frame has no
    // extent.
    EXPECT_FLOAT_EQ(SelectionListModel::FrameMargin(4, 1000, 1600), 0.28125f);
    EXPECT_FLOAT_EQ(SelectionListModel::FrameMargin(0, 1000, 1600), 0.5f);
}

TEST(SettingPanelModel, NamesLoseLineBreaksAndAreCutToFiveUnits) {
    // Typed is the raw input, Stored the name expected after cleaning, and Warned whether the
    // player has to be told that something was cut.
    struct Case {
        const char* Typed;
        const char* Stored;
        bool Warned;
    };
    // Line breaks go before the length is counted: "たろう\r\nくん" has seven characters but five
    // without the break, so it is kept whole and gives no warning. In "ab😀cd" the units add up to
    // 2 + 2 + 1 = 5 at the c, so only the d is lost. In "abcd😀" the last character would need
    // units five and six, so all of it goes and four units remain.
    for (const Case& c : {Case{"はなこ", "はなこ", false}, Case{"abcde", "abcde", false},
                          Case{"abcdefg", "abcde", true}, Case{"たろう\r\nくん", "たろうくん", false},
                          Case{"\n\r\n", "", false}, Case{"ゆうたろうくん", "ゆうたろう", true},
                          // a character outside the basic plane takes two of the five units, and is
                          // never split in half
                          Case{"ab😀cd", "ab😀c", true}, Case{"abcd😀", "abcd", true}, Case{"", "", false}}) {
        const CleanedName n = CleanPlayerName(c.Typed, 5);
        EXPECT_EQ(n.Name, c.Stored) << c.Typed;
        EXPECT_EQ(n.WasTooLong, c.Warned) << c.Typed;
    }
}

// The real setting list and menu strings, over a store in memory.
class SettingPanelFixture : public ::testing::Test {
protected:
    // The panel is registered with the panel manager, and the confirm dialog is in the tree,
    // before Start() is called. One tick then passes before the panel appears, and a further
    // second lets it settle so that taps find the rows in place.
    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        MenuStringManager::Instance().Reload();
        settings().Create(kv, "ENGLISH");
        SoundEffectManager::Instance().ResetCounts();
        PanelManager::Instance().Reset();
        panel = &engine.Root().AddChild<SettingPanel>();
        PanelManager::Instance().SettingPanel = panel;
        engine.Root().AddChild<ConfirmDialog>();
        PanelManager::Instance().Start();
        engine.Tick(DT);
        panel->Appear();
        run(1.0f);
    }
    // The settings singleton outlives the fixture, so it must let go of kv before that member is
    // destroyed. The language goes back to English because a test may have switched it, and later
    // tests in the same process share the string manager.
    void TearDown() override {
        PanelManager::Instance().Reset();
        settings().Detach();
        MenuStringManager::Instance().SetMenuLanguage(Language::En);
        ParamTable::Instance().ResetOverrides();
    }
    static SettingManager& settings() { return SettingManager::Instance(); }
    static MenuStringManager& strings() { return MenuStringManager::Instance(); }
    // Steps until the given time is covered, so run(DT) is exactly one tick and run(0.6f) about
    // 36.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += DT) engine.Tick(DT);
    }
    // Press and release are handled in separate ticks, both at the view's centre on the canvas.
    // The view must therefore already be laid out and on screen.
    void tap(View& v) {
        const Vec2 at = v.CanvasBounds().Center();
        engine.PushInput(InputEvent::Down(at));
        engine.Tick(DT);
        engine.PushInput(InputEvent::Up(at));
        engine.Tick(DT);
    }
    // Rows are children of Contents named after their setting key. The check is an EXPECT because
    // gtest's ASSERT macros can only be used in functions returning void.
    OpenSelectionListButton& row(const std::string& key) {
        auto* r = dynamic_cast<OpenSelectionListButton*>(panel->Contents->FindChild(key));
        EXPECT_NE(r, nullptr) << key;
        return *r;
    }
    static std::string shown(OpenSelectionListButton& r) { return r.Caption->Text; }
    // Opens the row's list and picks the button at `index` (top first).
    SelectionList& choose(const std::string& key, size_t index) {
        // The first wait lets the list open so that its buttons can be hit, the second lets it
        // close again. The list is returned so that the caller can check its state afterwards.
        OpenSelectionListButton& r = row(key);
        tap(r);
        run(0.6f);
        SelectionList& list = *r.List();
        EXPECT_TRUE(list.IsOpen());
        tap(*list.Buttons().at(index));
        run(0.6f);
        return list;
    }

    // gtest builds a new fixture object for each test, so every test starts with an empty store
    // and its own view tree. The engine is declared after the store and so is destroyed before it.
    MemoryKeyValueStore kv;
    Engine engine;
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelFixture, EveryRowShowsItsValueAndStoresWhatItShows) {
    for (const std::string& key : SettingPanelModel::RowKeys()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(shown(row(key)), strings().GetString(settings().GetValue(key)));
        const std::vector<std::string> values = settings().GetSettingList(key);
        ASSERT_FALSE(values.empty());
        // Every value in turn, last first, so each pick is a change.
        for (size_t i = values.size(); i-- > 0;) {
            // The loop condition compares before it decrements, so three values give i = 2, 1, 0
            // and the unsigned index never wraps inside the body.
            SelectionList& list = choose(key, i);
            EXPECT_FALSE(list.IsOpen());
            EXPECT_EQ(settings().GetValue(key), values[i]);
            EXPECT_EQ(kv.GetString(key).value_or(""), values[i]);  // nothing of "<NAME>" is stored
            EXPECT_EQ(shown(row(key)), strings().GetString(settings().GetValue(key)));
        }
    }
}

TEST_F(SettingPanelFixture, ChoosingMediumChangesBothVolumesAtOnce) {
    const std::vector<std::string> values = settings().GetSettingList("VOLUME");
    // If the value is missing, find returns end() and the index equals the list size, which the
    // assertion below catches before the index is used.
    const size_t medium = std::find(values.begin(), values.end(), "MEDIUM") - values.begin();
    ASSERT_LT(medium, values.size());
    choose("VOLUME", 0);  // something else first
    // Taken after the first choice, so that only the two taps of the next one are counted.
    const int clicks = SoundEffectManager::Instance().PlayCount(SoundEffect::Click2);
    choose("VOLUME", medium);
    EXPECT_EQ(settings().GetValue("VOLUME"), "MEDIUM");
    EXPECT_FLOAT_EQ(SoundEffectManager::Instance().Volume(), 0.4f);
    EXPECT_FLOAT_EQ(BgmManager::Instance().VolumeWhenActive(), 0.15f);
    EXPECT_EQ(shown(row("VOLUME")), strings().GetString("MEDIUM"));
    EXPECT_EQ(SoundEffectManager::Instance().PlayCount(SoundEffect::Click2), clicks + 2);  // row, then choice
}

TEST_F(SettingPanelFixture, TheLanguageRowSwitchesEveryTextOfThePanelAtOnce) {
    std::vector<Label*> labels;
    // A std::function because the lambda calls itself. The walk does not ask whether a view is
    // active, so the texts of lists that are closed at the moment are collected too.
    std::function<void(View&)> collect = [&](View& v) {
        if (auto* l = dynamic_cast<Label*>(&v); l && !l->Text.empty()) labels.push_back(l);
        for (const auto& c : v.Children()) collect(*c);
    };
    collect(*panel);
    std::vector<std::string> english;
    // The texts are copied now, while the label pointers are kept: after the switch the same label
    // objects must carry the new text.
    for (Label* l : labels) english.push_back(l->Text);
    const std::vector<std::string> languages = settings().GetSettingList("LANGUAGE");
    const size_t jp = std::find(languages.begin(), languages.end(), "JAPANESE") - languages.begin();
    choose("LANGUAGE", jp);
    EXPECT_EQ(strings().GetMenuLanguage(), Language::Jp);
    for (size_t i = 0; i < labels.size(); ++i) {
        // The language names are written in their own language in both menus.
        if (english[i] == "English" || english[i] == "日本語") continue;
        EXPECT_NE(labels[i]->Text, english[i]) << labels[i]->Name() << " still reads " << english[i];
    }
}

TEST_F(SettingPanelFixture, ChoosingAPlayerShowsTheirNameAndMarksThemOnlyOnceStored) {
    // A name belongs to the player who is active when it is set, so player 2 is selected for a
    // moment to receive one, and player 1 is active again when the list opens.
    settings().SetValue("PLAYER", "P_PLAYER_2");
    settings().SetActivePlayerName("ゆき");
    settings().SetValue("PLAYER", "P_PLAYER_1");
    auto* name = dynamic_cast<PlayerNameInputField*>(panel->Contents->FindChild("PlayerNameInputField"));
    ASSERT_NE(name, nullptr);
    OpenSelectionListButton& players = row("PLAYER");
    tap(players);
    run(0.6f);
    SelectionList& list = *players.List();
    ASSERT_GE(list.Buttons().size(), 2u);
    EXPECT_EQ(list.Buttons()[1]->SettingValue, "P_PLAYER_2<NAME>");
    EXPECT_TRUE(list.Buttons()[0]->IsCheckMarkOn());
    tap(*list.Buttons()[1]);
    // Checked without waiting: the store and the name field have changed by the end of the tap,
    // while no button carries a mark until the list is opened again.
    EXPECT_EQ(kv.GetString("PLAYER").value_or(""), "P_PLAYER_2");
    EXPECT_EQ(name->Entry()->Text(), "ゆき");
    for (SelectionButton* b : list.Buttons()) EXPECT_FALSE(b->IsCheckMarkOn()) << b->SettingValue;
    run(0.6f);
    tap(players);
    run(0.6f);
    EXPECT_TRUE(list.Buttons()[1]->IsCheckMarkOn());
    EXPECT_FALSE(list.Buttons()[0]->IsCheckMarkOn());
}

TEST_F(SettingPanelFixture, ATooLongNameIsCutAndWarnedAboutAnExactOneIsNot) {
    auto* field = dynamic_cast<PlayerNameInputField*>(panel->Contents->FindChild("PlayerNameInputField"));
    ASSERT_NE(field, nullptr);
    TextEntry& entry = *field->Entry();
    tap(entry);
    entry.OnTextEditing("かなこ", 3);  // composing: shown, not yet typed
    EXPECT_TRUE(entry.IsComposing());
    // Six kana and the "!" make seven units. Leaving the field cleans the name, which keeps the
    // first five.
    entry.OnTextInput("かなこちゃん");
    entry.OnTextInput("!");
    entry.Unfocus();
    run(0.6f);
    EXPECT_EQ(settings().GetActivePlayerName(), "かなこちゃ");
    EXPECT_EQ(entry.Text(), "かなこちゃ");
    ASSERT_NE(field->WarningDialog(), nullptr);
    EXPECT_TRUE(field->WarningDialog()->IsOpen());
    EXPECT_EQ(field->WarningDialog()->Translator->Target().Text, strings().GetString("NAME_LENGTH_WARNING"));
    tap(*field->WarningDialog()->YesButton);  // its one button closes it
    run(0.6f);
    EXPECT_FALSE(field->WarningDialog()->IsOpen());

    // Typed text is added to what the entry holds, so the old name has to go first. Five units are
    // exactly the limit and bring no warning.
    entry.SetText("");
    tap(entry);
    entry.OnTextInput("abcde");
    entry.Unfocus();
    run(0.6f);
    EXPECT_EQ(settings().GetActivePlayerName(), "abcde");
    EXPECT_FALSE(field->WarningDialog()->IsOpen());
}

TEST_F(SettingPanelFixture, RecordsAreClearedOnlyAfterTheSliderAndYes) {
    const std::string letter = "一";  // a first-grade kanji: its star count is one of the records
    settings().SetLetterStarCount(letter, 3);
    // A value chosen on purpose, so that the end of the test can tell kept settings from cleared
    // records.
    settings().SetValue("VOLUME", "SMALL");
    View* clear = panel->Contents->FindChild("OpenClearConfirmDialogButton");
    ASSERT_NE(clear, nullptr);
    ConfirmDialog& dialog = *ConfirmDialogManager::Instance().GetConfirmDialog();

    // No: nothing is cleared.
    tap(*clear);
    run(0.6f);
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.DialogType(), ConfirmDialog::Type::Yes_No_Slider);
    dialog.OnNoSelected();
    run(0.6f);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(settings().GetLetterStarCount(letter), 3);

    tap(*clear);
    run(0.6f);
    EXPECT_EQ(dialog.DialogMessage->Text, strings().GetString("CLEAR_RECORDS_CONFIRMATION"));
    // The button unlocks just above 0.95: a slider standing at 0.95 is not enough, 0.96 is.
    dialog.YesUnlockSlider->SetValue(0.95f);
    EXPECT_FALSE(dialog.YesButton->IsInteractable());
    dialog.YesUnlockSlider->SetValue(0.96f);
    ASSERT_TRUE(dialog.YesButton->IsInteractable());
    dialog.OnYesSelected();
    EXPECT_EQ(settings().GetLetterStarCount(letter), 3);  // cleared once the dialog has closed
    run(0.6f);
    EXPECT_EQ(settings().GetLetterStarCount(letter), 0);
    EXPECT_EQ(settings().GetValue("VOLUME"), "SMALL");  // settings stay
    // The same dialog object opens a second time, now as a plain notice with the finished message.
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.DialogType(), ConfirmDialog::Type::OK);
    EXPECT_EQ(dialog.DialogMessage->Text, strings().GetString("CLEAR_RECORDS_FINISHED"));
}

TEST_F(SettingPanelFixture, TheSoundRowAndTheSoundButtonsShowOneSetting) {
    ConnectSoundToSettings(*panel);
    auto* button = dynamic_cast<SoundButton*>(panel->Contents->FindChild("SoundButton"));
    ASSERT_NE(button, nullptr);
    const std::vector<std::string> values = settings().GetSettingList("SOUND");
    const size_t off = std::find(values.begin(), values.end(), "OFF") - values.begin();
    ASSERT_LT(off, values.size());
    // First direction: a choice in the row must reach the sound manager and the button on the
    // panel.
    choose("SOUND", off);
    EXPECT_FALSE(SoundEffectManager::IsSoundOn());
    EXPECT_FALSE(button->IsOn());
    const int clicks = SoundEffectManager::Instance().PlayCount(SoundEffect::Click2);
    tap(*panel->Contents->FindChild("VOLUME"));
    EXPECT_EQ(SoundEffectManager::Instance().PlayCount(SoundEffect::Click2), clicks);  // silent now
    run(0.6f);
    PanelManager::Instance().GoBack(false);  // closes the list
    run(0.6f);
    // Other direction: the button writes the setting, and the row's caption follows without being
    // touched.
    tap(*button);
    EXPECT_EQ(kv.GetString("SOUND").value_or(""), "ON");
    EXPECT_TRUE(SoundEffectManager::IsSoundOn());
    EXPECT_EQ(shown(row("SOUND")), strings().GetString("ON"));
    // The link is made inside this test, so it is undone here; TearDown does not do it.
    DisconnectSoundFromSettings();
}

// What a setting needs to work here shows under its row, follows the language, and goes away.
TEST_F(SettingPanelFixture, ARowNoteShowsUnderItsRowInTheCurrentLanguageUntilTakenAway) {
    OpenSelectionListButton& reminders = row("NOTIFICATIONS");
    EXPECT_EQ(reminders.Note, nullptr);
    panel->SetRowNote("NOTIFICATIONS", "REMINDERS_NEED_SCHEDULER");
    ASSERT_NE(reminders.Note, nullptr);
    EXPECT_TRUE(reminders.Note->IsActiveSelf());
    EXPECT_EQ(reminders.Note->Text, strings().GetString("REMINDERS_NEED_SCHEDULER"));
    // A note belongs to one row and leaves the others without one.
    EXPECT_EQ(row("VOLUME").Note, nullptr);
    // The value still shows, above the note.
    EXPECT_EQ(shown(reminders), strings().GetString(settings().GetValue("NOTIFICATIONS")));
    // The two anchor ranges may touch but not overlap.
    EXPECT_LE(reminders.Caption->AnchorMax.Y, reminders.Note->AnchorMin.Y);

    // The language is set directly, not through its row, and a single tick must be enough for the
    // note to follow.
    settings().SetValue("LANGUAGE", "JAPANESE");
    run(DT);
    EXPECT_EQ(reminders.Note->Text, strings().GetString("REMINDERS_NEED_SCHEDULER"));
    EXPECT_NE(reminders.Note->Text.find("systemd"), std::string::npos);

    // An empty key hides the note but keeps its label, which is why the pointer can still be read
    // here.
    panel->SetRowNote("NOTIFICATIONS", "");
    EXPECT_FALSE(reminders.Note->IsActiveSelf());
}

}  // namespace
}  // namespace hm
