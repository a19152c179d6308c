// Every dialog of the game dims the screen below with the same shade and pops its card in and out
// with itself, whichever layer builds it: a dialog that builds its own shade drifts from the rest.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "art/Palette.h"
#include "core/Random.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/platform/MemoryUsageLog.h"
#include "engine/shapes/ShapeView.h"
#include "monsters/cards/CardViewerPanel.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/DummyRateDialog.h"
#include "services/ParentPage.h"
#include "services/ShareImageLoader.h"
#include "shell/ConfirmDialog.h"
#include "shell/YesNoDialog.h"
#include "shell/menu/OtherAppDialog.h"
#include "shell/menu/SettingPanel.h"

namespace hm {
namespace {

struct DialogCase {
    const char* Name;
    std::function<Dialog&(View& root)> Make;
    bool OwnShade;  // false: the screen under it dims it (the card viewer fades its own shade)
};

TEST(DialogLook, EveryDialogShadesAlikeAndPopsItsCard) {
    Engine engine{1080, 1920};
    HeadlessDevice device;
    MemoryUsageLog events;
    Random random(1);
    const DialogCase cases[] = {
        {"confirm", [](View& r) -> Dialog& { return r.AddChild<ConfirmDialog>(); }, true},
        {"yes/no", [](View& r) -> Dialog& { return r.AddChild<YesNoDialog>("YesNo", "OK"); }, true},
        {"companions",
         [&](View& r) -> Dialog& { return r.AddChild<OtherAppDialog>(device, std::vector<OtherAppEntry>{}); },
         true},
        {"selection list", [](View& r) -> Dialog& { return r.AddChild<SelectionList>("Language"); }, true},
        {"rating", [](View& r) -> Dialog& { return r.AddChild<DummyRateDialog>(); }, true},
        {"page for grown-ups", [](View& r) -> Dialog& { return r.AddChild<ParentPage>(); }, true},
        {"share", [&](View& r) -> Dialog& { return r.AddChild<ShareImageLoader>(nullptr, events, random); },
         true},
        {"monster card", [](View& r) -> Dialog& { return r.AddChild<MonsterDetailCard>(); }, false},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialog& dialog = c.Make(engine.Root());
        auto* shade = dynamic_cast<ShapeView*>(dialog.FindChild("Shade"));
        if (c.OwnShade) {
            ASSERT_NE(shade, nullptr);
            EXPECT_EQ(shade->FillColor, palette::SHADE);
            EXPECT_TRUE(dialog.RaycastTarget);  // the shade's touches go nowhere below
        } else {
            EXPECT_EQ(shade, nullptr);
        }
        ASSERT_NE(dialog.Card, nullptr);
        EXPECT_TRUE(dialog.Card->GetAnimator().HasState("Appear"));
        EXPECT_TRUE(dialog.Card->GetAnimator().HasState("Disappear"));
    }
}

}  // namespace
}  // namespace hm
