// The art step: paints every picture that the project draws or names. It also helps to find and preview them.
#include <fmt/format.h>

#include <span>

#include "art/IconArt.h"
#include "art/Painter.h"
#include "baking/Bakery.h"

namespace Art {
namespace {

// Run prints this as a format string, so a brace in it would have to be doubled.
constexpr std::string_view Usage = R"(Usage:
  art-tool                         paint whatever has changed
  art-tool --search WORD...        list the icons with a word in their name
  art-tool --sheet OUT.png WHAT... make a contact sheet. WHAT is the start of a picture's path (monsters/),
                                   ICON:PALETTE, or ?WORD for every icon that --search would list
)";

// Collects every picture under its name and then either bakes them all or puts some on a sheet.
// Gather fills _Entries, and both Paint and MakeSheet must call it before they read them. Mistakes
// in gathered pictures go through the bakery's Attempt, and HasFailed decides the result at the
// end.
class Gallery {
public:
    explicit Gallery(const Folders& folders)
        : _Folders(folders), _Library(folders.Project), _Bakery(folders.Assets / "art", folders.Cache, ".png") {}

    bool Paint() {
        Gather();
        std::string index;
        for (const auto& [name, entry] : _Entries) {
            const Picture& picture = entry.Picture;
            // The lambda refers to the picture inside _Entries, so the entries must stay as they
            // are for as long as the bakery may call it.
            _Bakery.Order(name, entry.Source, picture.Svg, [&](const fs::path& png) { PaintPicture(picture, png); });
            // One line per picture: the name, the width, the height and the four border numbers,
            // with tabs between them.
            index +=
                fmt::format("{}\t{}\t{}\t{}\n", name, picture.Width, picture.Height, fmt::join(picture.Border, "\t"));
        }
        _Bakery.Bake();
        WriteFile(_Folders.Assets / "art/index.tsv", index);
        return !_Bakery.HasFailed();
    }

    void Search(std::span<const std::string> words) const {
        for (const auto& word : words) fmt::print("{}: {}\n", word, fmt::join(_Library.IconsContaining(word), " "));
    }

    // The sheet follows the order of the wishes. Gathering comes first because a wish may be the
    // start of an entry's name. If nothing matches, it throws before any file is painted.
    bool MakeSheet(const fs::path& png, std::span<const std::string> wishes) {
        Gather();
        Sheet sheet;
        for (const auto& wish : wishes) AddToSheet(wish, sheet);
        if (sheet.empty()) throw std::runtime_error("no picture matches");
        PaintSheet(sheet, png);
        return !_Bakery.HasFailed();
    }

private:
    struct Entry {
        Place Source;
        Art::Picture Picture;
    };
    using Sheet = std::vector<std::pair<std::string, Picture>>;

    // Drawings go in before icons, and Add keeps the first entry of a name, so a drawing takes
    // precedence over an icon with the same name.
    void Gather() {
        const fs::path drawings = _Folders.Project / "content/art";
        for (const auto& file : FilesBelow(drawings, ".svg")) {
            Add(AssetName(file, drawings), {file}, [&] { return ReadPicture(ReadFile(file), {file}, _Library); });
        }
        AddIcons("content", ".toml", IconUsesInToml);
        for (const auto* folder : {"src", "tools", "tests"}) {
            for (const auto* extension : {".h", ".cpp"}) AddIcons(folder, extension, IconUsesInCode);
        }
    }

    // Both finders have to share one signature, since the parameter's type is taken from
    // IconUsesInCode. If a file can't be searched, `uses` stays empty and the loop goes on to the
    // next file.
    void AddIcons(std::string_view folder, std::string_view extension, decltype(IconUsesInCode) find) {
        for (const auto& file : FilesBelow(_Folders.Project / folder, extension)) {
            std::vector<IconUse> uses;
            _Bakery.Attempt({file}, [&] { uses = find(file); });
            for (const auto& use : uses) {
                Add("icons/" + use.Name(), use.Source, [&] { return PlainIcon(use, _Library); });
                // Without a plain icon the card and the scene are not tried either, so one bad use
                // is not attempted three times.
                if (!_Entries.contains("icons/" + use.Name())) continue;
                if (use.Key == "art")
                    Add("cards/" + use.Name(), use.Source, [&] { return CardPicture(use, _Library); });
                if (use.Key == "scene")
                    Add("scenes/" + use.Name(), use.Source, [&] { return ScenePicture(use, _Library); });
            }
        }
    }

    void Add(const std::string& name, const Place& source, const std::function<Picture()>& compose) {
        // The right side of the assignment is evaluated first, so if `compose` throws, no empty
        // entry is left behind. AddIcons relies on that. A name that is already there is not
        // composed again and keeps its first source.
        if (!_Entries.contains(name)) _Bakery.Attempt(source, [&] { _Entries[name] = {source, compose()}; });
    }

    // A question mark is looked for first, then a colon, and anything else is the start of a name.
    // "sword:frost" is split into the icon "sword" and the palette "frost". The wish itself serves
    // as the source.
    void AddToSheet(const std::string& wish, Sheet& sheet) const {
        const Place source{wish};
        if (wish.starts_with('?')) {
            for (const auto& icon : _Library.IconsContaining(wish.substr(1))) {
                sheet.emplace_back(icon, PlainIcon({icon, "parchment", source}, _Library));
            }
        } else if (const size_t colon = wish.find(':'); colon != wish.npos) {
            sheet.emplace_back(wish, CardPicture({wish.substr(0, colon), wish.substr(colon + 1), source}, _Library));
        } else {
            for (const auto& [name, entry] : _Entries) {
                // The label drops the first folder, so "monsters/rat" is shown as "rat". A name
                // without a slash stays whole, because npos + 1 is 0.
                if (name.starts_with(wish)) sheet.emplace_back(name.substr(name.find('/') + 1), entry.Picture);
            }
        }
    }

    Folders _Folders;
    Library _Library;
    Bakery _Bakery;
    std::map<std::string, Entry> _Entries;
};

int Run(std::span<const std::string> arguments) {
    Gallery gallery(Folders::OfThisBuild());
    if (arguments.empty()) return gallery.Paint() ? 0 : 1;
    // Needs a file and at least one wish. With fewer it falls through to the usage text and exit
    // code 2.
    if (arguments[0] == "--sheet" && arguments.size() > 2) {
        return gallery.MakeSheet(arguments[1], arguments.subspan(2)) ? 0 : 1;
    }
    if (arguments[0] == "--search") {
        gallery.Search(arguments.subspan(1));
        return 0;
    }
    fmt::print(stderr, Usage);
    return 2;
}

} // namespace
} // namespace Art

int main(int argc, char** argv) try {
    // Skips the program's name. The temporary vector lives until Run returns, which keeps the span
    // valid.
    return Art::Run(std::vector<std::string>(argv + 1, argv + argc));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
