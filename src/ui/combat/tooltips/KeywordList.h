// The keywords that a tooltip explains, and the rules for which of them a status, a bonus, a card or an intent brings
// up. A keyword is listed once, as it was first added.
#pragma once

#include <vector>

#include "rules/cards/EffectDescriptionElement.h"

namespace Vesk {

class CardData;
class CardEffect;

class KeywordList {
public:
    const std::vector<EffectDescriptionElement>& All() const { return _CurrentDescriptions; }
    // A list that is longer than the limit loses all of its secondary entries.
    std::vector<EffectDescriptionElement> Within(int limit) const;

    // ---- Statuses and bars (KeywordList.cpp)

    void AddDescription(EffectDescriptionElement entry);
    void Add(EffectDescription keyword, Sprite icon = {}) { AddDescription({.Description = keyword, .Sprite = icon}); }
    void AddSecondary(EffectDescription keyword) { AddDescription({.Description = keyword, .IsSecondary = true}); }
    // The bar, and what its filling up leads to. Where another keyword brings it up, the bar itself may be secondary.
    void AddBar(StatusType bar, bool isSecondary = false);
    void RefreshAppliedEffect(AppliedEffectType effect, AppliedEffectTag tag);
    // `index` is the intent's place in its row.
    void RefreshNextMove(NextMove move, AppliedEffectType effectType, int index);

    // ---- Item bonuses (AttributeKeywords.cpp)

    void RefreshAttribute(AttributeType attribute);

    // ---- Cards (CardKeywords.cpp)

    void RefreshCardModifiers(const Card& card);
    void RefreshCardEffects(const CardData& card);

    // A status is explained with the strength that it has on this side.
    Faction AffectedFaction = Faction::Player;

private:
    void AddBarAlone(StatusType bar, bool isSecondary = false);
    void AddRelatedStatus(AppliedEffectType status);
    void AddFollowUps(AppliedEffectType effect);
    void AddLine(const CardEffect& line);
    void AddMode(const CardEffect& line);
    void AddNextStance();
    void AddHeroBonuses(CardType type);

    std::vector<EffectDescriptionElement> _CurrentDescriptions;
};

} // namespace Vesk
