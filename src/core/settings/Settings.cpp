/*
 * Fetches each settings asset from the content library once, when the hub is built, and hands it
 * out again through the static Instance() of its class. The constructor fills the pointers, and
 * every Instance() here reads one of them back through the hub, so the hub has to exist before
 * settings are used.
 */
#include "core/settings/Settings.h"

#include "core/content/ContentLibrary.h"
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

namespace Vesk {
namespace {

// T is deduced from the pointer, so the member passed in decides both the record type and the
// RecordName it is looked up by.
template <class T>
void TakeFromContent(T*& asset) {
    asset = &Content().Get<T>(T::RecordName);
}

// Takes a pointer to member, so one body serves each settings class. Yields null while there is no
// hub; the static getters of QuestSettings dereference that result directly and so need one.
template <class T>
T* FromHub(T* Settings::* asset) {
    const auto& hub = Settings::Instance();
    return hub ? (*hub).*asset : nullptr;
}

} // namespace

// The header gives these pointers no initial value, so a new settings member needs its line here
// as well as an Instance() below.
Settings::Settings() {
    TakeFromContent(UISettings);
    TakeFromContent(GameplaySettings);
    TakeFromContent(AppliedEffectSettings);
    TakeFromContent(GameplayEventSettings);
    TakeFromContent(AttributeSettings);
    TakeFromContent(AudioSettings);
    TakeFromContent(ProgressionSettings);
    TakeFromContent(QuestSettings);
    TakeFromContent(CardbackSettings);
    TakeFromContent(WorldMapSettings);
    TakeFromContent(AdventureSettings);
}

UISettings* UISettings::Instance() { return FromHub(&Settings::UISettings); }
GameplaySettings* GameplaySettings::Instance() { return FromHub(&Settings::GameplaySettings); }
AppliedEffectSettings* AppliedEffectSettings::Instance() { return FromHub(&Settings::AppliedEffectSettings); }
GameplayEventSettings* GameplayEventSettings::Instance() { return FromHub(&Settings::GameplayEventSettings); }
AttributeSettings* AttributeSettings::Instance() { return FromHub(&Settings::AttributeSettings); }
AudioSettings* AudioSettings::Instance() { return FromHub(&Settings::AudioSettings); }
ProgressionSettings* ProgressionSettings::Instance() { return FromHub(&Settings::ProgressionSettings); }
QuestSettings* QuestSettings::Instance() { return FromHub(&Settings::QuestSettings); }
CardbackSettings* CardbackSettings::Instance() { return FromHub(&Settings::CardbackSettings); }
WorldMapSettings* WorldMapSettings::Instance() { return FromHub(&Settings::WorldMapSettings); }
AdventureSettings* AdventureSettings::Instance() { return FromHub(&Settings::AdventureSettings); }

} // namespace Vesk
