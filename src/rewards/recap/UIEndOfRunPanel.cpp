/*
 * Shows how a run ended and, the first time it is filled, settles that run in the profile. Refresh
 * draws the title, hero, idols, enemy and deck, then calls EndRun behind a flag. Drawing has to
 * come first, because crediting the run clears the activated idols that the icons are drawn from.
 * Continue then hands over to the rewards screen, which relies on what was credited here.
 */
#include "rewards/recap/UIEndOfRunPanel.h"

#include <map>

#include "app/SceneCoordinator.h"
#include "core/ResourcesManager.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rewards/Supplies.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rewards/recap/UIRunRewards.h"
#include "rules/cards/Card.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "rules/items/InventoryConstants.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/combatants/UIEntityEquipmentDisplayer.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {
namespace {

// Orders names by the Unicode comparison instead of by bytes. As the map's order it also decides
// equality: names that compare as 0 share one entry.
struct NameComparer {
    bool operator()(const std::string& a, const std::string& b) const { return Unicode::Compare(a, b) < 0; }
};

// The first match wins: a victory outranks a killer, and a killer outranks a completed quest. A
// run with none of these was abandoned.
std::string TitleOf(const EndOfRunEvent& end) {
    if (end.Victory) return Unicode::ToUpper(Translate("UI/Recap_Victory"));
    if (end.KillingEntity) return Translate("UI/Recap_Defeat", "\n", Unicode::ToUpper(end.KillingEntity->GetName()));
    return Translate(end.QuestCompletedEndOfRun ? "UI/Recap_Quest" : "UI/Recap_Abandon");
}

// Quickplay has no saved deck to name, so it is answered before the chosen deck is looked up. The
// deck's name is escaped so that the text does not read it as markup.
std::string NameOfDeck() {
    const SaveData& profile = SaveLoad::Data();
    if (profile.Quickplay) return Translate(profile.DraftMode ? "UI/Global_Draft" : "UI/Global_Quickplay");
    const SavedCharacter& hero = profile.Character(RunInventory::Instance()->CurrentPlayer->Character());
    return Text::Escape(hero.CardSets.at(SceneCoordinator::Instance()->ChosenDeckId).DeckName);
}

// Each idol raises the bonus; gems get half of whatever it adds.
void PayBossBonus() {
    const ProgressionSettings& progression = *ProgressionSettings::Instance();
    // The 1 keeps the bonus whole without idols. At 0.1 per idol, three idols give 1.3.
    const float idols =
        progression.BonusCurrencyFromShrine * static_cast<float>(SaveLoad::Data().ActivatedIdols.size()) + 1;
    const float boss = progression.BonusCurrencyFromBossOfARun;
    const auto draw = [](Currency currency) {
        return static_cast<float>(InventoryConstants::GetCurrencyRewards(currency, OutcomeCurrencyAmount::Reward_High));
    };
    RunInventory::Instance()->Experience() += RoundToInt(idols * (boss * draw(Currency::Experience)));
    for (const Currency currency : {Currency::Gold, Currency::AetherMat})
        Supplies::Credit(currency, RoundToInt(idols * (boss * draw(currency))));
    // Only the part above 1 is halved. With idols at 1.3 and boss at 1.5 the others get 1.95 times
    // their draw, and gems get 0.95 * 0.5 + 1 = 1.475 times.
    Supplies::Credit(Currency::Gems, RoundToInt(((idols * boss - 1) * 0.5f + 1) * draw(Currency::Gems)));
}

} // namespace

// Needs a real event, as it is dereferenced at once. The drawing may be repeated; the flag keeps
// the payment and the save to the first call.
void UIEndOfRunPanel::Refresh(const EndOfRunEvent* endOfRunEvent) {
    const EndOfRunEvent& end = *endOfRunEvent;
    _Victory = SceneCoordinator::Instance()->WasLastGameVictory = end.Victory;
    _TitleText->SetText(TitleOf(end));
    _VictoryLight->SetActive(_Victory);
    ShowRun();
    ShowIdols();
    // A victory shows the main enemy of the last combat. Otherwise it is the killer, who may be
    // null.
    ShowEnemy(_Victory && end.LastCombat ? end.LastCombat->MainEnemy() : end.KillingEntity);
    RefreshDeckList();

    // Set before EndRun, so that its save includes the area.
    if (_Victory) SaveLoad::Data().DefeatedAreas |= GameplayCoordinator::Instance()->CurrentArea;
    end.NewDepthUnlocked ? ShowNewDepth() : HideNewDepthPanel();
    if (!std::exchange(_HasEndedRun, true)) EndRun();
}

// From this save on the run cannot be resumed, and all that it earned is in the profile: whether the player goes on to
// the rewards screen, or the game is closed on the recap.
void UIEndOfRunPanel::EndRun() {
    // Has to precede Credit, which turns the run's experience into levels and clears the idols
    // that the bonus is multiplied by.
    if (_Victory) PayBossBonus();
    UIRunRewards::Instance()->Credit(_Victory);
    SaveLoad::Save(false);
    SaveLoad::SaveBackup();
}

void UIEndOfRunPanel::ShowRun() {
    const GameplayCoordinator& run = *GameplayCoordinator::Instance();
    const PlayerEntity& hero = *RunInventory::Instance()->CurrentPlayer;
    const SaveData& profile = SaveLoad::Data();

    _HeroName->SetText(hero.GetName());
    _HeroPortrait->Sprite = hero.PlayerStats()->LoadSpriteSet(profile.Character(hero.Character()).CurrentSkin).Portrait;
    _EquipmentDisplayer->RefreshEquipment();
    // The whole row goes, caption included. It is shown for victories with Restarts above 1, and
    // the number is one less: 3 is written as 2.
    _RestartText->Node().Parent()->SetActive(_Victory && run.Restarts > 1);
    _RestartText->SetText(std::to_string(run.Restarts - 1));
    const std::string rush = profile.RushMode ? "\n" + Translate("UI/Global_RushMode") : "";
    _SubtitleText->SetText(Format("{0} {1}{2}", Translate("UI/Global_Depth"), run.MaxDepth, rush));
}

// Icons beyond the activated idols are hidden along with their boxes, and so is one whose idol is
// not found.
void UIEndOfRunPanel::ShowIdols() {
    const auto& activated = SaveLoad::Data().ActivatedIdols;
    for (size_t i = 0; i < _ShrineIcons.size(); ++i) {
        const IdolSettings* idol =
            i < activated.size() ? WorldMapSettings::Instance()->FindIdol(activated[i]) : nullptr;
        _ShrineIcons[i]->Node().Parent()->SetActive(idol != nullptr);
        if (idol) _ShrineIcons[i]->Sprite = idol->IdolSprite;
    }
}

void UIEndOfRunPanel::ShowEnemy(const EnemyStatBlock* enemy) {
    _EnemyLight->SetActive(enemy != nullptr);
    _NoEnemy->SetActive(enemy == nullptr);
    _EnemySprite->Sprite = enemy ? enemy->GetSprite(0) : Sprite();
    _EnemyOutline->Sprite = enemy ? enemy->GetOutline(0) : Sprite();
    _EnemyShadow->Sprite = enemy ? enemy->GetShadow(0) : Sprite();
    _EnemyDetails->Sprite = enemy ? enemy->GetDetail(0) : Sprite();
    if (!_EnemySprite->Sprite) return;

    // No higher than its picture, the figure has its feet on the ground.
    const Vec2 picture = _EnemySprite->Sprite.Size();
    // The smaller ratio keeps the proportions within 620 by 520: a picture of 1240 by 520 gives
    // min(0.5, 1) and becomes 620 by 260. Small pictures are enlarged by the same rule. Sizing the
    // parent resizes the layers that fill it.
    _EnemySprite->Node().Parent()->SizeDelta = picture * std::min(EnemySize.X / picture.X, EnemySize.Y / picture.Y);
}

// Counts copies by card name, so cards that share a name make one line, such as "x3" before the
// name. An empty deck leaves the list blank.
void UIEndOfRunPanel::RefreshDeckList() {
    std::map<std::string, int, NameComparer> copies;
    for (const CardPtr& card : RunInventory::Instance()->CurrentDeck) ++copies[card->CardName()];

    std::string list;
    for (const auto& [name, count] : copies) list += fmt::format("x{} {}\n", count, name);
    _DeckName->SetText(NameOfDeck());
    _DeckList1->SetText(list);
}

void UIEndOfRunPanel::ShowNewDepth() {
    SaveData& profile = SaveLoad::Data();
    // Done while the screen is being filled, so the first showing's save includes it.
    profile.CurrentDepth = profile.MaxUnlockedDepth;
    _NewDepthTitle->SetText(Translate("UI/Recap_NewDepth_Title", profile.MaxUnlockedDepth));
    ShowCenterScreen(_NewDepthPanel);
}

void UIEndOfRunPanel::HideNewDepthPanel() { HideOffscreen(_NewDepthPanel); }

void UIEndOfRunPanel::Continue() {
    HideOffscreen(*this);
    UIRunRewards::Instance()->Open();
    ResourcesManager::UnloadAllEntitySprites();
}

} // namespace Vesk
