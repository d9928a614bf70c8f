/*
 * Opens the cloud client on first use, polls it on each update, and numbers the operations so that
 * late replies can be told apart. TryBeginOperation raises the number, so it has to come before
 * the CloudOperation that copies it.
 */
#include "app/cloud/CloudService.h"

#include "app/SceneCoordinator.h"
#include "app/report/LinkSettings.h"
#include "core/profile/SaveLoad.h"

namespace Vesk {
namespace {

std::optional<std::string> addressOverride;

const ResetWithWorld resetAddress([] { addressOverride.reset(); });

} // namespace

void CloudService::OverrideAddress(std::string address) { addressOverride = std::move(address); }

Platform::CloudClient& CloudService::Client() {
    // The address is read only here, so an override has to be set before the first use.
    if (!_Client) _Client.emplace(addressOverride.value_or(LinkSettings::Instance()->CloudAddress));
    return *_Client;
}

bool CloudService::TryBeginOperation() {
    if (std::exchange(SceneCoordinator::Instance()->OngoingCloudOperation, true)) return false;
    ++_CurrentOperation;
    return true;
}

void CloudService::Update() {
    if (_Client) _Client->Poll();
}

bool CloudOperation::IsStillWanted() const {
    return IsLatest() && _Scene && !SceneCoordinator::Instance()->IsChangingScene();
}

void CloudOperation::End() const {
    if (IsLatest()) SceneCoordinator::Instance()->OngoingCloudOperation = false;
}

Routine SceneCoordinator::LoadFromCloud() {
    constexpr float CloudTimeout = 10;
    const CloudOperation download;
    SaveLoad::LoadFromCloud();
    co_await Wait(CloudTimeout);
    // Does nothing if a later operation has begun during the ten seconds.
    download.End();
}

} // namespace Vesk
