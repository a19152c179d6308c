/*
 * Reads a list of companion entries from JSON, checks it, and shows it as a card with one button
 * per entry, a tick box row and a close button. The constructor builds the views once;
 * OpenAutomatic and OpenFromMenu refresh the texts, size the card and set the box before opening.
 * Dismiss turns a ticked box into the stored flag. Entries and their buttons sit in two vectors
 * with matching indexes, which relabel relies on.
 */
#include "shell/menu/OtherAppDialog.h"

#include <string_view>

#include "art/Palette.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/platform/Device.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/CheckBox.h"
#include "shell/RoundedButton.h"
#include "shell/menu/MenuArt.h"
#include "shell/menu/StartupRecords.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

constexpr float CARD_WIDTH = 920;
constexpr float ROW_HEIGHT = 200;

bool isWebAddress(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    // As unsigned char, bytes from 0x80 up are large values and pass; as negative signed values
    // they would fall under the c <= ' ' test.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F || c == '"' || c == '\\' || c == '`') return false;
    return true;
}

}  // namespace

std::vector<OtherAppEntry> OtherAppDialog::ParseEntries(const nlohmann::json& json, const std::string& file) {
    std::vector<OtherAppEntry> out;
    const nlohmann::json& list = JsonField::Array(json, "OtherApps", file);
    // More rows than this push the close button off the card's screen.
    if (list.size() > MAX_ENTRIES)
        throw DataError(file + ": OtherApps: " + std::to_string(list.size()) + " entries, more than " +
                        std::to_string(MAX_ENTRIES));
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string context = file + ": OtherApps[" + std::to_string(i) + "]";
        // Key and TitleKey must be present, while a missing Url becomes "" and later gives a
        // disabled button. Rows count from 0, so a fault in the second entry is reported under
        // OtherApps[1].
        OtherAppEntry entry{JsonField::RequireString(list[i], "Key", context),
                            JsonField::RequireString(list[i], "TitleKey", context),
                            JsonField::String(list[i], "Url", context, "")};
        // The system browser is handed the text as it stands: only a web address may reach it,
        // never a local file, another scheme or something that reads as an option.
        if (!entry.Url.empty() && !isWebAddress(entry.Url))
            throw DataError(context + ".Url: \"" + entry.Url + "\" is not an https:// address");
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<OtherAppEntry> OtherAppDialog::LoadEntries() {
    return ParseEntries(Resources::LoadJson(RESOURCE_NAME), RESOURCE_NAME);
}

OtherAppDialog::OtherAppDialog(Device& d, std::vector<OtherAppEntry> list)
    : Dialog("OtherAppDialog"), device(d), entries(std::move(list)) {
    card = &AddShadeAndCard(56);
    layout(true);

    title = &card->AddChild<Label>("Title");
    title->Place({0.5f, 0}, {0.5f, 0}, {0, 50}, {CARD_WIDTH - 120, 110});
    title->BestFit = true;
    title->MaxSize = 64;
    title->TextColor = BROWN;

    float y = 190;
    const Color faces[] = {SKY, LEAF, GRAPE, CORAL};
    for (size_t i = 0; i < entries.size(); ++i) {
        // The click handler below captures a copy of this, so it does not depend on the loop
        // variable's lifetime.
        const OtherAppEntry entry = entries[i];
        // The four faces repeat: a fifth entry is SKY again.
        RoundedButton& b = card->AddChild<RoundedButton>("OtherApp_" + entry.Key, "", faces[i % 4]);
        b.Place({0.5f, 0}, {0.5f, 0}, {0, y}, {CARD_WIDTH - 120, 160});
        b.Roundness = 0.35f;
        b.Caption->TextColor = Color::White();
        b.SetCaptionAnchors({0.24f, 0.08f}, {0.94f, 0.84f});
        const bool web = entry.Key == "WEB_VERSION";
        b.SetIcon(
            [web](ShapeBuilder& sb, const Rect& r, const Color& tint) {
                if (web)
                    MenuArt::PaintBrowser(sb, r, tint);
                else
                    MenuArt::PaintPencilSheet(sb, r, tint);
            },
            {0.04f, 0.1f}, {0.2f, 0.84f});
        if (entry.Url.empty()) {
            b.DisableInteraction();
        } else {
            b.OnClickedHandler = [this, entry] {
                Log::Info("Opening " + entry.Key + ": " + entry.Url);
                device.OpenUrl(entry.Url);
            };
        }
        entryButtons.push_back(&b);
        y += ROW_HEIGHT;
    }

    // y now stands one row below the last entry's top: 190 + 2 * 200 = 590 for two entries.
    NoMoreRow = &card->AddChild<View>("NoMoreRow");
    NoMoreRow->Place({0.5f, 0}, {0.5f, 0}, {0, y}, {CARD_WIDTH - 120, 120});
    NoMoreCheckBox = &NoMoreRow->AddChild<CheckBox>("NoMoreCheckBox");
    NoMoreCheckBox->Place({0, 0.5f}, {0, 0.5f}, {20, 0}, {90, 90});
    noMoreLabel = &NoMoreRow->AddChild<Label>("NoMoreLabel");
    noMoreLabel->AnchorMin = {0, 0};
    noMoreLabel->AnchorMax = {1, 1};
    noMoreLabel->OffsetMin = {140, 0};
    noMoreLabel->H = HAlign::Left;
    noMoreLabel->BestFit = true;
    noMoreLabel->MaxSize = 46;
    noMoreLabel->TextColor = BROWN;

    CloseButton = &card->AddChild<RoundedButton>("CloseButton", "", KEY_FACE);
    CloseButton->Place({0.5f, 1}, {0.5f, 1}, {0, -50}, {420, 150});
    CloseButton->OnClickedHandler = [this] { Dismiss(); };
    // Comes last because relabel writes to the title, the entry buttons, the box label and the
    // close button.
    relabel();
}

void OtherAppDialog::relabel() {
    MenuStringManager& strings = MenuStringManager::Instance();
    title->SetText(strings.GetString("OTHER_APPS_TITLE"));
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string caption = strings.GetString(entries[i].TitleKey);
        if (entries[i].Url.empty()) caption += "\n" + strings.GetString("COMING_SOON");
        entryButtons[i]->Caption->SetText(caption);
    }
    noMoreLabel->SetText(strings.GetString("NO_MORE_SUGGEST"));
    CloseButton->Caption->SetText(strings.GetString("CLOSE"));
}

void OtherAppDialog::layout(bool withNoMoreRow) {
    // The card holds the title, the entries, the box row when shown, and the close button.
    const float height =
        190 + ROW_HEIGHT * static_cast<float>(entries.size()) + (withNoMoreRow ? 140 : 0) + 220;
    // Two entries give 190 + 400 + 140 + 220 = 950 with the box row and 810 without. The close
    // button is anchored to the card's bottom edge, so it follows the change.
    card->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {CARD_WIDTH, height});
}

void OtherAppDialog::OpenAutomatic() {
    relabel();
    layout(true);
    NoMoreRow->SetActive(true);
    // Dismiss reads the box, so a tick from an earlier opening must not carry over.
    NoMoreCheckBox->TurnOff();
    Open();
}

void OtherAppDialog::OpenFromMenu() {
    relabel();
    layout(false);
    NoMoreRow->SetActive(false);
    // The row is hidden here, yet Dismiss still reads the box. Mirroring the stored flag keeps an
    // old tick from setting it by accident.
    if (records && records->GetNoMoreOtherAppSuggestFlag())
        NoMoreCheckBox->TurnOn();
    else
        NoMoreCheckBox->TurnOff();
    Open();
}

void OtherAppDialog::Dismiss() {
    // An empty box leaves the stored flag as it was; it does not clear it. With no records
    // attached the choice is dropped and the dialog just closes.
    if (NoMoreCheckBox->IsOn() && records) records->SetNoMoreOtherAppSuggestFlag();
    Close();
}

}  // namespace hm
