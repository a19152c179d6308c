/*
 * Tracks the active panel and hands back requests to it. Panels update that record themselves
 * through SetActivePanel, when they start showing and once they have hidden. A return to the main
 * menu is a flag that Update works off by repeating a forced back request each frame; the base
 * panel ignores repeats while a transition runs.
 */
#include "shell/PanelManager.h"

#include "engine/platform/UsageLog.h"
#include "shell/Panel.h"

namespace hm {

PanelManager& PanelManager::Instance() {
    static PanelManager manager;
    return manager;
}

Panel* PanelManager::ActivePanel() const {
    return activePanel.Get();
}

void PanelManager::SetActivePanel(Panel* panel) {
    activePanel = panel;
}

std::vector<Panel*> PanelManager::Panels() const {
    std::vector<Panel*> out;
    for (const Handle<Panel>* panel :
         {&MainPanel, &SettingPanel, &CourseSelectPanel, &CardViewerPanel, &QuestionPanel})
        if (Panel* p = panel->Get()) out.push_back(p);
    return out;
}

void PanelManager::GoBack(bool is_forced) {
    if (Panel* panel = ActivePanel()) panel->GoBack(is_forced);
}

void PanelManager::GoToMainPanel() {
    IsGogingBackToMainPanel = true;
}

void PanelManager::Start() {
    for (Handle<Panel>* panel :
         {&MainPanel, &SettingPanel, &CourseSelectPanel, &CardViewerPanel, &QuestionPanel})
        if (Panel* p = panel->Get()) p->SetActive(true);
    UsageLog::Current().SendGameStart();
    if (Panel* main = MainPanel.Get()) panelScale = main->LocalScale;
}

void PanelManager::Update() {
    if (!IsGogingBackToMainPanel) return;
    Panel* active = ActivePanel();
    Panel* main = MainPanel.Get();
    // With no active panel there is nothing to go back from, so the return counts as finished.
    if (active && (active != main || active->IsAnyDialogOpened())) {
        active->GoBack(true);
        return;
    }
    // Cleared before the handler runs, so a handler that calls GoToMainPanel starts a new return
    // instead of having its request wiped.
    IsGogingBackToMainPanel = false;
    if (OnWentBackToMainPanelHandler) {
        auto handler = OnWentBackToMainPanelHandler;
        handler();
    }
}

void PanelManager::Reset() {
    *this = PanelManager();
}

}  // namespace hm
