/*
 * Reads the amount afresh each frame from the profile or the run and hands it to the number
 * changer, which ignores an unchanged goal.
 */
#include "ui/toolkit/effects/UICurrencyCounter.h"

#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "rewards/RunInventory.h"
#include "ui/toolkit/effects/UITextNumberChanger.h"

namespace Vesk {

void UICurrencyCounter::BuildLayout() { _Text = Node().Get<UITextNumberChanger>(); }

void UICurrencyCounter::Update() {
    if (_Currency == Currency::NONE || _Currency == Currency::COUNT) return;
    // Experience is read from the run in both modes. Without a run, the last number stays.
    if (!ShowRunCurrency && _Currency != Currency::Experience) {
        _Text->SetNumber(SaveLoad::Data().Currencies[Index(_Currency)], false);
    } else if (const auto& run = RunInventory::Instance()) {
        _Text->SetNumber(run->Currencies[_Currency], false);
    }
}

} // namespace Vesk
