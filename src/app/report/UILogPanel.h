// The problem report: the player describes what happened, and mails that with the game's log or copies the log.
#pragma once

#include "core/IHideableElement.h"
#include "core/Prelude.h"

namespace Vesk {

class NativeTouchInputField;

class UILogPanel : public Component, public IHideableElement {
public:
    void SendReport();
    void CopyLog();
    void OnShown() override;

protected:
    void BuildLayout() override;

private:
    Wired<NativeTouchInputField> _ErrorText;
    Wired<Text> _Status;
};

} // namespace Vesk
