// The options' cloud buttons and the account sub-menu. An account is made on first use: the panel always tries to
// register, and logs in when the address turns out to be taken.
#include "app/SceneCoordinator.h"
#include "app/cloud/CloudService.h"
#include "app/options/SettingsManager.h"
#include "core/profile/SaveLoad.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/controls/NativeTouchInputField.h"
#include "ui/toolkit/controls/NativeTouchToggle.h"

namespace Vesk {
namespace {

using Platform::CloudError;
using Platform::CloudErrorCode;
using Platform::EntityKey;

CloudService& Cloud() { return *CloudService::Instance(); }

} // namespace

void SettingsManager::SetCloudStatusText(std::string_view text) {
    // Each page with a status line has its own label, and all get the same text, so a message
    // stays readable when the player moves between those pages.
    for (const auto& label : _CloudStatusTexts) label->SetText(text);
}

bool SettingsManager::RequireCloudService() {
    if (!Cloud().Client().HasService()) SetCloudStatusText(Translate("UI/Options_NoService"));
    return Cloud().Client().HasService();
}

// Without a login this only opens the account sub-menu; the upload then follows from
// OnConnectionSuccess. If an operation cannot begin, the press does nothing.
void SettingsManager::SaveToCloud() {
    if (!RequireCloudService()) return;
    if (!Cloud().Client().IsLoggedIn()) return ShowCloudLogin(true);
    if (Cloud().TryBeginOperation()) SaveLoad::Save(true);
}

void SettingsManager::VerifyLoadFromCloud() {
    if (!RequireCloudService()) return;
    ShowSubMenu(_CloudLoadMenu);
    SetCloudStatusText("");
}

void SettingsManager::ConfirmLoadFromCloud() {
    if (!Cloud().Client().IsLoggedIn()) return ShowCloudLogin(false);
    if (Cloud().TryBeginOperation()) StartRoutine(SceneCoordinator::Instance()->LoadFromCloud());
}

void SettingsManager::ShowCloudLogin(bool shouldSave) {
    _ShouldSave = shouldSave;
    ShowSubMenu(_CloudAccountMenu);

    const SaveData& profile = SaveLoad::Data();
    // The address saved in the profile comes first, then the one from the last login. If both are
    // empty, the field shows the translated default text instead.
    const std::string& known = profile.SavedEmail.empty() ? _Email : profile.SavedEmail;
    _CloudEmail->DefaultString = Translate("UI/Options_Email");
    _CloudEmail->SetText(known.empty() ? _CloudEmail->DefaultString : known);
    _CloudPassword->SetText(_Password);
    _SaveEmailToggle->SetIsOnWithoutNotify(profile.SaveEmail);
    SetCloudStatusText("");
}

void SettingsManager::CancelCloud() {
    ShowMainPage();
    SetCloudStatusText("");
}

void SettingsManager::HandleCloudLogInInformation() {
    // The operation begun here spans the whole exchange: registering, the login that may follow,
    // and the transfer. That is why OnCloudRegisterError does not begin another one.
    if (!Cloud().TryBeginOperation()) return;
    Cloud().Client().Register(_CloudEmail->Value(), _CloudPassword->Value(),
                              OnAccountReply(&SettingsManager::OnCloudRegisterSuccess),
                              OnAccountReply(&SettingsManager::OnCloudRegisterError));
    SetCloudStatusText(Translate(_ShouldSave ? "UI/Options_SaveStatus" : "UI/Options_LoadStatus") + "0%");
}

// A login that outlasts its scene must not go on to replace the profile in the middle of a run.
template <class Reply>
std::function<void(const Reply&)> SettingsManager::OnAccountReply(void (SettingsManager::*handle)(const Reply&)) {
    // The CloudOperation is created when the request is sent, not when the reply arrives, so the
    // check compares the reply with the situation it was asked in.
    return [this, handle, operation = CloudOperation()](const Reply& reply) {
        if (operation.IsStillWanted()) return (this->*handle)(reply);
        // Only a successful registration or login replies with an EntityKey. If it is no longer
        // wanted, the client is logged out again; an unwanted error is simply dropped.
        if constexpr (std::is_same_v<Reply, EntityKey>) Cloud().Client().LogOut();
    };
}

void SettingsManager::OnCloudRegisterError(const CloudError& error) {
    // A taken address is the normal case for a returning player, so the same address and password
    // are tried as a login. Any other error ends the attempt.
    if (error.Code != CloudErrorCode::AddressTaken) return OnCloudError(error);
    Cloud().Client().LogIn(_CloudEmail->Value(), _CloudPassword->Value(),
                           OnAccountReply(&SettingsManager::OnCloudLoginSuccess),
                           OnAccountReply(&SettingsManager::OnCloudError));
}

void SettingsManager::OnCloudError(const CloudError& error) {
    SetCloudStatusText(error.Code == CloudErrorCode::InvalidInput ? Translate("UI/Options_Invalid") : error.Message);
    // Ends the operation after a failure. The success path leaves the flag alone, because its
    // transfer is only about to start.
    SceneCoordinator::Instance()->OngoingCloudOperation = false;
}

void SettingsManager::OnCloudRegisterSuccess(const EntityKey& account) {
    SetCloudStatusText(Translate("UI/Options_RegisterSuccess"));
    OnConnectionSuccess(account);
}

void SettingsManager::OnCloudLoginSuccess(const EntityKey& account) {
    SetCloudStatusText(Translate("UI/Options_LoginSuccess"));
    OnConnectionSuccess(account);
}

void SettingsManager::OnConnectionSuccess(const EntityKey& account) {
    _Email = _CloudEmail->Value();
    _Password = _CloudPassword->Value();
    if (SaveLoad::Data().SaveEmail) SaveLoad::Data().SavedEmail = _Email;
    SceneCoordinator::Instance()->CurrentCloudEntityID = account.Id;
    SceneCoordinator::Instance()->CurrentCloudEntityType = account.Type;

    // Resumes what the player asked for before the login: ShowCloudLogin(true) came from the
    // upload button, ShowCloudLogin(false) from a confirmed download.
    if (_ShouldSave) {
        SaveLoad::Save(true);
    } else {
        SaveLoad::LoadFromCloud();
    }
}

void SettingsManager::HandleResetPassword() {
    const auto onSent = [this] { SetCloudStatusText(Translate("UI/Options_EmailSent")); };
    Cloud().Client().SendRecoveryMail(_CloudEmail->Value(), onSent, OnAccountReply(&SettingsManager::OnCloudError));
    SetCloudStatusText(Translate("UI/Options_Recovering"));
}

void SettingsManager::CallbackSaveEmail(bool isOn) {
    SaveLoad::Data().SaveEmail = isOn;
    // Switching on stores the address of the last login, not the text in the field;
    // OnConnectionSuccess stores a newly typed one once it has worked. Switching off wipes the
    // stored address.
    SaveLoad::Data().SavedEmail = isOn ? _Email : "";
}

} // namespace Vesk
