// The player's current quests: it draws them, advances them as fights report, and pays and replaces them. It lives as
// long as the application, so that the progress of a run's last fights reaches the town.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/Singleton.h"
#include "core/enums/Enums.h"
#include "core/profile/Quest.h"

namespace Vesk {

class QuestManager : public Singleton<QuestManager> {
public:
    static constexpr int AtEnd = -1;

    struct Payment {
        Vesk::Currency Currency;
        int Amount;
    };

    // The working copy, in the order of the board's slots. It reaches the profile through `SaveQuests`.
    std::vector<Quest> CurrentQuests;
    // Raised once for a quest, as it reaches its goal. The in-run toast listens.
    Event<const Quest&> OnQuestCompletedEvent;

    void Start() override;

    void LoadQuests();
    // Copies the quests into the profile; the caller writes the file.
    void SaveQuests() const;
    // Draws a quest for every unlocked slot that has none.
    void FillQuestSlots();
    // Draws a quest of a type that is neither on the board nor `previousType`, and puts it in that slot.
    Quest CreateNewQuest(int index = AtEnd, QuestType previousType = QuestType::NONE);
    // Only what the player's side reports counts.
    void ProgressQuest(QuestType type, int value, Faction faction);
    // Replaces the quest in a slot, paying for it or not, and returns its successor.
    Quest CompleteQuest(int index, bool giveRewards);
    // Aether buys packs, so once those hold nothing new a quest pays in gold.
    static Payment PaymentFor(const Quest& quest);
};

} // namespace Vesk
