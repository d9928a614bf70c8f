// The numbers of a line as its card shows them.
#include "combat/CombatManager.h"
#include "core/settings/UISettings.h"
#include "rules/cards/ValueMath.h"
#include "rules/combatants/Arena.h"

namespace Vesk {
namespace {

using namespace ValueMath;
using std::to_string;

constexpr bool Bold = true;

std::string Better(const std::string& text, bool bold = false) {
    return UISettings::Instance()->PositiveColor(text, bold);
}

std::string Worse(const std::string& text, bool bold = false) {
    return UISettings::Instance()->NegativeColor(text, bold);
}

std::string Bracketed(const std::string& rule, const std::string& outcome) {
    return fmt::format("{} ({})", rule, outcome);
}

// Gives "x3" for three hits and nothing for a single one, so callers can append it
// unconditionally.
std::string HitsSuffix(const CardEffect& line, int hits) {
    // That mode's count is how many spells it picks.
    return hits > 1 && line.Mode != EffectMode::ReduceSpellCost ? fmt::format("x{}", hits) : "";
}

// The lines that show a card's name where the others show a number.
bool ShowsCardName(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, TransformThis, TransformThisAndStay, TransformID, CreateAndChoose, CreateAndChooseFree,
                   CreateAndChooseFreeNoUpgrade, UpgradeID);
}

std::string NamedCardText(const CardEffect& line, bool upgraded) {
    if (!line.PrefabCard) return {};
    // These two modes show the plain name even on an upgraded card.
    const bool passesUpgradeOn = !IsAnyOf(line.Mode, EffectMode::CreateAndChooseFreeNoUpgrade, EffectMode::UpgradeID);
    return line.PrefabCard->GetNameWithUpgrade(upgraded && passesUpgradeOn);
}

// Zero and one both use the singular term. The plus sign marks the astrals of an upgraded card.
std::string AstralText(int count, bool upgraded) {
    const char* term = count < 2 ? "UI/Card_Description_CreateAstral" : "UI/Card_Description_CreateAstrals";
    return fmt::format("{} {}{}", count, Translate(term), upgraded ? "+" : "");
}

int RandomLowEnd(int value) { return RoundToInt(LowEndOf(value)); }

// The doublings that a line's own rate shows: a damage line's take those of its damage too.
int RateDoublings(const CardEffect& line, const Card& card) {
    return line.Mode == EffectMode::Damage ? DamageDoublings(card) : ValueDoublings(card);
}

// Decides the colour of a changed number. The order of the tests matters: a higher hit count wins
// before the values are compared.
bool UpgradeImproves(const CardEffect& line) {
    if (line.Mode == EffectMode::AddMana && line.EffectValue < 0) return true;
    if (line.EffectCountUpgraded > line.EffectCount) return true;
    const bool raisesCost = IsAnyOf(line.Mode, EffectMode::IncreaseCost, EffectMode::IncreaseCostThisTurn);
    // Here a bigger number is bad for the player, so it has to be caught before the comparison of
    // sizes below.
    if (raisesCost && line.EffectValueUpgraded > line.EffectValue) return false;
    // Compares sizes without signs, so a line that goes from -3 to -5 counts as improved.
    return std::abs(line.EffectValueUpgraded) >= std::abs(line.EffectValue);
}

// These scale with what the play itself does, so that beforehand there is only the rate to show.
bool ShowsOnlyItsRate(EffectModifiers modifier) {
    using enum EffectModifiers;
    return IsAnyOf(modifier, ScalePerDamageDealt, ScalePerHealingDone, ScalePerCardDrawnCost, ScalePerTargetKilled,
                   ScalePerOverhealingDone);
}

// The counts behind these can be read before the card is played. ScalePerEffect and
// ScalePerCasterEffect are absent because LiveNumber::Text tests them first, together with the
// owner.
bool ShowsRateAndTotal(EffectModifiers modifier) {
    using enum EffectModifiers;
    return IsAnyOf(modifier, ScalePerCard, ScalePerTotalCard, ScalePerEnemyWithEffect, ScalePerTotalEffectRank,
                   ScalePerTotalEffectRankAllies, ScalePerEnemy, ScalePerTool, ScalePerCannon, ScalePerAlly,
                   ScalePerBuffOnTarget, ScalePerDebuffOnTarget, ScalePerBuffOnCaster, ScalePerDebuffOnCaster,
                   ScalePerCurrentMana, ScaleHitsPerStrikePlayed, ScalePerIdPlayed, ScalePerStrikePlayed, ScalePerDeath,
                   ScalePerCardCreatedThisTurn, ScalePerCardDiscarded, ScalePerCardPerArea,
                   ScalePerDebuffOnTargetPerArea);
}

// Stores a target on the line, although the line is const, for the later value calls to read. It
// therefore has to run before a LiveNumber is built, which copies the target once.
void SettleOnDefaultTarget(const CardEffect& line, const EntityPtr& owner) {
    // A card without an owner has its target worked out anew each time, so none remains from an
    // earlier call.
    if (!owner) return line.SetAffectedEntity(CardEffect::FindAffectedEntity(line.Targeting, nullptr));
    // A target that is already set, such as one being aimed at, is kept.
    if (line.AffectedEntity()) return;
    const EffectTargeting targeting = line.GetTargeting(owner);
    if (targeting != EffectTargeting::Random || Arena::MonsterCount() == 1) {
        line.SetAffectedEntity(CardEffect::FindAffectedEntity(targeting, owner));
    }
}

// The number that one line of one card shows for its present target.
class LiveNumber {
public:
    // The members with initialisers below are set before this body runs, so both adjustments can
    // already use owner and target. They work on the amount in place, and the text methods read
    // only the result.
    LiveNumber(const CardEffect& line, const CardPtr& card, bool colorize)
        : _Line(line), _Card(card), _Colorize(colorize) {
        // A dividing line shows its whole amount on the card, not the share of each target.
        const float exact = line.GetFinalValue(card, {.Divide = false});
        _Amount = RoundToInt(exact);
        HalveFrostOnFrozen(exact);
        ApplySureCritical(exact);
    }

    // The first match wins. Modifiers with a form of their own come first, then percentages, then
    // doubled lines; only what is left shows a single plain amount.
    std::string Text() const {
        using enum EffectModifiers;
        const EffectModifiers modifier = _Line.Modifiers;
        const bool isHeros = _Owner && _Owner->IsHero();
        if (modifier == Random) return RangeText();
        if (modifier == ScalePerDetonation) return RateText();
        // For the hero the count is the target's stacks, so without a known target only the rate
        // means anything.
        if (modifier == ScalePerEffect && isHeros) return KnowsItsTargets() ? RateAndTotal() : RateText();
        if (modifier == ScalePerCasterEffect && isHeros) return RateAndTotal();
        // Outside a fight there is nothing to count, and the total would mislead.
        if (ShowsRateAndTotal(modifier)) return Arena::Fight() ? RateAndTotal() : RateText();
        if (_Line.IsPercentage()) return PercentageText();
        if (DoubledByCaster(_Line, _Owner) || DoubledByTarget(_Line, _Target)) return DoubledText();
        return AmountText();
    }

private:
    void HalveFrostOnFrozen(float exact) {
        const bool isFrost = _Line.MovesOneBar() && _Line.StatusType == StatusType::Frost;
        // Frost put on a frozen target is reduced to its share, while a line that takes frost away
        // shows 0.
        if (isFrost && _Target && _Target->IsFrozen())
            _Amount = exact >= 0 ? RoundToInt(_Amount * FrostShareWhileFrozen) : 0;
    }

    // Only a certain critical changes the number shown; any lower chance is left to
    // GetCritChanceDescription.
    void ApplySureCritical(float exact) {
        if (_Line.Mode != EffectMode::Damage) return;
        const int chance = CombatManager::CalculateHitChances(_Owner, _Target, &_Line).Crit;
        if (chance < 100) return;
        _IsCritical = true;
        // Starts from the unrounded value, so that rounding happens once. With 7.4 and a ratio of
        // 1.5 this gives 11.1 and shows 11, where a rounded 7 would first become 10.5.
        _Amount = RoundToInt(exact * CombatManager::CalculateHitRatio(HitResult::Critical, _Owner, &_Line, chance));
    }

    // The cap needs a wounded entity to read, so it holds only in a fight and only for lines aimed
    // at their own caster.
    bool IsOwnHealing(EffectMode mode) const {
        return _Line.Mode == mode && _Line.Targeting == EffectTargeting::Self && _Target && Arena::Fight();
    }

    // Healing shows no more than there is to heal.
    int Capped(int amount) const {
        // Keeps the amount between 0 and the limit: healing 12 with 5 recoverable shows 5, and a
        // negative amount shows 0.
        const auto upTo = [amount](int most) { return std::max(0, std::min(amount, most)); };
        if (IsOwnHealing(EffectMode::Heal)) return upTo(_Target->RecoverableHealth);
        if (IsOwnHealing(EffectMode::ChangeRecoverableHealth))
            return upTo(_Target->RecoverableHealthIgnoringRecovery());
        return amount;
    }

    // Drops the minus sign and marks a sure critical: -4 reads "4", a critical 15 reads "15!".
    std::string Digits(int amount) const { return to_string(std::abs(amount)) + (_IsCritical ? "!" : ""); }
    std::string LiveHits() const { return HitsSuffix(_Line, _Line.GetEffectCount(_Card)); }

    std::string Compared(const std::string& text, int amount, int usual) const {
        if (!_Colorize || amount == usual) return text;
        return amount > usual ? Better(text) : Worse(text);
    }

    std::string AmountText() const {
        const int amount = Capped(_Amount);
        // The line's value before the bonuses that GetFinalValue adds. The colour therefore shows
        // what those bonuses and the cap changed, not what the modifier counted.
        const int usual = RoundToInt(_Line.GetUpgradedEffectValue(_Card));
        const std::string text = Compared(Digits(amount), amount, usual);
        // A heal shows both numbers only when they differ: 10 with 4 left to recover reads "10
        // (4)". A change of recoverable health always shows both.
        const bool showsBoth =
            IsOwnHealing(EffectMode::ChangeRecoverableHealth) || (IsOwnHealing(EffectMode::Heal) && amount != usual);
        return (showsBoth ? Bracketed(to_string(usual), text) : text) + LiveHits();
    }

    // The lower end comes from a second calculation with ForceHalf. The upper end is the ordinary
    // amount, since no random roll is asked for. Each end is coloured against its own usual value.
    std::string RangeText() const {
        const int low = RoundToInt(_Line.GetFinalValue(_Card, {.ForceHalf = true}));
        return Compared(to_string(low), low, RandomLowEnd(_Authored)) + "-" + AmountText();
    }

    // The authored size with the card's doublings, but without any count or bonus of the target.
    int Rate() const { return RoundToInt(Saturate(Doubled(RateDoublings(_Line, *_Card)) * std::abs(_Authored))); }

    std::string RateText() const {
        using enum EffectModifiers;
        if (IsAnyOf(_Line.Modifiers, ScalePerCardPerArea, ScalePerDebuffOnTargetPerArea)) {
            // The level is already known, so it goes into the rate: 2 per card in area 3 reads
            // "6". The product is widened because two large factors can exceed an int.
            return to_string(static_cast<long long>(Arena::AreaLevel()) * Rate());
        }
        return to_string(Rate()) + HitsSuffix(_Line, _Line.AuthoredCount(_Card->IsUpgraded()));
    }

    // A card that counts cards will have left the hand by the time it counts them.
    bool CountsItself() const {
        // Copies of a named card are counted as they are; only a count of all cards includes this
        // one. A card without an owner is treated as if it were held.
        return IsAnyOf(_Line.Modifiers, EffectModifiers::ScalePerCard, EffectModifiers::ScalePerTotalCard) &&
               !_Line.PrefabCard && (!_Owner || std::ranges::count(_Owner->Hand, _Card) > 0);
    }

    std::string RateAndTotal() const {
        if (!CountsItself()) return Bracketed(RateText(), Better(AmountText()));
        // Takes one rate off in the direction of zero. With 5 cards in hand and a rate of 2 the
        // amount is 10 and the text "2 (8)"; a negative line goes from -10 to -8.
        const int total = _Line.EffectValue > 0 ? _Amount - Rate() : _Amount + Rate();
        return Bracketed(RateText(), Better(Digits(Capped(total))));
    }

    // Lines aimed at the whole monster side need no single target to be chosen.
    bool KnowsItsTargets() const {
        return _Target ||
               (Arena::Fight() && IsAnyOf(_Line.Targeting, EffectTargeting::Monsters, EffectTargeting::MonstersDivide));
    }

    // Adds the outcome once it can be worked out: 20 percent of a maximum mana of 150 reads "20%
    // (30)".
    std::string PercentageText() const {
        using enum EffectModifiers;
        std::string percentage = fmt::format("{}%", Rate());
        const bool needsTarget = !IsAnyOf(_Line.Modifiers, ScaleWithMaxMana, ScaleWithCasterShield, ScaleWithMaxHealth);
        if (!_Owner || (needsTarget && !_Target)) return percentage;
        return Bracketed(percentage, Better(Digits(Capped(_Amount))));
    }

    // Puts the amount without the doubling first and the real one in brackets, as in "6 (12)". For
    // damage the second need not be exactly twice the first, because there the doubling is added
    // to other percent bonuses.
    std::string DoubledText() const {
        const ValueOptions undoubled{.IgnoreDoubleDamage = true};
        const int amount = RoundToInt(_Line.GetFinalValue(_Card, undoubled));
        const int usual = RoundToInt(_Line.GetUpgradedEffectValue(_Card, nullptr, undoubled));
        return Bracketed(Compared(to_string(amount) + LiveHits(), amount, usual), Better(AmountText()));
    }

    const CardEffect& _Line;
    const CardPtr& _Card;
    const bool _Colorize;
    // This and the next two read _Line and _Card while being initialised, and members are set in
    // the order of declaration, so they have to stay below those two.
    const EntityPtr _Owner = _Card->Owner();
    const EntityPtr _Target = _Line.AffectedEntity();
    const int _Authored = _Line.AuthoredValue(_Card->IsUpgraded());
    int _Amount = 0;
    bool _IsCritical = false;
};

} // namespace

// Works from authored numbers alone, without a card, owner or fight, so it also serves where only
// the card's data exists.
std::string CardEffect::GetBaseEffectValueStr(bool upgraded, bool highlightUpgrade) const {
    const int value = AuthoredValue(upgraded);
    if (ShowsCardName(Mode)) return NamedCardText(*this, upgraded);
    if (Mode == EffectMode::CreateAstral) return AstralText(std::abs(value), upgraded);

    std::string text = to_string(std::abs(value)) + HitsSuffix(*this, AuthoredCount(upgraded));
    if (IsPercentage()) text += "%";
    // An upgraded card highlights only the lines that its upgrade changed in value or in hits.
    const bool highlight = highlightUpgrade && (value != EffectValue || AuthoredCount(upgraded) != EffectCount);
    if (highlight) text = UpgradeImproves(*this) ? Better(text, Bold) : Worse(text, Bold);
    if (Modifiers != EffectModifiers::Random) return text;

    const int low = RandomLowEnd(value);
    // The two ends are coloured separately, since rounding can leave the lower one the same while
    // the upper one moves.
    const bool highlightLow = highlight && low != RandomLowEnd(EffectValue);
    return (highlightLow ? Better(to_string(low), Bold) : to_string(low)) + "-" + text;
}

std::string CardEffect::GetEffectValueStr(const CardPtr& card, bool colorize) const {
    // Must come first, as the values below are worked out against the target it stores.
    SettleOnDefaultTarget(*this, card->Owner());
    const bool upgraded = card->IsUpgraded();
    if (ShowsCardName(Mode)) return NamedCardText(*this, upgraded);
    if (Mode == EffectMode::CreateAstral) {
        return AstralText(RoundToInt(GetFinalValue(card, {.Divide = false})), upgraded);
    }
    if (ShowsOnlyItsRate(Modifiers)) {
        return to_string(RoundToInt(Saturate(Doubled(RateDoublings(*this, *card)) * AuthoredValue(upgraded))));
    }
    return LiveNumber(*this, card, colorize).Text();
}

// Empty for lines that deal no damage or cannot be aimed at an enemy, so the caller gets no text
// to show.
std::string CardEffect::GetCritChanceDescription(const EntityPtr& owner) const {
    using enum EffectTargeting;
    if (Mode != EffectMode::Damage || IsAnyOf(Targeting, Self, Allies, OnlyAllies)) return {};

    const HitChances chances = CombatManager::CalculateHitChances(owner, AffectedEntity(), this);
    // Bonuses can push a chance beyond certainty, so 130 is shown as 100%.
    const auto percent = [](int chance) { return fmt::format("{}%", std::min(chance, 100)); };
    std::string text;
    if (chances.Evade > 0) text = Translate("UI/Card_Description_GlanceChance", Worse(percent(chances.Evade)));
    // A sure evade leaves no room for a critical, so that row is left out.
    if (chances.Crit > 0 && chances.Evade < 100) {
        if (!text.empty()) text += "\n";
        text += Translate("UI/Card_Description_CritChance", Better(percent(chances.Crit)));
    }
    return text;
}

} // namespace Vesk
