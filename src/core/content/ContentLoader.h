// One load of content files into the library.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/content/ContentKind.h"
#include "core/content/ContentLibrary.h"

namespace Vesk {

// What ContentValue::Fail throws. Its text begins with the file and the line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ContentLoader {
public:
    explicit ContentLoader(ContentLibrary& library) : _Library(library), _Load(++library._Loads) {}

    // Creates the file's assets, so that any file can refer to them. The tree must last until Finish has returned.
    void AddFile(std::string name, const Platform::Value& root);
    void AddProblem(std::string_view file, const Platform::ParseError& error);
    void AddSingle(const ContentKind& kind);

    // Reads the assets' fields, and returns every problem found.
    std::vector<std::string> Finish() &&;

    Asset* Resolve(const ContentValue& reference, AssetTest fits);
    std::string PlaceOf(const ContentValue& value) const;
    ContentLibrary& Library() const { return _Library; }

private:
    using Entry = ContentLibrary::Entry;

    struct Definition {
        Entry* Target;
        ContentValue Source;
        std::string File;
    };

    void DeclareAll(std::string_view key, const ContentValue& value);
    Entry& Declare(const ContentKind& kind, const ContentValue& source);
    Entry& AddEntry(const ContentKind& kind);
    // Returns an entry of this load that already has the key, if there is one.
    const Entry* Register(ContentLibrary::Lookup& lookup, const std::string& key, Entry& entry);

    void Read(const Definition& definition);
    void ReadFields(Entry& entry, const ContentValue& source);
    Asset* DefineInPlace(const ContentValue& source, AssetTest fits);
    Asset* LookUp(const ContentValue& reference, AssetTest fits);

    ContentLibrary& _Library;
    int _Load;
    std::string _File; // the one being read
    std::vector<Definition> _Definitions;
    std::map<const Platform::Value*, Entry*> _DefinedInPlace;
    bool _AllDeclared = false;
    bool _MissedReference = false;
    std::vector<std::string> _Problems;
};

} // namespace Vesk
