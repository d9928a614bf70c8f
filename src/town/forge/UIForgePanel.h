// The forge: a column of the upgrades that help in every run.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class UIUpgradePanel;

class UIForgePanel : public Singleton<UIForgePanel> {
public:
    void Open();
    void Close();

protected:
    void BuildLayout() override;

private:
    // By ForgeUpgrade.
    std::vector<Ref<UIUpgradePanel>> _Upgrades;
};

} // namespace Vesk
