/*
 * Turns the table's ids and choices into content when they are asked for: an effect id into its
 * template, a skin into a monster, a stance into its cards.
 */
#include "core/settings/GameplaySettings.h"

#include "core/ResourcesManager.h"
#include "core/content/ContentReader.h"
#include "core/profile/SaveLoad.h"
#include "rules/combatants/Entity.h"

namespace Vesk {
namespace {

struct AstralStance {
    AppliedEffectType Status;
    std::array<int, 3> CardIds;
};

// In order of precedence.
constexpr std::array<AstralStance, 3> AstralStances{{
    {AppliedEffectType::StanceSun, {1822, 1815, 1816}},
    {AppliedEffectType::StanceMoon, {1823, 1817, 1818}},
    {AppliedEffectType::StanceStars, {1824, 1819, 1820}},
}};

} // namespace

const UICardVFX* StandardEffect::operator()() const { return ResourcesManager::LoadCardVFX(Id); }

void ReadContent(const ContentValue& value, StandardEffect& effect) { effect.Id = value.Integer(); }

const EnemyStatBlock* GameplaySettings::GetTril(int skinIndex) const {
    // An index such as -1 is replaced by the saved skin. If that is neither 0 nor 1, the result is
    // null.
    if (skinIndex != 0 && skinIndex != 1)
        skinIndex = SaveLoad::Data().Character(PlayableCharacter::Zuzerir).CurrentSkin;
    if (skinIndex == 0) return Tril1;
    return skinIndex == 1 ? Tril2 : nullptr;
}

std::vector<CardData*> GameplaySettings::GetAstralCards(const Entity& entity) const {
    // The first match in table order wins: an entity with both the sun and moon stances gets cards
    // 1822, 1815 and 1816.
    const auto stance =
        std::ranges::find_if(AstralStances, [&](const auto& it) { return entity.HasEffect(it.Status); });
    if (stance == AstralStances.end()) return {};

    std::vector<CardData*> cards;
    for (const int id : stance->CardIds) cards.push_back(ResourcesManager::Instance()->CardData.at(id));
    return cards;
}

} // namespace Vesk
