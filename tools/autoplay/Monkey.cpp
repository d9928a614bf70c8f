/*
 * Breaks into a run with random input, drawn from the dice in Hands, so that the same seed can
 * bring the same pranks back. Meddle decides whether to act at all, PlayPrank draws one prank by
 * weight, and the pranks mostly take their place on the screen from PickPoint. Input goes out
 * through Hands, while closing the game goes through the action given to the constructor.
 */
#include "autoplay/Monkey.h"

#include "engine/scene/Screen.h"
#include "ui/toolkit/touch/INativeTouch.h"

namespace Vesk::Autoplay {
namespace {

constexpr int LooksBetweenFits = 12;
constexpr int MostPranksInAFit = 4;
constexpr int LongestPause = 12; // frames
constexpr int LongestDrag = 10;  // frames
constexpr int PressesPerStrayPress = 4;
constexpr int MostNotches = 5;
constexpr int TemptationsPerSin = 10;

// These would throw the run away before much of it has been tried.
bool EndsTheRun(const Node& pressed) {
    return pressed.Name == "UI/Options_Abandon" || pressed.Name == "UI/Options_Reset" ||
           pressed.Name == "UI/Title_NewGame";
}

} // namespace

bool Monkey::Meddle() {
    // Only a 0 lets the monkey loose, so about one look in twelve starts a fit. The loop runs from
    // a draw of 0 to 3 down to 0, which makes one to four pranks.
    if (_Hands.Dice.Next(LooksBetweenFits) > 0) return false;
    for (int left = _Hands.Dice.Next(MostPranksInAFit); left >= 0; --left) {
        PlayPrank();
        _Hands.Step(_Hands.Dice.Next(LongestPause));
    }
    return true;
}

void Monkey::PlayPrank() {
    struct Prank {
        std::string_view Name;
        void (Monkey::*Play)();
        int Weight;
    };
    static constexpr Prank Pranks[]{
        {"clicks", &Monkey::Click, 60},
        {"double-clicks", &Monkey::DoubleClick, 30},
        {"right-clicks", &Monkey::RightClick, 10},
        {"hovers", &Monkey::Hover, 20},
        {"drags", &Monkey::Drag, 40},
        {"breaks a drag off", &Monkey::InterruptDrag, 16},
        {"turns the wheel", &Monkey::TurnWheel, 8},
        {"presses a key", &Monkey::PressKey, 16},
        {"types", &Monkey::Type, 4},
        {"opens the options", &Monkey::VisitOptions, 6},
        {"quits", &Monkey::Restart, 1},
    };
    int roll = _Hands.Dice.Next(
        std::transform_reduce(std::begin(Pranks), std::end(Pranks), 0, std::plus(), std::mem_fn(&Prank::Weight)));
    // Takes each weight off the roll until it falls below 0. The weights add up to 211: a roll of
    // 95 goes to 35, to 5 and then to -5, which lands on the right click. Quitting needs the
    // highest roll, 210.
    const Prank& prank =
        *std::ranges::find_if(Pranks, [&roll](const Prank& each) { return (roll -= each.Weight) < 0; });
    Log::Info("The monkey {}", prank.Name);
    (this->*prank.Play)();
}

Vec2 Monkey::Anywhere() {
    const float across = float(_Hands.Dice.NextDouble());
    const float up = float(_Hands.Dice.NextDouble());
    return Screen::VisibleRect().At({across, up});
}

Vec2 Monkey::PickPoint() {
    const auto grips = Hands::InReach([](const Node&) { return true; });
    if (grips.empty() || _Hands.Dice.Next(PressesPerStrayPress) == 0) return Anywhere();
    const Grip& grip = _Hands.PickAny(grips);
    // Nine times in ten, a button that ends the run is swapped for a random point.
    if (EndsTheRun(*grip.Node) && _Hands.Dice.Next(TemptationsPerSin) > 0) return Anywhere();
    Log::Info("  at {}", grip.Node->Path());
    return grip.Point;
}

void Monkey::DoubleClick() {
    const Vec2 point = PickPoint();
    _Hands.Click(point);
    _Hands.Click(point);
}

void Monkey::Drag() {
    const Vec2 from = PickPoint();
    const Vec2 to = PickPoint();
    _Hands.Drag(from, to, 1 + _Hands.Dice.Next(LongestDrag));
}

void Monkey::InterruptDrag() {
    _Hands.Press(PickPoint());
    _Hands.MoveTo(Anywhere());
    const Action interruptions[]{[this] { _Hands.LoseFocus(); }, [this] { RightClick(); }, [this] { PressKey(); }};
    _Hands.PickAny(interruptions)();
    _Hands.Step(_Hands.Dice.Next(LongestPause));
    // Comes after whichever interruption was drawn, so that the next prank does not begin with the
    // pointer still held down.
    _Hands.Release();
}

void Monkey::TurnWheel() {
    const Vec2 point = PickPoint();
    _Hands.Scroll(point, float(_Hands.Dice.Next(-MostNotches, MostNotches + 1)));
}

void Monkey::PressKey() {
    using enum KeyCode;
    const KeyCode any = KeyCode(_Hands.Dice.Next(int(Count)));
    // Space fills two of the eight places and the key drawn from the whole enumeration fills one.
    _Hands.PressKey(_Hands.PickAny(std::array{Space, Space, Escape, Enter, LeftArrow, RightArrow, Backspace, any}));
}

void Monkey::VisitOptions() {
    _Hands.PressKey(KeyCode::Escape);
    // PickPoint sees only what is in reach when it is called, so the panel gets time to open
    // first.
    _Hands.Step(LongestPause);
    Click();
}

} // namespace Vesk::Autoplay
