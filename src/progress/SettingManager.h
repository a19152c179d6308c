#pragma once
// The one owner of everything the game remembers between runs: settings, the active player's
// progress, and the counters and flags of the main menu, reviews, reminders and advertising.
// Nothing else touches the key-value store. Key texts, value types and compositions are the
// stored-file format: an installed copy reads what an earlier run wrote, so they never change.
//
// Index
//   [SECTION] Lifetime     attaching a store, creation (first run, star total, applying settings), start
//   [SECTION] Settings     setting list, GetValue/SetValue, player names
//   [SECTION] Progress     course records, last grade and course, letter stars, ClearRecords
//   [SECTION] Counters     start counter, first day of use, review and suggestion flags, ad schedule
//   [SECTION] Inspection   every stored key and value (tools)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Signal.h"
#include "engine/platform/KeyValueStore.h"
#include "progress/CourseParam.h"
#include "progress/Grade.h"
#include "progress/PlayStats.h"

namespace hm {

struct SettingListEntry {
    std::string Key;
    std::string DefaultValue;
    std::vector<std::string> Selections;  // the present Selection1 … Selection6, in that order
};

struct SettingListTable {
    std::vector<SettingListEntry> SettingListEntries;
};

struct AdFrequency {
    int32_t InitialDateDelay = 0;
    int32_t DateInterval = 0;
};

class SettingManager final {
public:
    static constexpr const char* SETTING_LIST_RESOURCE = "UiMenu/setting_lists";

    static SettingManager& Instance();
    // The setting list as read from `root`; anything malformed is a DataError naming `name` and the
    // entry. The manager itself logs such an error and runs with an empty list.
    static SettingListTable ParseSettingList(const nlohmann::json& root, const std::string& name);
    SettingManager(const SettingManager&) = delete;
    SettingManager& operator=(const SettingManager&) = delete;

    // [SECTION] Lifetime
    // Points every read and write at `store` (which must outlive the attachment) without writing
    // anything: tools that only look use this. Until a store is attached the manager keeps its
    // values in memory.
    void Attach(KeyValueStore& store);
    // Back to a fresh in-memory store (the attached one is about to close, or a test ends).
    void Detach();
    // The creation steps, in order: read the setting list, initialise the settings on a first run
    // (the language from `systemLanguage`, "JAPANESE" or anything else), compute the active
    // player's star total once, then apply the stored language and volume.
    void Create(KeyValueStore& store, const std::string& systemLanguage);
    // Once every view exists: the shown setting texts, menu texts and pictures are refreshed.
    void Start();

    // Installed by the course catalogue: a grade's courses (empty when the grade has no list).
    using CourseListSource = std::function<std::vector<CourseEntry>(Grade)>;
    void SetCourseListSource(CourseListSource source) { courseListSource = std::move(source); }

    // [SECTION] Settings
    // The stored setting; a missing or empty value is healed with its setting-list default, which
    // is written and returned. Anything from the first "<" of the key on is ignored.
    std::string GetValue(const std::string& key);
    // Stores a setting (both texts cut before their first "<"), applies a language or volume
    // change, moves progress to a newly chosen player, then refreshes every shown text.
    void SetValue(const std::string& key, const std::string& value);
    // The first setting-list entry's default; logs and gives "" when the key has no entry.
    std::string GetDefaultValue(const std::string& key);
    // The selections of every entry of that key, in table order.
    std::vector<std::string> GetSettingList(const std::string& key);
    bool IsHintDisplayOn();
    std::string GetPlayerName(const std::string& player_key);
    std::string GetActivePlayerName();
    // Stored as given: the name entry limits its length.
    void SetActivePlayerName(const std::string& name);
    const SettingListTable& GetSettingListTable() const { return settingListTable; }

    // After a SetValue: the key and the value as stored. The sound buttons and the reminders listen.
    Signal<const std::string&, const std::string&> OnValueChanged;

    // Something the card collection shows may have changed; the card viewer clears it after reloading.
    bool IsCardRecordRelatedDataUpdated = false;

    // [SECTION] Progress (all for the active player)
    // The course record: one stored integer that is both the best score and the cleared count.
    int GetHighScore(const CourseParam& course_param);
    int GetCourseClearedCount(const CourseParam& course_param);
    void SetHightScore(const CourseParam& course_param, int score);
    void IncrementCourseClearedCount(const CourseParam& course_param);
    Grade GetLastPlayedGrade();
    int GetLastPlayedCourseIndexInGrade(Grade grade);
    void SaveLastPlayedCourseAndGrade(Grade grade, int course_index);
    // One kanji's star count ("" reads 0); a write marks the card data as changed.
    int GetLetterStarCount(const std::string& letter);
    void SetLetterStarCount(const std::string& letter, int stars);
    int GetTotalStars();
    // Zeroes the active player's letter stars and course records of grades one to six and the star
    // total. Settings, names, counters, flags and the last grade and course stay.
    void ClearRecords();

    // [SECTION] Progress per question type and minutes per day (the grown-ups' page), per player:
    //   player + "_TYPE_" + type + "_ANSWERED" / "_RIGHT" / "_WRONG"   int
    //   player + "_TYPE_" + type + "_TIMES"    text: the latest solve times in tenths of a second
    //   player + "_PLAYED_TYPES"               text: every type played, comma separated
    //   player + "_PLAY_SECONDS_" + YYYYMMDD    int: seconds played that local day
    static constexpr size_t NUM_RECENT_SOLVE_TIMES = 30;
    void AddPlayStats(const std::vector<TypeStats>& stats, int year, int month, int day, int seconds);
    std::vector<std::string> GetPlayedTypes();
    TypeStats GetTypeStats(const std::string& type);
    int GetPlaySeconds(int year, int month, int day);

    // The store keys, for tools and for the record of one course.
    std::string ActivePlayerKey();
    std::string CourseRecordKey(const CourseParam& course_param);

    // [SECTION] Counters and flags
    int GetAppStartCounter();
    void IncrementAppStartCounter();
    int GetReviewSuggestCounter();
    void IncrementReviewSuggestCounter();
    bool GetNoMoreReviewSuggestFlag();
    void SetNoMoreReviewSuggestFlag();
    bool GetNoMoreOtherAppSuggestFlag();
    void SetNoMoreOtherAppSuggestFlag();
    bool GetNotificationSentFlag();
    void SetNotificationSentFlag(bool flag);
    int GetCourseClearedDialogOpenedCounter();
    void IncrementCourseClearedDialogOpenedCounter();
    int GetFirstPlayedYear();
    void SetFirstPlayedYear(int year);
    int GetFirstPlayedMonth();
    void SetFirstPlayedMonth(int month);
    int GetFirstPlayedDay();
    void SetFirstPlayedDay(int day);
    // The stored schedule when both of its keys exist, else the defaults (2, 2).
    AdFrequency GetAppOpenAdFrequency();

    // [SECTION] Inspection
    struct StoredValue {
        std::string Key;
        std::variant<std::string, int32_t> Value;
    };
    // Every key of the attached store with its value, in key order; reads only.
    std::vector<StoredValue> ListStoredValues();
    std::optional<StoredValue> GetStoredValue(const std::string& key);

    // "<NAME>" and anything after the first "<" is display decoration, never stored.
    static std::string removeHyperText(const std::string& text);

private:
    SettingManager();
    void loadSettingList();
    void InitPlayerSettings(const std::string& systemLanguage);
    void addTotalStarsIfNecessary();
    void loadSettings();
    void applyLanguage(const std::string& languageText);
    void applyVolume(const std::string& volumeText);
    void refreshShownTexts();
    int readInt(const std::string& key);
    void increment(const std::string& key);

    std::unique_ptr<KeyValueStore> ownStore;
    KeyValueStore* store;
    SettingListTable settingListTable;
    bool settingListLoaded = false;
    CourseListSource courseListSource;
};

}  // namespace hm
