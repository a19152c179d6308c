#pragma once
// The shell's five screens, which of them is active, and the two requests that move between
// them: the back request (Escape, the window's back, a panel's back button) and the return to the
// main menu, which goes back one transition per frame until the main menu is active with no
// dialog open and then runs its callback once.
#include <functional>
#include <vector>

#include "core/Vec2.h"
#include "engine/Handle.h"

namespace hm {

class Panel;

class PanelManager final {
public:
    static PanelManager& Instance();

    Handle<Panel> MainPanel;
    Handle<Panel> SettingPanel;
    Handle<Panel> CourseSelectPanel;
    Handle<Panel> CardViewerPanel;
    Handle<Panel> QuestionPanel;

    Panel* ActivePanel() const;
    // The registered screens that are alive.
    std::vector<Panel*> Panels() const;
    void SetActivePanel(Panel* panel);

    bool IsGogingBackToMainPanel = false;
    std::function<void()> OnWentBackToMainPanelHandler;
    Vec2 panelScale{1, 1};

    // Forwarded to the active panel; nothing without one.
    void GoBack(bool is_forced);
    void GoToMainPanel();
    // Activates the panels so each runs its start step.
    void Start();
    // Once per frame: advances a pending return to the main menu.
    void Update();
    // Forgets every panel and request (a shell torn down, a test starting afresh).
    void Reset();

private:
    PanelManager() = default;
    Handle<Panel> activePanel;
};

}  // namespace hm
