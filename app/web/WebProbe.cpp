// What the browser tests and the frame-time measurement read from a running page, as JSON:
//   hm_probe("state")      the active screen and dialog, frames and game seconds so far, canvas size
//   hm_probe("view:NAME")  where the active view of that name is drawn, in CSS pixels
//   hm_probe("answer")     where the next key of the current question's right answer is drawn
//   hm_probe("frames")     main-thread milliseconds of the recent frames
// It only reads: every tap still comes through the page's real pointer events.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/game/PlayPanelSlot.h"
#include "app/web/WebGame.h"
#include "plate/AnswerInputButton.h"
#include "plate/AnswerInputGroup.h"
#include "plate/AnswerInputPlate.h"
#include "plate/QuestionPlate.h"
#include "play/QuestionPanel.h"
#include "shell/Dialog.h"
#include "shell/PanelManager.h"

namespace hm {

WebGame* RunningWebGame();

namespace {

View* findActive(View& view, const std::string& name) {
    if (!view.IsActiveSelf()) return nullptr;
    if (view.Name() == name) return &view;
    for (const auto& child : view.Children())
        if (View* found = findActive(*child, name)) return found;
    return nullptr;
}

nlohmann::json cssPoint(Engine& engine, Vec2 canvas) {
    const double ratio = emscripten_get_device_pixel_ratio();
    const Vec2 px = engine.CanvasToPixels(canvas);
    return {{"x", px.X / ratio}, {"y", px.Y / ratio}};
}

bool usable(const AnswerInputButton* b) {
    return b && b->IsActiveInHierarchy() && b->IsInteractable() && b->IsShown();
}

// The key a right-answering player presses next, or nullptr while the pad takes no answer.
AnswerInputButton* nextRightKey(QuestionPanel& panel) {
    if (panel.hasPlayEnded() || !panel.CurrentQuestionPlate() || !panel.CurrentAnswerInputPlate())
        return nullptr;
    if (!panel.BackButton().IsInteractable()) return nullptr;
    AnswerInputGroup* group = panel.CurrentAnswerInputPlate()->Group();
    if (!group) return nullptr;
    const std::string correct = panel.CurrentQuestionPlate()->GetCurrentBlankCorrectAnswer();
    const std::string& typed = group->Keypad().InputAnswer();
    std::string label = correct;
    if (group->Keypad().Kind() == KeypadKind::MultiDigit) {
        if (typed.size() >= correct.size() || correct.compare(0, typed.size(), typed) != 0)
            return typed == correct && usable(group->EnterButton) ? group->EnterButton : nullptr;
        label = correct.substr(typed.size(), 1);
    } else if (!typed.empty()) {
        return nullptr;
    }
    if (label == "." && usable(group->DotInputButton)) return group->DotInputButton;
    for (AnswerInputButton* b : group->NumberInputButtons)
        if (usable(b) && b->AnswerLabel() == label) return b;
    return nullptr;
}

std::string probe(const std::string& what) {
    WebGame* game = RunningWebGame();
    if (!game) return "null";
    Engine& engine = game->GetEngine();
    if (what == "state") {
        Panel* panel = PanelManager::Instance().ActivePanel();
        Dialog* dialog = panel ? panel->TopDialog() : nullptr;
        return nlohmann::json{{"panel", panel ? panel->Name() : ""},
                              {"dialog", dialog ? dialog->Name() : ""},
                              {"frames", engine.FrameCount()},
                              {"time", engine.Time()},
                              {"width", engine.TargetWidth()},
                              {"height", engine.TargetHeight()},
                              {"playing", !game->Play().Play().hasPlayEnded() && game->Play().IsActiveSelf()}}
            .dump();
    }
    if (what.rfind("view:", 0) == 0) {
        View* view = findActive(engine.Root(), what.substr(5));
        if (!view) return "null";
        const Rect r = view->CanvasBounds();
        nlohmann::json out = cssPoint(engine, r.Center());
        const double ratio = emscripten_get_device_pixel_ratio();
        out["w"] = r.W * engine.CanvasScale() / ratio;
        out["h"] = r.H * engine.CanvasScale() / ratio;
        return out.dump();
    }
    if (what == "answer") {
        AnswerInputButton* key = nextRightKey(game->Play().Play());
        if (!key) return "null";
        nlohmann::json out = cssPoint(engine, key->CanvasPosition());
        out["label"] = key == game->Play().Play().CurrentAnswerInputPlate()->Group()->EnterButton
                           ? std::string("enter")
                           : key->AnswerLabel();
        return out.dump();
    }
    if (what == "frames") return nlohmann::json(game->FrameMilliseconds()).dump();
    return "null";
}

}  // namespace
}  // namespace hm

extern "C" EMSCRIPTEN_KEEPALIVE const char* hm_probe(const char* what) {
    static std::string answer;
    answer = hm::probe(what ? what : "");
    return answer.c_str();
}
