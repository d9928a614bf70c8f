// Card views outside a fight, with a card of every type to show on them.
#pragma once

#include "engine/ui/Widget.h"
#include "rules/cards/Card.h"
#include "support/CoreFixture.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {

// Puts content and an empty stage in place before a test body runs, so that a test can go straight
// to Show. The ids in TestCard and those in the loaded content are kept in step by hand.
class CardViewFixture : public CoreFixture {
protected:
    // Counting on from 9001, Spell is 9002 and Kept is 9009, so a name put in the middle shifts
    // the ones after it. CatalogueSheets leaves these cards out by comparing ids with Strike, and
    // needs its own exception for Shrine, which lies below.
    enum TestCard { Strike = 9001, Spell, Skill, Mana, Tool, Weather, Blight, Fleeting, Kept, Shrine = 6210 };

    CardViewFixture() {
        LoadContent(R"(card = [
{ id = 9001, title = "Slash", type = "Strike", cost = [1, 2], art = "card/weathers/1", text = "Deal {0} damage.", mode = "Damage", value = [4, 7] },
{ id = 9002, title = "Rime Lance", type = "Spell", rarity = "Rare", cost = 2, art = "card/weathers/7", text = "Deal {0} damage and apply {1} Frost.", effects = [{ mode = "Damage", value = 7 }, { mode = "ModifyStatus", status = "Frost", value = 4 }] },
{ id = 9003, title = "Raise Guard", type = "Skill", rarity = "Epic", cost = 1, art = "card/weathers/5", text = "Gain {0} Shield.", mode = "Shield", value = 5 },
{ id = 9004, title = "Focus", type = "Mana", art = "card/weathers/4", text = "Gain 2 mana." },
{ id = 9005, title = "Smouldering Grapnel", type = "Tool", rarity = "Artifact", cost = 12, flags = "Charred", art = "card/weathers/2", text = "Discard 2 cards. If you did, deal 12 damage to all enemies, apply 3 Burn to each of them and draw a Strike." },
{ id = 9006, title = "Thunderhead", type = "Weather", rarity = "Godly", art = "card/weathers/6", text = "Everyone gains 3 Shock." },
{ id = 9007, title = "Dread", type = "Blight", cost = 1, art = "card/weathers/8", text = "It does nothing." },
{ id = 9008, title = "Echo", type = "Spell", cost = 1, flags = "Temporary", art = "card/weathers/3", text = "Draw a card." },
{ id = 9009, title = "Patience", type = "Skill", cost = 3, flags = "Retained", art = "card/weathers/2", text = "Draw 2 cards." },
{ id = 6210, title = "Gnawing", type = "Shrine", origin = "Shrine", text = "Lose 2 health." },
])");
        // Runs after the content is loaded and fills Stage, which Show needs as the parent of its
        // views.
        StartScene([this](Node& scene) {
            scene.Add<NativeTouchReader>();
            Stage = Layer(scene);
            Make<Image>(Stage, Color::Hex(0x1f3340)).Fill();
        });
    }

    static CardPtr NewCard(int id, const EntityPtr& owner = {}) {
        return Card::Create(Catalogue().FindCard(id), owner);
    }

    // The view gets its place and one frame before it gets the card, and no frame runs afterwards.
    // A test that waits for an animation has to run on by itself.
    Ref<UIDraggableCard> Show(int id, DraggableCardMode mode, Vec2 position = {}) {
        Ref<UIDraggableCard> view = Make<UIDraggableCard>(Stage, mode).At(position);
        Step();
        view->SetCurrentCard(NewCard(id));
        return view;
    }

    Ref<Node> Stage;
};

} // namespace Vesk
