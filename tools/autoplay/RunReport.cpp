/*
 * Carries a report as a line of JSON, from the run that made it to the summary that counts it. The
 * ordered type keeps keys as inserted, which is why the line is built in pieces around the
 * optional "reason" and "wonBySwitch".
 */
#include "autoplay/RunReport.h"

#include <nlohmann/json.hpp>

#include "engine/text/Unicode.h"

namespace Vesk::Autoplay {
namespace {

using Json = nlohmann::ordered_json;

const auto Results = MembersOf<RunResult>();

std::string WordFor(RunResult result) { return Engine::Unicode::ToLower(NameOf(result)); }

} // namespace

std::string RunReport::ToJson() const {
    Json line{{"seed", Seed}, {"hero", NameOf(Hero)}, {"depth", Depth}, {"mode", Mode}, {"result", WordFor(Result)}};
    if (!Reason.empty()) line["reason"] = Reason;
    line.update(Json{{"frames", Frames}, {"area", NameOf(Area)}, {"layer", Layer}, {"foe", Foe}, {"fights", Fights}});
    if (FightsWonBySwitch > 0) line["wonBySwitch"] = FightsWonBySwitch;
    line.update(Json{{"turns", Turns}, {"errors", Errors}});
    // An indent of -1 keeps it all on one line. Invalid UTF-8 in a logged text is replaced instead
    // of throwing.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

RunReport RunReport::FromJson(const std::string& line) {
    const Json json = Json::parse(line);
    return {.Seed = json.at("seed"),
            .Hero = ParseEnum<PlayableCharacter>(json.at("hero").get<std::string>()).value(),
            .Depth = json.at("depth"),
            .Result = *std::ranges::find(Results, json.at("result").get<std::string>(), WordFor),
            .Reason = json.value("reason", ""),
            .Frames = json.at("frames"),
            .FightsWonBySwitch = json.value("wonBySwitch", 0),
            .Errors = json.at("errors")};
}

} // namespace Vesk::Autoplay
