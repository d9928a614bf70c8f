/*
 * Loads definitions in two phases, so that files can refer to each other in any order. AddFile
 * creates an empty asset for each definition and registers its id and name; Finish then fills in
 * the fields, resolving references through Resolve, and calls OnLoaded last. Errors are thrown as
 * ContentError and caught per top-level key or per definition, so one bad definition does not stop
 * the others. _File must name the file being worked on, because PlaceOf builds its messages from
 * it.
 */
#include "core/content/ContentLoader.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr std::string_view NameKey = "name";
constexpr std::string_view KindKey = "kind";

const ContentKind& KindNamed(std::string_view key, const ContentValue& place) {
    const auto kind = std::ranges::find(ContentKinds(), key, &ContentKind::Key);
    if (kind == ContentKinds().end()) place.Fail(fmt::format("there is no kind of content called '{}'", key));
    return *kind;
}

// The kind that the table names, or else the only one that the reference could point at.
const ContentKind& KindInPlace(const ContentValue& source, AssetTest fits) {
    // Creates a throwaway asset of the kind just to test its class, so asset constructors run here
    // for objects that are dropped at once.
    const auto isFitting = [&](const ContentKind& kind) { return !kind.IsSingle && fits(*kind.Create()); };
    if (const auto key = ContentTable(source).Take(KindKey)) {
        const ContentKind& kind = KindNamed(key->Text(), *key);
        if (!isFitting(kind)) key->Fail(fmt::format("a definition of kind '{}' does not fit here", kind.Key));
        return kind;
    }
    // Having no fitting kind ends here as well as having several.
    if (std::ranges::count_if(ContentKinds(), isFitting) != 1) source.Fail("say which 'kind' this definition is");
    return *std::ranges::find_if(ContentKinds(), isFitting);
}

// An id written as 7 or as "7" gives the same key, "7".
std::string IdText(const ContentValue& id) { return id.IsText() ? id.Text() : std::to_string(id.Integer()); }

} // namespace

void ContentLoader::AddFile(std::string name, const Platform::Value& root) {
    _File = std::move(name);
    for (const auto& [key, value] : *root.As<Platform::Value::Table>()) {
        try {
            DeclareAll(key, ContentValue(value, *this));
        } catch (const ContentError& error) {
            _Problems.push_back(error.what());
        }
    }
}

void ContentLoader::AddProblem(std::string_view file, const Platform::ParseError& error) {
    _Problems.push_back(fmt::format("{}:{}: {}", file, error.Line, error.what()));
}

void ContentLoader::AddSingle(const ContentKind& kind) {
    Entry& entry = AddEntry(kind);
    entry.Asset->AssetName = kind.Key;
    Register(_Library._ByName, entry.Asset->AssetName, entry);
}

void ContentLoader::DeclareAll(std::string_view key, const ContentValue& value) {
    const ContentKind& kind = KindNamed(key, value);
    if (kind.IsSingle) {
        // The library lists its singles before anything else of their names.
        _Definitions.push_back({_Library._ByName.lower_bound(key)->second, value, _File});
        return;
    }
    for (const ContentValue& source : value.Items()) _Definitions.push_back({&Declare(kind, source), source, _File});
}

ContentLoader::Entry& ContentLoader::Declare(const ContentKind& kind, const ContentValue& source) {
    ContentTable table(source);
    Entry& entry = AddEntry(kind);
    Asset& asset = *entry.Asset;
    asset.Origin = PlaceOf(source);

    // Two of one id are the catalogue's to report.
    if (const auto id = table.Take(kind.IdKey)) Register(_Library._ById, IdText(*id), entry);
    if (table.Read(NameKey, asset.AssetName)) {
        if (const Entry* rival = Register(_Library._ByName, asset.AssetName, entry)) {
            _Problems.push_back(
                fmt::format("{}: the name '{}' is taken at {}", asset.Origin, asset.AssetName, rival->Asset->Origin));
        }
    }
    return entry;
}

ContentLoader::Entry& ContentLoader::AddEntry(const ContentKind& kind) {
    // Entries live behind pointers, so the addresses held by the lookups and by _Definitions
    // survive the vector's growth.
    return *_Library._Entries.emplace_back(new Entry{kind.Create(), &kind, _Load});
}

const ContentLoader::Entry* ContentLoader::Register(ContentLibrary::Lookup& lookup, const std::string& key,
                                                    Entry& entry) {
    const Entry* rival = nullptr;
    // Runs before the new entry is inserted, so that it cannot meet itself. If load 2 and load 3
    // both define a card of one name, the older is marked replaced and vanishes from every lookup,
    // by id too, but its asset stays alive for pointers already held. Other kinds may share the
    // key.
    for (auto [at, end] = lookup.equal_range(key); at != end; ++at) {
        Entry& other = *at->second;
        if (other.Kind != entry.Kind) continue;
        if (other.Load == _Load) {
            rival = &other;
        } else {
            other.IsReplaced = true;
        }
    }
    lookup.emplace(key, &entry);
    return rival;
}

// What is defined in place becomes known only as it is read, so a definition that misses a reference gets a second
// reading once everything has had its first.
std::vector<std::string> ContentLoader::Finish() && {
    // These pointers stay valid because reading adds nothing to _Definitions; assets defined in
    // place go to _DefinedInPlace.
    std::vector<const Definition*> unfinished;
    for (const Definition& definition : _Definitions) {
        _MissedReference = false;
        Read(definition);
        if (_MissedReference) unfinished.push_back(&definition);
    }
    _AllDeclared = true;
    _MissedReference = false;
    for (const Definition* definition : unfinished) Read(*definition);

    for (const auto& entry : _Library._Entries) {
        // Settings get the call after every load, since they were created in the library's first
        // load but any later one may change them. OnLoaded must not add entries, as this loop is
        // walking them.
        if (entry->Load == _Load || entry->Kind->IsSingle) entry->Asset->OnLoaded();
    }
    return std::move(_Problems);
}

void ContentLoader::Read(const Definition& definition) {
    // AddFile left this at the last file added.
    _File = definition.File;
    try {
        ReadFields(*definition.Target, definition.Source);
    } catch (const ContentError& error) {
        // After a missed reference the definition is read again, and an error that persists is
        // reported then; reporting it now would list it twice.
        if (!_MissedReference) _Problems.push_back(error.what());
    }
}

void ContentLoader::ReadFields(Entry& entry, const ContentValue& source) {
    ContentTable table(source);
    // Declare has dealt with these keys already. They are taken again because this table starts
    // with no key marked, and would reject them as unknown.
    for (const std::string_view key : {NameKey, KindKey, entry.Kind->IdKey}) table.Take(key);
    entry.Kind->Read(table, *entry.Asset);
}

Asset* ContentLoader::Resolve(const ContentValue& reference, AssetTest fits) {
    if (reference.IsTable()) return DefineInPlace(reference, fits);
    if (reference.IsText() && reference.Text().empty()) return nullptr;
    if (Asset* asset = LookUp(reference, fits)) return asset;

    if (_AllDeclared) reference.Fail(fmt::format("nothing that fits here is called '{}'", IdText(reference)));
    // In the first round the field is left null for now, and the flag makes Finish read the
    // definition again.
    _MissedReference = true;
    return nullptr;
}

Asset* ContentLoader::DefineInPlace(const ContentValue& source, AssetTest fits) {
    // Keyed by the value's address, so a second reading fills the same entry instead of declaring
    // a duplicate. The reference stays good while nested definitions add to the map.
    Entry*& entry = _DefinedInPlace[source._Value];
    if (!entry) entry = &Declare(KindInPlace(source, fits), source);
    ReadFields(*entry, source);
    return entry->Asset.get();
}

Asset* ContentLoader::LookUp(const ContentValue& reference, AssetTest fits) {
    const std::string key = IdText(reference);
    const Entry* found = nullptr;
    // A text is looked up among names and a number among ids. Of two entries of one kind the
    // earlier wins; two kinds that both fit are an error.
    for (auto [at, end] = (reference.IsText() ? _Library._ByName : _Library._ById).equal_range(key); at != end; ++at) {
        const Entry& entry = *at->second;
        if (entry.IsReplaced || !fits(*entry.Asset)) continue;
        if (!found) found = &entry;
        if (found->Kind != entry.Kind) {
            reference.Fail(
                fmt::format("'{}' is both of kind '{}' and of kind '{}'", key, found->Kind->Key, entry.Kind->Key));
        }
    }
    return found ? found->Asset.get() : nullptr;
}

std::string ContentLoader::PlaceOf(const ContentValue& value) const {
    return fmt::format("{}:{}", _File, value._Value->Line);
}

} // namespace Vesk
