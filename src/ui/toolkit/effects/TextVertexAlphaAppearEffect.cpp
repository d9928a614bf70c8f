/*
 * Writes each letter's alpha from one timer at every fixed step, until the text is opaque or the
 * fade is interrupted.
 */
#include "ui/toolkit/effects/TextVertexAlphaAppearEffect.h"

#include "engine/ui/Text.h"

namespace Vesk {

void TextVertexAlphaAppearEffect::BuildLayout() { _Text = Node().Get<Text>(); }

void TextVertexAlphaAppearEffect::FixedUpdate() {
    if (_Done) return;
    _CurrentTimer += Time::FixedDelta;
    // With 0.04 seconds a letter and 5 letters on their way, one fade takes 0.2 seconds: letter 10
    // starts at 0.4 and is opaque at 0.6.
    const float fadeTime = _TimerPerCharacter * float(_CharacterFadeInDeviation);
    const int lastOpaque = FloorToInt((_CurrentTimer - fadeTime) / _TimerPerCharacter);
    const int count = _Text->CharacterCount();
    if (lastOpaque > count) return InterruptCompleteNow();
    for (int i = 0; i < count; ++i) {
        _Text->SetCharacterAlpha(i, Clamp01((_CurrentTimer - _TimerPerCharacter * float(i)) / fadeTime));
    }
}

void TextVertexAlphaAppearEffect::RestartAndHideText() {
    _CurrentTimer = 0;
    _Done = false;
    SetEveryAlpha(0);
}

void TextVertexAlphaAppearEffect::InterruptCompleteNow() {
    // A repeated call leaves the letters alone, as _Done is already set.
    if (!std::exchange(_Done, true)) SetEveryAlpha(1);
}

float TextVertexAlphaAppearEffect::GetCurrentNormalizedProgress() const {
    if (_Done) return 1;
    // With the default settings 20 letters count as 25 * 0.04 = 1 second, the last fade included.
    return _CurrentTimer / (_TimerPerCharacter * float(_Text->CharacterCount() + _CharacterFadeInDeviation));
}

void TextVertexAlphaAppearEffect::SetEveryAlpha(float alpha) {
    for (int i = 0, count = _Text->CharacterCount(); i < count; ++i) _Text->SetCharacterAlpha(i, alpha);
}

} // namespace Vesk
