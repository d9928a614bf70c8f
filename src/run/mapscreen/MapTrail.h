// The dotted line from one map node to another.
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace Vesk {

class MapTrail : public Image {
public:
    enum class Look { Plain, Open, Walked };

    MapTrail(Vec2 from, Vec2 to) : _From(from), _To(to) {}

    Look Shown() const { return _Look; }
    void Show(Look look);

protected:
    void BuildLayout() override;
    void Update() override;

private:
    Vec2 _From, _To;
    Look _Look = Look::Plain;
};

} // namespace Vesk
