#ifndef TALLYPORT_APP_SIBLINGFILEADOPTION_H
#define TALLYPORT_APP_SIBLINGFILEADOPTION_H

// Taking a sibling's own edits back into the master project. Each sibling declares, once, which
// keys of its file come from which field of the master project: a key the field is written into
// unchanged can be taken back ("adopted"); a key made from it (a folder joined with a name, a
// name made safe) is written from the master project and cannot be.

#include "App/InputRules.h"
#include "App/MasterProjectFields.h"
#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// A key of a sibling's file as the file holds it and as the master project writes it.
struct FileKeyValue {
    const SiblingFileKey* key = nullptr;
    const MasterProjectField* field = nullptr;
    std::optional<std::string> inFile; // nothing when the file lacks the key
    std::string written;

    bool adoptable() const { return key->source == KeySource::AsIs && inFile.has_value(); }
    bool differs() const { return inFile != written; }
    // "SECTION.Key" of the sibling's file, as the user names it.
    std::string name() const;
    // "SECTION.Key" of the master project's field.
    std::string fieldName() const;
};

// What a key that cannot be taken back says of itself.
inline constexpr std::string_view notAdoptableText =
    "written from the master project, cannot be taken back";

// Every declared key, in the order of `keys`, with its value in `existing` (the file on disk)
// and in `rendered` (what the master project writes there).
std::vector<FileKeyValue> compareFileKeys(std::span<const SiblingFileKey> keys,
                                          std::string_view existing, std::string_view rendered);

// The keys whose file's value can be taken and differs from what the master project writes.
std::vector<FileKeyValue> adoptableDifferences(std::span<const FileKeyValue> values);

// Puts the file's values of `chosen` into `project` through the input rules, each block then
// stored as an edit of it is, with what it derives in other blocks. The keys of `file` (all of
// the file's) that already agree keep their values: what the file holds stays what the project
// writes there. A refused value, or a key that cannot be taken back, leaves `project` as it was,
// and the refusal names the field and why.
InputRefusal adoptFileValues(ProjectParms& project, std::span<const FileKeyValue> chosen,
                             std::span<const FileKeyValue> file = {});

} // namespace App

#endif
