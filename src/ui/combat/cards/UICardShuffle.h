// Card backs that stream from the discard pile to the draw pile. It plays when activated, then deactivates itself.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UICardShuffle : public Component {
public:
    UICardShuffle(Ref<Engine::Node> from, Ref<Engine::Node> to) : _From(from), _To(to) {}

protected:
    void BuildLayout() override;

private:
    void Fly(Engine::Node& card, float progress, float arcHeight) const;
    void OnShuffleAnimationFinished() { SetActive(false); }

    Ref<Engine::Node> _From;
    Ref<Engine::Node> _To;
};

} // namespace Vesk
