#ifndef TALLYPORT_APP_INPUTRULES_H
#define TALLYPORT_APP_INPUTRULES_H

// What a value must be before the program takes it: the one set of rules that the main window,
// the Options dialog and the command line all go through. A refused value changes nothing;
// the refusal says which field and why, so each caller can tell its user.

#include "App/MasterProjectFields.h"
#include "App/ProgramFolders.h"
#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace App {

struct [[nodiscard]] InputRefusal {
    std::string owner;   // "Project" or the sibling's name
    std::string section; // the field's place in the master project or settings file
    std::string key;
    std::string label; // the field as the window names it
    std::string value; // as given
    std::string error; // "must ..."; empty when nothing was refused

    explicit operator bool() const { return !error.empty(); }
    // "Label" must ...: value
    std::string describe() const;
};

// Value rules. Each answers why the value is refused, or the empty text. Those taking the value
// by reference first tidy it into the form in which it is kept.

// The longest project name, in UTF-8 bytes: the longest file name made from it, the safe name
// with a sibling's extension and the "._bak" of its backup (".qlproj._bak"), must fit every
// platform's limit on a file name.
inline constexpr std::size_t maxProjectNameSize = 243;

// No CR, LF or NUL: any of them would break the line-based files the value is written to.
std::string textRefusal(std::string_view text);
// Trimmed; not empty; no longer than maxProjectNameSize; no control character; no leading '-',
// which a sibling started with the name would take for an option; not a device name of
// Windows, with or without an extension, which no file can be named after. On Windows every
// character must exist in the ANSI code page, since the master project's file name and the
// settings are written in it.
std::string projectNameRefusal(std::string& name);
// Trimmed, without trailing delimiters (a root stays a root); empty means "not set" and is
// accepted, anything else must be absolute. On Windows every character must exist in the ANSI
// code page, in which the siblings' files are written.
std::string folderRefusal(std::string& folder);
// Trimmed; empty is accepted, anything else must be absolute and name a file, in the ANSI code
// page on Windows.
std::string filePathRefusal(std::string& path);
// A whole decimal number, optionally signed and surrounded by blanks, within the range; given
// after the range's prefix (any case), it must be within the bounds.
std::string numberRefusal(std::string_view text, std::int32_t& value, NumberRange range);
// Why the number does not suit the field, Number or Type: the reason states the field's range.
std::string rangeRefusal(const MasterProjectField& field, std::int32_t value);

// Puts a value given as text into its field of `project`: a text as it stands (checkProjectInput
// tidies it later), a flag as 1, 0, true, false, yes or no, a type as its code or its name (any
// case), a number within its range. The grid and the command line both read values this way.
// Answers why the text is refused, leaving the field as it was, or the empty text.
std::string assignFieldText(const MasterProjectField& field, std::string_view text,
                            ProjectParms& project);

// Tidies and checks every text field of one section of the master project ("PROJECT",
// "QUAYLINE", ...; any case), or of all sections when `section` is empty; the numbers too.
InputRefusal checkProjectInput(ProjectParms& project, std::string_view section = {});

// What "Create Project Files" is about to use, checked before it writes anything: the project
// name, type and folder, and for each active sibling of `siblings` its program folder (unless its
// file lies in a folder of its own block) and every folder, file and number of its block. Folders
// that paths are joined onto must be set; every other one may be empty, but no set one may be
// relative. What is checked is tidied in place; inactive blocks are left as they are.
InputRefusal checkCreateInput(ProjectParms& project, ProgramFolders& programFolders,
                              std::span<const SiblingEntry> siblings);

} // namespace App

#endif
