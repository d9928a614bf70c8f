#include "core/profile/ProfileFormat.h"

#include "platform/graph/ObjectGraph.h"
#include "platform/records/RecordCodec.h"

namespace Vesk::ProfileFormat {
namespace {

constexpr std::string_view Library = "Palvoria, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string StoredName(std::string_view declaredName) {
    // Files know the tutorials' enumeration as a member of their manager.
    return (declaredName == "TutorialType" ? "Vesk.TutorialManager+" : "Vesk.") + std::string(declaredName);
}

const Platform::RecordCodec codec(StoredName);

// The sets of old versions stay on the device that read them: the cloud copy neither carries nor takes them.
void DropLegacySets(Platform::Value& profile) {
    constexpr std::string_view legacy[] = {"UnlockedCardIds", "NewCardIds", "NewCardIdsToDismiss"};
    if (auto* members = std::get_if<Platform::Value::Table>(&profile.Data)) {
        std::erase_if(*members,
                      [&](const auto& member) { return std::ranges::find(legacy, member.Key) != std::end(legacy); });
    }
}

std::set<std::string> ProfileClasses() {
    std::set<std::string> names;
    codec.CollectClasses<SaveData>(names);
    return names;
}

} // namespace

std::string Encode(const SaveData& profile) { return Platform::EncodeGraph(codec.Write(profile), Library); }

Platform::Value DecodeTree(std::string_view bytes) {
    static const std::set<std::string> classes = ProfileClasses();
    return Platform::DecodeGraph(bytes, classes);
}

SaveData Decode(std::string_view bytes) {
    const Platform::Value root = DecodeTree(bytes);
    if (root.Type != codec.TypeName<SaveData>()) throw Platform::ParseError("the file holds no profile");

    SaveData profile;
    profile.UseMobileUI = false; // a file from before this option keeps the layout that it was played with
    codec.Read(root, profile);
    return profile;
}

std::string ToJson(const SaveData& profile) {
    Platform::Value tree = codec.Write(profile);
    DropLegacySets(tree);
    return Platform::WriteJson(tree);
}

SaveData FromJson(std::string_view json) {
    Platform::Value root = Platform::ParseJson(json);
    if (!root.As<Platform::Value::Table>()) throw Platform::ParseError("the text holds no profile");
    DropLegacySets(root);

    SaveData profile;
    codec.Read(root, profile);
    return profile;
}

} // namespace Vesk::ProfileFormat
