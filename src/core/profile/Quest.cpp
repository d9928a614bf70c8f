/*
 * Works out how far a quest has come and the translated text that describes it.
 */
#include "core/profile/Quest.h"

#include "core/ExtensionMethods.h"

namespace Vesk {

float Quest::ProgressRatio() const {
    // Testing completion first caps the ratio at 1 and keeps a MaxProgress of zero out of the
    // division.
    if (IsCompleted()) return 1;
    return CurrentProgress > 0 ? static_cast<float>(CurrentProgress) / static_cast<float>(MaxProgress) : 0;
}

std::string Quest::GetDescription() const {
    std::string text = Translate("Quests/" + NameOf(QuestType));
    if (QuestModifier <= 0) return text;
    if (QuestType != QuestType::DefeatBossesWithCharacter) return Format(text, QuestModifier);
    return Format(text, ExtensionMethods::GetDescription(PlayableCharacter(QuestModifier)));
}

} // namespace Vesk
