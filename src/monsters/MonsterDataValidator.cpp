/*
 * Cross-checks the monster keys, the level table, the names and the rigs, and collects a message
 * for each mismatch instead of stopping at the first. Both tables are indexed by key, then every
 * monster is taken through its rig, its names and its level steps, and table entries left without
 * a monster are reported last. A rig that fails to load becomes one of the messages, while a
 * DataError from loading the shipped tables ends the check with a single message.
 */
#include "monsters/MonsterDataValidator.h"

#include <map>
#include <set>

#include "core/Resources.h"
#include "core/Utf8.h"
#include "engine/skeleton/SkeletonData.h"
#include "monsters/MonsterManager.h"

namespace hm {
namespace {

// The same resource the name manager reads; the monster layer does not reach up into the text layer.
constexpr const char* NAMES_RESOURCE = "Common/monster_names";

// A missing key, a null and a value of another type all give an empty string, so the checks below
// treat them alike as "not set".
std::string text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The attachment counts as present if any skin of the rig has it for this slot, whichever skin the
// step itself selects.
bool hasAttachment(const SkeletonData& rig, int slot, const std::string& name) {
    for (const SkinData& skin : rig.Skins) {
        auto it = skin.Attachments.find(slot);
        if (it != skin.Attachments.end() && it->second.count(name)) return true;
    }
    return false;
}

}  // namespace

// One character outside the two blocks fails the whole name, so kanji, Latin letters, digits and
// spaces are refused. An empty name is not kana either; Validate tests for that first to give it a
// message of its own.
bool MonsterDataValidator::IsKanaOnly(const std::string& utf8) {
    const std::vector<char32_t> cps = utf8::Decode(utf8);
    if (cps.empty()) return false;
    for (char32_t c : cps) {
        const bool hiragana = c >= 0x3041 && c <= 0x309F;
        const bool katakana = c >= 0x30A0 && c <= 0x30FF;  // includes ー and ・
        if (!hiragana && !katakana) return false;
    }
    return true;
}

std::vector<std::string> MonsterDataValidator::Validate(
    const std::vector<std::pair<std::string, std::string>>& keys, const nlohmann::json& table,
    const nlohmann::json& names, const RigLoader& loadRig) {
    std::vector<std::string> problems;
    // The maps point into the caller's JSON and copy nothing. A row without a usable key is filed
    // under the empty string, and of two rows with the same key the later one is checked.
    std::map<std::string, const nlohmann::json*> entries;
    if (table.contains("MonsterTransformEntries") && table["MonsterTransformEntries"].is_array())
        for (const nlohmann::json& e : table["MonsterTransformEntries"]) entries[text(e, "MonsterName")] = &e;
    std::map<std::string, const nlohmann::json*> nameEntries;
    if (names.contains("MonsterNameEntries") && names["MonsterNameEntries"].is_array())
        for (const nlohmann::json& e : names["MonsterNameEntries"]) nameEntries[text(e, "Key")] = &e;

    std::set<std::string> known;
    std::map<std::string, std::shared_ptr<const SkeletonData>> rigs;
    for (const auto& [key, rigName] : keys) {
        known.insert(key);
        const std::string at = "monster " + key + ": ";
        // Keys of a group share a rig, so each rig is loaded once. A failure is stored as null,
        // which reports it only under the first key that uses it.
        if (!rigs.count(rigName)) {
            try {
                rigs[rigName] = loadRig(rigName);
            } catch (const DataError& e) {
                rigs[rigName] = nullptr;
                problems.push_back(at + "rig " + rigName + " does not load: " + e.what());
            }
        }
        const std::shared_ptr<const SkeletonData> rig = rigs[rigName];
        if (rig && !rig->FindAnimation("Idle"))
            problems.push_back(at + "rig " + rigName + " has no \"Idle\"");

        auto name = nameEntries.find(key);
        if (name == nameEntries.end()) {
            problems.push_back(at + "no name");
        } else {
            if (text(*name->second, "en").empty()) problems.push_back(at + "no English name");
            const std::string jp = text(*name->second, "jp");
            if (jp.empty())
                problems.push_back(at + "no Japanese name");
            else if (!IsKanaOnly(jp))
                problems.push_back(at + "Japanese name \"" + jp + "\" is not all kana");
        }

        auto found = entries.find(key);
        if (found == entries.end()) {
            problems.push_back(at + "no entry in the level table");
            continue;
        }
        const nlohmann::json& entry = *found->second;
        const int hatch = entry.value("HatchThreshold", MonsterManager::FALLBACK_HATCH_THRESHOLD);
        // Defaults to the hatch threshold, as MonsterManager does, so a table without MaxThreshold
        // does not trigger the message below.
        const int maxThreshold = entry.value("MaxThreshold", hatch);
        if (maxThreshold < hatch) problems.push_back(at + "MaxThreshold is below HatchThreshold");
        const nlohmann::json steps = entry.value("TransformEntries", nlohmann::json::array());
        if (steps.size() < 2) problems.push_back(at + "fewer than two level steps");
        // The checks above need only the tables and run even when the rig failed to load; those
        // below look inside the rig.
        if (!rig) continue;
        for (size_t s = 0; s < steps.size(); ++s) {
            const std::string step = at + "step " + std::to_string(s + 1) + ": ";
            const std::string skin = text(steps[s], "Skin"), slot = text(steps[s], "Slot"),
                              attachment = text(steps[s], "Attachment"), bone = text(steps[s], "Bone");
            if (!skin.empty() && !rig->FindSkin(skin))
                problems.push_back(step + "no skin " + skin + " in " + rigName);
            if (!bone.empty() && rig->FindBone(bone) < 0)
                problems.push_back(step + "no bone " + bone + " in " + rigName);
            // The attachment is looked up only once its slot is known to exist, so a misspelt slot
            // gives one message and not two.
            if (!slot.empty()) {
                const int index = rig->FindSlot(slot);
                if (index < 0)
                    problems.push_back(step + "no slot " + slot + " in " + rigName);
                else if (!attachment.empty() && !hasAttachment(*rig, index, attachment))
                    problems.push_back(step + "no attachment " + attachment + " for slot " + slot + " in " +
                                       rigName);
            } else if (!attachment.empty()) {
                // ApplyTransformEntry swaps an attachment only when the slot is set too, so such a
                // step would leave the attachment unchanged.
                problems.push_back(step + "attachment " + attachment + " without a slot");
            }
        }
    }
    for (const auto& [key, entry] : entries)
        if (!known.count(key)) problems.push_back("level table: " + key + " is not a monster key");
    return problems;
}

std::vector<std::string> MonsterDataValidator::ValidateShipped() {
    try {
        return Validate(MonsterManager::TemplateKeys(), Resources::LoadJson(MonsterManager::TABLE_RESOURCE),
                        Resources::LoadJson(NAMES_RESOURCE),
                        [](const std::string& rig) { return SkeletonData::Load(rig); });
    } catch (const DataError& e) {
        return {std::string("monster data: ") + e.what()};
    }
}

}  // namespace hm
