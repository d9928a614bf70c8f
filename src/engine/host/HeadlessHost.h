// The host of tests and the autoplayer: a virtual clock, injected input, no sound, and nothing drawn unless a picture
// is asked for. The clipboard and opened links stay inside it.
#pragma once

#include <vector>

#include "engine/host/Host.h"

namespace Engine {

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(const HostOptions& options);
    ~HeadlessHost() override;

    std::vector<std::string> OpenedUrls;

    std::string Clipboard() const override { return _Clipboard; }
    void SetClipboard(const std::string& text) override { _Clipboard = text; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    Bitmap Capture() override;

private:
    std::string _Clipboard;
};

} // namespace Engine
