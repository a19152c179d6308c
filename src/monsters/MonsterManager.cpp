/*
 * Keeps the level steps and the rig name of each monster, and answers from a score whether it has
 * hatched, which level it has and how its skeleton should look. The constructor reads the level
 * table and gives every step a score threshold; the queries then compare scores with these, unless
 * ParamTable forces a level or overwrites the hatch threshold. Creating a view and applying a step
 * are separate: a view starts in its rig's own look, and the caller applies the step for the score
 * to its skeleton. One shared instance is built on first use and can be dropped or replaced.
 */
#include "monsters/MonsterManager.h"

#include <cctype>
#include <filesystem>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonView.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

// Instance, Reload and Install all work on this one slot. As a function-local static it is
// initialised on the first call, so it does not depend on the order in which other globals are set
// up.
std::unique_ptr<MonsterManager>& instanceSlot() {
    static std::unique_ptr<MonsterManager> instance;
    return instance;
}

// A missing key and an explicit null both mean "not set", which is different from an empty string.
// Anything else that is not a string throws, with the path to the field in the message.
std::optional<std::string> optionalString(const nlohmann::json& object, const char* key,
                                          const std::string& context) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw DataError(context + "." + key + ": expected a string or null");
    return it->get<std::string>();
}

// Group keys share the rig named after the group; the others have a rig of their own.
std::vector<std::pair<std::string, std::string>> buildTemplateKeys() {
    // Listed here as rig and then its keys; the result is turned round to one (key, rig) pair per
    // monster.
    const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
        {"BoarSoldier", {"BOAR_SOLDIER_RED", "BOAR_SOLDIER_YELLOW", "BOAR_SOLDIER_GREEN"}},
        {"Golem", {"GOLEM_WOOD", "GOLEM_CRYSTAL", "GOLEM_ROCK"}},
        {"Turtle", {"TURTLE_VAULT", "TURTLE_CURRY"}},
        {"Dragon", {"DRAGON_DARK", "DRAGON_LIGHT"}},
        {"Chimera", {"CHIMERA_SNAKE", "CHIMERA_FIRE", "CHIMERA_WATER"}},
        {"Frog", {"FROG_LORD", "FROG_SAMURAI"}},
        {"Ranger", {"RANGER_ADDITION", "RANGER_SUBTRACTION", "RANGER_DIVISION", "RANGER_MULTIPLICATION"}},
        {"SchoolBag", {"SCHOOL_BAG_BOY", "SCHOOL_BAG_GIRL"}},
        {"Cat", {"CAT_KNIGHT", "CAT_WIZARD"}},
        {"Lava", {"LAVA_RED", "LAVA_GREEN"}},
        {"Skeleton", {"SKELETON_DEATH", "SKELETON_KNIGHT"}},
        {"TechKnight", {"KNIGHT_AI", "KNIGHT_PLASMA", "KNIGHT_MAGNET"}},
        {"Raptor", {"RAPTOR_EMERALD", "RAPTOR_RUBY", "RAPTOR_SAPPHIRE"}},
        {"WalkingDragon", {"WALKING_DRAGON_FRUIT", "WALKING_DRAGON_BALL"}},
        {"Fortress", {"FORTRESS_CHICKEN", "FORTRESS_CROW"}},
        {"Gumi", {"GUMI_COLA", "GUMI_SODA"}},
        {"Weapon", {"WEAPON_DOLPHIN", "WEAPON_SHARK"}},
        {"Wyvern", {"WYVERN_GREEN", "WYVERN_BLUE", "WYVERN_ORANGE"}},
        {"SolidDragon", {"SOLID_DRAGON_CASTLE", "SOLID_DRAGON_WOOD"}},
        {"Snake", {"SNAKE_RED", "SNAKE_GREEN"}},
        {"Beetle", {"BEETLE_KABUTO", "BEETLE_KUWAGATA"}},
        {"Plush", {"PLUSH_PINK", "PLUSH_DARK"}},
    };
    // The rig name is derived from the spelling of these keys, odd spellings included:
    // "WATER_MELON" asks for "WaterMelon". Renaming a key therefore also changes the rig that is
    // loaded, and the level table and the names look the monster up by the same key.
    const std::vector<std::string> own = {"BIRD_MAN",
                                          "CAPTAIN_OCTOPUS",
                                          "FOOD_DEVIL",
                                          "KANGAROO_BOXER",
                                          "BISON_BOXER",
                                          "GOBLIN",
                                          "JACKAL_KNIGHT",
                                          "SCIENCE_TOOL",
                                          "HUMAN_MODEL",
                                          "SHAPE_DRAGON",
                                          "SHAPE_UNICORN",
                                          "WIND_SPIRIT",
                                          "PIG_BAT",
                                          "DOG",
                                          "SEAHORSE",
                                          "GOLD_TIGER",
                                          "HARPY",
                                          "MUMMY_WARRIOR",
                                          "HEDGEHOG",
                                          "BLACKBOARD_MONSTER",
                                          "TRAFFIC_SIGN",
                                          "MEDUSA",
                                          "FLOWER_FAIRY",
                                          "WATER_MELON",
                                          "SALAMANDER",
                                          "YETI",
                                          "SLIME",
                                          "ROCK_GOLEM",
                                          "SHADOW",
                                          "PIRATE_SKELETON",
                                          "FLOATING",
                                          "FLOWER_DRAGON",
                                          "RABBIT",
                                          "TREE",
                                          "WOLF",
                                          "BAT",
                                          "PLANET",
                                          "HUNGRY_FLOWER",
                                          "CRAB",
                                          "FIRE_TURTLE",
                                          "BLOCK",
                                          "MUSHROOM",
                                          "GHOST",
                                          "BOOK",
                                          "KNIGHT",
                                          "OX",
                                          "ARMORED_BEETLE",
                                          "BOWL",
                                          "CHAIR_MAN",
                                          "CHALK",
                                          "CHERRY_BLOSSOM",
                                          "DUSTY_BOX",
                                          "PENCIL",
                                          "PIANO",
                                          "TAP",
                                          "GRASHOPPER",
                                          "FLOWER_LADY",
                                          "DUCK",
                                          "MANTIS",
                                          "LAMP",
                                          "CLOCK",
                                          "WATERING_CAN",
                                          "MAMMOTH",
                                          "FLYING_DINASOUR",
                                          "BUCKET",
                                          "SCISSORS",
                                          "ARMORED_RABBIT",
                                          "WEIGHT",
                                          "MOUSE",
                                          "BACKPACK",
                                          "ROLLER",
                                          "HELMET_TURTLE",
                                          "ERASER"};
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& [rig, members] : groups)
        for (const std::string& key : members) keys.emplace_back(key, rig);
    for (const std::string& key : own) {
        // "HUNGRY_FLOWER" → "HungryFlower"
        std::string rig;
        // Starts true so the first letter keeps its capital. Each underscore is dropped and sets
        // it again for the letter that follows.
        bool upper = true;
        for (char c : key) {
            if (c == '_') {
                upper = true;
                continue;
            }
            // std::tolower is undefined for negative values, which a plain char can hold, hence
            // the cast.
            rig += upper ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            upper = false;
        }
        keys.emplace_back(key, rig);
    }
    return keys;
}

}  // namespace

// If loading or parsing throws, the slot stays empty, so the error reaches the caller and the next
// call tries again.
MonsterManager& MonsterManager::Instance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<MonsterManager>(Resources::LoadJson(TABLE_RESOURCE), TABLE_RESOURCE);
    return *slot;
}

// Only drops the instance; the table is read again at the next Instance call. References and entry
// pointers taken from the old manager are invalid from here on.
void MonsterManager::Reload() {
    instanceSlot().reset();
}

// Takes ownership and destroys the manager installed before, so references to that one must no
// longer be used. The argument must not be null, since it is dereferenced for the return value.
MonsterManager& MonsterManager::Install(std::unique_ptr<MonsterManager> manager) {
    instanceSlot() = std::move(manager);
    return *instanceSlot();
}

// Built once and kept for the rest of the program, so callers may hold on to the reference.
const std::vector<std::pair<std::string, std::string>>& MonsterManager::TemplateKeys() {
    static const auto keys = buildTemplateKeys();
    return keys;
}

// Spreads the thresholds evenly from start to maxThreshold, one per step, in step order. From 10
// to 15 over 3 steps the distance is 2.5, the offsets are 0, 2.5 and 5, and the result is 10, 12,
// 15.
std::vector<int> MonsterManager::ComputeThresholds(int start, int maxThreshold, size_t stepCount) {
    std::vector<int> thresholds;
    if (stepCount == 0) return thresholds;
    // With a single step there is no distance to spread, and the division below would be by zero.
    if (stepCount == 1) return {start};
    // Single precision on purpose: the shipped tables were tuned against these exact values, which
    // differ from double precision now and then (20 → 51 over 8 steps ends on 50, not 51).
    const float step = static_cast<float>(maxThreshold - start) / static_cast<float>(stepCount - 1);
    for (size_t b = 0; b < stepCount; ++b) {
        // Multiplied afresh for each step rather than summed up, so rounding errors do not pile
        // up. The sum gives other values now and then, and thresholds would move with it.
        const float offset = step * static_cast<float>(b);
        // The cast cuts the fraction off and does not round: an offset of 2.5 adds 2.
        thresholds.push_back(start + static_cast<int>(offset));
    }
    return thresholds;
}

// Any malformed row throws a DataError naming its position, so a manager either holds the whole
// table or does not come into being. The overwritten hatch threshold is worked into the step
// thresholds here, while GetHatchThreshold reads it at each call; after changing it, rebuild the
// manager so the two agree.
MonsterManager::MonsterManager(const nlohmann::json& table, const std::string& file) {
    if (!table.is_object()) throw DataError(file + ": expected an object");
    const ParamTable& params = ParamTable::Instance();
    const nlohmann::json& entries = JsonField::Array(table, "MonsterTransformEntries", file);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string context = file + ": MonsterTransformEntries[" + std::to_string(i) + "]";
        const nlohmann::json& e = entries[i];
        if (!e.is_object()) throw DataError(context + ": expected an object");
        MonsterTransformEntry entry;
        entry.MonsterName = JsonField::RequireString(e, "MonsterName", context);
        entry.BaseScale = JsonField::Float(e, "BaseScale", context, 1.0f);
        entry.HatchThreshold = JsonField::Int(e, "HatchThreshold", context, FALLBACK_HATCH_THRESHOLD);
        // Without a MaxThreshold the range is empty, so unless the start is overwritten all steps
        // share the hatch threshold and the last look is reached on hatching.
        entry.MaxThreshold = JsonField::Int(e, "MaxThreshold", context, entry.HatchThreshold);
        const nlohmann::json& steps = JsonField::Array(e, "TransformEntries", context);
        for (size_t s = 0; s < steps.size(); ++s) {
            const std::string stepContext = context + ".TransformEntries[" + std::to_string(s) + "]";
            const nlohmann::json& st = steps[s];
            if (!st.is_object()) throw DataError(stepContext + ": expected an object");
            TransformEntry step;
            step.Skin = optionalString(st, "Skin", stepContext);
            step.Slot = optionalString(st, "Slot", stepContext);
            step.Attachment = optionalString(st, "Attachment", stepContext);
            step.Bone = optionalString(st, "Bone", stepContext);
            step.Scale = JsonField::Float(st, "Scale", stepContext, 1.0f);
            entry.TransformEntries.push_back(std::move(step));
        }
        const int start =
            params.OverwriteHatchThreshold ? params.HatchThresholdToOverwrite : entry.HatchThreshold;
        const std::vector<int> thresholds =
            ComputeThresholds(start, entry.MaxThreshold, entry.TransformEntries.size());
        // ComputeThresholds returns exactly one value per step, and none for an entry without
        // steps, so the index fits both lists.
        for (size_t s = 0; s < thresholds.size(); ++s) entry.TransformEntries[s].Threshold = thresholds[s];
        // Refused loudly, because emplace would otherwise keep the first row and drop the second
        // without a word.
        if (monsterTransformEntryTable.count(entry.MonsterName))
            throw DataError(context + ".MonsterName: duplicate monster key \"" + entry.MonsterName + "\"");
        // The key is copied out before the entry is moved, so it cannot be read from an entry that
        // has already been emptied.
        std::string key = entry.MonsterName;
        monsterTransformEntryTable.emplace(std::move(key), std::move(entry));
    }
    // The rig names come from the built-in list and not from the file, so a monster without a row
    // in the level table still has a rig to show.
    for (const auto& [key, rig] : TemplateKeys()) monsterTemplateTable.emplace(key, rig);
}

// The pointer leads into this manager's own table and is valid only as long as the manager; null
// means the key has no row.
const MonsterTransformEntry* MonsterManager::FindEntry(const std::string& key) const {
    auto it = monsterTransformEntryTable.find(key);
    return it == monsterTransformEntryTable.end() ? nullptr : &it->second;
}

// Both an unknown key and an unusable rig fall back to "Slime" with a log line. The fallback
// itself is not guarded: if "Slime" cannot be loaded either, the exception goes on to the caller.
std::shared_ptr<const SkeletonData> MonsterManager::GetMonsterTemplate(const std::string& key) const {
    auto it = monsterTemplateTable.find(key);
    if (it == monsterTemplateTable.end()) {
        Log::Error("Monster template not found for key:" + key);
        return SkeletonData::Load("Slime");
    }
    // Rigs load once and are cached; a broken or missing rig file must not stop a play that was
    // about to show its monster, so it shows the fallback and says why.
    try {
        return SkeletonData::Load(it->second);
    } catch (const DataError& e) {
        Log::Error("Monster rig for key " + key + " cannot be used: " + e.what());
        return SkeletonData::Load("Slime");
    }
}

std::unique_ptr<SkeletonView> MonsterManager::CreateMonsterView(const std::string& key) const {
    return CreateMonsterView(GetMonsterTemplate(key), key);
}

// Needs no table, so it also serves callers that already hold a rig; the key only goes into the
// view's name. A rig without "Idle" still yields a view, just with no animation set here.
std::unique_ptr<SkeletonView> MonsterManager::CreateMonsterView(std::shared_ptr<const SkeletonData> rig,
                                                                const std::string& key) {
    auto view = std::make_unique<SkeletonView>(std::move(rig), "Monster_" + key);
    if (view->GetSkeleton().Data().FindAnimation("Idle")) view->GetSkeleton().SetAnimation(0, "Idle", true);
    return view;
}

// The overwrite is tested before the lookup, so it applies to every key, even one without a row,
// and nothing is logged then.
int MonsterManager::GetHatchThreshold(const std::string& key) const {
    const ParamTable& params = ParamTable::Instance();
    if (params.OverwriteHatchThreshold) return params.HatchThresholdToOverwrite;
    if (const MonsterTransformEntry* entry = FindEntry(key)) return entry->HatchThreshold;
    Log::Error("Transform entry not found for monster:" + key);
    return FALLBACK_HATCH_THRESHOLD;
}

bool MonsterManager::IsMonsterHatched(const CourseParam& course, int score) const {
    const ParamTable& params = ParamTable::Instance();
    // A forced level of 1 or more counts as hatched at any score. Otherwise the score decides, and
    // reaching the threshold exactly is enough.
    if (params.IsForceMonsterLevel && params.ForcedMonsterLevel > 0) return true;
    return score >= GetHatchThreshold(course.CourseEntry.Monster);
}

// Gives 0 before hatching and then the number of steps whose threshold the score has reached. With
// thresholds 20, 30 and 40, a score of 29 gives 1 and 30 gives 2; from 40 on no step stops the
// loop and the result is MAX_LEVEL, not the step count. A forced level is returned as it is,
// without a range check.
int MonsterManager::GetMonsterLevel(const CourseParam& course, int score) const {
    const ParamTable& params = ParamTable::Instance();
    if (params.IsForceMonsterLevel) return params.ForcedMonsterLevel;
    if (!IsMonsterHatched(course, score)) return 0;
    const MonsterTransformEntry* entry = FindEntry(course.CourseEntry.Monster);
    // A hatched monster without steps (no entry) stays at the first level.
    if (!entry) return 1;
    int level = 0;
    // Stopping at the first step above the score relies on thresholds that do not fall from step
    // to step. The first one equals the hatch threshold, so a monster that has hatched passes at
    // least that step.
    for (const TransformEntry& step : entry->TransformEntries) {
        if (step.Threshold > score) return level;
        ++level;
    }
    return MAX_LEVEL;
}

float MonsterManager::GetBaseScale(const std::string& key) const {
    if (const MonsterTransformEntry* entry = FindEntry(key)) return entry->BaseScale;
    Log::Error("Transform entry not found for monster:" + key);
    return 1.0f;
}

// Returns a copy, so the result stays usable after the manager is replaced. Nothing is returned
// for an unknown key or when no step has been reached.
std::optional<TransformEntry> MonsterManager::SelectTransformEntry(const std::string& key, int score) const {
    const MonsterTransformEntry* entry = FindEntry(key);
    if (!entry) return std::nullopt;
    const ParamTable& params = ParamTable::Instance();
    const TransformEntry* chosen = nullptr;
    if (params.IsForceMonsterLevel) {
        // Forced levels count from 1 while the list counts from 0. Level 0 or one past the last
        // step selects nothing; it is not clamped to the nearest step.
        const int position = params.ForcedMonsterLevel;
        if (position >= 1 && position <= static_cast<int>(entry->TransformEntries.size()))
            chosen = &entry->TransformEntries[static_cast<size_t>(position - 1)];
    } else {
        // The last step reached wins: with thresholds 20, 30 and 40 a score of 35 picks the
        // second. Where steps share a threshold, the later one is taken.
        for (const TransformEntry& step : entry->TransformEntries)
            if (step.Threshold <= score) chosen = &step;
    }
    if (!chosen) return std::nullopt;
    return *chosen;
}

std::optional<TransformEntry> MonsterManager::ApplyTransformToMonsterAnimaton(const std::string& key,
                                                                              Skeleton& skeleton,
                                                                              int score) const {
    // SelectTransformEntry answers an unknown key and a score below the first step in the same
    // way, so the key is tested here first and only the unknown one is logged.
    if (!FindEntry(key)) {
        Log::Error("transform entry not found for monster:" + key);
        return std::nullopt;
    }
    std::optional<TransformEntry> chosen = SelectTransformEntry(key, score);
    if (chosen) ApplyTransformEntry(*chosen, skeleton);
    return chosen;
}

// Fields that are not set leave their part of the skeleton alone, and an attachment is swapped
// only when slot and attachment are both given.
void MonsterManager::ApplyTransformEntry(const TransformEntry& entry, Skeleton& skeleton) {
    if (entry.Slot && entry.Attachment) skeleton.SetAttachment(*entry.Slot, *entry.Attachment);
    // The display applies the step on every hit; multiplying each time would blow the bone up, so the
    // step sets the bone's factor to Scale and applying it again changes nothing.
    if (entry.Bone) {
        // Dividing by the current factor turns the multiplication into an assignment: a factor of
        // 1.2 and a Scale of 1.5 multiply by 1.25 and end at 1.5, and the next call multiplies by
        // 1. The test for 0 avoids dividing by it.
        const float current = skeleton.BoneScaleFactor(*entry.Bone).X;
        skeleton.MultiplyBoneScale(*entry.Bone, current != 0 ? entry.Scale / current : entry.Scale);
    }
    if (entry.Skin) {
        skeleton.SetSkin(*entry.Skin);
        skeleton.SetSlotsToSetupPose();
    }
}

}  // namespace hm
