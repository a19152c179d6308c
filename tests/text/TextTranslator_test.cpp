/*
 * Checks that a change in the settings reaches captions, settings rows and pictures that are
 * already alive. The fixture backs the shared settings manager with a store in memory, and the
 * tests then change settings instead of calling the widgets. A label has its text as soon as a
 * translator is attached, while a picture waits for the next update. The managers outlive each
 * test, so the teardown detaches the store and returns both language managers to English.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/View.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/text/Label.h"
#include "progress/SettingManager.h"
#include "text/ImageLangManager.h"
#include "text/ImageLangSwitcher.h"
#include "text/MenuStringManager.h"
#include "text/SettingElement.h"
#include "text/TextTranslator.h"

namespace hm {
namespace {

// A settings row in miniature: it shows the stored value of its setting.
struct VolumeRow final : SettingElement {
    // The tests never register or call a row by hand; being alive as a SettingElement is enough to
    // be refreshed.
    void SyncToSettings() override {
        Shown = SettingManager::Instance().GetValue("VOLUME");
        ++syncs;
    }
    std::string Shown;
    int syncs = 0;
};

class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        store.SetString("SETTING_INITIALIZED", "DONE");
        store.SetString("LANGUAGE", "ENGLISH");
        SettingManager::Instance().Create(store, "ENGLISH");
    }
    void TearDown() override {
        // The store is a member of the fixture and dies with it, so the shared manager has to let
        // go of it here.
        SettingManager::Instance().Detach();
        MenuStringManager::Instance().SetMenuLanguage(Language::En);
        ImageLangManager::Instance().SetMenuLanguage(Language::En);
    }
    Label& label(const std::string& key) {
        Label& l = root.AddChild<Label>();
        TextTranslator::Attach(l, key);
        return l;
    }
    ImageLangSwitcher& switcher() {
        auto& s = root.AddChild<ImageLangSwitcher>();
        s.EnImage = &s.AddChild<View>("en");
        s.JpImage = &s.AddChild<View>("jp");
        return s;
    }

    MemoryKeyValueStore store;
    View root;
};

TEST_F(LanguageSwitch, ChangingTheSettingRelabelsEveryLiveTextRowAndPicture) {
    Label& cleared = label("CLEARED");
    Label& level = label("LEVEL");
    Label& missing = label("NO_SUCH_KEY");
    Label& gone = label("CLEARED");
    EXPECT_EQ(cleared.GetText(), "Cleared!");
    EXPECT_EQ(missing.GetText(), "NO_SUCH_KEY");
    VolumeRow row;
    ImageLangSwitcher& picture = switcher();
    // Only the difference is checked, so the test does not depend on how many translators exist in
    // total.
    const size_t before = MenuStringManager::Instance().TranslationTargetCount();
    // The label is destroyed here, so the reference must not be used afterwards.
    gone.Detach().reset();  // its translator leaves the list with it
    EXPECT_EQ(MenuStringManager::Instance().TranslationTargetCount(), before - 1);

    SettingManager::Instance().SetValue("LANGUAGE", "JAPANESE");
    EXPECT_EQ(cleared.GetText(), "クリア！");
    EXPECT_EQ(level.GetText(), "レベル");
    EXPECT_EQ(missing.GetText(), "NO_SUCH_KEY");
    EXPECT_EQ(row.Shown, "MEDIUM");
    EXPECT_FALSE(picture.EnImage->IsActiveSelf());
    EXPECT_TRUE(picture.JpImage->IsActiveSelf());

    // Any setting refreshes the rows and texts, not only the language.
    SettingManager::Instance().SetValue("VOLUME", "LARGE");
    EXPECT_EQ(row.Shown, "LARGE");
    SettingManager::Instance().SetValue("LANGUAGE", "ENGLISH");
    EXPECT_EQ(cleared.GetText(), "Cleared!");
    EXPECT_EQ(level.GetText(), "Level");
    EXPECT_TRUE(picture.EnImage->IsActiveSelf());
    EXPECT_FALSE(picture.JpImage->IsActiveSelf());
    // One sync for each of the three SetValue calls above; creating the row did not count as one.
    EXPECT_EQ(row.syncs, 3);
}

TEST_F(LanguageSwitch, APictureMadeAfterTheLastChangeWaitsForTheNextUpdate) {
    SettingManager::Instance().SetValue("LANGUAGE", "JAPANESE");
    ImageLangSwitcher& late = switcher();
    EXPECT_TRUE(late.EnImage->IsActiveSelf());
    EXPECT_TRUE(late.JpImage->IsActiveSelf());
    // Start passes on the current language without any setting being changed, which is what the
    // late picture was waiting for.
    SettingManager::Instance().Start();
    EXPECT_FALSE(late.EnImage->IsActiveSelf());
    EXPECT_TRUE(late.JpImage->IsActiveSelf());
    // The value 5 matches neither language, so both pictures are hidden rather than one being kept
    // as a default.
    late.SetImageLang(static_cast<Language>(5));
    EXPECT_FALSE(late.EnImage->IsActiveSelf() || late.JpImage->IsActiveSelf());
}

// The label exists before the name does, so the new text shows that storing a name triggers a
// refresh by itself.
TEST_F(LanguageSwitch, ANewPlayerNameRelabelsThePlayersCaption) {
    Label& player = label("P_PLAYER_1<NAME>");
    EXPECT_EQ(player.GetText(), "Player 1");
    SettingManager::Instance().SetActivePlayerName("Sora");
    EXPECT_EQ(player.GetText(), "Player 1:Sora");
}

}  // namespace
}  // namespace hm
