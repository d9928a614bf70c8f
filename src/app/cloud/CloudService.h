// Holds the connection to the cloud. It is a child of the application object, so reloading the game logs out,
// and replies that are still on their way then reach nobody.
#pragma once

#include "core/Singleton.h"
#include "platform/cloud/CloudClient.h"

namespace Vesk {

class CloudService : public Singleton<CloudService> {
public:
    // Takes the place of the address in the settings, until the world is reset.
    static void OverrideAddress(std::string address);

    Platform::CloudClient& Client();

    // Sets the busy flag. False when it was set already.
    bool TryBeginOperation();

protected:
    void Update() override;

private:
    friend class CloudOperation;

    std::optional<Platform::CloudClient> _Client;
    int _CurrentOperation = 0;
};

// Remembers which operation was running when it was made, so that a late reply cannot disturb a later one.
class CloudOperation {
public:
    bool IsLatest() const { return _Number == CloudService::Instance()->_CurrentOperation; }
    // False once another operation or a scene change has begun.
    bool IsStillWanted() const;
    // Frees the busy flag, unless that is a later operation's by now.
    void End() const;

private:
    int _Number = CloudService::Instance()->_CurrentOperation;
    Ref<Node> _Scene = World::SceneRoot();
};

} // namespace Vesk
