/*
 * Builds the main menu, settings screen, dialogs and curtain as child views and wires them to each
 * other and to the panel manager. Construction only makes and links them; Start then runs the
 * managers in order, and Update drives the panel manager each frame. The destructor undoes the
 * links held by singletons.
 */
#include "shell/menu/Shell.h"

#include "engine/platform/Device.h"
#include "progress/ParamTable.h"
#include "shell/ConfirmDialog.h"
#include "shell/PanelManager.h"
#include "shell/SoundButton.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/OpeningShade.h"
#include "shell/menu/OtherAppDialog.h"
#include "shell/menu/SettingPanel.h"
#include "shell/menu/SoundSettings.h"

namespace hm {

Shell::Shell(Device& d, StartupRecords* records, ShellOptions o) : View("Shell"), device(d), options(o) {
    Stretch();
    PanelManager& panels = PanelManager::Instance();
    // The manager is a singleton that can outlive a shell, so it is reset before this shell's
    // panels are put in it.
    panels.Reset();
    mainPanel = &AddChild<MainPanel>(device, records);
    panels.MainPanel = mainPanel;
    settingPanel = &AddChild<SettingPanel>();
    panels.SettingPanel = settingPanel;
    otherAppDialog = &AddChild<OtherAppDialog>(device, OtherAppDialog::LoadEntries());
    otherAppDialog->SetRecords(records);
    mainPanel->SetOtherAppDialog(otherAppDialog);
    confirmDialog = &AddChild<ConfirmDialog>();
    openingShade = &AddChild<OpeningShade>();
    // The curtain is made even when the option is off, so GetOpeningShade always has a view to
    // return.
    openingShade->SetActive(options.ShowOpeningShade);
    mainPanel->SetOpeningShade(openingShade);
    openingShade->OnCompletelyClosedHandler = [this] { mainPanel->OnOpeningShadeClosed(); };
    ConnectSoundToSettings(*this);
}

Shell::~Shell() {
    PanelManager::Instance().Reset();
    DisconnectSoundFromSettings();
}

void Shell::Start() {
    // Layouts read the device class, so the run parameters come before any panel starts.
    ParamTable::Instance().Start(device);
    // Must follow ParamTable's Start, as the grade mode is read from that table.
    mainPanel->ApplyGradeMode(ParamTable::Instance().Is1to3GradeMode);
    PanelManager::Instance().Start();
    SoundButtonManager::Instance().Start();
    if (options.ShowOpeningShade) openingShade->Show();
}

void Shell::Update(float) {
    // Going back to the main menu closes one screen or dialog a frame.
    if (PanelManager::Instance().IsGogingBackToMainPanel) KeepAnimating();
    // Runs after the flag test, so KeepAnimating goes by the flag as it stood before this update.
    PanelManager::Instance().Update();
}

}  // namespace hm
