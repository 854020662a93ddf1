#ifndef TALLYPORT_GUI_PROMPTREQUEST_H
#define TALLYPORT_GUI_PROMPTREQUEST_H

// What the prompt dialog is given, in which layout it shows it, and what it gives back.

#include <functional>
#include <string>
#include <vector>

namespace Gui {

enum class DialogMode {
    Edit = 0,           // first field
    EditBrowse = 1,     // first field with a browse button, twice as wide
    PromptCheck = 2,    // first prompt and the check box, no text field
    EditCheck = 3,      // first field and check box
    TwoEditsBrowse = 4, // both fields, the second with a browse button, twice as wide
    TwoEdits = 5,       // both fields
    TwoEditsCheck = 6,  // both fields and check box
    Combo = 7,          // drop-down list only
};

struct PromptRequest {
    std::string caption;
    std::string prompt1;
    std::string text1;
    std::string prompt2;
    std::string text2;
    std::string checkCaption;
    bool checkState = false;
    bool hideCancel = false;
    bool yesNo = false; // the buttons read "Yes" and "No"
    std::string comboPrompt;
    std::vector<std::string> comboItems;
    int comboIndex = 0;
    bool comboEditable = false;
    bool checkDisablesFields = false;
    bool browseFolders = false;  // browse buttons pick a folder, not a file
    bool autoFillSecond = false; // typing in the first field fills the second
    // Where set, the second field follows the first through it (the first field's text in, the
    // second's out) until the user types in the second field or picks there with its button.
    std::function<std::string(const std::string&)> secondFromFirst;
    std::string okCaption;     // replaces "OK" when not empty
    std::string cancelCaption; // replaces "Cancel" when not empty
};

struct DialogResult {
    bool ok = false;   // closed with OK
    std::string text1; // trimmed
    std::string text2; // trimmed
    bool checkState = false;
    int comboIndex = -1;
    std::string comboText;
};

} // namespace Gui

#endif
