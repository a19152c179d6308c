/*
 * Builds the settings screen and ties its rows to SettingManager, which holds the values. A
 * setting row shows its current value and opens a selection list; choosing there writes the value
 * to the store, marks the button and closes the list. The name row cleans the typed text before
 * storing it, and the clear button asks through the shared confirm dialog first. Rows read the
 * store again through SyncToSettings whenever the panel starts to show. Lists and the length
 * warning are made on first use and then kept.
 */
#include "shell/menu/SettingPanel.h"

#include <algorithm>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/TextEntry.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/ConfirmDialog.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "shell/SoundButton.h"
#include "shell/SoundEffectManager.h"
#include "shell/YesNoDialog.h"
#include "shell/menu/PressAndHoldButton.h"
#include "text/MenuStringManager.h"
#include "text/TextTranslator.h"

namespace hm {
namespace {

// [SECTION] Look

constexpr float ROW_HEIGHT = 158;
constexpr float ROW_GAP = 30;
constexpr float ROW_WIDTH = 960;
constexpr float HEADER_HEIGHT = 240;
constexpr float CAPTION_SIZE = 54;
// The entry accepts a little more than a name may hold, so an over-long name can be cut with a
// warning instead of keys silently doing nothing.
constexpr int ENTRY_MAX_CHARACTERS = 16;

// Makes a label whose text may shrink to fit, but to no less than half its given size: 54 goes
// down to 27.
Label& label(View& parent, const char* name, float size, Color color, HAlign h) {
    Label& l = parent.AddChild<Label>(name);
    l.FontSize = size;
    l.TextColor = color;
    l.H = h;
    l.BestFit = true;
    l.MaxSize = size;
    l.MinSize = size * 0.5f;
    return l;
}

ShapeView& card(View& parent, Color fill, float radius, float shadow = 8) {
    ShapeView& c = parent.AddChild<ShapeView>("Card");
    c.Stretch();
    c.FillColor = fill;
    c.Radii = CornerRadii::All(radius);
    c.ShadowSize = shadow;
    return c;
}

// The rows from the top of the contents, each ROW_HEIGHT tall.
void placeRow(View& row, int index, float width = ROW_WIDTH) {
    // Rows repeat every 158 + 30 = 188 units, so index 0 starts at 240 and index 2 at 240 + 376 =
    // 616. The gate in the SettingPanel constructor repeats this sum and has to change with it.
    row.Place({0.5f, 0.0f}, {0.5f, 0.0f},
              {0, HEADER_HEIGHT + static_cast<float>(index) * (ROW_HEIGHT + ROW_GAP)}, {width, ROW_HEIGHT});
}

void paintChevron(ShapeBuilder& b, const Rect& r, const Color& tint) {
    const Vec2 c = r.Center();
    const float s = std::min(r.W, r.H) * 0.22f;
    const Color ink = palette::GREEN * tint;
    // Two strokes meet at the right-hand point, half of s from the centre, and form a ">" shape.
    b.StrokeLine({c.X - s * 0.5f, c.Y - s}, {c.X + s * 0.5f, c.Y}, s * 0.35f, ink);
    b.StrokeLine({c.X + s * 0.5f, c.Y}, {c.X - s * 0.5f, c.Y + s}, s * 0.35f, ink);
}

// A pencil at the entry's end: the box is there to be written in.
void paintPencil(ShapeBuilder& b, const Rect& r, const Color& tint) {
    const float s = std::min(r.W, r.H);
    const Vec2 c = r.Center();
    // A unit vector pointing up and to the right, as y grows downwards. The writing tip lies
    // against it, at the lower left, and the blunt end along it.
    const Vec2 dir{0.7071f, -0.7071f};
    const Vec2 tip{c.X - dir.X * 0.32f * s, c.Y - dir.Y * 0.32f * s};
    const Vec2 body{c.X - dir.X * 0.12f * s, c.Y - dir.Y * 0.12f * s};
    const Vec2 end{c.X + dir.X * 0.36f * s, c.Y + dir.Y * 0.36f * s};
    // With s = 70 the thick body is 14 wide and runs from 8.4 below-left of the centre to 25.2
    // above-right. The butt cap keeps its end square where the thin tip begins.
    b.StrokeLine(body, end, 0.2f * s, palette::KEY_EDGE * tint, LineCap::Butt);
    b.StrokeLine(body, tip, 0.08f * s, palette::BROWN * tint);
}

void paintBackArrow(ShapeBuilder& b, const Rect& r, const Color& tint) {
    const Vec2 c = r.Center();
    const float s = std::min(r.W, r.H) * 0.28f;
    const Color ink = palette::BROWN * tint;
    // The point lies 0.6 s left of the centre and the open ends 0.3 s right of it, giving a "<"
    // shape.
    b.StrokeLine({c.X + s * 0.3f, c.Y - s}, {c.X - s * 0.6f, c.Y}, s * 0.3f, ink);
    b.StrokeLine({c.X - s * 0.6f, c.Y}, {c.X + s * 0.3f, c.Y + s}, s * 0.3f, ink);
}

}  // namespace

// [SECTION] SettingPanel

SettingPanel::SettingPanel() : Panel(NAME) {
    Stretch();
    ShapeView& paper = AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.HidesBelow = true;
    paper.FillColor = palette::PAPER;

    // The title, buttons and rows hang under this one view, so the panel can switch them off
    // together while the paper stays as it is.
    Contents = &AddChild<View>("Contents");
    Contents->Stretch();
    Label& title = label(*Contents, "Title", 80, palette::BROWN, HAlign::Center);
    title.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 50}, {700, 130});
    TextTranslator::Attach(title, SettingPanelModel::TITLE);

    RoundedButton& back = Contents->AddChild<RoundedButton>("BackButton", "", Color::White());
    back.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {40, 50}, {130, 130});
    back.SetIcon(paintBackArrow, {0.2f, 0.15f}, {0.8f, 0.78f});
    back.OnClickedHandler = [] { PanelManager::Instance().GoBack(false); };
    SoundButton& sound = Contents->AddChild<SoundButton>();
    sound.Place({1.0f, 0.0f}, {1.0f, 0.0f}, {-40, 50}, {130, 130});

    int index = 0;
    // The keys decide both which setting rows exist and their order. The running index carries on
    // through the name row, the clear button and the gate, so an extra key moves those down by
    // itself.
    for (const std::string& key : SettingPanelModel::RowKeys()) {
        auto& row = Contents->AddChild<OpenSelectionListButton>(key);
        placeRow(row, index++);
        rows.push_back(&row);
    }
    auto& name = Contents->AddChild<PlayerNameInputField>();
    placeRow(name, index++);
    rows.push_back(&name);
    auto& clear = Contents->AddChild<OpenClearConfirmDialogButton>();
    placeRow(clear, index++, 640);
    // Sets the clear button a little apart from the rows above. With three setting keys it has
    // index 4 and covers 240 + 752 + 30 = 1022 to 1180.
    clear.LocalPosition.Y += 30;

    ParentPageGate = &Contents->AddChild<PressAndHoldButton>("ParentPageGate", "");
    // Placed one index after the clear button. In the same example it starts at 240 + 940 + 20 =
    // 1200, which is 20 below that button.
    ParentPageGate->Place({0.5f, 0.0f}, {0.5f, 0.0f},
                          {0, HEADER_HEIGHT + static_cast<float>(index) * (ROW_HEIGHT + ROW_GAP) + 20},
                          {640, 100});
    // OpenParentPage is looked up when the hold completes, so the owner may set it after the panel
    // has been made.
    ParentPageGate->OnHeld = [this] {
        if (OpenParentPage) OpenParentPage();
    };
    TextTranslator::Attach(ParentPageGate->Caption(), "PARENT_PAGE_GATE");
    // Stays off until onPanelShowing finds OpenParentPage set.
    ParentPageGate->SetActive(false);

    // A child of the panel, not of Contents, so switching the contents off does not switch this
    // off. It is anchored across the full width at the bottom edge.
    BannerPlate = &AddChild<View>("BannerPlate");
    BannerPlate->AnchorMin = {0.0f, 1.0f};
    BannerPlate->AnchorMax = {1.0f, 1.0f};
}

void SettingPanel::SetRowNote(const std::string& settingKey, const std::string& noteKey) {
    // The player name field is in rows too but has no note; the cast passes over it. A key that
    // matches no row changes nothing.
    for (SettingElement* row : rows)
        if (auto* button = dynamic_cast<OpenSelectionListButton*>(row);
            button && button->SettingKey == settingKey)
            button->SetNote(noteKey);
}

void SettingPanel::Start() {
    Panel::Start();
    // If showing has already begun by now, onPanelShowing has switched the contents on and they
    // must stay on.
    if (!IsShowingOrShown()) Contents->SetActive(false);
}

void SettingPanel::panelStart() {
    // The settings panel has its own start step: its rows sync when the store refreshes them.
}

void SettingPanel::onPanelShowing() {
    Panel::onPanelShowing();
    // The rows follow every change while they live; reading again here covers a store that was
    // attached after the panel was made.
    for (SettingElement* row : rows) row->SyncToSettings();
    // Decided anew at each showing: the gate appears if a parent page handler is set by then.
    // Setting one while the panel is open takes effect at the next showing.
    ParentPageGate->SetActive(static_cast<bool>(OpenParentPage));
    Contents->SetActive(true);
}

void SettingPanel::onPanelShown() {
    Panel::onPanelShown();
}

void SettingPanel::onPanelHidden() {
    Panel::onPanelHidden();
    // Done once the panel is hidden, not when hiding begins, so the contents stay visible while it
    // leaves.
    Contents->SetActive(false);
}

// [SECTION] Setting rows

OpenSelectionListButton::OpenSelectionListButton(std::string settingKey)
    : RoundedButton(settingKey, "", Color::White(), false), SettingKey(std::move(settingKey)) {
    Roundness = 0.3f;
    onClickedSound = SoundEffect::None;  // the row plays its own Click2
    Label& caption = AddChild<Label>("SettingName");
    caption.AnchorMin = {0.05f, 0.1f};
    caption.AnchorMax = {0.48f, 0.9f};
    caption.FontSize = caption.MaxSize = CAPTION_SIZE;
    caption.MinSize = CAPTION_SIZE * 0.5f;
    caption.BestFit = true;
    caption.H = HAlign::Left;
    caption.TextColor = palette::BROWN;
    TextTranslator::Attach(caption, SettingKey);
    // The row is split across its width: the setting's name takes 5 to 48 percent, its value 48 to
    // 88, and the chevron 90 to 97.
    SetCaptionAnchors({0.48f, 0.1f}, {0.88f, 0.9f});
    Caption->H = HAlign::Right;
    Caption->MaxSize = CAPTION_SIZE;
    Caption->TextColor = palette::GREEN;
    // Attached without a key here; SyncToSettings supplies it, so that must run before the value
    // can show.
    CurrentSettingTextTranslator = &TextTranslator::Attach(*Caption);
    SetIcon(paintChevron, {0.9f, 0.25f}, {0.97f, 0.75f});
}

void OpenSelectionListButton::SetNote(const std::string& noteKey) {
    // The note label is made on the first call and reused later, even if that first call has an
    // empty key and leaves it hidden.
    if (!Note) {
        Note = &AddChild<Label>("SettingNote");
        Note->AnchorMin = {0.05f, 0.56f};
        Note->AnchorMax = {0.88f, 0.92f};
        Note->FontSize = Note->MaxSize = CAPTION_SIZE * 0.55f;
        Note->MinSize = CAPTION_SIZE * 0.3f;
        Note->BestFit = true;
        Note->H = HAlign::Left;
        Note->TextColor = palette::CORAL_EDGE;
        noteTranslator = &TextTranslator::Attach(*Note);
    }
    const bool shown = !noteKey.empty();
    Note->SetActive(shown);
    if (shown) noteTranslator->SetKey(noteKey);
    // With a note, name and value move up into 4 to 50 percent of the height and the note takes 56
    // to 92. An empty key hides the note and gives them 10 to 90 percent back.
    const float bottom = shown ? 0.5f : 0.9f, top = shown ? 0.04f : 0.1f;
    if (View* name = FindChild("SettingName")) {
        name->AnchorMin.Y = top;
        name->AnchorMax.Y = bottom;
    }
    SetCaptionAnchors({0.48f, top}, {0.88f, bottom});
}

void OpenSelectionListButton::SyncToSettings() {
    // The stored value doubles as the translation key, so a new value of a setting needs a menu
    // text under the same key.
    CurrentSettingTextTranslator->SetKey(SettingManager::Instance().GetValue(SettingKey));
}

void OpenSelectionListButton::OnClicked() {
    PushButton::OnClicked();
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Click2);
    if (!selectionList) {
        // Created on first use under the panel's root, so the list covers the whole screen.
        View* root = this;
        while (root->Parent() && !dynamic_cast<Panel*>(root)) root = root->Parent();
        selectionList = &root->AddChild<SelectionList>(SettingKey);
        // Must follow AddChild, as the frame's layout reads the parent's size, and precede Open,
        // which marks the buttons made here. It runs once per list, so the frame's margin keeps
        // the size of that moment.
        selectionList->Initialize();
    }
    selectionList->Open();
}

// [SECTION] Selection list

SelectionList::SelectionList(std::string settingKey)
    : Dialog("SelectionList_" + settingKey), model(std::move(settingKey)) {
    AddShade();
    SelectionFrame = &AddChild<View>("SelectionFrame");
    ShapeView& frameCard = SelectionFrame->AddChild<ShapeView>("Card");
    // Negative insets let the card reach 36 beyond the frame on each side, leaving a border around
    // the buttons.
    frameCard.Stretch(-36, -36, -36, -36);
    frameCard.FillColor = palette::PAPER;
    frameCard.Radii = CornerRadii::All(48);
    frameCard.ShadowSize = 16;
    // Presses in the gaps between buttons land on the card and not on the shade behind it.
    frameCard.RaycastTarget = true;
    SetPoppingCard(*SelectionFrame);
}

void SelectionList::layoutFrame() {
    // The list fills its parent: its size is the parent's.
    const Vec2 size = Parent() ? Parent()->Size() : Size();
    // The same margin is taken off the top and the bottom: a margin of 0.3 leaves the frame the
    // middle 40 percent of the height.
    const float m = SelectionListModel::FrameMargin(model.NumSelections(), size.X, size.Y);
    SelectionFrame->AnchorMin = {0.15f, m};
    SelectionFrame->AnchorMax = {0.85f, 1.0f - m};
    SelectionFrame->OffsetMin = SelectionFrame->OffsetMax = {};
}

void SelectionList::Initialize() {
    // The model has to read its values first, since the margin and the number of buttons both
    // depend on them.
    model.Initialize(SettingManager::Instance());
    layoutFrame();
    const int n = model.NumSelections();
    selectionButtons.assign(static_cast<size_t>(n), nullptr);
    for (int y = 0; y < n; ++y) {
        // With three values, y = 0 takes index 2 and the band from 0.667 to 1, the lowest; y = 2
        // takes index 0 and the band from 0 to 0.333, the highest.
        const int index = n - 1 - y;  // y = 0 at the bottom, so the first value is at the top
        SelectionButton& b = SelectionFrame->AddChild<SelectionButton>(*this);
        b.SetKey(model.SettingValues()[static_cast<size_t>(index)]);
        // Bands counted from the bottom, in a y-down view.
        b.AnchorMin = {0.0f, 1.0f - static_cast<float>(y + 1) / static_cast<float>(n)};
        b.AnchorMax = {1.0f, 1.0f - static_cast<float>(y) / static_cast<float>(n)};
        // An inset of 8 above and below leaves 16 between neighbouring buttons.
        b.OffsetMin = {16, 8};
        b.OffsetMax = {-16, -8};
        // Stored by value index, not by screen position, because Mark pairs this vector with the
        // model's marks index by index.
        selectionButtons[static_cast<size_t>(index)] = &b;
    }
    initialized = true;
    Mark(SettingManager::Instance().GetValue(model.SettingKey()));
}

void SelectionList::Open() {
    Dialog::Open();
    // The setting may have changed elsewhere since the last opening, so the marks are taken from
    // the store again.
    Mark(SettingManager::Instance().GetValue(model.SettingKey()));
}

void SelectionList::Mark(const std::string& value) {
    const std::vector<bool> marks = model.Marks(value);
    // Stops at the shorter of the two vectors. Before Initialize there are no buttons, and the
    // call does nothing.
    for (size_t i = 0; i < selectionButtons.size() && i < marks.size(); ++i) {
        if (marks[i])
            selectionButtons[i]->EnableCheckMark();
        else
            selectionButtons[i]->DisableCheckMark();
    }
}

void SelectionList::UpdateSetting(const std::string& new_value) {
    // The value goes to the store through the model first; the marks then follow the same text,
    // not a second read.
    model.UpdateSetting(SettingManager::Instance(), new_value);
    Mark(new_value);
}

SelectionButton::SelectionButton(SelectionList& list)
    : RoundedButton("SelectionButton", "", Color::White()), List(&list) {
    Roundness = 0.35f;
    onClickedSound = SoundEffect::None;  // OnSelected plays Click2
    SetCaptionAnchors({0.2f, 0.1f}, {0.92f, 1.0f - EDGE_DEPTH - 0.06f});
    Caption->MaxSize = CAPTION_SIZE;
    Translator = &TextTranslator::Attach(*Caption);
    ShapeView& off = AddChild<ShapeView>("CheckMarkOff");
    // The empty ring and the filled tick share one place and size, and switching between them is
    // what marks a button.
    off.Place({0.06f, 0.45f}, {0.0f, 0.5f}, {}, {64, 64});
    off.Fill = false;
    off.Painter = [](ShapeBuilder& b, const Rect& r, const Color& tint) {
        b.StrokeCircle(r.Center(), r.W * 0.44f, r.W * 0.08f, Color::Hex(0xE8D9C0) * tint);
    };
    ShapeView& on = AddChild<ShapeView>("CheckMarkOn");
    on.Place({0.06f, 0.45f}, {0.0f, 0.5f}, {}, {64, 64});
    on.Fill = false;
    on.Painter = [](ShapeBuilder& b, const Rect& r, const Color& tint) {
        const Vec2 c = r.Center();
        const float s = r.W;
        b.FillCircle(c, s * 0.5f, palette::GREEN * tint);
        const Color white = Color::White() * tint;
        // A short stroke down to the right, then a longer one up to the right; both use the same
        // middle point, so they join into a tick.
        b.StrokeLine({c.X - s * 0.22f, c.Y}, {c.X - s * 0.05f, c.Y + s * 0.17f}, s * 0.1f, white);
        b.StrokeLine({c.X - s * 0.05f, c.Y + s * 0.17f}, {c.X + s * 0.24f, c.Y - s * 0.16f}, s * 0.1f, white);
    };
    CheckMarkOff = &off;
    CheckMarkOn = &on;
    OnClickedHandler = [this] { OnSelected(); };
    // Both drawings exist at this point; this leaves just the empty ring active until Mark
    // decides.
    DisableCheckMark();
}

void SelectionButton::SetKey(const std::string& key) {
    // One value serves as the view's name, the text handed to the store and the translation key.
    // GetKey works back from the name, so renaming the button elsewhere would change its result.
    const std::string value = SelectionListModel::ButtonValue(SettingManager::Instance(), key);
    SetName(value);
    SettingValue = value;
    Translator->SetKey(value);
}

std::string SelectionButton::GetKey() const {
    return SelectionListModel::KeyOf(Name());
}

void SelectionButton::OnSelected() {
    // The value is passed on before the list closes, so code that runs on closing can already read
    // it.
    List->UpdateSetting(SettingValue);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Click2);
    List->Close();
}

void SelectionButton::EnableCheckMark() {
    CheckMarkOn->SetActive(true);
    CheckMarkOff->SetActive(false);
}

void SelectionButton::DisableCheckMark() {
    CheckMarkOn->SetActive(false);
    CheckMarkOff->SetActive(true);
}

bool SelectionButton::IsCheckMarkOn() const {
    // Read from the drawing itself, with no separate flag that could fall out of step.
    return CheckMarkOn->IsActiveSelf();
}

// [SECTION] Player name

PlayerNameInputField::PlayerNameInputField() : View("PlayerNameInputField") {
    ShapeView& face = card(*this, Color::White(), 40);
    Label& caption = label(face, "Caption", CAPTION_SIZE, palette::BROWN, HAlign::Left);
    // In a row 960 wide the caption ends at 960 - 520 = 440 and the entry starts at 460, so they
    // keep 20 apart.
    caption.Stretch(50, 0, 520, 0);
    TextTranslator::Attach(caption, SettingPanelModel::PLAYER_NAME_CAPTION);
    inputField = &face.AddChild<TextEntry>("InputField");
    inputField->Stretch(460, 22, 40, 22);
    inputField->RaycastTarget = true;
    inputField->MaxLength = ENTRY_MAX_CHARACTERS;
    box = &inputField->AddChild<ShapeView>("Box");
    box->Stretch();
    box->FillColor = palette::BLANK_FILL;
    box->Radii = CornerRadii::All(24);
    box->OutlineColor = palette::GREEN;
    shown = &label(*inputField, "Text", CAPTION_SIZE, palette::BROWN, HAlign::Center);
    // The 90 kept free on the right holds the pencil, which needs 70 plus its margin of 16.
    shown->Stretch(16, 0, 90, 0);
    ShapeView& pencil = inputField->AddChild<ShapeView>("Pencil");
    pencil.Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-16, 0}, {70, 70});
    pencil.Fill = false;
    pencil.Painter = paintPencil;
    // The entry holds the text and this label draws it, so each change of the display has to be
    // copied over.
    inputField->OnDisplayChanged.Connect([this] { shown->Text = inputField->DisplayText(); });
    // The end of editing is where a name gets cleaned and stored; until then the typed text stays
    // in the entry.
    inputField->OnEndEdit.Connect([this](const std::string&) { DisplayText(); });
}

void PlayerNameInputField::Start() {
    inputField->SetText(SettingManager::Instance().GetActivePlayerName());
    shown->Text = inputField->DisplayText();
}

void PlayerNameInputField::SyncToSettings() {
    if (!inputField || inputField->IsFocused()) return;  // never overwrite what is being typed
    inputField->SetText(SettingManager::Instance().GetActivePlayerName());
    shown->Text = inputField->DisplayText();
}

void PlayerNameInputField::DisplayText() {
    Log::Info("input name:" + inputField->Text());
    // The limit comes from ParamTable, while the entry has its own, fixed at 16 characters. If the
    // table allows 10, a name of 12 can be typed and is reported as too long here.
    const CleanedName name =
        CleanPlayerName(inputField->Text(), ParamTable::Instance().NumMaxCharactersInName);
    if (name.WasTooLong) openWarning();
    // The cleaned name goes back into the entry and the same text goes to the store, so the screen
    // and the store agree even after a cut.
    inputField->SetText(name.Name);
    shown->Text = inputField->DisplayText();
    SettingManager::Instance().SetActivePlayerName(name.Name);
}

void PlayerNameInputField::openWarning() {
    if (!warningDialog) {
        // Climbs to the nearest panel, or to the topmost view if there is none, so the warning is
        // not a child of this small row. The dialog is kept for later warnings.
        View* root = this;
        while (root->Parent() && !dynamic_cast<Panel*>(root)) root = root->Parent();
        warningDialog =
            &root->AddChild<YesNoDialog>("NameLengthWarning", SettingPanelModel::NAME_LENGTH_WARNING);
    }
    warningDialog->Open();
}

// [SECTION] Clear records

OpenClearConfirmDialogButton::OpenClearConfirmDialogButton()
    : RoundedButton("OpenClearConfirmDialogButton", "", palette::CORAL) {
    onClickedSound = SoundEffect::None;  // plays Click2 itself
    Caption->TextColor = Color::White();
    Caption->MaxSize = CAPTION_SIZE;
    TextTranslator::Attach(*Caption, SettingPanelModel::CLEAR_RECORDS_CAPTION);
}

void OpenClearConfirmDialogButton::OnClicked() {
    PushButton::OnClicked();
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Click2);
    ConfirmDialog* dialog = ConfirmDialogManager::Instance().GetConfirmDialog();
    // Without a dialog nothing can be confirmed, so the records stay untouched.
    if (!dialog) return;
    // The dialog is shared, so handlers left by an earlier user must go before new ones are set.
    dialog->ClearHandlers();
    // Yes only leaves a note. The clearing waits for the dialog to close, because the same dialog
    // is then needed for the closing message.
    dialog->OnYesSelectedHandler = [this] { processClearRecordsWhenClosed = true; };
    dialog->OnDialogClosedHandler = [this] { onDialogClosed(); };
    dialog->SetDialogType(ConfirmDialog::Type::Yes_No_Slider);
    dialog->SetMessageText(MenuStringManager::Instance().GetString("CLEAR_RECORDS_CONFIRMATION"));
    ConfirmDialogManager::Instance().OpenConfirmDialog();
}

void OpenClearConfirmDialogButton::onDialogClosed() {
    // Reached on every close of the question; without a Yes the flag is still false and nothing is
    // cleared.
    if (!processClearRecordsWhenClosed) return;
    // Reset first, so one Yes clears the records once and a later question starts from No.
    processClearRecordsWhenClosed = false;
    SettingManager::Instance().ClearRecords();
    ConfirmDialog* dialog = ConfirmDialogManager::Instance().GetConfirmDialog();
    // The records are cleared by now; a missing dialog costs only the message.
    if (!dialog) return;
    dialog->ClearHandlers();
    // The question's slider form is replaced by a plain OK, since there is nothing left to choose.
    dialog->SetDialogType(ConfirmDialog::Type::OK);
    dialog->SetMessageText(MenuStringManager::Instance().GetString("CLEAR_RECORDS_FINISHED"));
    ConfirmDialogManager::Instance().OpenConfirmDialog();
}

}  // namespace hm
