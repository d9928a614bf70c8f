/*
 * Fills the spyglass panel for one map node and keeps it fitted while it is open. ShowPreview
 * closes the last preview, then the fill steps switch on just the parts that this node needs, so
 * they rely on ForceHide having switched the rest off. PreviewedMapNodeScript is the shared state:
 * while it is null, Update does nothing and ConfirmButton selects nothing. Each frame Update
 * rescales the panel and the marker and, if the rewards column shows, lays out the cards.
 */
#include "run/mapscreen/MapFightPreviewManager.h"

#include "app/SceneCoordinator.h"
#include "core/ExtensionMethods.h"
#include "core/Utils.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/WorldMapSettings.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {

namespace {

constexpr int LevelThatShowsRewards = 2;
constexpr Vec2 EnemyFrame{195, 250};
constexpr float BroadEnemyScale = 1.25f;
constexpr float FanDegrees = 35, FanRestY = -25, FanDropPerDegree = 2.5f;

// How much larger than a slot a foe is drawn: a wide one twice as wide, a tall one twice as high.
Vec2 ScaleOf(const EnemyStatBlock& enemy) {
    if (enemy.IsWideSprite) return {2, enemy.IsTallSprite ? 2.0f : 1.0f};
    if (enemy.IsTallSprite) return {1, 2};
    // Only foes neither wide nor tall get here. With a CombatWidth of 2 the 195 by 250 frame
    // becomes 243.75 by 312.5.
    const float broad = enemy.CombatWidth == 2 ? BroadEnemyScale : 1;
    return {broad, broad};
}

// The entries up to the last foe; the list's empty tail is no entry.
int EntryCount(const CombatEvent& encounter) {
    const auto& enemies = encounter.NormalEnemies;
    // Searching backwards finds the last foe: for {A, null, B, null} it stops at B and the
    // distance to rend is 3. A list of nulls gives 0.
    const auto last = std::ranges::find_if(enemies.rbegin(), enemies.rend(), [](const auto* enemy) { return enemy; });
    return int(enemies.rend() - last);
}

// Each card once: the encounter's own, its idols' of the encounter's rarity, then its weather's.
std::vector<CardData*> RewardsOf(const MapNode& node) {
    std::vector<CardData*> cards;
    const auto add = [&](CardData* card) {
        // Cards are compared by ID, not by pointer, and the first one found stays. The order of
        // the sources below is thus the order on screen, and decides which cards are left out when
        // the views run out.
        if (std::ranges::find(cards, card->CardID, &CardData::CardID) == cards.end()) cards.push_back(card);
    };
    std::ranges::for_each(node.Encounter().GetCardRewards(), add);
    for (const IdolSettings* idol : IdolsIn(node.Idols)) {
        for (CardData* card : idol->IdolCardRewards) {
            if (card->Rarity == node.Encounter().GetRarity()) add(card);
        }
    }
    if (node.Weather()) std::ranges::for_each(node.Weather()->WeatherCardRewards, add);
    return cards;
}

} // namespace

int MapFightPreviewManager::SpyglassLevel() { return SaveLoad::Data().ForgeUpgrades[Index(ForgeUpgrade::Spyglass)]; }

void MapFightPreviewManager::ShowPreview(Ref<MapNodeScript> mapNodeScript) {
    // Must come before the assignment below, since it sets PreviewedMapNodeScript to null.
    ForceHide();
    MapIconsManager::Instance()->DismissRest();
    PreviewedMapNodeScript = mapNodeScript;
    const MapNode& node = mapNodeScript->MapNodeData();
    // Debug mode alone is enough: it overrides both the node's state and a running map preview.
    const bool canEnter = (node.CurrentState == MapNodeState::Next && !NavManager::Instance()->MapPreviewIsHappening) ||
                          SceneCoordinator::Instance()->DEBUGMODE;
    _ButtonGO->SetActive(canEnter);
    SpyGlassStandard->SetActive(canEnter);
    SpyGlassSimple->SetActive(!canEnter);
    SpyGlassTargetRect->AnchoredPosition = mapNodeScript->Node().AnchoredPosition;
    SpyGlassTargetRect->SetActive(true);
    _PreviewContainer->SetActive(true);

    // The combat branch calls Encounter(), which throws on a node without a fight, so this test
    // has to guard it.
    if (node.IsFight()) {
        ShowPreviewCombat(node);
    } else {
        ShowPreviewGeneric();
    }
}

void MapFightPreviewManager::ShowPreviewGeneric() {
    _DescriptionText->SetTerm("UI/Spyglass_GenericDescription");
    _DescriptionText->SetActive(true);
    _ButtonText->SetTerm("UI/Spyglass_ButtonConfirmGeneric");
}

void MapFightPreviewManager::ShowPreviewCombat(const MapNode& node) {
    ShowEnemies(node);
    if (const WeatherSettings* weather = node.Weather()) {
        _WeatherPreviewGO->SetActive(true);
        _WeatherPreviewImage->Sprite = weather->WeatherSprite;
        _WeatherPreviewText->SetText(WeatherSettings::GetWeatherName(weather->WeatherType));
    }
    if (SpyglassLevel() >= LevelThatShowsRewards) ShowRewards(node);
    _ButtonText->SetTerm("UI/Spyglass_ButtonConfirmFight");
}

// A wide foe is given an empty slot beside it: after it when it is the first one placed, else before it, unless it
// ends the line-up. The slots are taken in turn, so a foe after a wide one is never lost.
void MapFightPreviewManager::ShowEnemies(const MapNode& node) {
    const CombatEvent& encounter = node.Encounter();
    const int entries = EntryCount(encounter);
    for (int entry = 0, slot = 0, placed = 0; entry < entries; ++entry) {
        const EnemyStatBlock* enemy = encounter.NormalEnemies[entry];
        // A null entry takes no slot and does not advance `placed`, yet it still counts in
        // `entries`.
        if (!enemy) continue;
        const bool isWide = enemy->IsWideSprite;
        // For {A, wide W, B}, A takes slot 0, slot 1 stays empty, W takes slot 2 and B slot 3. For
        // {A, W}, W ends the line-up and gets one broad slot instead.
        const bool emptyBefore = isWide && placed >= 1 && entries >= 2 && entry != entries - 1;
        // For {W, A}, W takes slot 0, slot 1 stays empty and A takes slot 2. A wide foe alone has
        // `entries` 1 and gets no empty slot.
        const bool emptyAfter = isWide && placed == 0 && entries >= 2;
        if (emptyBefore) ShowEmptySlot(slot++);
        ShowEnemy(slot++, *enemy, emptyBefore ? -1 : emptyAfter ? 1 : 0, placed, node);
        if (emptyAfter) ShowEmptySlot(slot++);
        ++placed;
    }
}

void MapFightPreviewManager::ShowEmptySlot(int slot) {
    _EnemySlots.at(slot)->SizeDelta = EnemyFrame;
    _EnemySlots[slot]->SetActive(true);
    // ForceHide switches off only the slots, so a figure and shadow from an earlier preview would
    // reappear here if they were not hidden.
    _Enemies[slot]->SetActive(false);
    _EnemyShadows[slot]->SetActive(false);
}

// The foe is drawn over its slot and the empty one made for it; a wide foe with none has a slot as wide as itself.
void MapFightPreviewManager::ShowEnemy(int slot, const EnemyStatBlock& enemy, int room, int placed,
                                       const MapNode& node) {
    const Vec2 scale = ScaleOf(enemy);
    const Vec2 frame{EnemyFrame.X * scale.X, EnemyFrame.Y * scale.Y};
    // A wide foe without an empty slot gets 390 here. With one, its own slot stays 195 wide and
    // the empty one supplies the other 195.
    const float slotWidth = room != 0 ? EnemyFrame.X : std::max(EnemyFrame.X, frame.X);
    // Half a slot, 97.5, to the side of the empty slot. This centres a 390 wide figure on the
    // border of the two slots, which stand without a gap, so it covers both exactly.
    const float middle = float(room) * EnemyFrame.X / 2;
    _EnemySlots.at(slot)->SizeDelta = {slotWidth, EnemyFrame.Y};
    _EnemySlots[slot]->SetActive(true);

    UIEntitySpriteController& figure = *_Enemies[slot];
    figure.Node().SizeDelta = frame;
    figure.Node().AnchoredPosition = {middle, 0};
    figure.SetActive(true);
    figure.Initialize(&enemy, node.IsVeiled(), placed, node.Layer);
    figure.Shadow().SetActive(false); // the slot's own shadow stands in for it

    Image& shadow = *_EnemyShadows[slot];
    shadow.Node().AnchoredPosition = {middle, 0};
    // Starts from the constant, not from the current width, so that reusing a slot does not
    // compound the scale. A wide foe's shadow is 340 wide, and the height stays as built.
    shadow.Node().SizeDelta.X = ShadowSize.X * scale.X;
    shadow.SetActive(true);
}

void MapFightPreviewManager::ShowRewards(const MapNode& node) {
    const Rarity rarity = node.Encounter().GetRarity();
    const bool isElite = rarity != Rarity::Common;
    _EliteRewardsGO->SetActive(isElite);
    // Only set for the elite tag; other nodes depend on ForceHide having put the row back to its
    // full width.
    if (isElite) SetCardRowLeftOffset(EliteRoom);
    _IdolRewardsGO->SetActive(rarity != Rarity::Epic && node.Idols != IdolType::NONE);

    const bool endsRun = node.Type == MapType::End && GameplayCoordinator::Instance()->EffectiveDepth() == 0;
    // A final boss at effective depth 0 offers no cards, but its elite tag can still show.
    const std::vector<CardData*> rewards = endsRun ? std::vector<CardData*>() : RewardsOf(node);
    // Without cards the column keeps only the elite tag's room.
    _RewardsColumn->SizeDelta.X = rewards.empty() ? EliteRoom : RewardsWidth;
    _RewardsColumn->SetActive(isElite || !rewards.empty());
    // The number of views is fixed when the layout is built; rewards beyond it are not shown.
    for (std::size_t i = 0; i < std::min(rewards.size(), _Cards.size()); ++i) {
        UIDraggableCard& view = *_Cards[i];
        view.SetActive(true);
        view.SetCurrentCard(Card::Create(rewards[i], RunInventory::Instance()->CurrentPlayer));
        view.Node().AnchoredPosition = {};
        view.Activate();
    }
}

void MapFightPreviewManager::ConfirmButton() {
    // Copied first because ForceHide clears the member, which would leave nothing to confirm.
    const Ref<MapNodeScript> chosen = PreviewedMapNodeScript;
    ForceHide();
    if (chosen) chosen->NodeWasSelectedConfirm();
}

void MapFightPreviewManager::HidePreview() {
    const Vec2 pointer = NativeTouchReader::Instance()->NativeTouchPosition;
    const bool isOnNode = std::ranges::any_of(MapCreatorData::MapNodes, [&](const MapNode& node) {
        // Nodes without a view have a null Script, so that test must come first. Inactive views do
        // not keep the preview open.
        return node.Script && node.Script->IsActive() && node.Script->NTButton->Node().ContainsScreenPoint(pointer);
    });
    if (!isOnNode) ForceHide();
}

// Also runs at Start and before each new preview, so it must work when nothing is open.
void MapFightPreviewManager::ForceHide() {
    PreviewedMapNodeScript = nullptr;
    CurrentCard = nullptr;
    for (const auto& card : _Cards) {
        card->DeActivate();
        card->SetActive(false);
    }
    for (const auto& slot : _EnemySlots) slot->SetActive(false);
    // Undoes the shift made for an elite tag, which would otherwise carry over to the next common
    // fight.
    SetCardRowLeftOffset(0);
    _DescriptionText->SetActive(false);
    for (Engine::Node* part : {&*SpyGlassTargetRect, &*_PreviewContainer, &*_RewardsColumn, &*_EliteRewardsGO,
                               &*_IdolRewardsGO, &*_WeatherPreviewGO}) {
        part->SetActive(false);
    }
}

void MapFightPreviewManager::Update() {
    if (!PreviewedMapNodeScript) return;
    FitToScreen();
    // Repeated each frame so that the marker follows the node's shown size: a node shown 162 wide
    // scales the 108 wide marker by 1.5.
    SpyGlassTargetRect->SetScale(PreviewedMapNodeScript->ShownSize().X / SpyGlassTargetRect->Size().X);
    if (_RewardsColumn->IsActive()) FightPreviewUpdateCardPositions();
}

// Four foes, a wide one among them, or a narrow screen would push the panel's ends off the screen.
void MapFightPreviewManager::FitToScreen() {
    const float room = Node().Size().X - 2 * Spacing::Normal;
    const float width = _PreviewContainer->Size().X;
    // Only ever shrinks: a panel of 2000 in a room of 1500 gets 0.75, and ShownHeight then reports
    // 247.5 instead of 330.
    _Fit->SetScale(width > room ? room / width : 1);
}

void MapFightPreviewManager::SetCardRowLeftOffset(float offset) {
    // The row is itself scaled, so panel units are divided by its scale. An offset of 200 at scale
    // 0.68 takes about 294 off the width of 720; moving the centre by 100 then leaves the right
    // edge in place. _CardRowDefault.Y holds the row's horizontal place, not a height.
    _CardContainer->SizeDelta.X = _CardRowDefault.X - offset / _CardContainer->Scale.X;
    _CardContainer->AnchoredPosition.X = _CardRowDefault.Y + offset / 2;
}

float MapFightPreviewManager::ShownHeight() const { return PanelHeight * _Fit->Scale.Y; }

// The cards fan out, and the one being looked at lies on top.
void MapFightPreviewManager::FightPreviewUpdateCardPositions() {
    std::vector<Ref<UIDraggableCard>> fan = _Cards;
    // Works on a copy, so _Cards keeps all its views. A card that is not placed automatically
    // takes up no room in the fan.
    std::erase_if(fan, [](const auto& card) { return !card->PositionAutomatically(); });
    if (fan.empty()) return;
    if (Utils::IsMobile()) {
        const auto pressed = std::ranges::find_if(fan, [](const auto& card) { return card->IsPointerDown(); });
        // On mobile the pressed card replaces whatever was current, and releasing it clears
        // CurrentCard on the next pass.
        CurrentCard = pressed != fan.end() ? *pressed : Ref<UIDraggableCard>();
    }

    const float width = _CardContainer->Size().X;
    const float count = float(fan.size());
    // Few cards stand a full card width apart; more of them overlap to stay within the row.
    const float spacing = std::min(UIDraggableCard::CardSize.X, width / count);
    for (float x = -spacing * (count - 1) / 2; const auto& card : fan) {
        if (card != CurrentCard) {
            // With 12 cards 60 apart in a row of 720, the leftmost has x -330, turns by about 16
            // degrees and rests near -65; a card at x 0 stays upright at -25.
            const float angle = -x * FanDegrees / width;
            card->DesiredPosition = {x, FanRestY - std::abs(angle * FanDropPerDegree)};
            card->Model().Rotation = angle;
        }
        // Going left to right puts each card over its left neighbour. The current card keeps its
        // gap, as x advances for it too, and must be raised after the loop or later cards would
        // cover it.
        card->Node().SetAsLastSibling();
        x += spacing;
    }
    if (CurrentCard) CurrentCard->Node().SetAsLastSibling();
}

} // namespace Vesk
