// Which visual effect a line plays: its own, or the standard one for what it does.
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplaySettings.h"
#include "rules/cards/CardData.h"

namespace Vesk {
namespace {

// The tests run from the most specific to the most general: harm to oneself looks the same on any
// card, and card types are asked about only once a real card is known. What is left is a
// weapon-like hit by the player, with its own look for Tools.
const UICardVFX* DamageVisual(const CardEffect& line, const GameplaySettings& standard) {
    if (line.Targeting == EffectTargeting::Self) return standard.SelfDamageBaseParticles();
    // A line without a card, or with the NoCard placeholder, counts as an enemy's strike.
    // Returning here also lets the lines below read CardData without a null check.
    if (!line.CardData || line.CardData->CardID == CardData::NoCard) return standard.StrikeBaseEnemyParticles();
    // A card of Weather origin gets the spell look whatever its type is.
    if (line.IsOn(CardType::Spell) || line.IsOn(CardType::Shrine) || line.CardData->CardOrigin == CardOrigin::Weather) {
        return standard.SpellBaseParticles();
    }
    return line.IsOn(CardType::Tool) ? standard.ToolBaseParticles() : standard.StrikeBasePlayerParticles();
}

// Looks only at whether the status is tagged as a buff or a debuff. Any other tag gives null,
// which VFXPrefab passes on to its caller.
const UICardVFX* PlainStatusVisual(const CardEffect& line, const GameplaySettings& standard) {
    switch (line.EffectTag()) {
        case AppliedEffectTag::Buff: return standard.BuffBaseParticles();
        case AppliedEffectTag::Debuff: return standard.DebuffBaseParticles();
        default: return nullptr;
    }
}

// Statuses with particles of their own are listed here; one that is not listed falls back to the
// look of its tag, so a new status needs no entry.
const UICardVFX* StatusVisual(const CardEffect& line, const GameplaySettings& standard) {
    switch (line.AppliedEffect) {
        case AppliedEffectType::Burn: return standard.BurnApplicationBaseParticles();
        case AppliedEffectType::Plated: return standard.PlatedBaseParticles();
        case AppliedEffectType::Fortress: return standard.FortressParticles();
        case AppliedEffectType::Hidden: return standard.HiddenApplicationBaseParticles();
        case AppliedEffectType::Doom: return standard.DoomParticlesApplication();
        case AppliedEffectType::Energy: return standard.EnergyApplicationBaseParticles();
        case AppliedEffectType::Divinity: return standard.DivinityParticles();
        default: return PlainStatusVisual(line, standard);
    }
}

const UICardVFX* BarVisual(StatusType bar, const GameplaySettings& standard) {
    switch (bar) {
        case StatusType::Frost: return standard.FrostBaseParticles();
        case StatusType::Arcane: return standard.ArcaneBaseParticles();
        case StatusType::Shock: return standard.ShockBaseParticles();
        default: return nullptr;
    }
}

} // namespace

// The line's own effect wins, unless high performance mode is on; otherwise the mode picks a
// standard one. The result is null for modes, tags and bars that have no visual, so callers have
// to expect that.
const UICardVFX* CardEffect::VFXPrefab() const {
    const bool keepPlain = SaveLoad::Data().GetIsHighPerformance();
    // An id of 0 is a real effect; only negative ids mean that the line has none.
    if (VFXPrefabID >= 0 && !keepPlain) return ResourcesManager::LoadCardVFX(VFXPrefabID);

    const GameplaySettings& standard = *GameplaySettings::Instance();
    switch (Mode) {
        using enum EffectMode;
        case Damage:
        case DamageFixed: return DamageVisual(*this, standard);
        case Heal:
        case ChangeRecoverableHealth: return standard.HealingBaseParticles();
        case ApplyEffect:
        case ApplyEffectThisTurn:
        case ApplyEffectBaseValue:
        case ApplyEffectThisTurnPlus1:
        // In high performance mode the special looks are passed over too, so Burn shows whatever
        // its tag gives.
        case ApplyEffectTo: return keepPlain ? PlainStatusVisual(*this, standard) : StatusVisual(*this, standard);
        case DoubleSpell:
        case DoubleSkill:
        case UpgradeID:
        case IncreaseTopSpell:
        case Cleanse:
        case IncreaseAllSpells:
        case IncreaseAllSpellsThisTurn: return standard.BuffBaseParticles();
        case ModifyStatus:
        case ModifyStatusFixed:
        case ModifyStatusTo: return BarVisual(StatusType, standard);
        case ModifyBuffsDuration:
            // A change of 0 counts as a debuff here, while the health and mana cases below treat 0
            // as a gain.
            return EffectValue > 0 ? standard.BuffBaseParticles() : standard.DebuffBaseParticles();
        case ModifyMaxHealth: return EffectValue < 0 ? standard.DebuffBaseParticles() : standard.HealingBaseParticles();
        case ModifyMaxMana:
        case AddMana:
        case ManaPercentage:
        case AddManaTo:
            if (EffectValue >= 0) return standard.ManaBaseParticles();
            return keepPlain ? standard.DebuffBaseParticles() : standard.ManaDrainBaseParticles();
        case RemoveEffect:
        case ClearEffect:
        case Dispel:
        case Corrupt: return standard.DebuffBaseParticles();
        case Kill: return standard.DoomParticles();
        case Capture: return standard.CaptureParticles();
        default: return nullptr;
    }
}

} // namespace Vesk
