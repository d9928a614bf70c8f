// Every kind of definition that content files may hold. A new kind is one more line here.
#include "app/report/LinkSettings.h"
#include "app/tutorials/TutorialData.h"
#include "core/content/ContentKind.h"
#include "core/events/CombatEvent.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/AttributeSettings.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/CardbackSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/QuestSettings.h"
#include "core/settings/UISettings.h"
#include "core/settings/WorldMapSettings.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rewards/events/OutcomeEvent.h"
#include "rules/cards/CardData.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "rules/items/InventoryItemData.h"
#include "run/MapEvent.h"
#include "run/map/MapCreatorConfiguration.h"
#include "run/mapscreen/MapScenery.h"
#include "ui/combat/backdrop/BackdropData.h"
#include "ui/combat/cards/CardVFXData.h"

namespace Vesk {

// Each key must be unique, because KindNamed stops at the first match and a second kind with that
// key would be out of reach. The order matters little to lookups, but the library creates its
// settings in the order of the single kinds below.
const std::vector<ContentKind>& ContentKinds() {
    // Built on the first call, so callers do not depend on the order in which static objects of
    // different source files are set up. KindOf takes the address of code that constructs T, which
    // is why the full header of every class listed has to be included.
    static const std::vector<ContentKind> kinds{
        KindOf<CardData>("card", "id"),
        KindOf<EnemyStatBlock>("monster", "id"),
        KindOf<PlayerStatBlock>("hero", "id"),
        KindOf<EquipmentItemData>("equipment", "id"),
        KindOf<TrinketItemData>("trinket", "id"),
        KindOf<CombatEvent>("encounter"),
        KindOf<NonCombatEventCanvas>("event"),
        KindOf<OutcomeEvent>("reward"),
        KindOf<EndOfRunEvent>("ending"),
        KindOf<MapEvent>("mapEvent"),
        KindOf<TutorialData>("tutorial"),
        KindOf<AreaEventSettings>("area"),
        KindOf<MapCreatorConfiguration>("map"),
        KindOf<MapScenery>("parchment"),
        KindOf<BackdropData>("backdrop"),
        KindOf<CardVFXData>("vfx", "ID"),

        SingleKindOf<AdventureSettings>(),
        SingleKindOf<AppliedEffectSettings>(),
        SingleKindOf<AttributeSettings>(),
        SingleKindOf<AudioSettings>(),
        SingleKindOf<CardbackSettings>(),
        SingleKindOf<GameplayEventSettings>(),
        SingleKindOf<GameplaySettings>(),
        SingleKindOf<LinkSettings>(),
        SingleKindOf<ProgressionSettings>(),
        SingleKindOf<QuestSettings>(),
        SingleKindOf<UISettings>(),
        SingleKindOf<WorldMapSettings>(),
    };
    // Library entries keep pointers to these elements for their whole life, so the list must stay
    // const and must not be rebuilt or copied per call.
    return kinds;
}

} // namespace Vesk
