/*
 * Takes the place of the system desktop and the user dialogs, noting each request instead of
 * carrying it out. The constructor installs the object for both roles and the destructor
 * uninstalls it, so program code reaches it only during its lifetime. Message boxes take their
 * answers from a queue that the test fills beforehand.
 */
#include "tests/support/RecordingDesktop.h"

#include "platform/files/Paths.h"

namespace velmora::testing {

RecordingDesktop::RecordingDesktop() {
    platform::installSystemDesktop(this);
    platform::installUserDialogs(this);
}

RecordingDesktop::~RecordingDesktop() {
    platform::installSystemDesktop(nullptr);
    platform::installUserDialogs(nullptr);
}

void RecordingDesktop::answerMessageBoxes(std::initializer_list<MessageAnswer> answers) {
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

// Unused scripted answers go too, so script the next boxes after this call; the success flags and
// the pointer count stay as they are.
void RecordingDesktop::clearRecords() {
    messageBoxes.clear();
    programStarts.clear();
    programCommands.clear();
    browserOpens.clear();
    exits.clear();
    notices.clear();
    m_answers.clear();
}

bool RecordingDesktop::runProgram(const Text& commandLine) {
    programStarts.push_back(commandLine);
    // A command line is recorded twice, raw and split, while startProgram adds only to
    // programCommands.
    programCommands.push_back(platform::splitCommandLine(commandLine));
    return programStartSucceeds;
}

bool RecordingDesktop::startProgram(const Text& programPath, const std::vector<Text>& arguments) {
    platform::ProgramCommand command{platform::toFileSystemPath(programPath), {}};
    for (const Text& argument : arguments)
        command.arguments.push_back(argument.toUtf8());
    programCommands.push_back(std::move(command));
    return programStartSucceeds;
}

bool RecordingDesktop::openInBrowser(const Text& address) {
    browserOpens.push_back(address);
    return browserOpenSucceeds;
}

void RecordingDesktop::exitProcess(int code) {
    // Unlike a real exit this returns, so the caller's next statements still run.
    exits.push_back(code);
}

MessageAnswer RecordingDesktop::messageBox(const MessageBoxRequest& request) {
    messageBoxes.push_back(request);
    // Answers are used in order whatever buttons the box has. With one queued, the first box takes
    // it and the second gets the default below.
    if (!m_answers.empty()) {
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    switch (request.buttons) {
    case platform::MessageButtons::Ok:
        return MessageAnswer::Ok;
    case platform::MessageButtons::YesNo:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

void RecordingDesktop::popupNotice(const NoticeRequest& request) {
    notices.push_back(request);
}

} // namespace velmora::testing
