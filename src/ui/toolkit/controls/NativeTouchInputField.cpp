/*
 * Edits UTF-8 text with a caret counted in characters, while one shared reference says which field
 * has the keyboard. While focused, Update passes typed text and keys to Insert, Erase and
 * MoveCaret, then PlaceCaret draws the result. Edits go through SetText, which applies the limit,
 * refreshes the display and reports a real change. Focus ends through Unfocus, which hides the
 * caret and raises OnEndEdit.
 */
#include "ui/toolkit/controls/NativeTouchInputField.h"

#include "core/Utils.h"
#include "engine/host/Application.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"

namespace Vesk {

namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretMargin = 4;

Ref<NativeTouchInputField> focusedField;

// In UTF-8 the bytes that continue a character have 10 as their top bits. An é is C3 A9, so only
// its first byte counts.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }
int CountCharacters(std::string_view text) { return int(std::ranges::count_if(text, StartsCharacter)); }

// The byte at which a character begins; the text's length if it has no such character.
std::size_t OffsetOf(std::string_view text, int character) {
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        // The count drops only at first bytes. In "aéb", character 2 passes a and é, skips the
        // second byte of é, and is found at byte 3.
        if (StartsCharacter(text[offset]) && character-- == 0) return offset;
    }
    return text.size();
}

bool WasPointerPressed() {
    const auto touches = Input::Touches();
    return Input::WasPressed(PointerButton::Left) || (!touches.empty() && touches.front().Phase == TouchPhase::Began);
}

int NearestCaret(Text& text, Vec2 screen) {
    const Vec2 point = text.Node().ToLocal(Screen::ToWorld(screen));
    const auto distance = [&](int index) {
        const Vec2 offset = text.CaretPosition(index) - point;
        // Pairs compare their first member first, so the nearest line wins and the horizontal
        // distance decides only within it.
        return std::pair(std::abs(offset.Y), std::abs(offset.X));
    };
    int nearest = 0;
    for (int index = 1; index <= text.CharacterCount(); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

} // namespace

void NativeTouchInputField::SetText(std::string_view text) {
    // A copy, since the next call overwrites _Value. Comparing afterwards means that text cut back
    // to the old value by the limit raises no event.
    const std::string before = _Value;
    SetTextWithoutNotify(text);
    if (_Value != before) OnValueChanged.Invoke(_Value);
}

void NativeTouchInputField::SetTextWithoutNotify(std::string_view text) {
    // The cut falls between characters: with a limit of 2, "héllo" keeps 3 bytes, "hé".
    _Value = std::string(CharacterLimit > 0 ? text.substr(0, OffsetOf(text, CharacterLimit)) : text);
    // One star for each character, not byte, so that the caret index fits the display as well as
    // the value.
    Display->SetText(IsPassword ? std::string(CountCharacters(_Value), '*') : _Value);
    if (Placeholder) Placeholder->SetActive(_Value.empty());
    // The new text may be shorter, so this clamps the caret to it.
    MoveCaret(_CaretIndex);
}

bool NativeTouchInputField::IsFocused() const { return focusedField == this; }

void NativeTouchInputField::Focus() {
    if (IsFocused()) return;
    // The other field raises its OnEndEdit before this one takes the keyboard.
    if (focusedField) focusedField->Unfocus();
    focusedField = this;
    MoveCaret(CountCharacters(_Value));
}

void NativeTouchInputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so a handler that calls Unfocus again returns at once.
    focusedField = nullptr;
    Caret->Alpha = 0;
    Display->Node().AnchoredPosition = {};
    OnEndEdit.Invoke(_Value);
}

void NativeTouchInputField::OnPointerDown(Vec2 position, PointerButton) {
    if (!Interactable || !Covers(position)) return;
    _Down = true;
    Focus();
    PlaySound();
    // The prompt has to go before the caret is placed, or the index would be measured against text
    // that is about to vanish.
    if (_Value == DefaultString) SetText("");
    MoveCaret(NearestCaret(*Display, position));
}

void NativeTouchInputField::OnDrag(Vec2 position) {
    if (!Covers(position)) _Down = false;
}

void NativeTouchInputField::OnEndDrag(Vec2) { _Down = false; }

void NativeTouchInputField::RemoveFromReader() {
    Control::RemoveFromReader();
    if (Caret && Display) Unfocus();
}

void NativeTouchInputField::Update() {
    if (!IsFocused()) return;
    const bool isPressedElsewhere = WasPointerPressed() && !Covers(Input::PointerPosition());
    if (isPressedElsewhere || !Interactable || Input::WasPressed(KeyCode::Escape)) return Unfocus();
    ReadKeys();
    // ReadKeys may have given up the keyboard, on Enter for one. Placing the caret then would show
    // it again after Unfocus hid it.
    if (IsFocused()) PlaceCaret();
}

void NativeTouchInputField::ReadKeys() {
    if (Input::IsDown(KeyCode::Control) && !Utils::IsMobile()) {
        if (Input::IsDown(KeyCode::Backspace)) SetText("");
        if (Input::WasTyped(KeyCode::V)) Insert(Application::Clipboard());
    }
    Insert(Input::TypedText());
    if (Input::WasTyped(KeyCode::Backspace) && _CaretIndex > 0) Erase(_CaretIndex - 1);
    if (Input::WasTyped(KeyCode::Delete)) Erase(_CaretIndex);
    if (Input::WasTyped(KeyCode::LeftArrow)) MoveCaret(_CaretIndex - 1);
    if (Input::WasTyped(KeyCode::RightArrow)) MoveCaret(_CaretIndex + 1);
    if (Input::WasTyped(KeyCode::Home)) MoveCaret(0);
    if (Input::WasTyped(KeyCode::End)) MoveCaret(CountCharacters(_Value));
    if (!Input::WasTyped(KeyCode::Enter)) return;
    if (IsMultiline) return Insert("\n");
    // Focus goes first, so OnEndEdit comes before OnSubmit.
    Unfocus();
    OnSubmit.Invoke(_Value);
}

void NativeTouchInputField::Insert(std::string_view typed) {
    std::string text(typed);
    // Unsigned, because as negative chars the bytes of non-ASCII characters would count as less
    // than a space and be dropped.
    std::erase_if(text, [this](unsigned char byte) { return byte < ' ' && !(IsMultiline && byte == '\n'); });
    // With a limit of 10 and 8 characters present, 2 more fit. A value already over the limit
    // leaves 0; a negative count would match no character in OffsetOf and let the whole text
    // through.
    if (CharacterLimit > 0) text.resize(OffsetOf(text, std::max(0, CharacterLimit - CountCharacters(_Value))));
    if (text.empty()) return;
    // The offset needs the old caret. The caret then moves before SetText, which clamps it against
    // the longer text and may call handlers.
    const std::size_t offset = OffsetOf(_Value, _CaretIndex);
    _CaretIndex += CountCharacters(text);
    SetText(std::string(_Value).insert(offset, text));
}

void NativeTouchInputField::Erase(int character) {
    // At the end of the text both offsets equal its length, so Delete there erases nothing.
    const std::size_t offset = OffsetOf(_Value, character);
    _CaretIndex = character;
    SetText(std::string(_Value).erase(offset, OffsetOf(_Value, character + 1) - offset));
}

void NativeTouchInputField::MoveCaret(int character) {
    _CaretIndex = std::clamp(character, 0, CountCharacters(_Value));
    _BlinkTime = 0;
}

void NativeTouchInputField::PlaceCaret() {
    _BlinkTime = std::fmod(_BlinkTime + Time::UnscaledDelta(), BlinkPeriod);
    Caret->Alpha = _BlinkTime < BlinkPeriod / 2 ? 1 : 0;

    const Vec2 caret = Display->CaretPosition(_CaretIndex);
    Caret->SetLocalPosition(caret);
    const Rect view = Display->Node().LocalRect();
    // Slides by just the part that sticks out: with the right edge at 100 and the caret at 110,
    // the margin of 4 makes it 14 to the left.
    const float pastRight = std::max(0.0f, caret.X + CaretMargin - view.Max.X);
    const float pastBottom = std::max(0.0f, view.Min.Y - (caret.Y - Caret->Size().Y / 2));
    Display->Node().AnchoredPosition = IsMultiline ? Vec2{0, pastBottom} : Vec2{-pastRight, 0};
}

} // namespace Vesk
