#pragma once
// The whole shell under the engine's root: the main menu, the shared dialogs and the opening
// curtain, plus whatever screens the game registers with the PanelManager. Every view is made in
// the constructor; the start-up work runs when the views start (the engine's first frame), in the
// order the screens depend on: the run parameters first, then the panels, then the curtain.
#include <memory>

#include "engine/View.h"

namespace hm {

class ConfirmDialog;
class Device;
class MainPanel;
class OpeningShade;
class OtherAppDialog;
class SettingPanel;
class StartupRecords;

struct ShellOptions {
    bool ShowOpeningShade = true;
};

class Shell final : public View {
public:
    Shell(Device& device, StartupRecords* records, ShellOptions options = {});
    ~Shell() override;

    MainPanel& GetMainPanel() { return *mainPanel; }
    SettingPanel& GetSettingPanel() { return *settingPanel; }
    ConfirmDialog& GetConfirmDialog() { return *confirmDialog; }
    OtherAppDialog& GetOtherAppDialog() { return *otherAppDialog; }
    OpeningShade& GetOpeningShade() { return *openingShade; }

    void Start() override;
    void Update(float dt) override;

private:
    Device& device;
    ShellOptions options;
    MainPanel* mainPanel = nullptr;
    SettingPanel* settingPanel = nullptr;
    ConfirmDialog* confirmDialog = nullptr;
    OtherAppDialog* otherAppDialog = nullptr;
    OpeningShade* openingShade = nullptr;
};

}  // namespace hm
