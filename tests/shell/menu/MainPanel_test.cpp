// The main menu in the whole shell: start-up suggestion, back on the menu, leaving the app, and the
// companions dialog handing its link to the device.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/MemoryUsageLog.h"
#include "engine/text/Label.h"
#include "platform/headless/HeadlessDevice.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "progress/courses/GradeSelectButton.h"
#include "shell/CheckBox.h"
#include "shell/ConfirmDialog.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "shell/menu/FakeStartupRecords.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/OtherAppDialog.h"
#include "shell/menu/SettingPanel.h"
#include "shell/menu/Shell.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using Records = test::FakeStartupRecords;

// The whole shell on a headless engine, started as the game starts it.
struct MenuRun {
    void start(int previousStarts) {
        records.counter = previousStarts;
        device.FixedNow = LocalDateTime{2026, 4, 8, 9, 0, 0};
        shell = &engine.Root().AddChild<Shell>(device, &records, ShellOptions{false});
        tick(0.5f);
    }
    void tick(float seconds) {
        engine.Tick(0);
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
    }
    void tap(View& view) {
        const Vec2 at = view.CanvasBounds().Center();
        engine.PushInput(InputEvent::Down(at));
        engine.PushInput(InputEvent::Up(at));
        tick(0.5f);
    }
    Dialog* top() { return PanelManager::Instance().ActivePanel()->TopDialog(); }

    Engine engine;
    HeadlessDevice device;
    Records records;
    Shell* shell = nullptr;
};

class MainPanelTest : public ::testing::Test, protected MenuRun {};

TEST_F(MainPanelTest, BackClosesTheSuggestionThenAsksToLeaveAndNoStays) {
    start(1);  // this is the 2nd start: the companions are suggested
    EXPECT_EQ(records.counter, 2);
    ASSERT_EQ(top(), &shell->GetOtherAppDialog());
    EXPECT_TRUE(shell->GetOtherAppDialog().NoMoreRow->IsActiveSelf());

    PanelManager::Instance().GoBack(false);
    tick(0.5f);
    EXPECT_EQ(top(), nullptr);
    EXPECT_FALSE(device.QuitRequested);

    PanelManager::Instance().GoBack(false);
    tick(0.5f);
    ASSERT_EQ(top(), &shell->GetConfirmDialog());
    tap(*shell->GetConfirmDialog().NoButton);
    EXPECT_EQ(top(), nullptr);
    EXPECT_EQ(PanelManager::Instance().ActivePanel(), &shell->GetMainPanel());
    EXPECT_FALSE(device.QuitRequested);

    PanelManager::Instance().GoBack(false);
    tick(0.5f);
    tap(*shell->GetConfirmDialog().YesButton);
    EXPECT_TRUE(device.QuitRequested);
}

TEST_F(MainPanelTest, LeavingTheAppIgnoresAClosedHandlerLeftByAnEarlierAsker) {
    start(0);
    bool stale = false;
    shell->GetConfirmDialog().OnDialogClosedHandler = [&] { stale = true; };
    PanelManager::Instance().GoBack(false);
    tick(0.5f);
    tap(*shell->GetConfirmDialog().NoButton);
    EXPECT_FALSE(stale);
}

TEST_F(MainPanelTest, CompanionsOpenTheirLinkAndTheTickedBoxStopsTheSuggestion) {
    start(9);  // the 10th start
    OtherAppDialog& dialog = shell->GetOtherAppDialog();
    ASSERT_EQ(top(), &dialog);
    for (RoundedButton* b : dialog.EntryButtons())
        if (b->IsInteractable()) tap(*b);
    EXPECT_EQ(device.OpenedUrls, std::vector<std::string>{"https://hatchmath.example/play/"});
    tap(*dialog.NoMoreCheckBox);
    EXPECT_TRUE(dialog.NoMoreCheckBox->IsOn());
    tap(*dialog.CloseButton);
    EXPECT_TRUE(records.noMore);
    EXPECT_EQ(top(), nullptr);

    // From the menu: no box row, the box shows the stored flag.
    tap(shell->GetMainPanel().OtherAppButton());
    EXPECT_EQ(top(), &dialog);
    EXPECT_FALSE(dialog.NoMoreRow->IsActiveSelf());
    EXPECT_TRUE(dialog.NoMoreCheckBox->IsOn());
}

TEST_F(MainPanelTest, ControlsOpenTheirScreensOrAreUnavailableUntilTheScreenExists) {
    start(0);
    EXPECT_FALSE(shell->GetMainPanel().CardViewerButton().IsInteractable());
    EXPECT_TRUE(shell->GetMainPanel().OtherAppButton().IsInteractable());
    ASSERT_TRUE(shell->GetMainPanel().SettingButton().IsInteractable());
    tap(shell->GetMainPanel().SettingButton());
    tick(0.5f);
    EXPECT_EQ(PanelManager::Instance().ActivePanel(), &shell->GetSettingPanel());
}

// Taps that reach the menu once another screen has begun to take over (two fingers at once, or a
// second tap in the same moment) act on nothing: a dialog opened then would sit on that screen.
TEST_F(MainPanelTest, ControlsDoNothingOnceAnotherScreenIsTakingOver) {
    start(0);
    MainPanel& menu = shell->GetMainPanel();
    std::vector<Grade> opened;
    menu.GradeOpener = [&](Grade g) { opened.push_back(g); };
    const Vec2 settings = menu.SettingButton().CanvasBounds().Center();
    engine.PushInput(InputEvent::Down(settings));
    engine.PushInput(InputEvent::Up(settings));
    engine.Tick(1.0f / 60);
    ASSERT_EQ(PanelManager::Instance().ActivePanel(), &shell->GetSettingPanel());
    // Clicks that still reach the menu's own buttons in that moment.
    menu.OtherAppButton().OnClickedHandler();
    static_cast<GradeSelectButton*>(menu.GradeButtons()[0])->OpenGrade(Grade::First);
    menu.CardViewerButton().OnClickedHandler();
    tick(1.0f);
    EXPECT_EQ(PanelManager::Instance().ActivePanel(), &shell->GetSettingPanel());
    EXPECT_FALSE(shell->GetOtherAppDialog().IsOpen());
    EXPECT_FALSE(shell->GetSettingPanel().IsAnyDialogOpened());
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainPanelTest, GradeButtonsOpenTheirGrade) {
    start(0);
    std::vector<Grade> opened;
    shell->GetMainPanel().GradeOpener = [&](Grade g) { opened.push_back(g); };
    for (RoundedButton* b : shell->GetMainPanel().GradeButtons()) tap(*b);
    EXPECT_EQ(opened, (std::vector<Grade>{Grade::First, Grade::Second, Grade::Third}));
}

// A language chosen in the settings panel reaches the menu lying under it, without a restart.
TEST_F(MainPanelTest, ALanguageChangeRelabelsTheMenuUnderTheSettings) {
    MemoryKeyValueStore store;
    store.SetString("SETTING_INITIALIZED", "DONE");
    store.SetString("LANGUAGE", "ENGLISH");
    SettingManager::Instance().Create(store, "ENGLISH");
    start(0);
    MainPanel& menu = shell->GetMainPanel();
    MenuStringManager& strings = MenuStringManager::Instance();
    auto captions = [&] {
        std::vector<std::string> texts;
        for (const auto& child : menu.Children())
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                texts.push_back(label->GetText());
        for (RoundedButton* b : menu.GradeButtons()) texts.push_back(b->Caption->Text);
        return texts;
    };
    const std::vector<std::string> english = captions();
    ASSERT_NE(std::find(english.begin(), english.end(), strings.GetString("FIRST_GRADE")), english.end());

    SettingManager::Instance().SetValue("LANGUAGE", "JAPANESE");
    const std::vector<std::string> japanese = captions();
    ASSERT_EQ(japanese.size(), english.size());
    for (const char* key : {"APP_TITLE", "CHOOSE_GRADE", "SETTINGS", "CARDS", "OTHER_APPS", "FIRST_GRADE"})
        EXPECT_NE(std::find(japanese.begin(), japanese.end(), strings.GetString(key)), japanese.end()) << key;
    for (size_t i = 0; i < english.size(); ++i)
        if (english[i] != device.AppVersion()) {
            EXPECT_NE(japanese[i], english[i]) << english[i];
        }

    SettingManager::Instance().SetValue("LANGUAGE", "ENGLISH");
    EXPECT_EQ(captions(), english);
    SettingManager::Instance().Detach();
}

// The grade mode is the run parameter read at start-up: grades one to three by default, all six
// when it is off, each shown button opening the grade it is labelled with, and no hidden button
// left where a tap could reach it.
TEST(MainPanelGradeModeTest, TheGradeModeShowsGradesOneToThreeOrOneToSix) {
    struct Case {
        bool is1to3;
        std::vector<Grade> grades;
    };
    const Case cases[] = {
        {true, {Grade::First, Grade::Second, Grade::Third}},
        {false, {Grade::First, Grade::Second, Grade::Third, Grade::Fourth, Grade::Fifth, Grade::Sixth}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.is1to3 ? "grades one to three" : "grades one to six");
        ParamTable::Instance().ResetOverrides();
        ParamTable::Instance().Is1to3GradeMode = c.is1to3;
        MenuRun run;  // a fresh engine and shell for each mode
        run.start(0);
        MainPanel& menu = run.shell->GetMainPanel();
        std::vector<Grade> opened;
        menu.GradeOpener = [&](Grade g) { opened.push_back(g); };
        for (RoundedButton* b : menu.GradeButtons()) {
            EXPECT_TRUE(b->IsActiveInHierarchy());
            EXPECT_EQ(b->Caption->Text, MenuStringManager::Instance().GetString(ParamTable::GradeToKey(
                                            static_cast<GradeSelectButton*>(b)->SelectedGrade)));
            run.tap(*b);
        }
        EXPECT_EQ(opened, c.grades);
        // Every grade button the menu holds is either shown or out of reach.
        int shown = 0;
        for (const auto& child : menu.Children())
            if (dynamic_cast<GradeSelectButton*>(child.get()) && child->IsActiveSelf()) ++shown;
        EXPECT_EQ(shown, static_cast<int>(c.grades.size()));
    }
    ParamTable::Instance().ResetOverrides();
}

TEST_F(MainPanelTest, TheShellReportsOneGameStartAndNothingMoreWhileTheMenuIsUsed) {
    MemoryUsageLog log;
    ScopedUsageLog installed(log);
    start(4);
    PanelManager::Instance().GoBack(false);
    tick(0.5f);
    tap(*shell->GetConfirmDialog().NoButton);
    ASSERT_EQ(log.Events.size(), 1u);
    EXPECT_EQ(log.Events[0], (UsageEvent{UsageLog::GAME_START, {}}));
}

}  // namespace
}  // namespace hm
