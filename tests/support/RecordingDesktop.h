#pragma once

#include "platform/files/SystemDesktop.h"
#include "platform/ui/UserDialogs.h"

#include <deque>
#include <vector>

namespace velmora::testing {

using platform::MessageAnswer;
using platform::MessageBoxRequest;
using platform::NoticeRequest;
using platform::Text;

// Stands in for everything that leaves the process: records it, and answers message boxes from a script.
// Installed for its lifetime.
class RecordingDesktop final : public platform::SystemDesktop, public platform::UserDialogs {
public:
    RecordingDesktop();
    ~RecordingDesktop() override;

    // Answers for the coming message boxes, in order. Without one a box answers Ok, No or Cancel.
    void answerMessageBoxes(std::initializer_list<MessageAnswer> answers);
    // Forgets what was recorded so far.
    void clearRecords();

    std::vector<MessageBoxRequest> messageBoxes;
    // The command lines given to runProgram.
    std::vector<Text> programStarts;
    // Every program start of either kind as the real desktop would make it: the program, then each argument.
    std::vector<platform::ProgramCommand> programCommands;
    std::vector<Text> browserOpens;
    std::vector<int> exits;
    std::vector<NoticeRequest> notices;
    int screenWidthValue = 1024;
    int pointerXValue = 500;
    int pointerYValue = 300;
    // How often the pointer was read: under X11 each reading is a round trip to the server.
    int pointerReadings = 0;
    bool programStartSucceeds = true;
    bool browserOpenSucceeds = true;

    bool runProgram(const Text& commandLine) override;
    bool startProgram(const Text& programPath, const std::vector<Text>& arguments) override;
    bool openInBrowser(const Text& address) override;
    void exitProcess(int code) override;
    MessageAnswer messageBox(const MessageBoxRequest& request) override;
    void popupNotice(const NoticeRequest& request) override;
    int screenWidth() override { return screenWidthValue; }
    platform::PointerPosition pointerPosition() override {
        ++pointerReadings;
        return {pointerXValue, pointerYValue};
    }

private:
    std::deque<MessageAnswer> m_answers;
};

} // namespace velmora::testing
