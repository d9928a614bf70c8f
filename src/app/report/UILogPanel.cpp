/*
 * Builds the report form and sends what it gathers along one of two ways: a mail through
 * SceneCoordinator, or the clipboard. Both take the log from SceneCoordinator at the moment of the
 * press. Whether mailing is offered is settled once, when the layout is built, by the contact
 * address in LinkSettings.
 */
#include "app/report/UILogPanel.h"

#include "app/SceneCoordinator.h"
#include "app/report/LinkSettings.h"
#include "core/Utils.h"
#include "engine/host/Application.h"
#include "platform/device/DeviceServices.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void UILogPanel::BuildLayout() {
    // Without an address the input field and the send button are switched off and the explanation
    // changes, which leaves copying the log.
    const bool canMail = !LinkSettings::Instance()->ContactAddress.empty();
    auto column = Self(*this).Column(Spacing::Normal).StretchChildren();
    Paragraph(column, canMail ? "UI/Report_Explanation" : "UI/Report_ExplanationWithoutMail").Height(90);
    _ErrorText = TextField(column, "UI/Report_Placeholder", true);
    _ErrorText->SetActive(canMail);
    _Status = Caption(column).Tint(Colors::Good);

    auto actions = Box(column).Height(80).Row(Spacing::Loose);
    Button(actions, "UI/Report_CopyLog", [this] { CopyLog(); });
    Button(actions, "UI/Report_Send", [this] { SendReport(); })->SetActive(canMail);
}

// Clears the last report and the "copied" notice, which would otherwise still stand there when the
// panel opens again.
void UILogPanel::OnShown() {
    _ErrorText->SetText("");
    _Status->SetText("");
}

void UILogPanel::SendReport() {
    const auto& application = SceneCoordinator::Instance();
    const std::string body =
        fmt::format("Platform: {} \nGame Version: {} \n\n{}\n\n{}", Platform::DeviceServices::Current().PlatformName(),
                    Application::Version(), _ErrorText->Value(), application->Log);
    // On a mobile iOS device the mail opens with its subject and an empty body.
    const bool isIPhone = Utils::IsIOS() && Utils::IsMobile();
    // The body travels inside a mailto address, so OpenEmail escapes it, line breaks included.
    application->OpenEmail(isIPhone ? "" : body, "Bug Report");
}

void UILogPanel::CopyLog() {
    Application::SetClipboard(SceneCoordinator::Instance()->Log);
    _Status->SetTerm("UI/Report_Copied");
}

} // namespace Vesk
