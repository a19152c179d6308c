#pragma once
// The game's screens and the services over them, made and hooked together the same way by every
// front end (the desktop window, the browser page): the shell with its main menu, course
// selection, the card viewer, the play, and the review, banners, share and grown-ups' page. Each
// front end then adds what only it has (reminders, developer options) and starts the settings.
#include <memory>

namespace hm {

class CardRecordStore;
class CourseSelectPanel;
class CourseSelectStore;
class Device;
class Engine;
class GameServices;
class PlayPanelSlot;
class PlayRecordStore;
class Random;
class SettingStartupRecords;
class ShareService;
class Shell;
class StoreReviewService;
class UsageLog;

struct GamePlatform {
    Device& Dev;
    UsageLog& Usage;
    StoreReviewService& Review;
    ShareService* Share = nullptr;  // nullptr: no share control on the course-cleared dialog
};

struct GameStores {
    PlayRecordStore& Plays;
    CourseSelectStore& Courses;
    CardRecordStore& Cards;
};

struct GameScreens {
    Shell& Main;  // the shell: main menu, settings and dialogs
    CourseSelectPanel& Courses;
    PlayPanelSlot& Play;
    std::unique_ptr<GameServices> Services;
};

// Builds the screens under `engine`'s root. Throws DataError when the shipped data is broken.
GameScreens WireGame(Engine& engine, const GamePlatform& platform, const GameStores& stores, Random& random,
                     SettingStartupRecords* startupRecords);

}  // namespace hm
