/*
 * Builds a hero and a monster without a fight scene, so that card rules can be tested on their
 * own. The constructor loads the definitions, then the services, and only then creates the
 * combatants, which need both. Status strengths and experience live in shared settings and the
 * profile, not in the combatants.
 */
#include "support/CardFixture.h"

#include "core/settings/ProgressionSettings.h"
#include "rules/combatants/EnemyEntity.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerStatBlock.h"

namespace Vesk {

CardData* DefineCard(std::string_view keys) {
    const std::string toml = fmt::format("card = [{{ name = 'under-test', {} }}]", keys);
    // A problem fails the test but does not stop it here.
    for (const std::string& problem : Content().LoadText(toml)) ADD_FAILURE() << problem;
    return &Content().Get<CardData>("under-test");
}

CardFixture::CardFixture() {
    LoadContent(fmt::format(R"(
        hero = [{{ id = "Raodan", stats = {{ Health = {} }} }}]
        monster = [{{ name = "dummy", id = 900, title = "Dummy", health = 30 }}])",
                            HeroHealth));
    Instantiate(World::SceneRoot(), [](Node& services) {
        services.Add<RunInventory>();
        services.Add<MetaInventory>();
    });
    NewCombatants();
}

void CardFixture::NewCombatants() {
    Hero = MakeShared<PlayerEntity>(Catalogue().HeroData.at(PlayableCharacter::Raodan));
    Run().CurrentPlayer = Hero;
    Hero->InitializeAttributes(1, false, false);

    // The plain set-up: a monster's own asks the fight for its weather and idols.
    auto& stats = Content().Get<EnemyStatBlock>("dummy");
    // The faction is changed only while the monster is built, and put back below because the
    // definition is shared.
    stats.Faction = Faction::Unaligned;
    Monster = MakeShared<EnemyEntity>(&stats);
    // The qualified name calls the base class's version even where EnemyEntity overrides it.
    Monster->Entity::InitializeAttributes(1, false, false);
    stats.Faction = Faction::Monster;
}

void CardFixture::SetStat(const EntityPtr& combatant, Stat stat, int value) {
    combatant->GetAttribute(stat).BaseValue = value;
}

void CardFixture::Give(const EntityPtr& combatant, Status status, int stacks, int strength) {
    AppliedEffectSettings::Instance()->AppliedEffectData[status].EffectValue = strength;
    combatant->GetEffect(status).Apply(combatant, stacks, EffectMode::ApplyEffect);
}

void CardFixture::SetHeroLevel(int level) {
    const auto& thresholds = ProgressionSettings::Instance()->CharacterExpRequirements;
    // Levels count from 1 and the thresholds from 0: level 3 reads entry 2. A level outside the
    // table throws.
    Profile().Character(PlayableCharacter::Raodan).TotalExperience = thresholds.at(level - 1);
}

} // namespace Vesk
