#pragma once
// The main menu: the first and bottom screen of the shell, never hidden. Its grade buttons open a
// grade, its round controls open the settings, the card viewer and our companions; the back
// request asks whether to leave the app.
//
// Index
//   [SECTION] Start-up     count the start, first day, menu music, the other-app suggestion
//   [SECTION] Controls     grade buttons, settings, cards, companions, version label
//   [SECTION] Going back   closing a dialog, the leave-app confirmation, quitApp
#include <functional>
#include <vector>

#include <array>

#include "progress/Grade.h"
#include "shell/Panel.h"

namespace hm {

class Device;
class Label;
class OpeningShade;
class OtherAppDialog;
class RoundedButton;
class GradeSelectButton;
class StartupRecords;

class MainPanel final : public Panel {
public:
    static constexpr int OEHTER_APP_SUGGEST_INTERVAL_ON_BOOT = 8;

    // `records` may be null (tools that draw the menu without a store): nothing is counted then.
    MainPanel(Device& device, StartupRecords* records);

    // [SECTION] Start-up
    OtherAppDialog* GetOtherAppDialog() const { return otherAppDialog; }
    OpeningShade* GetOpeningShade() const { return openingShade; }
    void SetOtherAppDialog(OtherAppDialog* dialog) { otherAppDialog = dialog; }
    void SetOpeningShade(OpeningShade* shade) { openingShade = shade; }
    bool isAppOpenAdShown = false;
    int getElapsedDaysFromFirstPlay() const;
    void OnOpeningShadeClosed();
    // The start-up's advertising steps, installed by the game: the app-open check (true when a card
    // was due) and what follows the curtain.
    std::function<bool()> AppOpenAdCheck;
    std::function<void(bool appOpenAdWasDue)> OnOpeningShadeClosedHandler;

    // [SECTION] Controls
    // Opens the course selection of a grade; the shell installs how (the course selection screen,
    // or a sample course while there is none).
    void OpenGrade(Grade grade);
    std::function<void(Grade)> GradeOpener;
    // Opens the grade with that course active: the course selection opens on the last played
    // course, so the course is stored as the last played first (the shell installs how).
    void OpenCourse(Grade grade, int course_index);
    std::function<void(Grade, int)> SaveLastPlayedCourseAndGrade;
    // The shown grade buttons, top to bottom (left to right in two columns).
    const std::vector<RoundedButton*>& GradeButtons() const { return gradeButtons; }
    // Shows grades one to three or one to six on the grade buttons (the run parameter, once the
    // run parameters have started).
    void ApplyGradeMode(bool is1to3GradeMode);
    RoundedButton& SettingButton() { return *settingButton; }
    RoundedButton& CardViewerButton() { return *cardViewerButton; }
    RoundedButton& OtherAppButton() { return *otherAppButton; }

    // [SECTION] Going back
    void GoBack(bool is_forced) override;
    void quitApp();

protected:
    void panelStart() override;

private:
    void buildBackground();
    void buildControls();
    void layOutGradeButtons();
    void openPanel(Panel* panel);
    // The menu's controls act only while it is the active screen, not while another takes over.
    bool isFrontScreen() const;

    Device& device;
    StartupRecords* records;
    OtherAppDialog* otherAppDialog = nullptr;
    OpeningShade* openingShade = nullptr;
    std::array<GradeSelectButton*, 6> allGradeButtons{};
    std::vector<RoundedButton*> gradeButtons;
    RoundedButton* settingButton = nullptr;
    RoundedButton* cardViewerButton = nullptr;
    RoundedButton* otherAppButton = nullptr;
    Label* title = nullptr;
    Label* subtitle = nullptr;
    Label* versionNo = nullptr;
    bool started = false;
};

}  // namespace hm
