// Fades the text on its node in, letter by letter.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class TextVertexAlphaAppearEffect : public Component {
public:
    // `characterFadeInDeviation` letters are on their way in at any time.
    explicit TextVertexAlphaAppearEffect(float timerPerCharacter = 0.04f, int characterFadeInDeviation = 5)
        : _TimerPerCharacter(timerPerCharacter), _CharacterFadeInDeviation(characterFadeInDeviation) {}

    void RestartAndHideText();
    void InterruptCompleteNow();
    float GetCurrentNormalizedProgress() const;

protected:
    void BuildLayout() override;
    void FixedUpdate() override;

private:
    void SetEveryAlpha(float alpha);

    Wired<Text> _Text;
    float _TimerPerCharacter;
    int _CharacterFadeInDeviation;
    float _CurrentTimer = 0;
    bool _Done = false;
};

} // namespace Vesk
