#include "ScriptedMessages.h"

namespace TestSupport {

int ScriptedMessages::showMessage(App::MessageKind kind, const std::string& text, int buttons) {
    messages.push_back({kind, text, buttons});
    if (answers.empty())
        return defaultAnswer;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessages::texts() const {
    std::vector<std::string> result;
    for (const RecordedMessage& message : messages)
        result.push_back(message.text);
    return result;
}

} // namespace TestSupport
