// A row that sells the next level of a lasting upgrade: one of the forge's, the market's slots, or the shrine.
#pragma once

#include <variant>

#include "core/Prelude.h"
#include "core/enums/TownEnums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

class NativeTouchButton;

class UIUpgradePanel : public Component {
public:
    // Raised after any row's sale.
    static Event<> OnUpgraded;

    void Refresh(ForgeUpgrade upgrade);
    void Refresh(MarketUpgrade upgrade);
    void RefreshShrine();
    void HandleUpgradeButtonDown();

protected:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override { OnUpgraded.Remove(this); }

private:
    struct ShrineLevel {};
    // An upgrade's level in the profile, and its entries in the settings.
    struct Ladder {
        int& Level;
        int MaxLevel;
        const std::vector<int>& Costs;

        bool IsAtTop() const { return Level >= MaxLevel; }
        int NextCost() const { return Costs.at(Level); }
    };

    Ladder CurrentLadder() const;
    void Show(Sprite icon, std::string_view nameTerm, std::string_view description);
    void RefreshCost();
    void SecretShrineButtonTapped();

    Wired<Text> _NameText;
    Wired<Text> _ProgressText;
    Wired<Image> _ProgressBar;
    Wired<Text> _DescriptionText;
    Wired<Text> _CostText;
    Wired<Engine::Node> _RecommendedText;
    Wired<Engine::Node> _MasteredText;
    Wired<Image> _UpgradeIcon;
    Wired<NativeTouchButton> _Button;
    Wired<Engine::Node> _SecretShrineButton;
    Wired<ParticleSystem> _Sparks;
    std::variant<ForgeUpgrade, MarketUpgrade, ShrineLevel> _Upgrade;
    int _SecretTaps = 0;
};

} // namespace Vesk
