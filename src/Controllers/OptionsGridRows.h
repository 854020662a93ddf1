#ifndef TALLYPORT_CONTROLLERS_OPTIONSGRIDROWS_H
#define TALLYPORT_CONTROLLERS_OPTIONSGRIDROWS_H

// The rows of the main window's options grid for each tree node, and how the edited rows go
// back to the controller. Node 0 is the project, the nodes after it the siblings with a project
// file in the order of their numbers.

#include "App/InputRules.h"
#include "App/ProjectParms.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Controllers {

class MainFormController;

// The editor a value cell gets.
enum class ParamKind { Check = 0, Folder = 1, File = 2, TypeList = 3, Number = 4, Name = 5 };

struct OptionsRow {
    std::string label;
    ParamKind kind = ParamKind::Name;
    std::string text;        // every kind but Check
    bool checked = false;    // Check only
    std::string placeholder; // shown greyed in an empty cell: what an empty value stands for
    std::string tip;         // what the sibling does with the value

    bool operator==(const OptionsRow&) const = default;
};

// The tree's nodes: the project's details, then by number each sibling that has a block of the
// master project (a project file).
int optionsNodeCount();
inline constexpr const char* notInUseText = "< not in use >";

// The tree's node captions, row by row.
std::string optionsNodeCaption(int node);

// The sibling of a node; none for the project's node and a number that is no node.
std::optional<App::SiblingNumber> optionsNodeSibling(int node);

// Whether the node's block is in use; the project node always is.
bool isOptionsNodeActive(int node, const App::ProjectParms& project);

// The node's rows filled from the project. A sibling's empty own file folder shows, as its
// placeholder, the folder used in its place (`defaultFileFolder`), asked for only then (asking
// creates the sibling's settings file).
std::vector<OptionsRow>
optionsRows(int node, const App::ProjectParms& project,
            const std::function<std::string(App::SiblingNumber)>& defaultFileFolder);

// Passes the node's rows, as edited, with the node's use flag to the controller's setter of
// that block. Number texts must be whole decimal numbers in the field's range; a type name that is
// not one of the list gives type 0. Rows missing from `rows` keep the project's values. A refused
// value changes nothing; the refusal says which and why.
App::InputRefusal commitOptionsRows(int node, bool active, const std::vector<OptionsRow>& rows,
                                    MainFormController& controller);

} // namespace Controllers

#endif
