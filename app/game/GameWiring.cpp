/*
 * Builds the game's screens under the engine's root and joins them with callbacks, so that the
 * panels need not know the services directly. Choosing a course runs PlayCourse, which stops the
 * music, tells the services and starts the play slot; when the slot hides, OnHidden reports back
 * to the services and then to the course selection. The callbacks hold plain references and
 * pointers to the screens and services, so those must live as long as a callback can fire.
 */
#include "GameWiring.h"

#include "PlayPanelSlot.h"
#include "engine/Engine.h"
#include "monsters/MonsterManager.h"
#include "monsters/cards/CardViewerPanel.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "progress/courses/CourseSelectPanel.h"
#include "services/GameCardSource.h"
#include "services/GameServices.h"
#include "services/HouseAdService.h"
#include "shell/PanelManager.h"
#include "shell/SoundEffectManager.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/SettingStartupRecords.h"
#include "shell/menu/Shell.h"

namespace hm {

GameScreens WireGame(Engine& engine, const GamePlatform& platform, const GameStores& stores, Random& random,
                     SettingStartupRecords* startupRecords) {
    MonsterManager::Instance();
    Shell& shell = engine.Root().AddChild<Shell>(platform.Dev, startupRecords);
    CourseSelectPanel& courses = shell.AddChild<CourseSelectPanel>(CourseListTable::Shared(), stores.Courses);
    PanelManager::Instance().CourseSelectPanel = &courses;
    CardViewerPanel& cards = shell.AddChild<CardViewerPanel>(CourseListTable::Shared(), stores.Cards);
    PanelManager::Instance().CardViewerPanel = &cards;
    // The slot takes the address of the course panel, so that panel has to be created first.
    PlayPanelSlot& play = shell.AddChild<PlayPanelSlot>(random, stores.Plays, &courses);
    PanelManager::Instance().QuestionPanel = &play;
    courses.AttachPlayPanel(play.Play());
    courses.DeferNextCourseUntilPlayPanelGone = true;

    auto services = std::make_unique<GameServices>(
        shell, platform.Dev, platform.Usage, platform.Review, platform.Share, random,
        std::make_unique<HouseAdService>(GameCardSource(CourseListTable::Shared())),
        GameServicesConfig{.AdsEnabled = build::IS_AD_BANNERS_ENABLED,
                           .StoreUrl = ParamTable::APP_STORE_LINK});
    // This raw pointer stays valid when `services` is moved into the result, because the move
    // transfers ownership without relocating the object. Destroying GameScreens::Services while a
    // play can still start or hide would leave the lambdas below dangling.
    GameServices* s = services.get();
    s->AttachCourses(courses, *courses.ClearedDialog(), &play.Play());
    s->AttachParentPage(CourseListTable::Shared());
    // The services hear of the end first, so whatever the course panel does in response finds them
    // already past OnPlayGone.
    play.OnHidden = [&courses, s] {
        s->OnPlayGone();
        courses.OnPlayPanelGone();
    };
    courses.PlayCourse = [&play, s](const CourseParam& course) {
        BgmManager::Instance().StopBgm();
        // Told before StartCourse, so the services have seen the start before the play can report
        // anything.
        s->OnPlayStarted();
        play.StartCourse(course);
    };
    courses.PlayMenuMusic = [] { BgmManager::Instance().PlayBgm(Bgm::Menu); };
    courses.IncrementDialogCounter = [] {
        SettingManager::Instance().IncrementCourseClearedDialogOpenedCounter();
    };
    // Clearing the records walks the catalogue's courses.
    SettingManager::Instance().SetCourseListSource([](Grade grade) {
        const std::vector<CourseEntry>* list = CourseListTable::Shared().GetCourseList(grade);
        // A grade without a list yields an empty vector, so the caller needs no null check.
        return list ? *list : std::vector<CourseEntry>{};
    });
    shell.GetMainPanel().GradeOpener = [&courses](Grade grade) { courses.OpenGrade(grade); };
    shell.GetMainPanel().SaveLastPlayedCourseAndGrade = [](Grade grade, int index) {
        SettingManager::Instance().SaveLastPlayedCourseAndGrade(grade, index);
    };
    engine.OnBack.Connect([] { PanelManager::Instance().GoBack(false); });
    return GameScreens{shell, courses, play, std::move(services)};
}

}  // namespace hm
