// A field to type in. A press gives it the keyboard; Return or a press elsewhere takes it away.
#pragma once

#include "ui/toolkit/controls/Control.h"

namespace Vesk {

class NativeTouchInputField : public Control {
public:
    // A prompt that stands in the field as its text, until a press clears it.
    std::string DefaultString;
    // 0 is no limit.
    int CharacterLimit = 0;
    bool IsPassword = false;
    bool IsMultiline = false;
    Event<const std::string&> OnValueChanged;
    // The field has lost the keyboard.
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnSubmit;
    // Lies in a masked parent, within which it slides to keep the caret in view.
    Wired<Text> Display;
    Wired<Engine::Node> Caret;
    // Shown while the field is empty.
    Ref<Text> Placeholder;

    const std::string& Value() const { return _Value; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(Vec2 position, PointerButton currentButton) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;
    void RemoveFromReader() override;

protected:
    void Update() override;

private:
    void ReadKeys();
    void Insert(std::string_view typed);
    void Erase(int character);
    void MoveCaret(int character);
    void PlaceCaret();

    std::string _Value;
    // In characters, not bytes.
    int _CaretIndex = 0;
    float _BlinkTime = 0;
};

} // namespace Vesk
