/*
 * Settings, player progress and app counters are read from and written to one key-value store, an
 * own one in memory until Attach or Create gives another. Player data sits under keys that begin
 * with the active player's key, so a change of PLAYER changes which records are seen. Create
 * prepares the store and applies language and volume to the other managers; Start then refreshes
 * the shown texts. SetValue is the path for a changed setting: it stores, applies, signals and
 * refreshes, in that order. Defaults come from a setting list that is loaded on first need.
 */
#include "progress/SettingManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/Log.h"
#include "core/ParseNumber.h"
#include "core/Resources.h"
#include "core/Utf8.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "progress/ParamTable.h"
#include "shell/SoundEffectManager.h"
#include "text/ImageLangManager.h"
#include "text/KanjiGradeManager.h"
#include "text/MenuStringManager.h"
#include "text/MonsterNameManager.h"

namespace hm {
namespace {

// [SECTION] Store keys (the stored-file format)
constexpr const char* SETTING_INITIALIZED = "SETTING_INITIALIZED";
constexpr const char* DONE = "DONE";
constexpr const char* LANGUAGE = "LANGUAGE";
constexpr const char* VOLUME = "VOLUME";
constexpr const char* HINT_DISPLAY = "HINT_DISPLAY";
constexpr const char* HINT_DISPLAY_ON = "HINT_DISPLAY_ON";
constexpr const char* PLAYER = "PLAYER";
constexpr const char* NOTIFICATIONS = "NOTIFICATIONS";
constexpr const char* JAPANESE = "JAPANESE";
constexpr const char* ENGLISH = "ENGLISH";

constexpr const char* APP_START_COUNTER = "APP_START_COUNTER";
constexpr const char* FIRST_PLAYED_YEAR = "FIRST_PLAYED_YEAR";
constexpr const char* FIRST_PLAYED_MONTH = "FIRST_PLAYED_MONTH";
constexpr const char* FIRST_PLAYED_DAY = "FIRST_PLAYED_DAY";
constexpr const char* REVIEW_SUGGEST_COUNTER = "REVIEW_SUGGEST_COUNTER";
constexpr const char* NO_MORE_REVIEW_SUGGEST_FLAG = "NO_MORE_REVIEW_SUGGEST_FLAG_201109";
constexpr const char* NO_MORE_OTHER_APP_SUGGEST_FLAG = "NO_MORE_OTHER_APP_SUGGEST_FLAG_211125";
constexpr const char* NOTIFICATION_SENT = "NOTIFICATION_SENT";
constexpr const char* COURSE_CLEARED_D_OPENED_COUNTER = "COURSE_CLEARED_D_OPENED_COUNTER";
constexpr const char* APP_OPEN_AD_INI_DELAY = "APP_OPEN_AD_INI_DELAY";
constexpr const char* APP_OPEN_AD_INTERVAL = "APP_OPEN_AD_INTERVAL";

constexpr const char* NAME_SUFFIX = "_NAME";
constexpr const char* STARS_SUFFIX = "_STARS";
constexpr const char* TOTAL_STARS_SUFFIX = "_TOTAL_STARS";
// Joined to the player key without an underscore, unlike its neighbours. Changing it would hide
// the markers already stored, and each player's stars would be summed afresh.
constexpr const char* TOTAL_STARS_MARKER_SUFFIX = "TOTAL_STARS_HAS_BEEN_ADDED";
constexpr const char* NORMAL = "NORMAL";

constexpr std::array<Grade, 6> SCHOOL_GRADES{Grade::First,  Grade::Second, Grade::Third,
                                             Grade::Fourth, Grade::Fifth,  Grade::Sixth};
// The star total was introduced over grades one to five; the sixth grade is not part of it.
constexpr std::array<Grade, 5> TOTAL_STAR_GRADES{Grade::First, Grade::Second, Grade::Third, Grade::Fourth,
                                                 Grade::Fifth};

}  // namespace

// [SECTION] Lifetime

SettingManager& SettingManager::Instance() {
    static SettingManager instance;
    return instance;
}

// Starts on a store in memory, so store is never null. The lambda asks for the instance only when
// a name is wanted; calling Instance while this constructor runs would re-enter the static's own
// initialisation.
SettingManager::SettingManager() : ownStore(std::make_unique<MemoryKeyValueStore>()), store(ownStore.get()) {
    // Keys with "<NAME>" show the stored name of their player wherever the menu strings are read.
    MenuStringManager::Instance().SetPlayerNameSource(
        [](const std::string& playerKey) { return SettingManager::Instance().GetPlayerName(playerKey); });
}

// The caller keeps ownership, so the attached store must outlive its use here or be let go with
// Detach first. Values written to the memory store before are dropped, not carried over.
void SettingManager::Attach(KeyValueStore& attached) {
    store = &attached;
    ownStore.reset();
    IsCardRecordRelatedDataUpdated = false;
}

void SettingManager::Detach() {
    ownStore = std::make_unique<MemoryKeyValueStore>();
    store = ownStore.get();
    IsCardRecordRelatedDataUpdated = false;
}

// The order matters: defaults need the setting list, the first run writes PLAYER, the star total
// reads it, and only then are language and volume handed on from the finished store.
void SettingManager::Create(KeyValueStore& attached, const std::string& systemLanguage) {
    Attach(attached);
    loadSettingList();
    if (!store->HasKey(SETTING_INITIALIZED)) InitPlayerSettings(systemLanguage);
    addTotalStarsIfNecessary();
    loadSettings();
}

void SettingManager::Start() {
    refreshShownTexts();
}

SettingListTable SettingManager::ParseSettingList(const nlohmann::json& root, const std::string& name) {
    SettingListTable table;
    const auto& list = JsonField::Array(root, "SettingListEntries", name);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string ctx = name + ": SettingListEntries[" + std::to_string(i) + "]";
        SettingListEntry entry;
        entry.Key = JsonField::String(list[i], "Key", ctx, "");
        entry.DefaultValue = JsonField::String(list[i], "DefaultValue", ctx, "");
        for (int n = 1; n <= 6; ++n) {
            const std::string field = "Selection" + std::to_string(n);
            // Missing numbers are skipped and leave no gap: Selection1 and Selection3 alone give a
            // list of two.
            if (list[i].contains(field))
                entry.Selections.push_back(JsonField::RequireString(list[i], field, ctx));
        }
        table.SettingListEntries.push_back(std::move(entry));
    }
    return table;
}

void SettingManager::loadSettingList() {
    settingListTable = {};
    // Set before the parse, so a list that cannot be read is not tried again at each request for a
    // default.
    settingListLoaded = true;
    const std::string name = SETTING_LIST_RESOURCE;
    try {
        // Parsed whole before it replaces anything: a list refused halfway would leave some keys
        // with defaults and others without, which no one could tell from a complete list.
        settingListTable = ParseSettingList(Resources::LoadJson(name), name);
    } catch (const DataError& e) {
        // Without the list every default is empty; the game still runs and says why.
        Log::Error(std::string("Setting list unreadable: ") + e.what());
    }
}

void SettingManager::InitPlayerSettings(const std::string& systemLanguage) {
    // Create tests only the presence of this key; once it is there, later starts keep what the
    // player chose.
    store->SetString(SETTING_INITIALIZED, DONE);
    store->SetString(LANGUAGE, systemLanguage == JAPANESE ? JAPANESE : ENGLISH);
    // The sound starts on whatever the list says, and its listeners hear of it.
    SetValue(ParamTable::Instance().SoundSettingKey, "ON");
    for (const char* key : {VOLUME, HINT_DISPLAY, PLAYER, NOTIFICATIONS})
        store->SetString(key, GetDefaultValue(key));
}

void SettingManager::addTotalStarsIfNecessary() {
    const std::string player = ActivePlayerKey();
    const std::string marker = player + TOTAL_STARS_MARKER_SUFFIX;
    // Sums once per player: the marker is written at the end, and while it exists the stored total
    // stands.
    if (!store->HasKey(marker)) {
        // Summed wide and held at the largest stored number: a store edited by hand (or damaged)
        // may hold any count per letter, and a wrapped total would show a negative one.
        int64_t total = 0;
        // Stars are counted per letter, so the grade's string is split into code points and each
        // is encoded again as its own text. A sum of 3,000,000,000 would be stored as
        // 2,147,483,647.
        for (Grade grade : TOTAL_STAR_GRADES)
            for (char32_t letter : utf8::Decode(KanjiGradeManager::Instance().GetAllLettersInGrade(grade)))
                total += GetLetterStarCount(utf8::Encode(letter));
        store->SetInt(player + TOTAL_STARS_SUFFIX,
                      static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
    }
    store->SetString(marker, DONE);
}

void SettingManager::loadSettings() {
    applyLanguage(GetValue(LANGUAGE));
    applyVolume(GetValue(VOLUME));
}

void SettingManager::applyLanguage(const std::string& languageText) {
    const Language language = MenuStringManager::StringToLanguage(languageText);
    MenuStringManager::Instance().SetMenuLanguage(language);
    ImageLangManager::Instance().SetMenuLanguage(language);
    MonsterNameManager::Instance().SetMonsterNameLanguage(language == Language::Jp ? Language::Jp
                                                                                   : Language::En);
}

void SettingManager::applyVolume(const std::string& volumeText) {
    SoundEffectManager::Instance().SetVolume(volumeText);
    BgmManager::Instance().SetVolume(volumeText);
}

void SettingManager::refreshShownTexts() {
    MenuStringManager& strings = MenuStringManager::Instance();
    strings.UpdateCurrentSettingStrings();
    strings.UpdateMenuStrings();
    ImageLangManager::Instance().UpdateImageLangs();
}

// [SECTION] Settings

std::string SettingManager::removeHyperText(const std::string& text) {
    // Keeps what stands before the first '<': "PLAYER1<NAME>" becomes "PLAYER1", and text that
    // begins with '<' becomes empty.
    const size_t cut = text.find('<');
    return cut == std::string::npos ? text : text.substr(0, cut);
}

// Reading can write: a missing or empty value is replaced by its default in the store, then read
// back. If the default is empty too, the answer is empty and the next read tries again.
std::string SettingManager::GetValue(const std::string& rawKey) {
    const std::string key = removeHyperText(rawKey);
    // A value of the other type reads as absent here and is replaced like an empty one.
    if (std::string stored = store->GetString(key).value_or(""); !stored.empty()) return stored;
    store->SetString(key, GetDefaultValue(key));
    return store->GetString(key).value_or("");
}

// Both texts are cut at '<' first, so a key that carries a name mark can be passed in. The value
// is stored before anything reacts, so that listeners reading the store find the new one; the
// shown texts come last.
void SettingManager::SetValue(const std::string& rawKey, const std::string& rawValue) {
    const std::string key = removeHyperText(rawKey);
    const std::string value = removeHyperText(rawValue);
    store->SetString(key, value);
    if (key == LANGUAGE) {
        applyLanguage(value);
    } else if (key == VOLUME) {
        applyVolume(value);
    } else if (key == PLAYER) {
        IsCardRecordRelatedDataUpdated = true;
        // Reads the active player from the store, which already holds the new one, and gives that
        // player a star total if there is none yet.
        addTotalStarsIfNecessary();
    }
    OnValueChanged.Emit(key, value);
    refreshShownTexts();
}

// The first entry with the key wins. An unknown key is logged and gives an empty text, which
// GetValue then stores.
std::string SettingManager::GetDefaultValue(const std::string& key) {
    if (!settingListLoaded) loadSettingList();
    for (const auto& entry : settingListTable.SettingListEntries)
        if (entry.Key == key) return entry.DefaultValue;
    Log::Error("Default value not found for " + key);
    return "";
}

// Unlike the default, the selections of every entry with this key are joined, in list order; an
// unknown key gives an empty list.
std::vector<std::string> SettingManager::GetSettingList(const std::string& key) {
    if (!settingListLoaded) loadSettingList();
    std::vector<std::string> out;
    for (const auto& entry : settingListTable.SettingListEntries)
        if (entry.Key == key) out.insert(out.end(), entry.Selections.begin(), entry.Selections.end());
    return out;
}

bool SettingManager::IsHintDisplayOn() {
    return GetValue(HINT_DISPLAY) == HINT_DISPLAY_ON;
}

std::string SettingManager::GetPlayerName(const std::string& player_key) {
    return store->GetString(player_key + NAME_SUFFIX).value_or("");
}

std::string SettingManager::GetActivePlayerName() {
    return GetPlayerName(ActivePlayerKey());
}

void SettingManager::SetActivePlayerName(const std::string& name) {
    store->SetString(ActivePlayerKey() + NAME_SUFFIX, name);
    refreshShownTexts();
}

// [SECTION] Progress

std::string SettingManager::ActivePlayerKey() {
    return GetValue(PLAYER);
}

// A NORMAL course is known by its title keys, for example "PLAYER1_FIRST_GRADE_NORMAL_ADD_EASY"
// for the titles "ADD" and "EASY", so it may move within its grade but loses its record when a key
// is renamed. Another category has one record per grade, such as "PLAYER1_FIRST_GRADE_RANDOM",
// whatever its titles.
std::string SettingManager::CourseRecordKey(const CourseParam& course_param) {
    std::string key = ActivePlayerKey() + "_" + ParamTable::GradeToKey(course_param.Grade) + "_";
    if (course_param.Category == NORMAL)
        return key + NORMAL + "_" + course_param.CourseEntry.CourseTitleKey + "_" +
               course_param.CourseEntry.CourseSubTitleKey;
    return key + course_param.Category;
}

// [SECTION] Progress per question type and minutes per day

namespace {

// Empty items are dropped: "a,,b" gives a and b, and empty text gives no items. After a trailing
// comma start equals the size, where substr is still allowed and returns nothing.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string joinList(const std::vector<std::string>& items) {
    std::string out;
    // The comma depends on what is already in out, so none stands in front. An item with a comma
    // of its own would come back from splitList as two.
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

std::string dayKey(int year, int month, int day) {
    char text[16];
    // The zeros keep dates apart: 2025, 1, 11 gives "20250111" and 2025, 11, 1 gives "20251101",
    // where both would be "2025111" without them.
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

}  // namespace

// Adds one play to the active player's running totals, so calling it twice for the same play
// counts that play twice. The list of played types keeps the order of first play.
void SettingManager::AddPlayStats(const std::vector<TypeStats>& stats, int year, int month, int day,
                                  int seconds) {
    const std::string player = ActivePlayerKey();
    std::vector<std::string> played = GetPlayedTypes();
    for (const TypeStats& s : stats) {
        // A type name with a comma would break the list it is kept in; no type has one.
        if (s.Type.empty() || s.Type.find(',') != std::string::npos) continue;
        if (std::find(played.begin(), played.end(), s.Type) == played.end()) played.push_back(s.Type);
        const std::string base = player + "_TYPE_" + s.Type;
        store->SetInt(base + "_ANSWERED", readInt(base + "_ANSWERED") + s.Answered);
        store->SetInt(base + "_RIGHT", readInt(base + "_RIGHT") + s.Right);
        store->SetInt(base + "_WRONG", readInt(base + "_WRONG") + s.Wrong);
        if (!s.RecentTenths.empty()) {
            std::vector<std::string> times = splitList(store->GetString(base + "_TIMES").value_or(""));
            for (int t : s.RecentTenths) times.push_back(std::to_string(t));
            // Oldest times stand first, so the cut takes from the front: with a limit of 3, the
            // times 5,7,9,4 would become 7,9,4.
            if (times.size() > NUM_RECENT_SOLVE_TIMES)
                times.erase(times.begin(), times.end() - static_cast<long>(NUM_RECENT_SOLVE_TIMES));
            store->SetString(base + "_TIMES", joinList(times));
        }
    }
    store->SetString(player + "_PLAYED_TYPES", joinList(played));
    // A play without time leaves no entry for the day; later plays on the same day add to its
    // entry.
    if (seconds > 0) {
        const std::string key = player + "_PLAY_SECONDS_" + dayKey(year, month, day);
        store->SetInt(key, readInt(key) + seconds);
    }
}

std::vector<std::string> SettingManager::GetPlayedTypes() {
    return splitList(store->GetString(ActivePlayerKey() + "_PLAYED_TYPES").value_or(""));
}

TypeStats SettingManager::GetTypeStats(const std::string& type) {
    const std::string base = ActivePlayerKey() + "_TYPE_" + type;
    TypeStats s;
    s.Type = type;
    s.Answered = readInt(base + "_ANSWERED");
    s.Right = readInt(base + "_RIGHT");
    s.Wrong = readInt(base + "_WRONG");
    for (const std::string& t : splitList(store->GetString(base + "_TIMES").value_or(""))) {
        int tenths = 0;
        // An item that is not a number within the range is left out, so one damaged entry does not
        // spoil the rest.
        if (ParseIntInRange(t, 0, 1000000, tenths)) s.RecentTenths.push_back(tenths);
    }
    return s;
}

int SettingManager::GetPlaySeconds(int year, int month, int day) {
    return readInt(ActivePlayerKey() + "_PLAY_SECONDS_" + dayKey(year, month, day));
}

int SettingManager::readInt(const std::string& key) {
    return store->GetInt(key).value_or(0);
}

void SettingManager::increment(const std::string& key) {
    // A counter at the top stays there rather than wrapping to the bottom.
    const int value = readInt(key);
    store->SetInt(key, value == std::numeric_limits<int>::max() ? value : value + 1);
}

int SettingManager::GetHighScore(const CourseParam& course_param) {
    return readInt(CourseRecordKey(course_param));
}

int SettingManager::GetCourseClearedCount(const CourseParam& course_param) {
    return readInt(CourseRecordKey(course_param));
}

void SettingManager::SetHightScore(const CourseParam& course_param, int score) {
    store->SetInt(CourseRecordKey(course_param), score);
}

void SettingManager::IncrementCourseClearedCount(const CourseParam& course_param) {
    increment(CourseRecordKey(course_param));
}

// The grade number is stored under the bare player key: 3 gives Third, and a number outside the
// range gives First.
Grade SettingManager::GetLastPlayedGrade() {
    const std::optional<int32_t> stored = store->GetInt(ActivePlayerKey());
    return stored ? ParamTable::IntToGrade(*stored) : Grade::First;
}

int SettingManager::GetLastPlayedCourseIndexInGrade(Grade grade) {
    return readInt(ActivePlayerKey() + "_" + ParamTable::GradeToKey(grade));
}

// Writes two entries: the grade last played, and under that grade's own key the course index, so
// each grade remembers its place when another is played.
void SettingManager::SaveLastPlayedCourseAndGrade(Grade grade, int course_index) {
    const std::string player = ActivePlayerKey();
    store->SetInt(player, ParamTable::GradeToInt(grade));
    store->SetInt(player + "_" + ParamTable::GradeToKey(grade), course_index);
}

int SettingManager::GetLetterStarCount(const std::string& letter) {
    if (letter.empty()) return 0;
    return readInt(ActivePlayerKey() + letter + STARS_SUFFIX);
}

void SettingManager::SetLetterStarCount(const std::string& letter, int stars) {
    store->SetInt(ActivePlayerKey() + letter + STARS_SUFFIX, stars);
    IsCardRecordRelatedDataUpdated = true;
}

int SettingManager::GetTotalStars() {
    return readInt(ActivePlayerKey() + TOTAL_STARS_SUFFIX);
}

// Sets the active player's records to 0 rather than removing them. The total's marker stays, so no
// new sum is made. Names, settings, per-type progress and play seconds are left as they are.
void SettingManager::ClearRecords() {
    for (Grade grade : SCHOOL_GRADES) {
        for (char32_t letter : utf8::Decode(KanjiGradeManager::Instance().GetAllLettersInGrade(grade)))
            SetLetterStarCount(utf8::Encode(letter), 0);
        // Without a course source only the letters can be cleared; the check comes after them for
        // that reason.
        if (!courseListSource) continue;
        for (const CourseEntry& entry : courseListSource(grade))
            store->SetInt(CourseRecordKey(CourseParam{grade, entry.Category, entry}), 0);
    }
    store->SetInt(ActivePlayerKey() + TOTAL_STARS_SUFFIX, 0);
    IsCardRecordRelatedDataUpdated = true;
}

// [SECTION] Counters and flags

int SettingManager::GetAppStartCounter() {
    // The counters and flags from here on have no player key in front, so all players share them.
    return readInt(APP_START_COUNTER);
}
void SettingManager::IncrementAppStartCounter() {
    increment(APP_START_COUNTER);
}
int SettingManager::GetReviewSuggestCounter() {
    return readInt(REVIEW_SUGGEST_COUNTER);
}
void SettingManager::IncrementReviewSuggestCounter() {
    increment(REVIEW_SUGGEST_COUNTER);
}
bool SettingManager::GetNoMoreReviewSuggestFlag() {
    // Only a stored 1 counts as set; an absent key or another number reads as false.
    return readInt(NO_MORE_REVIEW_SUGGEST_FLAG) == 1;
}
void SettingManager::SetNoMoreReviewSuggestFlag() {
    store->SetInt(NO_MORE_REVIEW_SUGGEST_FLAG, 1);
}
bool SettingManager::GetNoMoreOtherAppSuggestFlag() {
    return readInt(NO_MORE_OTHER_APP_SUGGEST_FLAG) == 1;
}
void SettingManager::SetNoMoreOtherAppSuggestFlag() {
    store->SetInt(NO_MORE_OTHER_APP_SUGGEST_FLAG, 1);
}
bool SettingManager::GetNotificationSentFlag() {
    return readInt(NOTIFICATION_SENT) == 1;
}
void SettingManager::SetNotificationSentFlag(bool flag) {
    store->SetInt(NOTIFICATION_SENT, flag ? 1 : 0);
}
int SettingManager::GetCourseClearedDialogOpenedCounter() {
    return readInt(COURSE_CLEARED_D_OPENED_COUNTER);
}
void SettingManager::IncrementCourseClearedDialogOpenedCounter() {
    increment(COURSE_CLEARED_D_OPENED_COUNTER);
}
int SettingManager::GetFirstPlayedYear() {
    return readInt(FIRST_PLAYED_YEAR);
}
void SettingManager::SetFirstPlayedYear(int year) {
    store->SetInt(FIRST_PLAYED_YEAR, year);
}
int SettingManager::GetFirstPlayedMonth() {
    return readInt(FIRST_PLAYED_MONTH);
}
void SettingManager::SetFirstPlayedMonth(int month) {
    store->SetInt(FIRST_PLAYED_MONTH, month);
}
int SettingManager::GetFirstPlayedDay() {
    return readInt(FIRST_PLAYED_DAY);
}
void SettingManager::SetFirstPlayedDay(int day) {
    store->SetInt(FIRST_PLAYED_DAY, day);
}

AdFrequency SettingManager::GetAppOpenAdFrequency() {
    // Both keys must be there; with one alone the pair falls back to 2 and 2, so a stored value is
    // never mixed with a default.
    if (store->HasKey(APP_OPEN_AD_INI_DELAY) && store->HasKey(APP_OPEN_AD_INTERVAL))
        return {readInt(APP_OPEN_AD_INI_DELAY), readInt(APP_OPEN_AD_INTERVAL)};
    return {ParamTable::DEFAULT_INITIAL_DATE_DELAY, ParamTable::DEFAULT_DATE_INTERVAL};
}

// [SECTION] Inspection

std::optional<SettingManager::StoredValue> SettingManager::GetStoredValue(const std::string& key) {
    // Numbers are tried before text, and a key that yields neither gives nullopt, which
    // ListStoredValues leaves out.
    if (std::optional<int32_t> n = store->GetInt(key)) return StoredValue{key, *n};
    if (std::optional<std::string> text = store->GetString(key)) return StoredValue{key, *text};
    return std::nullopt;
}

std::vector<SettingManager::StoredValue> SettingManager::ListStoredValues() {
    std::vector<StoredValue> out;
    for (const std::string& key : store->Keys())
        if (std::optional<StoredValue> value = GetStoredValue(key)) out.push_back(std::move(*value));
    return out;
}

}  // namespace hm
